// Every command within reach of the keyboard: each menu item has a letter of its own.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "AppFixture.h"
#include "NewGame.h"
#include "OVMain.h"

namespace {

using apptest::TempAppDir;

// The letter an item's caption marks with "&", or 0.
QChar MarkedLetter(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return QChar();
}

void ExpectEveryItemHasALetterOfItsOwn(const app::TOVMain& w, const char* when) {
  for (const QMenu* menu : w.menuBar()->findChildren<QMenu*>()) {
    QString used;
    for (const QAction* a : menu->actions()) {
      if (a->isSeparator() || a->objectName().startsWith("RecentGame")) continue;
      const QChar letter = MarkedLetter(a->text());
      EXPECT_FALSE(letter.isNull()) << when << ": " << a->text().toStdString();
      EXPECT_FALSE(used.contains(letter)) << when << ": " << a->text().toStdString() << " in "
                                          << menu->title().toStdString();
      used += letter;
    }
  }
}

TEST(KeyboardWindow, EveryMenuItemHasALetterOfItsOwnThatOutlivesItsCaption) {
  TempAppDir dir;
  apptest::WriteFixtureBattle(dir);
  auto w = apptest::MakeWindow(dir);
  ExpectEveryItemHasALetterOfItsOwn(*w, "at start");
  {
    const apptest::ModalAnswerer answers(w->NewGame);
    apptest::StartNewGame(*w);
  }
  for (ov::Cmd c : {ov::Cmd::FormationDisplay, ov::Cmd::Sound, ov::Cmd::CommandMode}) w->RunCommand(c);
  w->ComputerPaceItem()->trigger();
  ExpectEveryItemHasALetterOfItsOwn(*w, "after the switches changed their captions");
}

}  // namespace
