#pragma once
// The text layer of a battle source: lines cut into words and quoted texts, blocks with
// their bodies, and the conversion between the source's UTF-8 and the single-byte
// (Latin-1) texts a battle file holds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::src {

struct Token {
  std::string Text;     // a quoted text is already unescaped, still in UTF-8
  bool Quoted = false;
};

// One statement: its words, and for a block its body (raw lines) or its inner statements.
struct Stmt {
  int Line = 0;
  std::vector<Token> Words;
  std::vector<std::pair<int, std::string>> Body;  // raw lines of description, legend, terrain
  std::vector<Stmt> Inner;                         // statements of a group block
  const std::string& Keyword() const { return Words.front().Text; }
};

struct SourceError {
  int Line = 0;  // 0: the file as a whole
  std::string Text;
};

// Words of one line: blanks separate, "..." quotes (with \" \\ \xHH), a word starting
// with '#' begins a comment. Nothing on error.
std::optional<std::vector<Token>> SplitWords(std::string_view line, SourceError& err, int lineNo);

// The statements of a whole source. The blocks "description", "legend" and "terrain"
// keep their lines raw up to "end"; "group" blocks nest.
std::optional<std::vector<Stmt>> ParseStatements(std::string_view text, SourceError& err);

// UTF-8 to the battle's single-byte text; nothing when a character has no Latin-1 byte
// or the text holds a NUL.
std::optional<std::string> ToLatin1(std::string_view utf8);

// A battle text as source: a quoted text in UTF-8 with \" \\ and \xHH for control bytes.
std::string Quote(std::string_view latin1);
// A battle text as the body of a description line (no quotes; \\ and \xHH escapes).
std::string EscapeLine(std::string_view latin1);
// Undoes EscapeLine on a line of UTF-8; nothing on a bad escape.
std::optional<std::string> UnescapeLine(std::string_view text);

// Decimal integer with an optional sign, or a 0x hexadecimal; nothing otherwise.
std::optional<int64_t> ParseInt(std::string_view word);

}  // namespace ov::src
