#pragma once
// File names offered to the player, made from text that may hold characters some file
// systems refuse (a battle named "Training: Bug Crossing").

#include <string>
#include <string_view>

namespace ov {

// The text as a file name that every common file system takes: ": " reads " - ", the other
// refused characters and control characters become "-", and the trailing dots and blanks one
// system drops are cut; "Battle" when nothing is left.
std::string SafeFileName(std::string_view text);

}  // namespace ov
