#include "command/Mnemonics.h"

#include <cctype>

namespace ov {

namespace {

char LowerCase(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The letter after a single "&" (a doubled "&&" is a plain ampersand), or 0.
char MarkedLetter(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return LowerCase(caption[i + 1]);
  }
  return 0;
}

}  // namespace

std::vector<char> ChooseMnemonics(const std::vector<std::string>& captions) {
  std::vector<char> chosen(captions.size(), 0);
  std::string used;
  for (size_t i = 0; i < captions.size(); ++i) {
    if (const char marked = MarkedLetter(captions[i]); marked != 0) {
      chosen[i] = marked;
      used += marked;
    }
  }
  auto free = [&used](char c) { return IsLetter(c) && used.find(LowerCase(c)) == std::string::npos; };
  for (size_t i = 0; i < captions.size(); ++i) {
    if (chosen[i] != 0) continue;
    // The tab separates the caption from its shortcut, which is no place for a letter; what
    // follows a colon is a setting's value, which changes.
    const std::string text = captions[i].substr(0, captions[i].find('\t'));
    const std::string name = text.substr(0, text.find(':'));
    char pick = 0;
    for (const std::string* part : {&name, &text}) {
      for (size_t k = 0; k < part->size() && pick == 0; ++k) {
        const bool wordStart = k == 0 || !IsLetter((*part)[k - 1]);
        if (wordStart && free((*part)[k])) pick = LowerCase((*part)[k]);
      }
      for (size_t k = 0; k < part->size() && pick == 0; ++k) {
        if (free((*part)[k])) pick = LowerCase((*part)[k]);
      }
    }
    chosen[i] = pick;
    if (pick != 0) used += pick;
  }
  return chosen;
}

std::string MarkMnemonic(const std::string& caption, char letter) {
  if (letter == 0 || MarkedLetter(caption) != 0) return caption;
  const size_t tab = caption.find('\t');
  const size_t end = tab == std::string::npos ? caption.size() : tab;
  // A word's first letter first, as the letter was chosen.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 0; k < end; ++k) {
      const bool wordStart = k == 0 || !IsLetter(caption[k - 1]);
      if (LowerCase(caption[k]) == letter && (pass == 1 || wordStart)) return caption.substr(0, k) + "&" + caption.substr(k);
    }
  }
  return caption;
}

}  // namespace ov
