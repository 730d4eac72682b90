#pragma once
// Map text: the labels of hexes, each with its own size and place for every zoom level, as
// the map text dialog adds, changes and removes them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/Game.h"

namespace ov {

inline constexpr size_t MapTextChars = 20;  // the dialog's limit of a label's text
inline constexpr int MaxLabelSize = 255;
inline constexpr int LabelLevels = 4;
inline constexpr uint8_t LabelBold = 16;
inline constexpr uint8_t LabelItalic = 32;
inline constexpr uint8_t LabelUnderline = 64;

// The label hex shows; 0 none.
int32_t LinkedMapText(const Game& g, int32_t hex);

// What "Add" gives a new label of hex: "Map Text" in Arial, black, below the hex at 8, 12,
// 16 and 20 points at zoom levels 0..3.
MapTextRec NewMapText(int32_t hex);

// "Exit": writes r into label idx (0: a new label at the end of the table) at hex and links
// hex to it; the text is cut to the dialog's limit unless the label already held a longer
// one. The label's number, or 0 (nothing changed) when a new one finds the table full or hex
// is off the map.
int32_t CommitMapText(Game& g, int32_t idx, int32_t hex, const MapTextRec& r);

// "Remove": deletes label idx; those after it move down one place whole and their hexes
// follow. False for a label that does not exist.
bool RemoveMapText(Game& g, int32_t idx);

// The hexes a change of the label table may touch: those that show a label.
std::vector<int32_t> MapTextHexes(const Game& g);

// A level's size one step up or down within 0..255.
uint8_t StepLabelSize(uint8_t size, bool up);

// The style byte: the low four bits kept, bold, italic and underline added.
uint8_t LabelStyle(uint8_t style, bool bold, bool italic, bool underline);

// The colours the dialog offers, and the one a stored colour is (-1 for another).
struct LabelColour {
  const char* Caption;
  int32_t Colour;  // red in the low byte
};
std::span<const LabelColour> LabelColours();
int LabelColourIndex(int32_t colour);

// The eight places of a label around its hex: code 1..8 with the button's caption.
struct LabelPlace {
  uint8_t Code;
  const char* Caption;
};
std::span<const LabelPlace> LabelPlaces();

// "Level 1 Orientation" .. "Level 4 Orientation" for levels 1..4.
std::string OrientationCaption(int level);

}  // namespace ov
