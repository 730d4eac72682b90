/*
 * Offers the battles and the options for playing one, and returns the choice without starting it.
 * Choose calls Fill, then runs the dialog; Start writes the path and options into Chosen and
 * accepts. Entries and the rows of BtlGrid share one order, so Preview and Start use a row number
 * as an index into Entries. Advanced outlives each opening, and the fog button is written into it
 * before it is edited or read.
 */
#include "NewGame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "AdvRules.h"
#include "Latin1.h"
#include "files/BattleFolders.h"
#include "files/ScenarioPreview.h"
#include "frontend/Frontend.h"
#include "state/Game.h"
#include "views/Description.h"

namespace app {

namespace {

QRadioButton* Radio(const char* name, const QString& text, QWidget* parent) {
  auto* b = new QRadioButton(text, parent);
  b->setObjectName(name);
  return b;
}

// The buttons are made as children of the dialog and move into the box here, so the box owns them
// from then on. The QButtonGroup makes them exclusive: checking one unchecks the others in the
// same box.
QGroupBox* Group(const QString& title, std::initializer_list<QRadioButton*> buttons, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (QRadioButton* b : buttons) {
    b->setParent(box);
    layout->addWidget(b);
    group->addButton(b);
  }
  return box;
}

}  // namespace

TNewGame::TNewGame(ov::Game& g, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), G(g), Fe(fe) {
  setObjectName("TNewGame");
  setWindowTitle("New Game");
  BtlGrid = new QTableWidget(0, 1, this);
  BtlGrid->setObjectName("BtlGrid");
  BtlGrid->horizontalHeader()->hide();
  BtlGrid->verticalHeader()->hide();
  BtlGrid->horizontalHeader()->setStretchLastSection(true);
  BtlGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  BtlGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  BtlGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  BtlGrid->setMinimumWidth(200);
  History = new QPlainTextEdit(this);
  History->setObjectName("History");
  History->setReadOnly(true);
  History->setPlaceholderText("Battle Description");
  History->setMinimumWidth(260);

  CmpSideA = Radio("CmpSideA", "Western", this);
  CmpSideB = Radio("CmpSideB", "Eastern", this);
  CmpNone = Radio("CmpNone", "Neither", this);
  AIBal = Radio("AIBal", "Balanced", this);
  AIAgr = Radio("AIAgr", "Aggressive", this);
  AIDef = Radio("AIDef", "Defensive", this);
  FogOn = Radio("FogOn", "On", this);
  FogOff = Radio("FogOff", "Off", this);
  VisA = Radio("VisA", "Always", this);
  VisD = Radio("VisD", "Upon Detection", this);
  WthrOn = Radio("WthrOn", "On", this);
  WthrOff = Radio("WthrOff", "Off", this);
  PBEMBox = new QCheckBox("PBEM", this);
  PBEMBox->setObjectName("PBEMBox");
  PBEMBox->setToolTip("Generates Play By E-Mail file ");
  auto* visBox = Group("Visibility", {VisA, VisD}, this);
  VisLbl = new QLabel("Visibility", this);
  VisLbl->setObjectName("VisLbl");
  // VisLbl above the box already carries the heading, so the box gives up its own title.
  visBox->setTitle(QString());

  BeginGme = new QPushButton("Start", this);
  BeginGme->setObjectName("BeginGme");
  BeginGme->setDefault(true);
  CancelGme = new QPushButton("Cancel ", this);
  CancelGme->setObjectName("CancelGme");
  AdvBtn = new QPushButton("Advanced Rules and Options", this);
  AdvBtn->setObjectName("AdvBtn");
  AdvRules = new TAdvRules(Fe, this);

  auto* options = new QGridLayout;
  options->addWidget(Group("Computer Plays", {CmpSideA, CmpSideB, CmpNone}, this), 0, 0);
  options->addWidget(Group("Computer Style", {AIBal, AIAgr, AIDef}, this), 0, 1);
  options->addWidget(Group("Fog of War:", {FogOn, FogOff}, this), 1, 0);
  auto* visColumn = new QVBoxLayout;
  visColumn->addWidget(VisLbl);
  visColumn->addWidget(visBox);
  options->addLayout(visColumn, 1, 1);
  options->addWidget(Group("Weather", {WthrOn, WthrOff}, this), 2, 0);
  options->addWidget(PBEMBox, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(AdvBtn);
  buttons->addStretch();
  buttons->addWidget(CancelGme);
  buttons->addWidget(BeginGme);
  auto* grid = new QGridLayout(this);
  grid->addWidget(BtlGrid, 0, 0, 2, 1);
  grid->addWidget(History, 0, 1);
  grid->addLayout(options, 1, 1);
  grid->addLayout(buttons, 2, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  auto click = [this] { Fe.PlaySoundNo(1, ov::SoundMode::Async); };
  // clicked comes only from the player, not from setChecked, so Fill can set the buttons without a
  // burst of clicks. The three computer buttons are left out because ComputerChosen plays the
  // sound itself.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{AIBal, AIAgr, AIDef, VisA, VisD, WthrOn, WthrOff,
                                                                     PBEMBox}) {
    connect(b, &QAbstractButton::clicked, this, click);
  }
  connect(CmpSideA, &QRadioButton::clicked, this, [this] { ComputerChosen(1); });
  connect(CmpSideB, &QRadioButton::clicked, this, [this] { ComputerChosen(2); });
  connect(CmpNone, &QRadioButton::clicked, this, [this] { ComputerChosen(3); });
  connect(FogOn, &QRadioButton::clicked, this, click);
  connect(FogOff, &QRadioButton::clicked, this, click);
  // toggled, unlike clicked, also fires when the code changes the button. FogOn alone is enough,
  // since it changes whenever the choice moves between it and FogOff.
  connect(FogOn, &QRadioButton::toggled, this, &TNewGame::FogChosen);
  connect(AdvBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    // Done before the rules open, so that they are edited with the fog setting now chosen in this
    // dialog.
    ov::SetFogOfWar(Advanced, FogOn->isChecked());
    AdvRules->Edit(Advanced);
  });
  connect(BtlGrid, &QTableWidget::cellClicked, this, [this](int row, int) {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    Preview(row);
  });
  connect(BeginGme, &QPushButton::clicked, this, &TNewGame::Start);
  connect(CancelGme, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    reject();
  });
}

