#pragma once
// A battle's description as the player reads it: the scenario keeps it in lines of fixed
// width, broken wherever the width ran out; the reader wants paragraphs that wrap to the window.

#include <string>
#include <vector>

namespace ov {

// The stored lines joined into paragraphs: a line runs on into the next unless it is empty or
// ends a sentence well short of the description's width; paragraphs keep their empty lines.
std::vector<std::string> DescriptionParagraphs(const std::vector<std::string>& lines);

}  // namespace ov
