/*
 * Fills a dialog from the loaded game's settings, runs it modally and hands back what was typed as
 * a new settings value; the game is held const and is not changed here. Choose fills the fields
 * and waits, OkClick decides whether the dialog may close as accepted, and only after that does
 * Settings read the fields.
 */
#include "ModifyBattle.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Latin1.h"
#include "editor/NewMap.h"
#include "editor/ScenarioSettings.h"
#include "reports/Messages.h"

namespace app {

namespace {

QLineEdit* BattleNameEdit(const char* name, const QString& hint, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // Qt applies the limit to typing and to setText alike, so a longer stored name is cut when
  // Choose fills the box.
  edit->setMaxLength(static_cast<int>(ov::NewMapNameChars));
  edit->setToolTip(hint);
  return edit;
}

}  // namespace

TModifyBattle::TModifyBattle(const ov::Game& g, ov::Frontend& fe, QWidget* parent) : QDialog(parent), G(g), Fe(fe) {
  setObjectName("TModifyBattle");
  setWindowTitle("Editor: Scenario Settings");
  SNam = BattleNameEdit("SNam", "The battle's name", this);
  SideA = BattleNameEdit("SideA", "Forces Occupying the Left Map Edge", this);
  SideB = BattleNameEdit("SideB", "Forces Occupying the Right Map Edge", this);
  History = new QPlainTextEdit(this);
  History->setObjectName("History");
  TrnUpDn = new QSpinBox(this);
  TrnUpDn->setObjectName("TrnUpDn");
  TrnUpDn->setRange(ov::MinTurnCount, ov::MaxTurnCount);
  TrnUpDn->setToolTip(QString("From %1 to %2").arg(ov::MinTurnCount).arg(ov::MaxTurnCount));
  TrnLbl = new QLabel(this);
  TrnLbl->setObjectName("GameTurns");
  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OK");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  auto* names = new QFormLayout;
  names->addRow("Battle Name", SNam);
  names->addRow("Western Forces", SideA);
  names->addRow("Eastern Forces", SideB);
  auto* turns = new QHBoxLayout;
  turns->addWidget(TrnLbl);
  turns->addWidget(TrnUpDn);
  turns->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(names);
  layout->addLayout(turns);
  layout->addWidget(new QLabel("Battle Description", this));
  layout->addWidget(History, 1);
  layout->addLayout(buttons);
  resize(520, 400);
  connect(TrnUpDn, &QSpinBox::valueChanged, this, [this](int n) { TrnLbl->setText(QString("Max Turns: %1").arg(n)); });
  connect(OKBtn, &QPushButton::clicked, this, &TModifyBattle::OkClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The fields are refilled from the game at each call, so text left over from a cancelled dialog is
// not offered again.
std::optional<ov::ScenarioSettings> TModifyBattle::Choose(bool proEditor) {
  const ov::ScenarioSettings s = ov::SettingsOf(G);
  SNam->setText(Latin1(s.Name));
  SideA->setText(Latin1(s.Side1));
  SideB->setText(Latin1(s.Side2));
  // A disabled box keeps its text, so Settings still returns the side names when they could not be
  // edited.
  SideA->setEnabled(proEditor);
  SideB->setEnabled(proEditor);
  QStringList lines;
  for (const std::string& line : s.History) lines << Latin1(line);
  History->setPlainText(lines.join('\n'));
  TrnUpDn->setValue(s.Turns);
  // Set here as well as by the signal: setValue emits valueChanged only when the number differs,
  // so a battle whose length the box already holds would leave the label stale or empty.
  TrnLbl->setText(QString("Max Turns: %1").arg(s.Turns));
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Settings();
}

ov::ScenarioSettings TModifyBattle::Settings() const {
  ov::ScenarioSettings s;
  s.Name = SNam->text().toLatin1().toStdString();
  s.Side1 = SideA->text().toLatin1().toStdString();
  s.Side2 = SideB->text().toLatin1().toStdString();
  // split keeps empty parts, so blank lines survive: text, a blank line and text give three
  // entries, and an empty box gives one empty entry.
  for (const QString& line : History->toPlainText().split('\n')) s.History.push_back(line.toLatin1().toStdString());
  s.Turns = TrnUpDn->value();
  return s;
}

// Returning without accept() leaves exec() in Choose running, so a refused entry can be corrected
// in place. The names are checked before the length, so the player is asked about the turns only
// once the names pass.
void TModifyBattle::OkClick() {
  ov::NewMapChoice c;
  c.Name = SNam->text().toStdString();
  c.Side1 = SideA->text().toStdString();
  c.Side2 = SideB->text().toStdString();
  // Zero means the names are acceptable; any other result is also the number of the message to
  // show.
  if (const int kind = ov::NewMapRefusal(c)) {
    ov::ShowGameMsgBox(Fe, ov::MsgModeOk, kind, "");
    return;
  }
  // "No" keeps the dialog open with what was typed.
  if (!ov::LateReinforcementsAccepted(G, Fe, TrnUpDn->value())) return;
  accept();
}

}  // namespace app
