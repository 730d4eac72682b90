#pragma once
// Fixed-width text fields: NUL-terminated when shorter than the field, never written past it.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace ov {

// The text of a field: up to its first NUL, or the whole field when it has none.
template <std::size_t N>
std::string_view TextOf(const char (&field)[N]) {
  const void* nul = std::memchr(field, 0, N);
  return std::string_view(field, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : N);
}

// Stores text, cut to N-1 bytes so that the field always keeps a NUL.
template <std::size_t N>
void SetText(char (&field)[N], std::string_view text) {
  const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, N - n);
}

}  // namespace ov
