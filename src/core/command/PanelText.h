#pragma once
// A line of a panel as plain data: its text and the colour role the window paints it in.

#include <string>

namespace ov {

// Colour roles of panel texts; the window picks the shades.
enum class PanelColour { White, Lime, Silver, Grey, Red, Yellow, Azure };

struct PanelText {
  std::string Text;
  PanelColour Colour = PanelColour::White;
};

}  // namespace ov
