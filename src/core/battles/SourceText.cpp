/*
 * Cuts a battle source into statements and converts texts between its UTF-8 and single-byte
 * Latin-1. ParseStatements hands one line cursor to ParseBlock, which calls itself for groups, so
 * inner and outer blocks read on from the same place and line numbers stay right. Each ordinary
 * line goes through SplitWords, while raw blocks bypass it. The first error stops the parse, and
 * its text and line travel back through err. Quote and EscapeLine write the escapes that
 * SplitWords and UnescapeLine read.
 */
#include "battles/SourceText.h"

#include <cctype>
#include <charconv>

namespace ov::src {

namespace {

// Counting '\r' as a blank lets lines with CRLF ends split like any others.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A code point below 256 as UTF-8.
void AppendCodePoint(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else {
    // Two bytes reach to U+07FF, enough here: 0xE9 becomes C3 A9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads "\x" + two hex digits or "\\" / "\"" at text[i] (a backslash); advances i.
bool ReadEscape(std::string_view text, size_t& i, std::string& out, bool quoteAllowed) {
  // A false return leaves both i and out as they were.
  if (i + 1 >= text.size()) return false;
  const char c = text[i + 1];
  if (c == '\\' || (quoteAllowed && c == '"')) {
    out += c;
    i += 2;
    return true;
  }
  if (c == 'x' && i + 3 < text.size()) {
    const int hi = HexDigit(text[i + 2]);
    const int lo = HexDigit(text[i + 3]);
    if (hi < 0 || lo < 0) return false;
    // The digits name a code point, not a raw byte, so the text stays UTF-8: \xE9 adds two bytes.
    AppendCodePoint(out, static_cast<unsigned>(hi * 16 + lo));
    i += 4;
    return true;
  }
  return false;
}

void AppendEscaped(std::string& out, unsigned char b, bool inQuotes) {
  static const char* const Digits = "0123456789ABCDEF";
  if (b == '\\' || (inQuotes && b == '"')) {
    out += '\\';
    out += static_cast<char>(b);
  } else if (b < 0x20 || (b >= 0x7F && b < 0xA0)) {
    // Covers line feeds too (\x0A), so an escaped text always fits on one line.
    out += "\\x";
    out += Digits[b >> 4];
    out += Digits[b & 15];
  } else {
    AppendCodePoint(out, b);
  }
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

bool IsRawBlock(std::string_view kw) { return kw == "description" || kw == "legend" || kw == "terrain"; }

// The views handed out point into Text, which must outlive them. No counts from 1, and a line feed
// at the very end starts no further line.
struct Lines {
  std::string_view Text;
  size_t Pos = 0;
  int No = 0;
  bool Next(std::string_view& line) {
    if (Pos >= Text.size()) return false;
    const size_t end = Text.find('\n', Pos);
    line = Text.substr(Pos, end == std::string_view::npos ? std::string_view::npos : end - Pos);
    Pos = end == std::string_view::npos ? Text.size() : end + 1;
    ++No;
    return true;
  }
};

// Reads statements up to "end" (inBlock) or the end of the text.
bool ParseBlock(Lines& lines, std::vector<Stmt>& out, bool inBlock, int openLine, SourceError& err) {
  std::string_view line;
  while (lines.Next(line)) {
    auto words = SplitWords(line, err, lines.No);
    if (!words) return false;
    if (words->empty()) continue;
    // A quoted "end" is an ordinary word and closes nothing.
    if (!(*words)[0].Quoted && (*words)[0].Text == "end") {
      if (words->size() > 1) {
        err = {lines.No, "\"end\" stands alone on its line."};
        return false;
      }
      if (inBlock) return true;
      err = {lines.No, "\"end\" without a block to close."};
      return false;
    }
    Stmt s;
    s.Line = lines.No;
    s.Words = std::move(*words);
    // Refers into s, so s may be moved away only after the last use of kw.
    const std::string& kw = s.Words[0].Text;
    if (!s.Words[0].Quoted && IsRawBlock(kw)) {
      if (s.Words.size() > 1) {
        err = {s.Line, "\"" + kw + "\" opens a block: its lines follow, closed by \"end\"."};
        return false;
      }
      bool closed = false;
      // Raw lines are kept whole, with their '#', quotes and blanks. Only a line that is just
      // "end" once trimmed closes the block.
      while (lines.Next(line)) {
        if (Trim(line) == "end") {
          closed = true;
          break;
        }
        s.Body.emplace_back(lines.No, std::string(line));
      }
      if (!closed) {
        err = {s.Line, "The " + kw + " block is not closed by \"end\"."};
        return false;
      }
    } else if (!s.Words[0].Quoted && kw == "group") {
      // Reads up to and including the group's own "end"; s.Line lets an unclosed group be reported
      // where it opened.
      if (!ParseBlock(lines, s.Inner, true, s.Line, err)) return false;
    }
    out.push_back(std::move(s));
  }
  if (inBlock) {
    err = {openLine, "The group block is not closed by \"end\"."};
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<Token>> SplitWords(std::string_view line, SourceError& err, int lineNo) {
  std::vector<Token> words;
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Only at the start of a word: a#b stays one word.
    if (line[i] == '#') break;
    Token t;
    if (line[i] == '"') {
      t.Quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        if (line[i] == '\\') {
          if (!ReadEscape(line, i, t.Text, true)) {
            err = {lineNo, "Bad escape in a quoted text (use \\\", \\\\ or \\xHH)."};
            return std::nullopt;
          }
          // ReadEscape has already moved i past the escape.
          continue;
        }
        t.Text += line[i++];
      }
      if (!closed) {
        err = {lineNo, "A quoted text is not closed."};
        return std::nullopt;
      }
      // Keeps "a"b from being read as two words.
      if (i < line.size() && !IsBlank(line[i])) {
        err = {lineNo, "A quoted text must be followed by a blank."};
        return std::nullopt;
      }
    } else {
      while (i < line.size() && !IsBlank(line[i])) {
        if (line[i] == '"') {
          err = {lineNo, "A quote inside a word; quote the whole text."};
          return std::nullopt;
        }
        t.Text += line[i++];
      }
    }
    // An empty quoted text still counts as a word.
    words.push_back(std::move(t));
  }
  return words;
}

std::optional<std::vector<Stmt>> ParseStatements(std::string_view text, SourceError& err) {
  Lines lines{text};
  std::vector<Stmt> out;
  if (!ParseBlock(lines, out, false, 0, err)) return std::nullopt;
  return out;
}

std::optional<std::string> ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    unsigned cp;
    if (b < 0x80) {
      cp = b;
      i += 1;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
      cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      i += 2;
    } else {
      return std::nullopt;  // beyond U+00FF, or not UTF-8
    }
    if (cp == 0 || cp > 0xFF) return std::nullopt;
    out += static_cast<char>(cp);
  }
  return out;
}

std::string Quote(std::string_view latin1) {
  std::string out = "\"";
  for (char c : latin1) AppendEscaped(out, static_cast<unsigned char>(c), true);
  out += '"';
  return out;
}

std::string EscapeLine(std::string_view latin1) {
  std::string out;
  for (char c : latin1) AppendEscaped(out, static_cast<unsigned char>(c), false);
  return out;
}

std::optional<std::string> UnescapeLine(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\\') {
      // A plain quote needs no escape in such a line, so \" is refused.
      if (!ReadEscape(text, i, out, false)) return std::nullopt;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::optional<int64_t> ParseInt(std::string_view word) {
  if (word.empty()) return std::nullopt;
  bool neg = false;
  std::string_view digits = word;
  if (digits.front() == '-' || digits.front() == '+') {
    neg = digits.front() == '-';
    digits.remove_prefix(1);
  }
  int base = 10;
  // A bare "0x" stays decimal and fails below at the x.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  // Twelve digits, even hexadecimal ones, stay below 2^48, so neither the value nor its negation
  // can overflow int64_t.
  if (digits.empty() || digits.size() > 12) return std::nullopt;
  int64_t v = 0;
  const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
  // The whole word must be consumed, so 12x is not a number.
  if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
  return neg ? -v : v;
}

}  // namespace ov::src
