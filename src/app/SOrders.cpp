/*
 * Lets the player adjust two standing orders, the attack threshold and the advance after combat,
 * on copies held by the dialog. Each showing loads the copies from the settings of the side to
 * move, and the arrows and radio buttons then change them. The game is read and never written
 * here, so the caller has to take the values over after the dialog is accepted.
 */
#include "SOrders.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "ai/Adjutants.h"
#include "frontend/Frontend.h"
#include "rules/UnitKinds.h"
#include "state/Game.h"

namespace app {

TSOrders::TSOrders(const ov::Game& g, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), G(g), Fe(fe) {
  setObjectName("TSOrders");
  setWindowTitle("Standing Orders");
  setMinimumWidth(260);
  SdeLbl = new QLabel(this);
  SdeLbl->setObjectName("SdeLbl");
  SdeLbl->setStyleSheet("color: red; font-family: Arial; font-weight: bold; font-size: 14pt;");

  auto* attack = new QGroupBox("Attack Threshold", this);
  attack->setObjectName("AttackThresholdGroup");
  ATUDUp = new QToolButton(attack);
  ATUDUp->setObjectName("ATUDUp");
  ATUDUp->setArrowType(Qt::UpArrow);
  ATUDUp->setToolTip("Better odds");
  ATUDDown = new QToolButton(attack);
  ATUDDown->setObjectName("ATUDDown");
  ATUDDown->setArrowType(Qt::DownArrow);
  ATUDDown->setToolTip("Worse odds");
  ATLbl = new QLabel(attack);
  ATLbl->setObjectName("ATLbl");
  auto* grid = new QGridLayout(attack);
  grid->addWidget(ATUDUp, 0, 0);
  grid->addWidget(ATUDDown, 1, 0);
  grid->addWidget(ATLbl, 0, 1, 2, 1);
  grid->setColumnStretch(1, 1);

  auto* advance = new QGroupBox("Advance After Combat", this);
  advance->setObjectName("AdvanceGroup");
  // Both radio buttons have the group box as parent, which is what makes them exclude each other.
  AlwaysRad = new QRadioButton("Always", advance);
  AlwaysRad->setObjectName("AlwaysRad");
  NeverRad = new QRadioButton("Never", advance);
  NeverRad->setObjectName("NeverRad");
  auto* radios = new QHBoxLayout(advance);
  radios->addWidget(AlwaysRad);
  radios->addWidget(NeverRad);
  radios->addStretch(1);

  OkBtn = new QPushButton("OK", this);
  OkBtn->setObjectName("OkBtn");
  OkBtn->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SdeLbl);
  layout->addWidget(attack);
  layout->addWidget(advance);
  layout->addWidget(OkBtn, 0, Qt::AlignRight);

  connect(ATUDUp, &QToolButton::clicked, this, [this] { ATUDClick(true); });
  connect(ATUDDown, &QToolButton::clicked, this, [this] { ATUDClick(false); });
  // Switching from one button to the other makes both emit toggled, one with true and one with
  // false. Only the one turned on may write the flag, so the order of the two signals does not
  // matter.
  connect(AlwaysRad, &QRadioButton::toggled, this, [this](bool on) {
    if (on) AdvanceFlag = 1;
  });
  connect(NeverRad, &QRadioButton::toggled, this, [this](bool on) {
    if (on) AdvanceFlag = 0;
  });
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    accept();
  });
}

void TSOrders::ATUDClick(bool up) {
  Fe.PlaySoundNo(1, ov::SoundMode::Async);
  // The label is always made from the stepped column, so the text and the value that will be read
  // back cannot drift apart.
  Column = ov::StepThreshold(Column, up);
  ATLbl->setText(QString::fromStdString(ov::ThresholdLabel(Column)));
}

void TSOrders::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The settings are kept per side. Any current side other than the German one uses the Soviet
  // entry, so the index is always one of the two.
  const auto side = static_cast<size_t>(G.Play.CurSide == ov::SideGerman ? ov::SideGerman : ov::SideSoviet);
  // Loaded at each showing rather than in the constructor, because the side to move changes
  // between showings. Changes from an earlier showing that were not stored in the settings are
  // lost here.
  Column = G.Set.AttackThreshold[side];
  AdvanceFlag = G.Set.AdvanceAfterCombat[side];
  SdeLbl->setText(QString::fromStdString(ov::StandingOrdersTitle(G)));
  ATLbl->setText(QString::fromStdString(ov::ThresholdLabel(Column)));
  {
    // Checking a button to display the setting is not a choice by the player. Unblocked, the
    // handlers would write the flag: a stored 2 would show as "Always" but turn into 1. Both are
    // blocked since checking one can uncheck the other, and the inner scope lets the signals
    // through again afterwards.
    const QSignalBlocker always(AlwaysRad);
    const QSignalBlocker never(NeverRad);
    (AdvanceFlag != 0 ? AlwaysRad : NeverRad)->setChecked(true);
  }
  Fe.PlaySoundNo(1, ov::SoundMode::Async);
}

}  // namespace app
