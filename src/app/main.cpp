#include <QApplication>
#include <QMainWindow>

#include "state/Vocab.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Ordavin");
  ov::InitStaticTables();
  QMainWindow window;
  window.setWindowTitle("Ordavin ");
  window.resize(1024, 720);
  window.show();
  return QApplication::exec();
}
