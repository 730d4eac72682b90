#include <QApplication>
#include <QScreen>

#include "OVMain.h"
#include "Theme.h"

int main(int argc, char* argv[]) {
  // Whole-number scale factors keep the map's pixel pictures sharp on high-density screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication application(argc, argv);
  QApplication::setApplicationName("Ordavin");
  app::ApplyDarkTheme(application);
  app::TOVMain window(app::TOVMain::Options{});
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
  return QApplication::exec();
}
