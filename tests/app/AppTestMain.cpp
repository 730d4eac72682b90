#include <gtest/gtest.h>

#include <QApplication>

#include "Theme.h"

int main(int argc, char** argv) {
  // The window tests never need a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  app::ApplyDarkTheme(application);
  return RUN_ALL_TESTS();
}
