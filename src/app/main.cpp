#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "CommandLine.h"
#include "OVMain.h"
#include "Theme.h"

int main(int argc, char* argv[]) {
  // Whole-number scale factors keep the map's pixel pictures sharp on high-density screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication application(argc, argv);
  QApplication::setApplicationName("Ordavin");
  QApplication::setApplicationVersion(ORDAVIN_VERSION);
  QGuiApplication::setDesktopFileName(ORDAVIN_APP_ID);
  const app::StartRequest request = app::ParseCommandLine(QApplication::arguments());
  app::ApplyDarkTheme(application);
  app::TOVMain::Options options;
  // A file to open goes straight to its battle, without the start-up pictures.
  options.SplashDialog = options.Photos = request.File.isEmpty();
  app::TOVMain window(options);
  if (!request.SaveAs.isEmpty()) return app::CarryOut(window, request);
  // The map is the game: unless the player left it elsewhere, on a large screen the window opens
  // larger than its design size, centred.
  const QScreen* screen = window.screen();
  if (!window.PlaceRestored() && screen != nullptr) {
    const QRect room = screen->availableGeometry();
    const QSize size = window.size().expandedTo(room.size() * 9 / 10).boundedTo(room.size());
    window.resize(size);
    window.move(room.center() - QPoint(size.width() / 2, size.height() / 2));
  }
  window.show();
  QTimer::singleShot(0, &window, [&window, &request] { app::CarryOut(window, request); });
  return QApplication::exec();
}
