#pragma once
// The game's texts (names, labels, history lines) are Latin-1 bytes.

#include <QString>
#include <string_view>

namespace app {

inline QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace app
