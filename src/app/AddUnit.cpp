/*
 * Steps through the units of one hex and sends each edit to a UnitEditor, which answers with an
 * empty string or the reason for a refusal. Most controls go through Change or ChangeSide to
 * Outcome, which plays a sound, shows the reason and calls ShowUnit. ShowUnit then refills every
 * control from the record in G, which is also what puts a refused value back. Loading is set
 * during that refill, because many of the setters raise the same signals as the user does. Edit
 * creates the UnitEditor and must run before any control is used. No copy of the unit is kept for
 * undoing, so Exit has nothing to write.
 */
#include "AddUnit.h"

#include <algorithm>

#include <QCheckBox>
#include <QPixmap>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Latin1.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"
#include "reports/Messages.h"
#include "rules/HexGrid.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace app {

using ov::UnitField;

namespace {

// The side in pixels of the blank picture; Image1 scales its picture to twice that, 86 by 86.
constexpr int PictureSide = 43;

// The order is shared with spinNames in the constructor and the array in Spin: index 4 is
// EntryTurn here, "AtrnUD" there. A field moved in one list must move in all three.
const std::array<UnitField, 9> SpinFields = {UnitField::AtkStr, UnitField::DefStr,  UnitField::BaseMP,
                                             UnitField::UnitVP, UnitField::EntryTurn, UnitField::RF,
                                             UnitField::LdrRtg, UnitField::ActTurn, UnitField::DeactTurn};

std::string Bytes(const QString& text) { return text.toLatin1().toStdString(); }

// Any side other than 1 gives the name of side 2.
QString Side(const ov::Game& g, int32_t side) {
  return Latin1(ov::TextOf(side == 1 ? g.Hdr.Side1Name : g.Hdr.Side2Name));
}

}  // namespace