// Chosen is emptied before the dialog runs and filled only by Start, so an earlier choice cannot
// leak into this one.
std::optional<TNewGame::Choice> TNewGame::Choose(bool battleShown) {
  Fill(battleShown);
  Chosen = Choice{};
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Chosen;
}

// The options come from the last start, or from the defaults if there was none, and a battle in
// play overrides them. For a battle that has ended, the computer's side, style and weather come
// from the game, while fog and visibility stay as last chosen.
void TNewGame::Fill(bool battleShown) {
  const ov::BattleChoice last = LastChosen.value_or(ov::BattleChoice{});
  ov::BattleChoice offer = last;
  if (battleShown) {
    const ov::GameSettings& s = G.Set;
    offer.ComputerSide = s.ComputerSide;
    offer.AIStyle = s.AIStyle;
    offer.WeatherOn = s.WeatherOn;
    // An ended battle has lifted its fog to show everything; that is not a choice to offer.
    if (G.Play.GameActive != 0) {
      // Fog and visibility are taken together, because FogChosen ties the one to the other.
      offer.VarFogOfWar = s.VarFogOfWar;
      offer.VisAlways = s.VisAlways;
    }
  }
  (offer.ComputerSide == 1 ? CmpSideA : offer.ComputerSide == 2 ? CmpSideB : CmpNone)->setChecked(true);
  (offer.AIStyle == 2 ? AIAgr : offer.AIStyle == 3 ? AIDef : AIBal)->setChecked(true);
  (offer.VarFogOfWar != 0 ? FogOn : FogOff)->setChecked(true);
  (offer.VisAlways == 1 ? VisA : VisD)->setChecked(true);
  (offer.WeatherOn == 1 ? WthrOn : WthrOff)->setChecked(true);
  // Play by e-mail is open only when the computer plays neither side. ComputerChosen keeps that
  // rule for clicks, but setChecked above does not call it, so it is applied here too.
  PBEMBox->setEnabled(CmpNone->isChecked());
  if (!CmpNone->isChecked()) PBEMBox->setChecked(false);
  // Called directly because toggled stays silent when FogOn already had the wanted state, as when
  // a new dialog opens with fog off. It must follow the visibility buttons, since without fog it
  // overrides them with "Always".
  FogChosen();
  Entries = ov::ListBattles(G);
  BtlGrid->setRowCount(static_cast<int>(Entries.size()));
  const std::vector<std::string> labels = ov::ListedBattleLabels(Entries);
  for (size_t i = 0; i < Entries.size(); ++i) {
    const ov::ListedBattle& b = Entries[i];
    auto* item = new QTableWidgetItem(Latin1(labels[i]));
    // The player's own battles say where they are kept.
    item->setToolTip(QString::fromStdString(b.Own ? b.Path : b.FileName));
    // The table owns the item and deletes the one it replaces, so refilling at each opening leaks
    // nothing.
    BtlGrid->setItem(static_cast<int>(i), 0, item);
  }
  // "Start" needs a battle to start.
  BeginGme->setEnabled(!Entries.empty());
  History->clear();
  // The list opens on the main battle that came with the program, the one a new player
  // should start with.
  const auto main = std::find_if(Entries.begin(), Entries.end(), [](const ov::ListedBattle& b) {
    // A battle of the player's own may bear the same file name, so the name alone does not decide.
    return !b.Own && b.FileName == MainBattleFile;
  });
  // The distance from the start of Entries is the row: a main battle listed after two others gives
  // row 2. Without one the first row is shown.
  if (!Entries.empty()) Preview(main != Entries.end() ? static_cast<int>(main - Entries.begin()) : 0);
  Fe.PlaySoundNo(19, ov::SoundMode::Async);
}

