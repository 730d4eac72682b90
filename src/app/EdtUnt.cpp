/*
 * Runs a dialog that changes six numbers of one unit at a time through an ov::UnitEditor. Edit
 * makes a new editor for a mode and a hex, and ShowUnit copies its current unit into the widgets.
 * A changed box or a pressed "Next" or "Remove" acts on the editor first; Outcome then plays the
 * sound, shows the refusal if there is one and calls ShowUnit again, so the boxes follow the unit
 * and not the typing. Ed is null until Edit runs, so nothing may touch the boxes or buttons before
 * that.
 */
#include "EdtUnt.h"

#include <QGridLayout>
#include <QPixmap>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Latin1.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"
#include "rules/HexGrid.h"
#include "state/Text.h"

namespace app {

using ov::UnitField;

namespace {

// In pixels. Image1 scales its contents to twice this, 86 by 86.
constexpr int EditPictureSide = 43;

// The index is shared: Fields[i], names[i] in the constructor and Spins[i] belong together, and
// ShowUnit takes index 3 and up as the fields that only an HQ has. A new order here needs the same
// change in those places.
const std::array<UnitField, 6> Fields = {UnitField::AtkStr,  UnitField::DefStr,  UnitField::EntryTurn,
                                         UnitField::LdrRtg, UnitField::ActTurn, UnitField::DeactTurn};

}  // namespace

TEdtUnt::TEdtUnt(ov::Game& g, ov::Frontend& fe, UnitPictureFn picture, QWidget* parent)
    : QDialog(parent), G(g), Fe(fe), Picture(std::move(picture)) {
  setObjectName("TEdtUnt");
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    return l;
  };
  Image1 = label("Image1");
  Image1->setFixedSize(EditPictureSide * 2, EditPictureSide * 2);
  Image1->setScaledContents(true);
  FacLbl = label("FacLbl");
  NamLbl = label("NamLbl");
  GrpLbl = label("GrpLbl");
  HexLbl = label("HexLbl");
  UdxLbl = label("UdxLbl");
  MsgLbl = label("MsgLbl");
  MsgLbl->setWordWrap(true);
  // Two lines stay reserved, so a short refusal does not shift the buttons below it.
  MsgLbl->setMinimumHeight(2 * MsgLbl->fontMetrics().height());
  MsgLbl->setStyleSheet("color: #ff6060;");
  const char* names[] = {"ATKUD", "DefUD", "AtrnUD", "LdrUD", "HQActUD", "HQXActUD"};
  for (size_t i = 0; i < Spins.size(); ++i) {
    Spins[i] = new QSpinBox(this);
    Spins[i]->setObjectName(names[i]);
    // valueChanged also fires when the program sets a value or a range. Without the Loading test
    // ShowUnit would write its own refill back into the unit. Current() is 0 when there is no unit
    // to change.
    connect(Spins[i], &QSpinBox::valueChanged, this, [this, i](int v) {
      if (!Loading && Ed->Current() != 0) Outcome(Ed->Set(Fields[i], v));
    });
  }
  // The named pointers are second names for the array's boxes, in the order of names above.
  ATKUD = Spins[0], DefUD = Spins[1], AtrnUD = Spins[2], LdrUD = Spins[3], HQActUD = Spins[4], HQXActUD = Spins[5];
  NxtBtn = new QPushButton("Next", this);
  NxtBtn->setObjectName("NxtBtn");
  XActivate = new QPushButton("Remove", this);
  XActivate->setObjectName("XActivate");
  ExitBtn = new QPushButton("Exit", this);
  ExitBtn->setObjectName("ExitBtn");
  // Return in a box finishes the typing there: no button is the dialog's default.
  for (QPushButton* b : {NxtBtn, XActivate, ExitBtn}) b->setAutoDefault(false);

  auto* unit = new QGroupBox("Unit", this);
  unit->setObjectName("UnitBox");
  auto* grid = new QGridLayout(unit);
  grid->addWidget(Image1, 0, 0, 3, 1);
  grid->addWidget(FacLbl, 0, 1);
  grid->addWidget(NamLbl, 1, 1);
  grid->addWidget(GrpLbl, 2, 1);
  // Two boxes to a row below the picture: i = 3 goes to row 3 + 1 = 4, column 1.
  for (size_t i = 0; i < Spins.size(); ++i) grid->addWidget(Spins[i], 3 + static_cast<int>(i / 2), static_cast<int>(i % 2));
  auto* labels = new QHBoxLayout;
  labels->addWidget(UdxLbl);
  labels->addStretch(1);
  labels->addWidget(HexLbl);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(NxtBtn);
  buttons->addWidget(XActivate);
  buttons->addStretch(1);
  buttons->addWidget(ExitBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(labels);
  layout->addWidget(unit);
  layout->addWidget(MsgLbl);
  layout->addLayout(buttons);

  // When there is no next unit only the refusing sound is played; the shown unit and message stay.
  connect(NxtBtn, &QPushButton::clicked, this, [this] {
    if (Ed->Next()) Outcome({});
    else Fe.PlaySoundNo(ov::SoundRefused, ov::SoundMode::Async);
  });
  // Outcome runs before the count is tested, so ShowUnit must cope with an empty list, where
  // Current() is 0. The dialog then closes as accepted.
  connect(XActivate, &QPushButton::clicked, this, [this] {
    Ed->Deactivate();
    Outcome({});
    if (Ed->Count() == 0) accept();
  });
  connect(ExitBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    accept();
  });
}

