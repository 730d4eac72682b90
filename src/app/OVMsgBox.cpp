/*
 * Builds one dialog whose three buttons are relabelled, shown or hidden for each question, then
 * runs it modally and turns its result code into a message result. A caller that wants arrival
 * rows hands them over before ShowBox, which draws them, sizes the box round them and drops them
 * once it closes. The button handlers and ShowBox share WithCancel, because "No" ends the dialog
 * with a different code when "Cancel" is on offer.
 */
#include "OVMsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "reports/Messages.h"

namespace app {

TOVMsgBox::TOVMsgBox(ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Fe(fe) {
  setObjectName("TOVMsgBox");
  setWindowOpacity(230.0 / 255.0);
  setMinimumSize(480, 88);
  setStyleSheet("#TOVMsgBox { background: black; }");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->setStyleSheet("color: white; font-family: Arial; font-weight: bold; font-size: 13pt;");
  Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  canbtn = new QPushButton("Cancel", this);
  canbtn->setObjectName("canbtn");
  nobtn = new QPushButton("No", this);
  nobtn->setObjectName("nobtn");
  yesbtn = new QPushButton("Yes", this);
  yesbtn->setObjectName("yesbtn");
  canbtn->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(canbtn);
  buttons->addWidget(nobtn);
  buttons->addWidget(yesbtn);
  Arrivals = new QWidget(this);
  Arrivals->setObjectName("Arrivals");
  Arrivals->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1, 1);
  layout->addWidget(Arrivals);
  layout->addLayout(buttons);
  // The buttons share this ending: the click sound is started first, then done() ends exec() in
  // ShowBox with the given code.
  auto close = [this](int result) {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    done(result);
  };
  connect(yesbtn, &QPushButton::clicked, this, [close] { close(QDialog::Accepted); });
  // Beside "Cancel" a "No" needs a code of its own, 2, since Rejected then stands for "Cancel".
  // Without "Cancel" it gives Rejected, the same code as closing the box.
  connect(nobtn, &QPushButton::clicked, this, [this, close] { close(WithCancel ? NoResult : QDialog::Rejected); });
  connect(canbtn, &QPushButton::clicked, this, [close] { close(QDialog::Rejected); });
}

ov::MsgResult TOVMsgBox::ShowBox(int mode, int kind, const std::string& caption, const std::string& text) {
  const bool okOnly = mode == ov::MsgModeOk;
  WithCancel = mode == ov::MsgModeYesNoCancel;
  yesbtn->setText(okOnly ? "Ok" : "Yes");
  nobtn->setVisible(!okOnly);
  canbtn->setVisible(WithCancel);
  yesbtn->setDefault(true);
  yesbtn->setFocus();
  setWindowTitle(QString::fromStdString(caption));
  Label1->setText(QString::fromStdString(text));
  // The rows are built before the box is measured, so that their height counts.
  ShowArrivalList();
  // The rows just made and the wrapped text need their whole height: the layout forgets what
  // it measured before, and the box grows to the height its width gives them.
  Arrivals->updateGeometry();
  layout()->invalidate();
  layout()->activate();
  adjustSize();
  // A wrapped label's height depends on the width, so it is asked for again at the final width. If
  // adjustSize gives 480 by 88 but the text needs 150 at that width, the box becomes 150 high; it
  // is not made lower here.
  resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
  const ov::MsgBoxContent content = ov::MsgBoxFor(mode, kind, text);
  // The sound has to be started before exec(), which blocks until the player answers.
  if (content.Sound != 0) Fe.PlaySoundNo(content.Sound, ov::SoundMode::Async);
  const int result = exec();
  // The rows belong to one box: without this the next message would list them again.
  ArrivalList.clear();
  if (result == QDialog::Accepted) return ov::MsgResult::Ok;
  return result == NoResult ? ov::MsgResult::No : ov::MsgResult::Cancel;
}

void TOVMsgBox::ListArrivals(std::vector<ov::ArrivalRow> rows) { ArrivalList = std::move(rows); }

void TOVMsgBox::ShowArrivalList() {
  // A widget holds one layout at a time, so the old grid must go before a new one is set. Deleting
  // a layout leaves its widgets alive, hence the loop below.
  delete Arrivals->layout();
  // Direct children suffice, for each deletes its own children; a recursive list could hold
  // pointers to widgets already gone.
  for (QWidget* old : Arrivals->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete old;
  Arrivals->setVisible(!ArrivalList.empty());
  if (ArrivalList.empty()) return;
  auto* grid = new QGridLayout(Arrivals);
  grid->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < ArrivalList.size(); ++i) {
    const ov::ArrivalRow& row = ArrivalList[i];
    auto* name = new QLabel(QString::fromStdString(row.Text), Arrivals);
    name->setStyleSheet("color: white;");
    auto* go = new QPushButton("Go to", Arrivals);
    go->setObjectName(QString("GoTo%1").arg(i + 1));
    // The box stays open: the player may look at each arrival in turn.
    const int32_t hex = row.Hex;
    connect(go, &QPushButton::clicked, this, [this, hex] {
      if (GoTo) GoTo(hex);
    });
    grid->addWidget(name, static_cast<int>(i), 0);
    grid->addWidget(go, static_cast<int>(i), 1);
  }
}

}  // namespace app
