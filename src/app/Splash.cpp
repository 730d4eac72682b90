/*
 * Shows a picture and plays a sound in a frameless dialog that ends itself with accept, on a
 * timeout or a mouse press. The constructor only prepares the single-shot timer; showEvent starts
 * it, so a delay set before showing counts from the moment the dialog appears.
 */
#include "Splash.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include "AppFiles.h"
#include "frontend/Frontend.h"

namespace app {

TSplash::TSplash(const ov::Game& g, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), G(g), Fe(fe) {
  setObjectName("TSplash");
  setFixedSize(409, 338);
  setStyleSheet("background: black;");
  Image = new QLabel(this);
  Image->setObjectName("Image");
  Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Image);
  Timer = new QTimer(this);
  Timer->setSingleShot(true);
  Timer->setInterval(4000);
  connect(Timer, &QTimer::timeout, this, &QDialog::accept);
}

void TSplash::SetTimeoutMs(int ms) { Timer->setInterval(ms); }

void TSplash::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Timer->start();
  Image->setPixmap(QPixmap::fromImage(LoadPicture(G, BmpsFolder, "zem.bmp")));
  Fe.PlaySoundNo(26, ov::SoundMode::Async);
}

void TSplash::mousePressEvent(QMouseEvent*) {
  // With the timer stopped first, a timeout can't call accept a second time.
  Timer->stop();
  accept();
}

}  // namespace app
