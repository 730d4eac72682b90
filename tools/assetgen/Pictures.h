#pragma once
// The pictures of "bmps": the palette sheet, the side and air indicators, the two splash
// pictures and the side pictures of the victory and turn screens.

#include <string>

namespace assetgen {

bool WritePictures(const std::string& bmpsDir);

}  // namespace assetgen
