#pragma once
// The program's data files under AppDir, found ignoring case, and pictures loaded from them.

#include <QImage>
#include <QString>

namespace ov {
struct Game;
}

namespace app {

// AppDir/folder/file, with the folder and the file name matched ignoring case.
QString DataFile(const ov::Game& g, const char* folder, const QString& file);
// The picture, or a null image when the file is missing or unreadable.
QImage LoadPicture(const ov::Game& g, const char* folder, const QString& file);

inline constexpr const char* BmpsFolder = "bmps";
inline constexpr const char* WavsFolder = "wavs";
inline constexpr const char* PhotosFolder = "photos";

}  // namespace app
