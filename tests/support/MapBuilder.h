#pragma once
// Builds a Game from a small picture of the map, so that rule tests read like the rules.
//
//   MapBuilder b(R"(
//     .   .=  .=  .
//       .   .=A F   .
//     .   .=  fa  ~
//   )");
//   Game g = b.Build();
//   int32_t panzer = b.UnitNo('A');
//
// Layout
// - One line per map row, one token per hex, tokens separated by blanks; empty lines are
//   skipped and all lines must hold the same number of tokens. Odd rows lie half a hex to
//   the east; indenting them shows that, but blanks are not significant.
// - By default a frame of two Map Border hexes is put around the picture, as on every real
//   map, so picture row r, column c is map row r+2, column c+2 (rows keep their parity).
//   At(r, c) gives the hex of a picture position. Pass Frame::None to build the picture alone.
//
// A token is one terrain character, then feature characters, then unit letters.
// - Terrain: '.' Clear, 'r' Rough, 'm' Marsh, 's' Swamp, 'w' Lake, '~' Sea, 'F' Heavy
//   Forest, 'f' Light Forest, '#' Map Border, '_' no terrain at all, 'C' a city and 'T' a
//   town (each on Clear; their city records are named "City1", "Town2", ... in map order).
// - Roads and rails: '=' major road, '-' minor road, '+' heavy rail, ':' light rail. A road
//   runs along the hexside between two adjacent hexes when both carry a road mark (of
//   either kind); each hex's own mark decides its symbol's kind. Rails likewise.
// - Rivers: '!' followed by direction digits 1..6 marks a major river along those
//   hexsides of this hex, '?' likewise a minor river ("!36" = major river on the east and
//   west sides). Directions: 1 NW, 2 NE, 3 E, 4 SE, 5 SW, 6 W.
// - '^' a road bridge and '%' a rail bridge over every river hexside of this hex (bridge
//   records in the city table, hex fields Bridge and RailBridge).
// - '*' bomb damage, '$' an airfield, '@' one victory point.
// - Units: letters A..Z are German units, a..z Soviet units, the top of the stack first.
//   Each letter is one unit, numbered in reading order of first appearance. By default a
//   unit is active Infantry in command and supply with attack and defence 3, 6 movement
//   points, rail points 20, seen by everyone, its StartHex its hex. Kind() makes it
//   another type, with the class and movement allowance of that kind; Set() changes any
//   field before the unit is placed.
//
// The terrain symbol table is made from what the picture uses: one symbol per terrain type
// and hexside pattern. The rules read only that table, never the picture.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.h"

namespace ov {

class MapBuilder {
 public:
  enum class Frame { Border, None };

  explicit MapBuilder(std::string_view picture, Frame frame = Frame::Border);

  // The unit of letter gets this type, the matching class of its side and the movement
  // allowance of its kind (9 motorised and HQ, 6 foot and naval, 4 support, 20 air).
  MapBuilder& Kind(char letter, int32_t unitType);
  // Changes the unit of letter after its defaults and kind are applied.
  MapBuilder& Set(char letter, std::function<void(UnitRec&)> change);

  Game Build() const;
  void BuildInto(Game& g) const;

  // Valid after construction.
  int32_t At(int32_t row, int32_t col) const;  // picture position -> hex
  int32_t UnitNo(char letter) const;
  int32_t HexOf(char letter) const;
  int32_t Cols() const { return MapCols; }
  int32_t Rows() const { return MapRows; }

 private:
  struct HexPic {
    char Terrain = '.';
    int32_t Road = 0;        // TerMajorRoad, TerMinorRoad or 0
    int32_t Rail = 0;
    int32_t MajorRiver = 0;  // side mask, bit d-1 for direction d
    int32_t MinorRiver = 0;
    bool RoadBridge = false;
    bool RailBridge = false;
    bool Bomb = false;
    bool Airfield = false;
    bool VP = false;
    std::string Units;
  };

  int32_t Margin = 2;
  int32_t MapCols = 0;
  int32_t MapRows = 0;
  std::vector<HexPic> Hexes;            // by map hex
  std::string Letters;                  // in order of numbering
  std::map<char, int32_t> KindOf;
  std::map<char, std::vector<std::function<void(UnitRec&)>>> Changes;
};

// A unit record as the builder makes it: active, supplied, seen, strengths 3/3, 6 points.
UnitRec DefaultUnit(int32_t side);
// Gives u the type, class of its side and movement allowance of that kind.
void ApplyKind(UnitRec& u, int32_t unitType);

}  // namespace ov