// The handlers connected here use Ed, which stays null until Edit creates it.
TAddUnit::TAddUnit(ov::Game& g, ov::Frontend& fe, UnitPictureFn picture, QWidget* parent)
    : QDialog(parent), G(g), Fe(fe), Picture(std::move(picture)) {
  setObjectName("TAddUnit");
  auto named = [](auto* w, const char* name) {
    w->setObjectName(name);
    return w;
  };
  HexLbl = named(new QLabel(this), "HexLbl");
  UdxLbl = named(new QLabel(this), "UdxLbl");
  Image1 = named(new QLabel(this), "Image1");
  Image1->setFixedSize(PictureSide * 2, PictureSide * 2);
  Image1->setScaledContents(true);
  SymNamPan = named(new QLabel(this), "SymNamPan");
  // A long picture name wraps under the picture rather than pushing the fields aside.
  SymNamPan->setWordWrap(true);
  // With its width hint ignored, a long name cannot widen the symbol column and wraps instead.
  SymNamPan->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  SymNamPan->setMinimumHeight(2 * SymNamPan->fontMetrics().height());
  MsgLbl = named(new QLabel(this), "MsgLbl");
  MsgLbl->setWordWrap(true);
  // Room for two lines is reserved, so a refusal of that length appears without moving the
  // buttons.
  MsgLbl->setMinimumHeight(2 * MsgLbl->fontMetrics().height());
  MsgLbl->setStyleSheet("color: #ff6060;");
  TerList = named(new QListWidget(this), "TerList");
  TerList->setMinimumHeight(120);
  SymName = named(new QLineEdit(this), "SymName");
  SymName->setMaxLength(ov::UnitNameChars);
  ASideBtn = named(new QRadioButton(this), "ASideBtn");
  BSideBtn = named(new QRadioButton(this), "BSideBtn");
  UntTypBox = named(new QComboBox(this), "UntTypBox");
  UntClsBox = named(new QComboBox(this), "UntClsBox");
  UntSzeBox = named(new QComboBox(this), "UntSzeBox");
  UnitGroup = named(new QComboBox(this), "UnitGroup");
  UnitGroup->setEditable(true);
  // If the box inserted typed text as an item by itself, TakeTypedGroup would find the text in the
  // list and make no group.
  UnitGroup->setInsertPolicy(QComboBox::NoInsert);
  UnitGroup->lineEdit()->setMaxLength(ov::GroupNameChars);
  SapBtn = named(new QCheckBox("Sapper", this), "SapBtn");
  ISBBtn = named(new QCheckBox("Anti-Armor", this), "ISBBtn");
  AAFBtn = named(new QCheckBox("Anti-Air", this), "AAFBtn");
  DmoBtn = named(new QCheckBox("Demolitions", this), "DmoBtn");
  const char* spinNames[] = {"ATKUD", "DefUD", "MvpUD", "VpUD", "AtrnUD", "RFDUD", "LdrUD", "HQActUD", "HQXActUD"};
  std::array<QSpinBox*, 9> spins{};
  for (size_t i = 0; i < spins.size(); ++i) spins[i] = named(new QSpinBox(this), spinNames[i]);
  ATKUD = spins[0], DefUD = spins[1], MvpUD = spins[2], VpUD = spins[3], AtrnUD = spins[4];
  RFDUD = spins[5], LdrUD = spins[6], HQActUD = spins[7], HQXActUD = spins[8];
  MvpUD->setToolTip(QString::fromLatin1(ov::MovementNote));
  XActiveBox = named(new QComboBox(this), "XActiveBox");
  AddBtn = named(new QPushButton("Add", this), "AddBtn");
  NxtBtn = named(new QPushButton("Next", this), "NxtBtn");
  RemBtn = named(new QPushButton("Remove", this), "RemBtn");
  XActivate = named(new QPushButton("DeActivate", this), "XActivate");
  Activate = named(new QPushButton("Activate", this), "Activate");
  ExitBtn = named(new QPushButton("Exit", this), "ExitBtn");
  // Return in a box finishes the typing there: no button is the dialog's default, least of all Add.
  for (QPushButton* b : {AddBtn, NxtBtn, RemBtn, XActivate, Activate, ExitBtn}) b->setAutoDefault(false);

  // A type's place in the list is not its code, so the code travels as item data. Classes and
  // sizes need none: their codes run from 1 in list order, so position 0 is code 1.
  for (int32_t code : ov::Vocab().TypeAtListPos) UntTypBox->addItem(Latin1(ov::TypeInfo(code).Name), code);
  for (int32_t c = 1; c <= ov::UnitClassCount; ++c) UntClsBox->addItem(Latin1(ov::ClassName(c)));
  for (int32_t s = 1; s <= ov::UnitSizeCount; ++s) UntSzeBox->addItem(Latin1(ov::SizeName(s)));

  // The editing groups, enabled while a unit is shown.
  auto box = [this](const char* title, QLayout* inside) {
    auto* b = new QGroupBox(title, this);
    // Setting the layout makes the widgets in it children of the group box, so ShowUnit can
    // disable them all by disabling the box.
    b->setLayout(inside);
    return b;
  };
  auto* symbol = new QVBoxLayout;
  symbol->addWidget(TerList);
  symbol->addWidget(Image1);
  symbol->addWidget(SymNamPan);
  auto* faction = new QHBoxLayout;
  faction->addWidget(ASideBtn);
  faction->addWidget(BSideBtn);
  auto* name = new QVBoxLayout;
  name->addWidget(SymName);
  auto* stats = new QGridLayout;
  for (size_t i = 0; i < spins.size(); ++i) stats->addWidget(spins[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
  auto* type = new QVBoxLayout;
  type->addWidget(UntTypBox);
  type->addWidget(UntSzeBox);
  auto* cls = new QVBoxLayout;
  cls->addWidget(UntClsBox);
  auto* group = new QVBoxLayout;
  group->addWidget(UnitGroup);
  auto* extra = new QGridLayout;
  extra->addWidget(SapBtn, 0, 0);
  extra->addWidget(ISBBtn, 0, 1);
  extra->addWidget(AAFBtn, 1, 0);
  extra->addWidget(DmoBtn, 1, 1);
  // The grid below picks the groups by their index in this order, for example Groups[3] for
  // "Statistics", so a change of order needs new indices there.
  Groups = {box("Symbol", symbol), box("Faction", faction), box("Name", name),      box("Statistics", stats),
            box("Type", type),     box("Class", cls),       box("Group", group), box("Additional Stats", extra)};
  // The symbol list on the left; the fields two by two on the right, the strengths below them.
  auto* right = new QGridLayout;
  right->addWidget(Groups[1], 0, 0);
  right->addWidget(Groups[2], 0, 1);
  right->addWidget(Groups[4], 1, 0);
  right->addWidget(Groups[5], 1, 1);
  right->addWidget(Groups[6], 2, 0);
  right->addWidget(Groups[7], 2, 1);
  right->addWidget(Groups[3], 3, 0, 1, 2);
  auto* inactive = new QHBoxLayout;
  inactive->addWidget(new QLabel("InActive Units", this));
  inactive->addWidget(XActiveBox, 1);
  inactive->addWidget(Activate);
  auto* labels = new QHBoxLayout;
  labels->addWidget(UdxLbl);
  labels->addStretch(1);
  labels->addWidget(HexLbl);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {AddBtn, NxtBtn, RemBtn, XActivate}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(ExitBtn);
  // The symbol column is as wide as a picture name of the set's usual length, whatever is shown.
  constexpr int NameChars = 24;
  // With an average character width of 7 pixels this gives 7 * 24 + 40 = 208 pixels.
  Groups[0]->setFixedWidth(fontMetrics().averageCharWidth() * NameChars + 40);
  auto* columns = new QHBoxLayout;
  columns->addWidget(Groups[0], 2);
  columns->addLayout(right, 5);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(labels);
  layout->addLayout(columns);
  layout->addLayout(inactive);
  layout->addWidget(MsgLbl);
  layout->addLayout(buttons);

  // valueChanged fires for setValue and setRange as well as for the user; Change drops those calls
  // while Loading is set.
  for (size_t i = 0; i < spins.size(); ++i) {
    connect(spins[i], &QSpinBox::valueChanged, this, [this, i](int v) { Change(SpinFields[i], v); });
  }
  // The activated signal of these boxes comes only from a choice by the user, not from
  // setCurrentIndex.
  connect(UntTypBox, &QComboBox::activated, this,
          [this](int pos) { Change(UnitField::UnitType, UntTypBox->itemData(pos).toInt()); });
  connect(UntClsBox, &QComboBox::activated, this, [this](int pos) { Change(UnitField::UnitClass, pos + 1); });
  connect(UntSzeBox, &QComboBox::activated, this, [this](int pos) { Change(UnitField::UnitSize, pos + 1); });
  // Here the position is the group number itself, without + 1, matching setCurrentIndex(u.Group)
  // in ShowUnit.
  connect(UnitGroup, &QComboBox::activated, this, [this](int pos) { Change(UnitField::Group, pos); });
  // Both objects are watched because a Return key press can arrive at the box or at the line edit
  // inside it.
  UnitGroup->installEventFilter(this);
  UnitGroup->lineEdit()->installEventFilter(this);
  connect(ASideBtn, &QRadioButton::clicked, this, [this] { ChangeSide(1); });
  connect(BSideBtn, &QRadioButton::clicked, this, [this] { ChangeSide(2); });
  const std::array<std::pair<QCheckBox*, UnitField>, 4> flags = {
      {{SapBtn, UnitField::Spr}, {ISBBtn, UnitField::AR}, {AAFBtn, UnitField::AA}, {DmoBtn, UnitField::Dmo}}};
  for (const auto& [check, field] : flags) {
    connect(check, &QCheckBox::toggled, this, [this, field](bool on) { Change(field, on ? 1 : 0); });
  }
  // Clearing the list reports row -1, which the range test drops. Entries of UnitSymOrder count
  // from 1 and the record's symbol from 0, so an entry of 5 sets symbol 4.
  connect(TerList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0 || static_cast<size_t>(row) >= G.Sym.UnitSymOrder.size()) return;
    Change(UnitField::Symbol, G.Sym.UnitSymOrder[static_cast<size_t>(row)] - 1);
  });
  connect(SymName, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (Loading) return;
    // The name is written at each keystroke without Outcome: no sound is played and the controls
    // are not refilled, which would move the cursor while typing. The name box is disabled when no
    // unit is shown, so there is a current unit here.
    ov::SetUnitName(G, Ed->Current(), Bytes(text));
  });
  connect(AddBtn, &QPushButton::clicked, this, [this] {
    const std::string refusal = Ed->Add();
    // Only the unit limit also gets a message box; Outcome shows every refusal in MsgLbl.
    if (refusal == ov::UnitMaximumText) Fe.MessageBox("Warning", refusal);
    Outcome(refusal);
  });
  connect(NxtBtn, &QPushButton::clicked, this, [this] {
    // Outcome({}) passes an empty string, meaning accepted. When there is no next unit, only the
    // refusal sound plays and the display stays as it is.
    if (Ed->Next()) Outcome({});
    else Fe.PlaySoundNo(ov::SoundRefused, ov::SoundMode::Async);
  });
  connect(RemBtn, &QPushButton::clicked, this, [this] {
    // Removing, deactivating and activating all rebuild the inactive list, because its items carry
    // unit numbers that must match the current records.
    Ed->Remove();
    FillInactive();
    Outcome({});
  });
  connect(XActivate, &QPushButton::clicked, this, [this] {
    Ed->Deactivate();
    FillInactive();
    Outcome({});
  });
  connect(Activate, &QPushButton::clicked, this, [this] {
    // With an empty list currentData would give 0, but FillInactive disables the button in that
    // case.
    const std::string refusal = Ed->Activate(XActiveBox->currentData().toInt());
    FillInactive();
    Outcome(refusal);
  });
  connect(ExitBtn, &QPushButton::clicked, this, &TAddUnit::ExitClick);
}

