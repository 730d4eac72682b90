/*
 * Announces a turn in a small modal dialog that closes by itself. ShowMessage fills the labels,
 * fits the height, starts the timer and then blocks in exec until the timer or a mouse press
 * accepts the dialog. The presses are caught by an event filter on the child widgets, as these
 * cover the whole dialog. The same object can show one message after another.
 */
#include "TrnMes.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include "AppFiles.h"
#include "frontend/Frontend.h"

namespace app {

namespace {
constexpr QSize FormSize(207, 193);
// Extra height for the supply line, added only when that line has text.
constexpr int CSLineHeight = 20;
}  // namespace

TTrnMes::TTrnMes(const ov::Game& g, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), G(g), Fe(fe) {
  setObjectName("TTrnMes");
  setWindowOpacity(230.0 / 255.0);
  setFixedSize(FormSize);
  auto* back = new QFrame(this);
  back->setObjectName("BackPnl");
  back->setStyleSheet("#BackPnl { background: black; }");
  TrnImg = new QLabel(back);
  TrnImg->setObjectName("TrnImg");
  TrnImg->setFixedSize(120, 120);
  TrnImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SideLbl = new QLabel(back);
  SideLbl->setObjectName("SideLbl");
  SideLbl->setAlignment(Qt::AlignCenter);
  SideLbl->setStyleSheet("color: red; font-family: Arial; font-size: 21px;");
  TrnLbl = new QLabel(back);
  TrnLbl->setObjectName("TrnLbl");
  TrnLbl->setAlignment(Qt::AlignCenter);
  TrnLbl->setStyleSheet("color: silver; font-family: Arial; font-size: 21px;");
  CSLbl = new QLabel(back);
  CSLbl->setObjectName("CSLbl");
  CSLbl->setAlignment(Qt::AlignCenter);
  CSLbl->setStyleSheet("color: #ff8000; font-family: Arial; font-size: 14px;");
  CSLbl->setToolTip("Units out of command and supply move less or not at all; the action log lists them");
  CSLbl->hide();
  auto* inner = new QVBoxLayout(back);
  inner->setContentsMargins(4, 4, 4, 4);
  inner->setSpacing(2);
  inner->addWidget(TrnImg, 0, Qt::AlignHCenter);
  inner->addWidget(SideLbl);
  inner->addWidget(TrnLbl);
  inner->addWidget(CSLbl);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(back);
  // The frame fills the dialog without margins, so a press lands on one of these widgets and not
  // on the dialog itself.
  for (QWidget* w : {static_cast<QWidget*>(back), static_cast<QWidget*>(TrnImg), static_cast<QWidget*>(SideLbl),
                     static_cast<QWidget*>(TrnLbl), static_cast<QWidget*>(CSLbl)}) {
    w->installEventFilter(this);
  }
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(ov::TurnMessageMs);
  connect(Timer1, &QTimer::timeout, this, &QDialog::accept);
}

void TTrnMes::SetTimeoutMs(int ms) { Timer1->setInterval(ms); }

void TTrnMes::ShowMessage(const ov::TurnMessage& m) {
  // A countdown left from an earlier message must not close this one.
  Timer1->stop();
  SideLbl->setText(QString::fromStdString(m.SideText));
  const QImage picture = LoadPicture(G, BmpsFolder, QString::fromStdString(m.Picture));
  // Takes the top left 119 by 119 pixels without scaling. A picture that failed to load clears the
  // label, so the one from the previous message doesn't stay.
  TrnImg->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.copy(0, 0, 119, 119)));
  TrnLbl->setText(QString::fromStdString(m.TurnText));
  CSLbl->setText(QString::fromStdString(m.OutOfSupplyText));
  CSLbl->setVisible(!m.OutOfSupplyText.empty());
  // The form is 207 by 193 pixels without a supply text and 207 by 213 with one.
  setFixedSize(FormSize + QSize(0, m.OutOfSupplyText.empty() ? 0 : CSLineHeight));
  Fe.PlaySoundNo(22, ov::SoundMode::Async);
  // Must come before exec, which returns only once the dialog is closed; its event loop delivers
  // the timeout.
  Timer1->start();
  exec();
  // Escape also ends exec, and then the timer would still be running.
  Timer1->stop();
}

bool TTrnMes::eventFilter(QObject* watched, QEvent* event) {
  // Once accept has hidden the dialog, a further press plays no sound and doesn't accept again.
  if (event->type() == QEvent::MouseButtonPress && isVisible()) {
    Timer1->stop();
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace app
