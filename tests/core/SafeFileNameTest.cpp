/*
 * Runs SafeFileName over a table of titles: forbidden characters and tabs become dashes, outer
 * blanks and trailing dots go, and a title that leaves nothing behind becomes Battle.
 */
#include <gtest/gtest.h>

#include "files/SafeFileName.h"

namespace ov {
namespace {

TEST(SafeFileName, TextBecomesANameEveryFileSystemTakes) {
  struct Case {
    const char* Text;
    const char* Name;
  };
  const Case cases[] = {
      {"Vistula 1944", "Vistula 1944"},
      {"Training: Bug Crossing", "Training - Bug Crossing"},
      {"A/B\\C:D*E?F\"G<H>I|J", "A-B-C-D-E-F-G-H-I-J"},
      {"Tab\there", "Tab-here"},
      {"  Ends with dots.. ", "Ends with dots"},
      {" ..", "Battle"},
      {"", "Battle"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.Text), c.Name) << c.Text;
}

}  // namespace
}  // namespace ov