TAddUnit::~TAddUnit() = default;

int TAddUnit::Edit(int32_t mode, int32_t hex) {
  Ed = std::make_unique<ov::UnitEditor>(G, mode, hex);
  // -1 matches no unit, and not the 0 that stands for "no unit" either. The first ShowUnit thus
  // never keeps group text left from an earlier opening.
  ShownUnit = -1;
  setWindowTitle(mode == ov::ModeAddReinforcements ? "Editor: Reinforcements" : "Editor: Units");
  HexLbl->setText("Hex:" + QString::fromStdString(ov::HexLabel(G, hex)));
  ASideBtn->setText(Side(G, 1));
  BSideBtn->setText(Side(G, 2));
  // Clearing and filling the list can change its current row, which would otherwise be taken as a
  // new symbol for the unit.
  Loading = true;
  TerList->clear();
  for (int32_t entry : G.Sym.UnitSymOrder) {
    const int32_t sym = entry - 1;
    // An entry outside the symbol set still gets an item, with an empty name. Leaving it out would
    // shift the later rows, and the row handler would pick the wrong entry of UnitSymOrder.
    TerList->addItem(sym >= 0 && sym < G.Sym.UnitSymInSet()
                         ? Latin1(ov::TextOf(G.Sym.UnitSymbols[static_cast<size_t>(sym)].SymName))
                         : QString());
  }
  Loading = false;
  MsgLbl->clear();
  FillInactive();
  ShowUnit();
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  return exec();
}

