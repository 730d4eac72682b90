#pragma once
// The photographs of the idle-screen slide show, "ovimg01.bmp" .. "ovimg11.bmp": scenes of
// 1944 drawn as silhouettes and finished like faded prints.

#include <QImage>
#include <string>

namespace assetgen {

inline constexpr int PhotoCount = 11;

QImage Photo(int index);  // 1..PhotoCount
bool WritePhotos(const std::string& photosDir);

}  // namespace assetgen
