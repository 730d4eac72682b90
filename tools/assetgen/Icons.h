#pragma once
// The program's icon in the sizes desktops ask for, as PNG files "ordavin-N.png".

#include <string>

namespace assetgen {

inline constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

bool WriteIcons(const std::string& dir);

}  // namespace assetgen