// Gives nullptr for a field without a spin box; ShowUnit does not test for it, as it asks only for
// members of SpinFields.
QSpinBox* TAddUnit::Spin(UnitField f) const {
  const std::array<QSpinBox*, 9> spins = {ATKUD, DefUD, MvpUD, VpUD, AtrnUD, RFDUD, LdrUD, HQActUD, HQXActUD};
  for (size_t i = 0; i < SpinFields.size(); ++i) {
    if (SpinFields[i] == f) return spins[i];
  }
  return nullptr;
}

// Ignores signals from a refill and anything that arrives with no unit shown, where the current
// number is 0.
void TAddUnit::Change(UnitField f, int32_t value) {
  if (Loading || Ed->Current() == 0) return;
  Outcome(Ed->Set(f, value));
}

// Tries three ways in turn. If there is no group to leave, the side goes through Change like any
// other field. If the hex would refuse the new side, the reason is shown without a question.
// Otherwise the unit changes side and leaves its group only after a yes.
void TAddUnit::ChangeSide(int32_t side) {
  if (Loading || Ed->Current() == 0) return;
  const std::string question = ov::LeaveGroupQuestion(G, Ed->Current(), side);
  if (question.empty()) {
    Change(UnitField::Side, side);
    return;
  }
  // Nothing is asked of a change the hex refuses anyway.
  if (const std::string refusal = Ed->SideChangeProblem(side); !refusal.empty()) {
    Outcome(refusal);
    return;
  }
  // The unit's group is the other side's: the way on is to leave it, and then to choose a
  // group of the new side.
  if (Fe.ShowMsgBox(ov::MsgModeYesNo, 0, "Change Side?", question) != ov::MsgResult::Ok) {
    // The click has already checked the other side's button; the refill checks the unit's own side
    // again.
    ShowUnit();
    return;
  }
  const std::string refusal = Ed->SetSideLeavingGroup(side);
  Outcome(refusal);
  // Runs after the refill in Outcome, when the group box already lists the current groups.
  if (refusal.empty()) UnitGroup->setFocus();
}

