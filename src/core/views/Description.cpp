/*
 * Rebuilds paragraphs in two passes: the first finds the longest trimmed line, the second joins
 * lines, using that width to judge which breaks were intended.
 */
#include "views/Description.h"

#include <algorithm>

namespace ov {

namespace {

// A line this much shorter than the longest was ended by its writer, not by the width.
constexpr size_t ShortBy = 15;

bool EndsSentence(const std::string& line) {
  const size_t last = line.find_last_not_of(' ');
  return last != std::string::npos && std::string(".!?:").find(line[last]) != std::string::npos;
}

std::string Trimmed(const std::string& line) {
  const size_t first = line.find_first_not_of(' ');
  const size_t last = line.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> DescriptionParagraphs(const std::vector<std::string>& lines) {
  size_t width = 0;
  for (const std::string& line : lines) width = std::max(width, Trimmed(line).size());
  std::vector<std::string> paragraphs;
  bool runsOn = false;
  for (const std::string& raw : lines) {
    const std::string line = Trimmed(raw);
    if (runsOn && !line.empty()) {
      // runsOn is true only after a line has been stored, so back() exists.
      paragraphs.back() += " " + line;
    } else {
      paragraphs.push_back(line);
    }
    // With a longest line of 60, a sentence ending at 45 characters closes its paragraph, while
    // one of 46 runs on.
    runsOn = !line.empty() && !(EndsSentence(line) && line.size() + ShortBy <= width);
  }
  return paragraphs;
}

}  // namespace ov
