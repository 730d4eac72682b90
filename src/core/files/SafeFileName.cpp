#include "files/SafeFileName.h"

namespace ov {

std::string SafeFileName(std::string_view text) {
  constexpr std::string_view refused = "<>:\"/\\|?*";
  std::string name;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ':' && i + 1 < text.size() && text[i + 1] == ' ') {
      name += " -";
    } else if (refused.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20) {
      name += '-';
    } else {
      name += c;
    }
  }
  const size_t first = name.find_first_not_of(' ');
  const size_t last = name.find_last_not_of(". ");
  if (first == std::string::npos || last == std::string::npos || last < first) return "Battle";
  return name.substr(first, last - first + 1);
}

}  // namespace ov
