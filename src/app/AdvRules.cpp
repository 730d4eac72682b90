/*
 * Runs a modal dialog that edits the caller's AdvancedRules directly, with no working copy. Edit
 * points Rules at the caller's struct, loads the widgets from it, waits in exec and then clears
 * the pointer. The click and toggle handlers dereference Rules without a test, so they depend on
 * running inside that span. An arrow steps a value through the ov functions and Refresh then reads
 * the labels back; a check box writes its field itself.
 */
#include "AdvRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "frontend/Frontend.h"

namespace app {

namespace {

QToolButton* Arrow(Qt::ArrowType type, const QString& name, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setArrowType(type);
  return b;
}

}  // namespace

TAdvRules::TAdvRules(ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Fe(fe) {
  setObjectName("TAdvRules");
  setWindowTitle(" Advanced Options");
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Command/Supply Radius", this), 0, 0, 1, 3);
  // The arrays have four slots so that i can be the radius number, the grid row and part of the
  // object name at once; slot 0 stays null. For i = 2 the widgets are CS2Down, CS2Up and CS2Lbl in
  // grid row 2.
  for (int i = 1; i <= 3; ++i) {
    CSDown[i] = Arrow(Qt::LeftArrow, QString("CS%1Down").arg(i), this);
    CSUp[i] = Arrow(Qt::RightArrow, QString("CS%1Up").arg(i), this);
    CSLbl[i] = new QLabel(this);
    CSLbl[i]->setObjectName(QString("CS%1Lbl").arg(i));
    grid->addWidget(CSDown[i], i, 0);
    grid->addWidget(CSUp[i], i, 1);
    grid->addWidget(CSLbl[i], i, 2);
    for (bool up : {false, true}) {
      // i and up are captured by value because the handler runs long after the loop variables are
      // gone.
      connect(up ? CSUp[i] : CSDown[i], &QToolButton::clicked, this, [this, i, up] {
        ov::StepRadius(*Rules, i, up);
        Refresh();
        Fe.PlaySoundNo(1, ov::SoundMode::Async);
      });
    }
  }
  grid->addWidget(new QLabel("Variable Fog of War", this), 4, 0, 1, 3);
  FOWDown = Arrow(Qt::LeftArrow, "FOWDown", this);
  FOWUp = Arrow(Qt::RightArrow, "FOWUp", this);
  FOWLbl = new QLabel(this);
  FOWLbl->setObjectName("FOWLbl");
  grid->addWidget(FOWDown, 5, 0);
  grid->addWidget(FOWUp, 5, 1);
  grid->addWidget(FOWLbl, 5, 2);
  for (bool up : {false, true}) {
    connect(up ? FOWUp : FOWDown, &QToolButton::clicked, this, [this, up] {
      ov::StepFog(*Rules, up);
      Refresh();
      Fe.PlaySoundNo(1, ov::SoundMode::Async);
    });
  }
  HQRpl = new QCheckBox("HQ Replacement", this);
  HQRpl->setObjectName("HQRpl");
  SovComRed = new QCheckBox("Compress Soviet Command", this);
  SovComRed->setObjectName("SovComRed");
  // Offered to nobody: its default rules.
  SovComRed->hide();
  // The box is still in the layout and still loaded by Edit, but the player cannot toggle it, so
  // CompressSovCmd keeps the value it came with.
  SovComRed->setEnabled(false);
  connect(HQRpl, &QCheckBox::toggled, this, [this](bool on) {
    // setChecked emits toggled whenever it changes the box. Without this test, loading the rules
    // in Edit would play the click sound and write the field back.
    if (Loading) return;
    Rules->HQReplacement = on ? 1 : 0;
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
  });
  connect(SovComRed, &QCheckBox::toggled, this, [this](bool on) {
    if (Loading) return;
    Rules->CompressSovCmd = on ? 1 : 0;
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
  });
  ExitBtn = new QPushButton("OK", this);
  ExitBtn->setObjectName("ExitBtn");
  ExitBtn->setDefault(true);
  connect(ExitBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    accept();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(HQRpl);
  layout->addWidget(SovComRed);
  layout->addWidget(ExitBtn, 0, Qt::AlignRight);
}

void TAdvRules::Refresh() {
  for (int i = 1; i <= 3; ++i) CSLbl[i]->setText(QString::fromStdString(ov::RadiusLabel(*Rules, i)));
  FOWLbl->setText(QString::fromStdString(ov::FogLabel(*Rules)));
  // Both arrows hang on the same test: at 0 neither can be clicked, so fog that is 0 when the
  // dialog opens cannot be stepped from here.
  FOWDown->setEnabled(Rules->VarFogOfWar != 0);
  FOWUp->setEnabled(Rules->VarFogOfWar != 0);
}

// Rules must be set before Refresh, which reads through it. The result of exec is dropped: leaving
// with Escape keeps the changes just as OK does.
void TAdvRules::Edit(ov::AdvancedRules& rules) {
  Rules = &rules;
  Loading = true;
  Refresh();
  // Only 1 counts as on. A field holding 2 would show an unchecked box and keep its 2 until the
  // player toggles it, since Loading stops the write.
  HQRpl->setChecked(rules.HQReplacement == 1);
  SovComRed->setChecked(rules.CompressSovCmd == 1);
  Loading = false;
  exec();
  Rules = nullptr;
}

}  // namespace app
