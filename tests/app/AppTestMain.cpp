/*
 * Runs the window tests or, when an argument starts with PlayUntilKilledOption, hands that
 * argument's remainder to PlayUntilKilled and returns its result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "PlayUntilKilled.h"
#include "Theme.h"

int main(int argc, char** argv) {
  // The window tests never need a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Qt reads QT_QPA_PLATFORM while this object is built, so it must be set before.
  QApplication application(argc, argv);
  app::ApplyDarkTheme(application);
  for (const QString& argument : QApplication::arguments()) {
    if (argument.startsWith(apptest::PlayUntilKilledOption)) {
      return apptest::PlayUntilKilled(argument.mid(static_cast<qsizetype>(strlen(apptest::PlayUntilKilledOption))));
    }
  }
  return RUN_ALL_TESTS();
}