// Makes row the current one, which is what Start later reads, and shows the battle's side names
// and description. A row outside Entries is ignored.
void TNewGame::Preview(int row) {
  if (row < 0 || row >= static_cast<int>(Entries.size())) return;
  BtlGrid->selectRow(row);
  const auto preview = ov::ReadScenarioPreview(Entries[static_cast<size_t>(row)].Path);
  VisLbl->setText("Visibility");
  if (!preview) {
    Fe.MessageBox("Warning", "Could not open default file.");
    return;
  }
  CmpSideA->setText(Latin1(preview->Side1Name));
  CmpSideB->setText(Latin1(preview->Side2Name));
  QStringList lines;
  // Paragraphs that wrap to the box, not the stored lines' breaks.
  for (const std::string& line : ov::DescriptionParagraphs(preview->History)) lines << Latin1(line);
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  // Each paragraph becomes one line of text, which the box wraps to its own width.
  History->setPlainText(lines.join('\n'));
}

// side uses the numbers of ComputerSide: 1 western, 2 eastern, 3 neither. Western selects Balanced
// and eastern Aggressive; neither leaves the style as it was and opens play by e-mail.
void TNewGame::ComputerChosen(int side) {
  Fe.PlaySoundNo(1, ov::SoundMode::Async);
  if (side == 3) {
    PBEMBox->setEnabled(true);
    return;
  }
  // The computer's style follows the side it plays until the player picks another.
  (side == 1 ? AIBal : AIAgr)->setChecked(true);
  // Cleared as well as disabled, because Start reads the check mark whether or not the box is
  // enabled.
  PBEMBox->setChecked(false);
  PBEMBox->setEnabled(false);
}

void TNewGame::FogChosen() {
  const bool fog = FogOn->isChecked();
  // The earlier visibility is not remembered: after fog goes off and on again, "Always" stays
  // checked until the player picks "Upon Detection".
  if (!fog) VisA->setChecked(true);
  VisA->setEnabled(fog);
  VisD->setEnabled(fog);
}

void TNewGame::Start() {
  // With no current row the first battle is taken; the next test then stops an empty list before
  // it is indexed.
  const int row = BtlGrid->currentRow() >= 0 ? BtlGrid->currentRow() : 0;
  if (row >= static_cast<int>(Entries.size())) return;
  Fe.PlaySoundNo(1, ov::SoundMode::Async);
  Chosen.Path = Entries[static_cast<size_t>(row)].Path;
  ov::BattleChoice& c = Chosen.Battle;
  c.ComputerSide = CmpSideA->isChecked() ? 1 : CmpSideB->isChecked() ? 2 : 3;
  c.AIStyle = AIAgr->isChecked() ? 2 : AIDef->isChecked() ? 3 : 1;
  // Must come before the copies below, so that the VarFogOfWar taken from Advanced reflects the
  // button as it stands at the start.
  ov::SetFogOfWar(Advanced, FogOn->isChecked());
  c.VarFogOfWar = Advanced.VarFogOfWar;
  c.CSRadius = Advanced.CSRadius;
  c.HQReplacement = Advanced.HQReplacement;
  c.CompressSovCmd = Advanced.CompressSovCmd;
  c.VisAlways = VisA->isChecked() ? 1 : 0;
  c.WeatherOn = WthrOn->isChecked() ? 1 : 0;
  c.PBEMGame = PBEMBox->isChecked() ? 1 : 0;
  c.Seed = ov::Random::ClockSeed();
  // Only the options are kept, not the path, so the next opening offers them again while the list
  // still goes to the main battle. The seed is kept with them, but each start replaces it from the
  // clock.
  LastChosen = c;
  accept();
}

}  // namespace app
