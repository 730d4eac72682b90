#pragma once
// Writing generated files: whole files replaced atomically, images as BMP or PNG bytes.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace assetgen {

// Writes bytes to dir/name, creating dir. Reports a failure on stderr and returns false.
bool WriteOut(const std::string& dir, const std::string& name, std::span<const uint8_t> bytes);
bool WriteOut(const std::string& dir, const std::string& name, const QByteArray& bytes);
QByteArray ImageBytes(const QImage& img, const char* format);

}  // namespace assetgen
