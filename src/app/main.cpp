#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "OVMain.h"
#include "Theme.h"

namespace {

// Saving from the command line shows no window, so it needs no display.
void NoDisplayForSavingAlone(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("--save-game") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
}

// The icon of the desktop theme once installed, else the one the build drew.
QIcon ProgramIcon(const std::string& appDir) {
  QIcon drawn;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    drawn.addFile(QString::fromStdString(appDir) + QStringLiteral("/icons/ordavin-%1.png").arg(size));
  }
  return QIcon::fromTheme(ORDAVIN_APP_ID, drawn);
}

}  // namespace

int main(int argc, char* argv[]) {
  NoDisplayForSavingAlone(argc, argv);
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
  options.OfferInterrupted = request.File.isEmpty();
  app::TOVMain window(options);
  if (request.ProEditor) window.SetProEditor(true);
  QApplication::setWindowIcon(ProgramIcon(window.Game().AppDir));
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