TEdtUnt::~TEdtUnt() = default;

int TEdtUnt::Edit(int32_t mode, int32_t hex) {
  // Replaces the editor of an earlier call, so one dialog can be opened again for another hex. It
  // must exist before ShowUnit and exec, which both lead to uses of Ed.
  Ed = std::make_unique<ov::UnitEditor>(G, mode, hex);
  setWindowTitle(mode == ov::ModeAddReinforcements ? "Editor: Reinforcements" : "Editor: Units");
  HexLbl->setText("Hex:" + QString::fromStdString(ov::HexLabel(G, hex)));
  MsgLbl->clear();
  ShowUnit();
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  return exec();
}

// An empty text means the change was accepted, and it also clears the last message. ShowUnit runs
// after a refusal too, which puts the box back to the value the unit really has.
void TEdtUnt::Outcome(const std::string& refusal) {
  Fe.PlaySoundNo(refusal.empty() ? ov::SoundAccepted : ov::SoundRefused, ov::SoundMode::Async);
  MsgLbl->setText(Latin1(refusal));
  ShowUnit();
}

void TEdtUnt::ShowUnit() {
  // Held until the last widget is filled, so that no box reports the refill as a change.
  Loading = true;
  const int32_t n = Ed->Current();
  const bool unit = n != 0;
  // Without a unit a default record stands in, so the loop below can read bounds and values
  // without a special case.
  const ov::UnitRec u = unit ? G.Unit(n) : ov::UnitRec{};
  const bool air = ov::EditorAirUnit(u);
  UdxLbl->setText(QString::fromStdString(Ed->UnitLabel()));
  FacLbl->setText(!unit ? "Faction:-" : u.Side == 1 ? "German" : "Soviet");
  NamLbl->setText(unit ? Latin1(ov::TextOf(u.Name)) : QString("Name:-"));
  // GroupCount itself is a valid group number here; a group outside 0 to GroupCount shows as
  // "Group:-".
  GrpLbl->setText(unit && u.Group >= 0 && u.Group <= G.GroupCount ? Latin1(ov::TextOf(G.Group(u.Group).Name))
                                                                   : QString("Group:-"));
  for (size_t i = 0; i < Spins.size(); ++i) {
    const ov::FieldBounds b = ov::BoundsOf(G, Ed->Mode(), u, Fields[i]);
    const QString prefix = QString::fromStdString(ov::FieldPrefix(Fields[i], air));
    Spins[i]->setPrefix(prefix);
    // An HQ's turns and rating; "-" for any other unit.
    const bool dash = i >= 3 && u.IsHQ == 0;
    const int32_t v = ov::FieldValue(u, Fields[i]);
    // QSpinBox shows its special text only when the value equals the minimum. For the dash the
    // range therefore shrinks to v..v, whatever v is. The range comes before setValue, which would
    // otherwise clamp v to the previous unit's bounds.
    Spins[i]->setRange(dash ? v : b.Lo, dash ? v : b.Hi);
    Spins[i]->setSpecialValueText(dash ? prefix.trimmed() + "-" : QString());
    Spins[i]->setValue(v);
    Spins[i]->setEnabled(unit);
  }
  // These narrow what the loop enabled: the turn of entry can be changed only among
  // reinforcements, the last three boxes only for an HQ.
  AtrnUD->setEnabled(unit && Ed->Mode() == ov::ModeAddReinforcements);
  for (QSpinBox* s : {LdrUD, HQActUD, HQXActUD}) s->setEnabled(unit && u.IsHQ != 0);
  NxtBtn->setEnabled(Ed->CanNext());
  XActivate->setEnabled(unit);
  QImage picture(EditPictureSide, EditPictureSide, QImage::Format_RGB32);
  picture.fill(Qt::black);
  if (unit && Picture) picture = Picture(u);
  Image1->setPixmap(QPixmap::fromImage(picture));
  Loading = false;
}

}  // namespace app