// The refill comes last in both cases: after a refusal it restores the old value, and after an
// accepted change it shows whatever else in the record or its bounds changed with it.
void TAddUnit::Outcome(const std::string& refusal) {
  const bool refused = !refusal.empty();
  Fe.PlaySoundNo(refused ? ov::SoundRefused : ov::SoundAccepted, ov::SoundMode::Async);
  MsgLbl->setText(refused ? Latin1(refusal).trimmed() : QString());
  ShowUnit();
}

void TAddUnit::ShowUnit() {
  Loading = true;
  const int32_t n = Ed->Current();
  const bool unit = n != 0;
  UdxLbl->setText(QString::fromStdString(Ed->UnitLabel()));
  for (QGroupBox* b : Groups) {
    b->setEnabled(unit);
    b->setStyleSheet(unit ? "QGroupBox::title { color: #ff5050; }" : "QGroupBox::title { color: grey; }");
  }
  RemBtn->setEnabled(unit);
  XActivate->setEnabled(unit);
  AddBtn->setEnabled(Ed->CanAdd());
  NxtBtn->setEnabled(Ed->CanNext());
  // Without a unit a blank record stands in, so the rest of the method can read u without testing
  // at each field.
  const ov::UnitRec u = unit ? G.Unit(n) : ov::UnitRec{};
  const bool air = ov::EditorAirUnit(u);
  for (UnitField f : SpinFields) {
    QSpinBox* s = Spin(f);
    const ov::FieldBounds b = ov::BoundsOf(G, Ed->Mode(), u, f);
    // A spin box leaves its prefix out when it shows a special value text, so the text set below
    // carries the prefix itself.
    s->setPrefix(QString::fromStdString(ov::FieldPrefix(f, air)));
    s->setRange(b.Lo, b.Hi);
    // An HQ's turns; "-" for any other unit, whose turns are 0.
    s->setSpecialValueText((f == UnitField::ActTurn || f == UnitField::DeactTurn) && u.IsHQ == 0
                               ? QString::fromStdString(ov::FieldPrefix(f, air)) + "-"
                               : QString());
    // The range has to be set first, because setValue clamps: with an old range of 0 to 5, a value
    // of 8 would show as 5.
    s->setValue(ov::FieldValue(u, f));
  }
  AtrnUD->setEnabled(unit && Ed->Mode() == ov::ModeAddReinforcements);
  for (QSpinBox* s : {HQActUD, HQXActUD}) s->setEnabled(unit && u.IsHQ != 0);
  SymName->setText(unit ? Latin1(ov::TextOf(u.Name)) : QString("XXXXX"));
  ASideBtn->setChecked(unit && u.Side == 1);
  BSideBtn->setChecked(unit && u.Side == 2);
  if (!unit) {
    // Neither side is checked without a unit.
    ASideBtn->setAutoExclusive(false);
    // An auto-exclusive radio button that is checked cannot be cleared, so the setting is switched
    // off for the moment.
    ASideBtn->setChecked(false);
    BSideBtn->setChecked(false);
    ASideBtn->setAutoExclusive(true);
  }
  SapBtn->setChecked(u.Spr == 1);
  ISBBtn->setChecked(u.AR == 1);
  AAFBtn->setChecked(u.AA == 1);
  DmoBtn->setChecked(u.Dmo == 1);
  // Class 3 selects position 2; the blank record's class would give a negative index and is raised
  // to 0. An unknown type, for which findData returns -1, also falls back to the first item.
  UntClsBox->setCurrentIndex(std::max(0, u.UnitClass - 1));
  UntTypBox->setCurrentIndex(std::max(0, UntTypBox->findData(u.UnitType)));
  UntSzeBox->setCurrentIndex(std::max(0, u.UnitSize - 1));
  // A new group's name being typed for the unit shown stays while its other fields change.
  const QString typed = UnitGroup->currentText();
  // Typed text is kept only if the same unit is still shown, no item has that text and it is not
  // the name of the unit's own group. The last test covers a group just made from the text: the
  // list is not refilled yet, so the name is missing from it although the unit already belongs to
  // the group.
  const bool keepTyped = n == ShownUnit && UnitGroup->findText(typed, Qt::MatchExactly) < 0 &&
                         !(unit && u.Group > 0 && u.Group <= G.GroupCount &&
                           typed == Latin1(ov::TextOf(G.Group(u.Group).Name)));
  UnitGroup->clear();
  for (const std::string& item : ov::GroupListItems(G)) UnitGroup->addItem(Latin1(item));
  UnitGroup->setCurrentIndex(unit ? u.Group : 0);
  if (keepTyped) UnitGroup->setEditText(typed);
  ShownUnit = n;
  // A symbol missing from UnitSymOrder selects row 0 in the list. The record keeps its symbol,
  // because Loading stops the row handler from writing.
  int row = 0;
  for (size_t i = 0; i < G.Sym.UnitSymOrder.size(); ++i) {
    if (G.Sym.UnitSymOrder[i] == u.Symbol + 1) {
      row = static_cast<int>(i);
      break;
    }
  }
  if (TerList->count() > 0) TerList->setCurrentRow(row);
  QImage picture(PictureSide, PictureSide, QImage::Format_RGB32);
  picture.fill(Qt::black);
  // Without a unit, or without a drawing function from the caller, the black square stays.
  if (unit && Picture) picture = Picture(u);
  Image1->setPixmap(QPixmap::fromImage(picture));
  SymNamPan->setText(unit && u.Symbol >= 0 && u.Symbol < G.Sym.UnitSymInSet()
                         ? Latin1(ov::TextOf(G.Sym.UnitSymbols[static_cast<size_t>(u.Symbol)].SymName))
                         : QString());
  Loading = false;
}

