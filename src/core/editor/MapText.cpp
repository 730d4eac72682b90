/*
 * Keeps the map's labels and the links between them and their hexes. Labels are numbered from 1 in
 * MapTextTable, a hex names its label in MapTextIdx, and 0 means none. CommitMapText and
 * RemoveMapText update both sides together, and the rest supplies the default label and the
 * choices for its size, style, colour and place.
 */
#include "editor/MapText.h"

#include <algorithm>

#include "state/Text.h"

namespace ov {

int32_t LinkedMapText(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return 0;
  const int32_t idx = g.Hex(hex).MapTextIdx;
  // A link beyond the count is treated as no label, so callers can index the table with any
  // nonzero result.
  return idx >= 1 && idx <= g.MapTextCount ? idx : 0;
}

MapTextRec NewMapText(int32_t hex) {
  MapTextRec r{};
  r.Hex = hex;
  SetText(r.Text, "Map Text");
  SetText(r.FontName, "Arial");
  r.Colour = 0;
  constexpr uint8_t Sizes[LabelLevels] = {8, 12, 16, 20};
  for (int z = 0; z < LabelLevels; ++z) {
    r.LevelSize[z] = Sizes[z];
    r.LevelPos[z] = 1;
  }
  r.TextStyle = 9;
  return r;
}

int32_t CommitMapText(Game& g, int32_t idx, int32_t hex, const MapTextRec& r) {
  if (!g.ValidHex(hex) || idx < 0 || idx > g.MapTextCount) return 0;
  size_t limit = MapTextChars;
  if (idx == 0) {
    if (g.MapTextCount >= MaxMapTexts) return 0;
    idx = ++g.MapTextCount;
  } else {
    // A label that is already longer than MapTextChars may keep its length when edited, but cannot
    // grow beyond it. New labels get the plain limit.
    limit = std::max(limit, TextOf(g.MapText(idx).Text).size());
  }
  MapTextRec& t = g.MapText(idx);
  const std::string_view text = TextOf(r.Text);
  t = r;
  SetText(t.Text, text.substr(0, std::min(text.size(), limit)));
  // The copy above also brought the hex of r, so the real one is set after it.
  t.Hex = hex;
  g.Hex(hex).MapTextIdx = idx;
  return idx;
}

bool RemoveMapText(Game& g, int32_t idx) {
  if (idx < 1 || idx > g.MapTextCount) return false;
  // Read first, because the shift below overwrites this entry. Removing label 2 of 4 moves 3 to 2
  // and 4 to 3, clears slot 4 and leaves a count of 3.
  const int32_t hex = g.MapText(idx).Hex;
  const auto first = g.MapTextTable.begin() + idx;
  std::move(first + 1, g.MapTextTable.begin() + g.MapTextCount + 1, first);
  g.MapText(g.MapTextCount) = MapTextRec{};
  --g.MapTextCount;
  // Must come before the loop: a link of idx + 1 would be lowered to idx there and then be cleared
  // by mistake.
  if (g.ValidHex(hex) && g.Hex(hex).MapTextIdx == idx) g.Hex(hex).MapTextIdx = 0;
  for (HexRec& h : g.HexTable) {
    if (h.MapTextIdx > idx) --h.MapTextIdx;
  }
  return true;
}

std::vector<int32_t> MapTextHexes(const Game& g) {
  std::vector<int32_t> hexes;
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    if (g.Hex(hex).MapTextIdx != 0) hexes.push_back(hex);
  }
  return hexes;
}

uint8_t StepLabelSize(uint8_t size, bool up) {
  if (up) return size < MaxLabelSize ? static_cast<uint8_t>(size + 1) : size;
  // Stops at 0, where the unsigned byte would otherwise wrap round to 255.
  return size > 0 ? static_cast<uint8_t>(size - 1) : size;
}

uint8_t LabelStyle(uint8_t style, bool bold, bool italic, bool underline) {
  // The low four bits are kept and the three style flags are built afresh, so a flag not passed is
  // switched off: with all three false, 25 becomes 9.
  return static_cast<uint8_t>((style & 15) + (bold ? LabelBold : 0) + (italic ? LabelItalic : 0) +
                              (underline ? LabelUnderline : 0));
}

std::span<const LabelColour> LabelColours() {
  static constexpr LabelColour Colours[] = {{"White", 0xFFFFFF}, {"Silver", 0xC0C0C0}, {"Black", 0}};
  return Colours;
}

int LabelColourIndex(int32_t colour) {
  const auto colours = LabelColours();
  for (size_t i = 0; i < colours.size(); ++i) {
    if (colours[i].Colour == colour) return static_cast<int>(i);
  }
  // Only exact matches count, so a label with another colour gives -1 and not the nearest entry.
  return -1;
}

std::span<const LabelPlace> LabelPlaces() {
  static constexpr LabelPlace Places[] = {
      {1, "Lower Center"}, {2, "Upper Center"}, {3, "Lower Right"}, {4, "Upper Right"},
      {5, "Upper Left"},   {6, "Lower Left"},   {7, "Center Left"}, {8, "Center Right"},
  };
  return Places;
}

std::string OrientationCaption(int level) { return "Level " + std::to_string(level) + " Orientation"; }

}  // namespace ov
