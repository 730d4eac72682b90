#pragma once
// The items every data file is made of. A reader works on the bytes of a whole file,
// stops at its end (Ok() turns false and every later item reads as 0) and never writes
// past a text field; a writer appends to a byte buffer.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "state/Text.h"

namespace ov {

class ItemReader {
 public:
  explicit ItemReader(std::span<const uint8_t> bytes) : Bytes(bytes) {}

  // False once an item ran past the end of the file or a text did not fit its field.
  bool Ok() const { return Good; }
  bool AtEnd() const { return Pos >= Bytes.size(); }
  std::size_t Position() const { return Pos; }

  // Int: two bytes, high first; a first byte of 255 gives -256..-1.
  int32_t ReadFileInt();
  uint8_t Byte();
  uint32_t W16();  // two bytes, high first, unsigned
  uint32_t W32();  // four bytes, most significant first

  // Str: the bytes up to and including a NUL. A text that does not fit the field fails the read.
  template <std::size_t N>
  void Str(char (&field)[N]) {
    StrInto(field, N, N, false);
  }
  // Txt25: at most 25 bytes; a 25-byte text has no NUL. The field must hold 25 bytes.
  template <std::size_t N>
  void Txt25(char (&field)[N]) {
    static_assert(N >= 25);
    StrInto(field, N, 25, true);
  }
  // A Str read as a view of the file (at most maxBytes bytes with its NUL).
  std::string_view ReadStr(std::size_t maxBytes);

 private:
  void StrInto(char* field, std::size_t width, std::size_t maxBytes, bool fullWithoutNul);
  bool Take(std::size_t n);

  std::span<const uint8_t> Bytes;
  std::size_t Pos = 0;
  bool Good = true;
};

// Whether the last two bytes of a file are the Int value (files end with a marker).
bool EndsWithInt(std::span<const uint8_t> bytes, int32_t value);

class ItemWriter {
 public:
  void WriteFileInt(int32_t v);  // the low 16 bits, high byte first
  void Byte(uint8_t b) { Out.push_back(b); }
  void W16(uint32_t v);
  void W32(uint32_t v);
  // A field filled to its last byte still gets its NUL inside the width a reader allows.
  template <std::size_t N>
  void Str(const char (&field)[N]) {
    StrBytes(TextOf(field).substr(0, N - 1));
  }
  void StrBytes(std::string_view text);  // text then NUL
  template <std::size_t N>
  void Txt25(const char (&field)[N]) {
    static_assert(N >= 25);
    const std::string_view t = TextOf(field).substr(0, 25);
    Out.insert(Out.end(), t.begin(), t.end());
    if (t.size() < 25) Out.push_back(0);
  }

  const std::vector<uint8_t>& Bytes() const { return Out; }
  std::vector<uint8_t> Take() { return std::move(Out); }

 private:
  std::vector<uint8_t> Out;
};

}  // namespace ov
