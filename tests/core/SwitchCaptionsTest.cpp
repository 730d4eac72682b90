// Every switch in the menus reads in one style, "Formation Display: On", and its first
// caption is one of the two it switches between.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "command/CommandStates.h"
#include "frontend/Commands.h"

namespace ov {
namespace {

TEST(SwitchCaptions, EverySwitchReadsNameColonOnOrOff) {
  const std::regex style("([A-Z][A-Za-z/ ]*[a-z]): (On|Off)");
  int switches = 0;
  for (int i = 0; i < CmdCount; ++i) {
    const auto c = static_cast<Cmd>(i);
    const std::string on(ToggleCaption(c, true));
    const std::string off(ToggleCaption(c, false));
    if (on.empty()) continue;
    ++switches;
    std::smatch onParts;
    std::smatch offParts;
    ASSERT_TRUE(std::regex_match(on, onParts, style)) << on;
    ASSERT_TRUE(std::regex_match(off, offParts, style)) << off;
    EXPECT_EQ(onParts[1].str(), offParts[1].str()) << on << " / " << off;
    EXPECT_EQ(onParts[2].str(), "On") << on;
    EXPECT_EQ(offParts[2].str(), "Off") << off;
    const std::string first(CommandCaption(c));
    EXPECT_TRUE(first == on || first == off) << first << " is neither " << on << " nor " << off;
  }
  EXPECT_GT(switches, 0);
}

}  // namespace
}  // namespace ov
