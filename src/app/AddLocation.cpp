/*
 * Edits one map label in the working copy Work and hands the result back to the caller, leaving
 * the game state it reads untouched. Choose loads Work from the hex's linked label or a blank
 * record, fills the controls and blocks in exec until the dialog closes. While it is open, the
 * control handlers write into Work and redraw the sample. In the other direction ShowLabel copies
 * Work into the controls and passes on to ChooseLevel, which ends in ShowSample. Filling is set
 * during that copying so that signals raised by it are not taken for edits.
 */
#include "AddLocation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "Latin1.h"
#include "editor/MapText.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"
#include "state/Game.h"
#include "state/Text.h"

namespace app {

namespace {

// The place buttons around the hex: row and column of each code 1..8 in a 3 x 3 grid.
constexpr int PlaceRow[8] = {2, 0, 2, 0, 0, 2, 1, 1};
// Read together with PlaceRow: code 3 gives row 2, column 2, the lower right corner. No code uses
// the centre cell (1, 1), which takes the "Hex" caption.
constexpr int PlaceCol[8] = {1, 1, 2, 2, 0, 0, 0, 2};
// Indexed by code - 1 like the two tables above, so all three must keep the same order.
const char* const PlaceNames[8] = {"TPosLC", "TPosUC", "TPosLR", "TPosUR", "TPosUL", "TPosLL", "TPosCL", "TPosCR"};

}  // namespace

// Signals are connected only after the controls are filled. The index change that ClrBox makes on
// its first item therefore never reaches Work.
TAddLocation::TAddLocation(const ov::Game& g, ov::Frontend& fe, QWidget* parent) : QDialog(parent), G(g), Fe(fe) {
  setObjectName("TAddLocation");
  setWindowTitle("Editor: Map Text");

  auto* textBox = new QGroupBox("Text", this);
  LocText = new QLineEdit(textBox);
  LocText->setObjectName("LocText");
  LocText->setMaxLength(static_cast<int>(ov::MapTextChars));
  LocText->setToolTip(QString("At most %1 characters").arg(ov::MapTextChars));
  TxtSample = new QLabel(textBox);
  TxtSample->setObjectName("TxtSample");
  TxtSample->setAlignment(Qt::AlignCenter);
  TxtSample->setMinimumSize(240, 60);
  // A label does not paint its own background by default; without this the ground colour set below
  // would not show.
  TxtSample->setAutoFillBackground(true);
  QPalette ground = TxtSample->palette();
  ground.setColor(QPalette::Window, QColor(96, 128, 80));  // the look of open ground
  TxtSample->setPalette(ground);
  auto* texts = new QVBoxLayout(textBox);
  texts->addWidget(LocText);
  texts->addWidget(TxtSample, 1);

  auto* styleBox = new QGroupBox("Style", this);
  TxtBld = new QCheckBox("Bold", styleBox);
  TxtBld->setObjectName("TxtBld");
  TxtItl = new QCheckBox("Italic", styleBox);
  TxtItl->setObjectName("TxtItl");
  TxtUnd = new QCheckBox("Underline", styleBox);
  TxtUnd->setObjectName("TxtUnd");
  ClrBox = new QComboBox(styleBox);
  ClrBox->setObjectName("ClrBox");
  // Items follow the order of LabelColours(), because the colour handler uses the item's position
  // as an index into that table.
  for (const ov::LabelColour& c : ov::LabelColours()) ClrBox->addItem(c.Caption);
  auto* styles = new QHBoxLayout(styleBox);
  styles->addWidget(TxtBld);
  styles->addWidget(TxtItl);
  styles->addWidget(TxtUnd);
  styles->addWidget(ClrBox);

  auto* sizeBox = new QGroupBox("Size", this);
  auto* sizes = new QGridLayout(sizeBox);
  // FSzePan, UpDown and TSze have four entries each, so LabelLevels must not exceed 4.
  for (int i = 0; i < ov::LabelLevels; ++i) {
    auto* panel = new QPushButton(QString("Level %1").arg(i + 1), sizeBox);
    panel->setObjectName(QString("FSzePan%1").arg(i + 1));
    panel->setCheckable(true);
    auto* updown = new QSpinBox(sizeBox);
    updown->setObjectName(QString("UpDown%1").arg(i + 1));
    updown->setRange(0, ov::MaxLabelSize);
    updown->setToolTip(
        QString("Points, from 0 to %1; below 6 the label is not drawn at this zoom").arg(ov::MaxLabelSize));
    auto* label = new QLabel(sizeBox);
    label->setObjectName(QString("TSze%1").arg(i + 1));
    label->setMinimumWidth(60);
    sizes->addWidget(panel, i, 0);
    sizes->addWidget(updown, i, 1);
    sizes->addWidget(label, i, 2);
    FSzePan[static_cast<size_t>(i)] = panel;
    UpDown[static_cast<size_t>(i)] = updown;
    TSze[static_cast<size_t>(i)] = label;
    // A click on the level already chosen unchecks its button; ChooseLevel checks it again, so one
    // level always stays marked.
    connect(panel, &QPushButton::clicked, this, [this, i] {
      ChooseLevel(i + 1);
      Click();
    });
    // This signal also fires when ShowLabel calls setValue, hence the Filling test. Changing a
    // size first makes its row the current level, so the place buttons and the sample follow the
    // row being edited.
    connect(updown, &QSpinBox::valueChanged, this, [this, i](int v) {
      if (Filling) return;
      ChooseLevel(i + 1);
      Work.LevelSize[i] = static_cast<uint8_t>(v);
      ShowLabel();
      Click();
    });
  }

  OriBox = new QGroupBox(this);
  OriBox->setObjectName("OriBox");
  Places = new QButtonGroup(this);
  auto* places = new QGridLayout(OriBox);
  for (const ov::LabelPlace& p : ov::LabelPlaces()) {
    auto* b = new QRadioButton(p.Caption, OriBox);
    b->setObjectName(PlaceNames[p.Code - 1]);
    // The button's id is the place code itself: idClicked delivers the value to store, and
    // ChooseLevel finds the button from a stored value.
    Places->addButton(b, p.Code);
    places->addWidget(b, PlaceRow[p.Code - 1], PlaceCol[p.Code - 1]);
  }
  auto* hex = new QLabel("Hex", OriBox);
  hex->setAlignment(Qt::AlignCenter);
  places->addWidget(hex, 1, 1);

  Note = new QLabel(this);
  Note->setObjectName("Note");
  NewBtn = new QPushButton("Add", this);
  NewBtn->setObjectName("NewBtn");
  RemveBtn = new QPushButton("Remove", this);
  RemveBtn->setObjectName("RemveBtn");
  ExitBtn = new QPushButton("Exit", this);
  ExitBtn->setObjectName("ExitBtn");
  ExitBtn->setDefault(true);
  Groups = {styleBox, textBox, sizeBox};

  auto* left = new QVBoxLayout;
  left->addWidget(textBox, 1);
  left->addWidget(styleBox);
  auto* right = new QVBoxLayout;
  right->addWidget(sizeBox);
  right->addWidget(OriBox);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Note, 1);
  buttons->addWidget(NewBtn);
  buttons->addWidget(RemveBtn);
  buttons->addWidget(ExitBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // Fires only for typing, not for setText, so no Filling test is needed. Characters outside
  // Latin-1 do not survive the conversion.
  connect(LocText, &QLineEdit::textEdited, this, [this](const QString& text) {
    ov::SetText(Work.Text, text.toLatin1().toStdString());
    RemveBtn->setEnabled(false);  // what was typed is kept or left, not removed
    ShowSample();
  });
  // The Filling test protects Work while ShowLabel sets the three boxes in turn. With a bold and
  // italic label and all boxes clear, checking Bold would otherwise store a style without italic
  // before ShowLabel had read the italic bit.
  auto style = [this] {
    if (Filling) return;
    Work.TextStyle = ov::LabelStyle(Work.TextStyle, TxtBld->isChecked(), TxtItl->isChecked(), TxtUnd->isChecked());
    ShowSample();
  };
  for (QCheckBox* box : {TxtBld, TxtItl, TxtUnd}) connect(box, &QCheckBox::toggled, this, style);
  connect(ClrBox, &QComboBox::currentIndexChanged, this, [this](int i) {
    // An index of -1 means no item is selected and has no entry in the colour table.
    if (Filling || i < 0) return;
    Work.Colour = ov::LabelColours()[static_cast<size_t>(i)].Colour;
    ShowSample();
    Click();
  });
  connect(Places, &QButtonGroup::idClicked, this, [this](int code) {
    Work.LevelPos[Level - 1] = static_cast<uint8_t>(code);
    Click();
  });
  connect(NewBtn, &QPushButton::clicked, this, &TAddLocation::NewClick);
  connect(RemveBtn, &QPushButton::clicked, this, [this] {
    // Both Remove and Exit close the dialog as accepted; this flag is how Choose tells them apart,
    // so it is set before accept.
    Removing = true;
    accept();
  });
  connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<TAddLocation::Outcome> TAddLocation::Choose(int32_t hex) {
  Removing = false;
  const int32_t idx = ov::LinkedMapText(G, hex);
  HasLabel = idx != 0;
  if (HasLabel) {
    Work = G.MapText(idx);
  } else {
    // A hex without a label gets a blank record with a font and a colour, enough to draw the
    // sample. It is never returned: only NewClick, which replaces it, sets HasLabel.
    Work = ov::MapTextRec{};
    ov::SetText(Work.FontName, "Arial");
    Work.Colour = ov::LabelColours()[0].Colour;
  }
  // NewClick takes the hex from Work, so it has to be set for a blank record too.
  Work.Hex = hex;
  Note->clear();
  const int shown = static_cast<int>(ov::TextOf(Work.Text).size());
  // A stored text longer than MapTextChars raises the limit to its own length, since the line edit
  // would cut it off when ShowLabel sets it. This must come before ShowLabel and is worked out
  // anew at each opening.
  LocText->setMaxLength(std::max(static_cast<int>(ov::MapTextChars), shown));
  Level = 1;
  ShowLabel();
  EnableGroups(HasLabel);
  if (exec() != QDialog::Accepted) return std::nullopt;
  if (Removing) return HasLabel ? std::optional<Outcome>(Outcome{true, Work}) : std::nullopt;
  if (!HasLabel) return std::nullopt;
  return Outcome{false, Work};
}

// At the limit only the note appears, and Work and HasLabel stay as they were. The new label lives
// in Work alone until the caller writes it, so G.MapTextCount does not change here.
void TAddLocation::NewClick() {
  if (G.MapTextCount >= ov::MaxMapTexts) {
    Note->setText(QString("The map holds %1 labels, the most it can.").arg(ov::MaxMapTexts));
    return;
  }
  Work = ov::NewMapText(Work.Hex);
  HasLabel = true;
  Level = 1;
  ShowLabel();
  EnableGroups(true);
  Click();
}

// Takes a level counted from 1, while the arrays count from 0. It leaves Filling false, so it must
// not be called in the middle of a fill; ShowLabel calls it last for that reason.
void TAddLocation::ChooseLevel(int level) {
  Level = level;
  Filling = true;
  for (int i = 0; i < ov::LabelLevels; ++i) FSzePan[static_cast<size_t>(i)]->setChecked(i + 1 == level);
  OriBox->setTitle(QString::fromStdString(ov::OrientationCaption(level)));
  if (QAbstractButton* b = Places->button(Work.LevelPos[level - 1])) {
    b->setChecked(true);
  } else if (QAbstractButton* checked = Places->checkedButton()) {
    // A place outside 1..8 shows no button.
    Places->setExclusive(false);
    // An exclusive group refuses to clear its checked button, so exclusivity is lifted just for
    // this call.
    checked->setChecked(false);
    Places->setExclusive(true);
  }
  Filling = false;
  ShowSample();
}

void TAddLocation::ShowLabel() {
  Filling = true;
  LocText->setText(Latin1(ov::TextOf(Work.Text)));
  TxtBld->setChecked((Work.TextStyle & ov::LabelBold) != 0);
  TxtItl->setChecked((Work.TextStyle & ov::LabelItalic) != 0);
  TxtUnd->setChecked((Work.TextStyle & ov::LabelUnderline) != 0);
  ClrBox->setCurrentIndex(ov::LabelColourIndex(Work.Colour));
  for (size_t i = 0; i < UpDown.size(); ++i) {
    UpDown[i]->setValue(Work.LevelSize[i]);
    TSze[i]->setText(QString("%1 pt").arg(Work.LevelSize[i]));
  }
  Filling = false;
  ChooseLevel(Level);
}

void TAddLocation::ShowSample() {
  QFont font(Latin1(ov::TextOf(Work.FontName)));
  // A font needs a point size above 0, but a level may hold 0. The sample then uses 1 point while
  // Work keeps its 0.
  font.setPointSize(std::max<int>(Work.LevelSize[Level - 1], 1));
  font.setBold((Work.TextStyle & ov::LabelBold) != 0);
  font.setItalic((Work.TextStyle & ov::LabelItalic) != 0);
  font.setUnderline((Work.TextStyle & ov::LabelUnderline) != 0);
  TxtSample->setFont(font);
  QPalette p = TxtSample->palette();
  // Red is in the lowest byte, then green, then blue: 0x0000FF becomes QColor(255, 0, 0).
  const auto c = static_cast<uint32_t>(Work.Colour);
  p.setColor(QPalette::WindowText,
             QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
  TxtSample->setPalette(p);
  TxtSample->setText(Latin1(ov::TextOf(Work.Text)));
}

void TAddLocation::EnableGroups(bool on) {
  for (QGroupBox* box : Groups) box->setEnabled(on);
  OriBox->setEnabled(on);
  RemveBtn->setEnabled(on);
  // Add is open only while the hex has no label, the reverse of every other control here, which
  // keeps it to one label per hex.
  NewBtn->setEnabled(!on);
}

void TAddLocation::Click() { Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async); }

}  // namespace app
