/*
 * Shows the message delay and the combat wait switch and writes each change into the game as it is
 * made. There is no pending copy: OK only plays a sound and closes, and closing in another way
 * keeps the changes too. Each showing reads both values from the game again, so one dialog object
 * can be shown repeatedly.
 */
#include "SetDelay.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "frontend/Frontend.h"
#include "reports/Messages.h"
#include "state/Game.h"

namespace app {

TSetDelay::TSetDelay(ov::Game& g, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), G(g), Fe(fe) {
  setObjectName("TSetDelay");
  setWindowTitle("Set Message Delay");
  setWindowOpacity(230.0 / 255.0);
  setMinimumSize(273, 129);
  auto* title = new QLabel("Set Message Delay", this);
  title->setObjectName("FrmName");
  title->setStyleSheet("color: red; font-family: Arial; font-weight: bold; font-size: 16pt;");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Up = new QToolButton(this);
  Up->setObjectName("UpDown1Up");
  Up->setArrowType(Qt::UpArrow);
  Up->setToolTip("Longer");
  Down = new QToolButton(this);
  Down->setObjectName("UpDown1Down");
  Down->setArrowType(Qt::DownArrow);
  Down->setToolTip("Shorter");
  ComClick = new QCheckBox("Combat Messages Wait For Mouse Click", this);
  ComClick->setObjectName("ComClick");
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  auto* grid = new QGridLayout;
  grid->addWidget(Up, 0, 0);
  grid->addWidget(Down, 1, 0);
  grid->addWidget(Label1, 0, 1, 2, 1);
  grid->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(grid);
  layout->addWidget(ComClick);
  layout->addWidget(Button1, 0, Qt::AlignRight);
  connect(Up, &QToolButton::clicked, this, [this] { Step(true); });
  connect(Down, &QToolButton::clicked, this, [this] { Step(false); });
  // The signal toggled also comes when code changes the box, which is why showEvent has to block
  // it while loading.
  connect(ComClick, &QCheckBox::toggled, this, [this](bool on) { G.Set.CombatMsgWait = on ? 1 : 0; });
  connect(Button1, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    accept();
  });
}

// The label is read back from the game after the step, so it shows the delay the game now holds
// instead of one worked out here.
void TSetDelay::Step(bool up) {
  Fe.PlaySoundNo(1, ov::SoundMode::Async);
  ov::StepMsgDelay(G, up);
  Label1->setText(QString::fromStdString(ov::MsgDelayLabel(G)));
}

void TSetDelay::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Label1->setText(QString::fromStdString(ov::MsgDelayLabel(G)));
  {
    // Loading must not write back. Any value other than 0 checks the box, so with a stored 2 an
    // unblocked signal could replace it with 1.
    const QSignalBlocker guard(ComClick);
    ComClick->setChecked(G.Set.CombatMsgWait != 0);
  }
  Fe.PlaySoundNo(1, ov::SoundMode::Async);
}

}  // namespace app
