/*
 * Lets the user set one hex's victory points in a spin box limited to 0 through MaxHexVP, with a
 * label that follows the value. Choose runs the dialog modally and returns the number; storing it
 * is left to the caller.
 */
#include "SetVicHex.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/EditorCommands.h"

namespace app {

TSetVicHex::TSetVicHex(QWidget* parent) : QDialog(parent) {
  setObjectName("TSetVicHex");
  setWindowTitle("Set Hex Value");
  setMinimumWidth(220);
  VPLbl = new QLabel(this);
  VPLbl->setObjectName("VPLbl");
  UpDown1 = new QSpinBox(this);
  UpDown1->setObjectName("UpDown1");
  UpDown1->setRange(0, ov::MaxHexVP);
  UpDown1->setToolTip(QString("From 0 to %1").arg(ov::MaxHexVP));
  Exit = new QPushButton("Exit", this);
  Exit->setObjectName("Exit");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(VPLbl);
  layout->addWidget(UpDown1);
  layout->addWidget(Exit, 0, Qt::AlignRight);
  connect(UpDown1, &QSpinBox::valueChanged, this,
          [this](int vp) { VPLbl->setText(QString::fromStdString(ov::HexValueLabel(vp))); });
  connect(Exit, &QPushButton::clicked, this, &QDialog::accept);
}

int32_t TSetVicHex::Choose(int32_t vp) {
  UpDown1->setValue(vp);
  // The spin box signals only a changed value, so the label is also set here for a value equal to
  // the last one.
  VPLbl->setText(QString::fromStdString(ov::HexValueLabel(vp)));
  exec();
  // The value is returned however the dialog was closed; there is no cancelled result.
  return UpDown1->value();
}

}  // namespace app
