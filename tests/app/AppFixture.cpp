#include "AppFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace apptest {

TempAppDir::TempAppDir() {
  QDir d(Dir.path());
  for (const char* sub : {"bmps", "wavs", "photos", "Battles"}) d.mkpath(sub);
}

void TempAppDir::AddPicture(const QString& folder, const QString& name, QSize size, QColor colour) const {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  image.save(Dir.path() + "/" + folder + "/" + name, "BMP");
}

std::unique_ptr<app::TOVMain> MakeWindow(const TempAppDir& dir, QSize size) {
  app::TOVMain::Options options;
  options.SplashDialog = false;
  options.Photos = false;
  options.AppDir = dir.PathStd();
  auto window = std::make_unique<app::TOVMain>(options);
  window->resize(size);
  window->show();
  QTest::qWait(20);
  return window;
}

void OnNextModal(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr && clock->elapsed() < 5000) return;
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (modal != nullptr) action(modal);
  });
  timer->start(5);
}

QRect OpenAndClose(QDialog* dialog, const std::function<void()>& open) {
  QRect shown;
  OnNextModal([&shown, dialog](QWidget* modal) {
    shown = modal->frameGeometry();
    if (modal == dialog) dialog->reject();
    else if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  });
  open();
  return shown;
}

void Screenshot(QWidget* widget, const QString& name) {
  const QString dir = qEnvironmentVariable("ORDAVIN_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  widget->grab().save(dir + "/" + name + ".png");
}

}  // namespace apptest
