/*
 * Reads and writes big-endian integers and NUL-ended texts over a byte buffer. Each read checks
 * the remaining length before touching a byte, and the first failure sticks: it moves the position
 * to the end, so a caller can read a run of items and ask Ok() once afterwards.
 */
#include "files/FileItems.h"

#include <algorithm>

namespace ov {

// Only checks for room; the caller moves Pos. Pos never passes the size, so the subtraction cannot
// wrap.
bool ItemReader::Take(std::size_t n) {
  if (!Good || Bytes.size() - Pos < n) {
    Good = false;
    Pos = Bytes.size();
    return false;
  }
  return true;
}

int32_t ItemReader::ReadFileInt() {
  if (!Take(2)) return 0;
  const int32_t hi = Bytes[Pos], lo = Bytes[Pos + 1];
  Pos += 2;
  // Bytes 1, 4 give 260 and 255, 255 give -1, so the range is -256 to 65279.
  return hi == 255 ? lo - 256 : hi * 256 + lo;
}

uint8_t ItemReader::Byte() {
  if (!Take(1)) return 0;
  return Bytes[Pos++];
}

uint32_t ItemReader::W16() {
  if (!Take(2)) return 0;
  const uint32_t v = (uint32_t{Bytes[Pos]} << 8) | Bytes[Pos + 1];
  Pos += 2;
  return v;
}

uint32_t ItemReader::W32() {
  if (!Take(4)) return 0;
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | Bytes[Pos + static_cast<std::size_t>(i)];
  Pos += 4;
  return v;
}

// Clearing the whole field first leaves zeros after a short text, and an empty field after a
// failed read.
void ItemReader::StrInto(char* field, std::size_t width, std::size_t maxBytes, bool fullWithoutNul) {
  std::memset(field, 0, width);
  if (!Good) return;
  const std::size_t limit = std::min(Bytes.size() - Pos, maxBytes);
  const uint8_t* p = Bytes.data() + Pos;
  const void* nul = std::memchr(p, 0, limit);
  if (nul != nullptr) {
    const auto n = static_cast<std::size_t>(static_cast<const uint8_t*>(nul) - p);
    std::memcpy(field, p, n);
    Pos += n + 1;
  } else if (fullWithoutNul && limit == maxBytes) {
    std::memcpy(field, p, maxBytes);
    Pos += maxBytes;
  } else {
    Good = false;  // the file ended, or the text does not fit its field
    Pos = Bytes.size();
  }
}

// The view points into the reader's bytes and is valid only as long as they are. With maxBytes 4,
// "abc" and its NUL fit, while "abcd" fails.
std::string_view ItemReader::ReadStr(std::size_t maxBytes) {
  if (!Good) return {};
  const std::size_t start = Pos;
  std::size_t n = 0;
  while (true) {
    if (Pos + n >= Bytes.size() || n + 1 > maxBytes) {
      Good = false;
      Pos = Bytes.size();
      return {};
    }
    if (Bytes[Pos + n] == 0) break;
    ++n;
  }
  Pos += n + 1;
  return std::string_view(reinterpret_cast<const char*>(Bytes.data()) + start, n);
}

bool EndsWithInt(std::span<const uint8_t> bytes, int32_t value) {
  if (bytes.size() < 2) return false;
  ItemReader r(bytes.last(2));
  return r.ReadFileInt() == value;
}

// Values from -256 to 65279 read back unchanged through ReadFileInt; 65280 would come back as
// -256.
void ItemWriter::WriteFileInt(int32_t v) {
  Out.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> 8) & 0xFF));
  Out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFF));
}

void ItemWriter::W16(uint32_t v) {
  Out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  Out.push_back(static_cast<uint8_t>(v & 0xFF));
}

void ItemWriter::W32(uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) Out.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

void ItemWriter::StrBytes(std::string_view text) {
  Out.insert(Out.end(), text.begin(), text.end());
  Out.push_back(0);
}

}  // namespace ov
