#pragma once
// The underlined letters of a menu's items: each item gets a letter of its own within its
// menu, so that every item can be chosen from the keyboard.

#include <string>
#include <vector>

namespace ov {

// For each caption in menu order, the letter chosen for it (lower case), or 0 when every letter of
// it is taken. The name before a colon is preferred to the value after it (a switch's caption
// changes its value), the first letter of a word to the others; letters a caption marks itself
// with "&" are kept.
std::vector<char> ChooseMnemonics(const std::vector<std::string>& captions);

// The caption with "&" before the first occurrence of letter (either case); the caption as it is
// when it has a mark already or no such letter.
std::string MarkMnemonic(const std::string& caption, char letter);

}  // namespace ov
