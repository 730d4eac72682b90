/*
 * Checks how menu captions get keyboard letters: ChooseMnemonics picks one unused letter per
 * caption in list order, and MarkMnemonic puts the "&" before a given letter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/Mnemonics.h"

namespace ov {
namespace {

TEST(Mnemonics, EachItemOfAMenuGetsALetterOfItsOwnWordStartsFirst) {
  const std::vector<std::string> captions = {"Save Game", "Save Game As...", "&Load Game", "Exit\tCtrl+Q", "Ll",
                                             "Tab\tE"};
  const std::vector<char> letters = ChooseMnemonics(captions);
  EXPECT_EQ(letters, (std::vector<char>{'s', 'g', 'l', 'e', 0, 't'}))
      << "a marked letter is kept, a caption whose letters are all taken gets none, a shortcut gives none";
  // "Computer moves" finds c and m taken, so it falls back to the o inside its first word; the w
  // of "Watch" is never considered.
  EXPECT_EQ(ChooseMnemonics({"Command Panel", "Message Delay", "Computer moves: Watch each move"}),
            (std::vector<char>{'c', 'm', 'o'}))
      << "the value after the colon changes: the letter comes from the name";
  EXPECT_EQ(MarkMnemonic("Save Game As...", 'g'), "Save &Game As...");
  EXPECT_EQ(MarkMnemonic("Formation Display: Off", 'o'), "Formation Display: &Off") << "a word's first letter first";
  EXPECT_EQ(MarkMnemonic("Formation Display: On", 'r'), "Fo&rmation Display: On");
  EXPECT_EQ(MarkMnemonic("Command Mode is: &Unit", 'c'), "Command Mode is: &Unit") << "marked already";
  // A doubled ampersand is a literal one, so this caption still counts as unmarked.
  EXPECT_EQ(MarkMnemonic("Units && Cities", 'c'), "Units && &Cities");
  EXPECT_EQ(MarkMnemonic("Zoom", 'q'), "Zoom");
}

}  // namespace
}  // namespace ov
