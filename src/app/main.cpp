#include <QApplication>

#include "OVMain.h"
#include "Theme.h"

int main(int argc, char* argv[]) {
  // Whole-number scale factors keep the map's pixel pictures sharp on high-density screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication application(argc, argv);
  QApplication::setApplicationName("Ordavin");
  app::ApplyDarkTheme(application);
  app::TOVMain window(app::TOVMain::Options{});
  window.show();
  return QApplication::exec();
}
