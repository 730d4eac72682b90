/*
 * Checks that DescriptionParagraphs joins lines that were broken only for width and keeps the
 * breaks the writer meant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/Description.h"

namespace ov {
namespace {

TEST(Description, LinesBrokenByTheWidthRunOnAndTheWritersBreaksStay) {
  const std::vector<std::string> lines = {
      "THE RIVER, 1944",
      "",
      "The army has reached the river: the tank corps drive north on the",
      "suburbs and the guards close up to the bank.",
      "The enemy throws in what he has, one division after the other, and the",
      "last reserves.",
      "VICTORY: the city 20; the bridges 5.",
  };
  // Seven lines become five: each of the two long lines takes in the line after it, joined by one
  // space, while the title, the empty line and the last line stay alone.
  EXPECT_EQ(DescriptionParagraphs(lines),
            (std::vector<std::string>{
                "THE RIVER, 1944",
                "",
                "The army has reached the river: the tank corps drive north on the suburbs and the guards close up to the "
                "bank.",
                "The enemy throws in what he has, one division after the other, and the last reserves.",
                "VICTORY: the city 20; the bridges 5.",
            }));
}

}  // namespace
}  // namespace ov
