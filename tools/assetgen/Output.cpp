/*
 * Encodes images in memory and puts byte buffers on disk; the QByteArray overload of WriteOut only
 * views its bytes as a span and passes them to the other.
 */
#include "Output.h"

#include <QBuffer>
#include <cstdio>
#include <filesystem>

#include "files/DiskFiles.h"

namespace assetgen {

bool WriteOut(const std::string& dir, const std::string& name, std::span<const uint8_t> bytes) {
  std::error_code ec;
  // An error stays in ec without throwing; a directory that is still absent then shows as a failed
  // write below.
  std::filesystem::create_directories(dir, ec);
  const std::string path = dir + "/" + name;
  if (!ov::WriteFileAtomic(path, bytes)) {
    std::fprintf(stderr, "ov_assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

bool WriteOut(const std::string& dir, const std::string& name, const QByteArray& bytes) {
  return WriteOut(dir, name,
                  std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())));
}

QByteArray ImageBytes(const QImage& img, const char* format) {
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, format);
  return bytes;
}

}  // namespace assetgen