// Each item carries its unit number as data, which the Activate button reads back. An empty list
// disables both the box and the button.
void TAddUnit::FillInactive() {
  XActiveBox->clear();
  for (int32_t n : ov::InactiveUnits(G)) XActiveBox->addItem(Latin1(ov::InactiveUnitLine(G, n)), n);
  XActiveBox->setEnabled(XActiveBox->count() > 0);
  Activate->setEnabled(XActiveBox->count() > 0);
}

// Returns true also when there is nothing to take: no unit, empty text or text that is already an
// item. Only a refused new group gives false, which keeps ExitClick from closing the dialog.
bool TAddUnit::TakeTypedGroup() {
  if (Loading || Ed->Current() == 0) return true;
  const QString text = UnitGroup->currentText();
  if (text.isEmpty() || UnitGroup->findText(text, Qt::MatchExactly) >= 0) return true;
  const std::string refusal = Ed->SetGroupText(Bytes(text));
  if (refusal == ov::GroupMaximumText) Fe.MessageBox("Warning", refusal);
  Outcome(refusal);
  return refusal.empty();
}

bool TAddUnit::eventFilter(QObject* watched, QEvent* event) {
  const bool box = watched == UnitGroup || watched == UnitGroup->lineEdit();
  if (box && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      TakeTypedGroup();
      // Returning true ends the key press here even when the group was refused.
      return true;
    }
  }
  // The box's own list popping up is no leaving of the box.
  if (watched == UnitGroup && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    // The event is then passed on rather than consumed, since the box needs its own focus event to
    // finish leaving.
    TakeTypedGroup();
  }
  return QDialog::eventFilter(watched, event);
}

void TAddUnit::ExitClick() {
  // A group name still being typed counts as if the box had been left.
  if (!TakeTypedGroup()) return;
  // Reached only when no group name is left refused; after a refusal the dialog stays open with
  // the reason already shown by Outcome.
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  accept();
}

}  // namespace app
