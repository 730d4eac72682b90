/*
 * Draws a random map and two armies from a seed and writes them as battle source text. Source runs
 * the Make steps in a fixed order, because later ones build on what earlier ones left: rivers keep
 * towns away, and towns settle the ground and give roads, airfields and headquarters their places.
 * The steps share one random stream, so a draw added anywhere shifts everything drawn after it.
 * The terrain rows are inserted last, ahead of the other map lines. StressBattleSource compiles
 * each result and draws again with another seed until one passes or its attempts run out.
 */
#include "battles/StressBattle.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "battles/BattleSource.h"
#include "battles/HexLines.h"
#include "rules/HexGrid.h"
#include "state/Game.h"
#include "state/Random.h"

namespace ov {

namespace {

constexpr int32_t FullSize = 150;
constexpr int32_t Grid = 10;          // towns per row and per column
constexpr int32_t Turns = 30;
constexpr int32_t StackPerHex = 3;    // ground units a start hex or arrival gets at most

// The pieces of one side's order of battle.
struct SideForces {
  int32_t Side;
  std::vector<int32_t> GroundTypes;
  std::vector<int32_t> AirTypes;
  std::vector<int32_t> Area;          // start hexes, shuffled
  std::vector<int32_t> Edge;          // arrival hexes
  std::vector<int32_t> Airfields;
  std::vector<int32_t> Water;         // hexes a flotilla may stand in
};

class Generator {
 public:
  Generator(uint32_t seed, int32_t size) : Size(size), FrontCol(size / 2 + 1), Rng(seed) {
    Geo.Hdr.MapCols = Geo.Hdr.MapRows = Size;
    Geo.Hdr.HexCount = Size * Size;
    Ground.assign(static_cast<size_t>(Size * Size), '.');
    Rivers.assign(Ground.size(), 0);
    Units.assign(Ground.size(), 0);
  }

  std::string Source();

 private:
  int32_t Draw(int32_t n) { return Rng.Draw(n); }
  // n of the full-sized battle, in proportion to the side (power 1) or the area (power 2).
  int32_t Scaled(int32_t n, int power) const {
    // Multiplies before dividing, which rounds down: Scaled(320, 2) at size 60 is 320 * 3600 /
    // 22500 = 51.
    return power == 1 ? n * Size / FullSize : n * Size * Size / (FullSize * FullSize);
  }
  // Row, then column: hex 307 of a 150-wide map is 2.7.
  std::string Ref(int32_t hex) const { return std::to_string(hex / Size) + "." + std::to_string(hex % Size); }
  int32_t At(int32_t row, int32_t col) const { return row * Size + col; }
  bool Framed(int32_t hex) const { return IsOffMap(Geo, hex); }
  bool Standable(int32_t hex) const {
    const char c = Ground[static_cast<size_t>(hex)];
    return !Framed(hex) && c != 's' && c != 'w' && c != '#';
  }
  void Line(const std::string& s) { Out += s + "\n"; }

  void MakeGround();
  void MakeRivers();
  void MakeTowns();
  void MakeRoadsAndRails();
  void MakeFeatures();
  void MakeForces();
  int32_t TakeHex(std::vector<int32_t>& pool, size_t& next);
  std::string UnitLine(const SideForces& f, int32_t type, int32_t n);

  const int32_t Size;
  const int32_t FrontCol;  // the two sides start west and east of it
  Random Rng;
  Game Geo;
  std::vector<char> Ground;
  std::vector<unsigned> Rivers;     // hexsides any river runs along
  std::vector<int32_t> Units;       // ground units placed at the start, by hex
  std::map<std::pair<int32_t, int32_t>, int32_t> Arrivals;  // (hex, turn) -> units
  // Both are indexed by row * Grid + column, so index 41 is row 4, column 1.
  std::array<int32_t, Grid * Grid> Town{};
  std::array<bool, Grid * Grid> City{};
  std::vector<std::pair<std::string, int32_t>> RiverLabels;
  std::string Out;
};

void Generator::MakeGround() {
  // The weights add up to 100, so each pick finds a kind. A pick of 55 passes ',' (55 - 30 = 25)
  // and 'f' (25 - 20 = 5) and lands in 'F', as 5 < 12.
  const std::pair<char, int32_t> kinds[] = {{',', 30}, {'f', 20}, {'F', 12}, {'r', 9}, {'h', 8}, {'m', 13}, {'s', 3}, {'w', 5}};
  for (int32_t blob = 0; blob < Scaled(320, 2); ++blob) {
    int32_t pick = Draw(100);
    char kind = '.';
    for (const auto& [c, weight] : kinds) {
      if (pick < weight) {
        kind = c;
        break;
      }
      pick -= weight;
    }
    const int32_t radius = kind == 'w' || kind == 's' ? 1 + Draw(2) : 2 + Draw(5);
    const int32_t centre = At(Draw(Size), Draw(Size));
    for (int32_t h = 0; h < Size * Size; ++h) {
      // A radius of 1 covers the centre alone. About one hex in five is left as it was, which
      // frays the edges and lets earlier ground show through; later blobs overwrite earlier ones.
      if (HexDistance(Geo, centre, h) + 1 <= radius && Draw(5) != 0) Ground[static_cast<size_t>(h)] = kind;
    }
  }
  for (int32_t h = 0; h < Size * Size; ++h) {
    if (Framed(h)) Ground[static_cast<size_t>(h)] = '#';
  }
}

void Generator::MakeRivers() {
  // Four rivers run west to east and two north to south; each from frame to frame.
  for (int32_t r = 0; r < 6; ++r) {
    const bool eastward = r < 4;
    // At full size the bases are 18, 55, 92 and 129 for the rows and 45 and 105 for the columns,
    // each plus 0 to 7.
    const int32_t base = Scaled(eastward ? 18 + r * 37 : 45 + (r - 4) * 60, 1) + Draw(8);
    std::vector<int32_t> waypoints;
    for (int32_t along = 1; along < Size - 1; along += 12) {
      // Wanders up to 5 to either side of the base; the clamp keeps it off the edges.
      const int32_t across = std::clamp(base + Draw(11) - 5, 4, Size - 5);
      waypoints.push_back(eastward ? At(across, along) : At(along, across));
    }
    const int32_t last = std::clamp(base, 4, Size - 5);
    waypoints.push_back(eastward ? At(last, Size - 2) : At(Size - 2, last));
    const std::vector<int32_t> chain = src::HexChain(Geo, waypoints);
    const bool major = r == 0 || r == 2;
    // The banks are worked out here from the same waypoints and hand as the source line gives, so
    // that MakeTowns and MakeForces know the marked river hexes before anything is compiled.
    std::vector<unsigned> sides(Ground.size(), 0);
    src::MarkBank(Geo, chain, src::Hand::Right, sides);
    for (size_t h = 0; h < sides.size(); ++h) Rivers[h] |= sides[h];
    std::string line = std::string("river ") + (major ? "major" : "minor") + " right";
    for (int32_t w : waypoints) line += " " + Ref(w);
    Line(line);
    RiverLabels.emplace_back((major ? "River " : "Stream ") + std::to_string(r + 1), chain[chain.size() / 3]);
  }
}

void Generator::MakeTowns() {
  // At size 150 a cell is 14.2 hexes and span is 12, so the random tries take offsets 1 to 12 and
  // the scan after them 0 to 13.
  const double cell = (Size - 8) / static_cast<double>(Grid);
  for (int32_t j = 0; j < Grid; ++j) {
    for (int32_t i = 0; i < Grid; ++i) {
      const auto col0 = static_cast<int32_t>(4 + i * cell);
      const auto row0 = static_cast<int32_t>(4 + j * cell);
      const auto span = static_cast<int32_t>(cell) - 2;
      int32_t hex = -1;
      auto fits = [&](int32_t h) { return Standable(h) && Rivers[static_cast<size_t>(h)] == 0; };
      // Forty random tries, then a scan in order: the draw keeps towns irregular, the scan finds a
      // fitting hex if the tries missed one.
      for (int32_t tries = 0; tries < 40 && hex < 0; ++tries) {
        const int32_t h = At(row0 + 1 + Draw(span), col0 + 1 + Draw(span));
        if (fits(h)) hex = h;
      }
      for (int32_t r = row0; r < row0 + span + 2 && hex < 0; ++r) {
        for (int32_t c = col0; c < col0 + span + 2 && hex < 0; ++c) {
          if (fits(At(r, c))) hex = At(r, c);
        }
      }
      if (hex < 0) {  // everything around is water: drain the middle of the cell
        hex = At(row0 + span / 2, col0 + span / 2);
        // Takes effect in the source because the terrain rows are written after this step.
        Ground[static_cast<size_t>(hex)] = '.';
      }
      const int32_t t = j * Grid + i;
      Town[static_cast<size_t>(t)] = hex;
      City[static_cast<size_t>(t)] = (i + 2 * j) % 6 == 1;
      // MakeRoadsAndRails builds the same names again to refer to the towns; the two must stay
      // alike.
      const std::string name = (City[static_cast<size_t>(t)] ? "City " : "Town ") + std::to_string(t + 1);
      std::string line = (City[static_cast<size_t>(t)] ? "city \"" : "town \"") + name + "\" " + Ref(hex);
      if (City[static_cast<size_t>(t)]) line += " vp 5 label";
      else if ((i + j) % 4 == 0) line += " vp 1";
      Line(line);
    }
  }
}

void Generator::MakeRoadsAndRails() {
  auto town = [&](int32_t i, int32_t j) { return "\"" + std::string(City[static_cast<size_t>(j * Grid + i)] ? "City " : "Town ") +
                                                  std::to_string(j * Grid + i + 1) + "\""; };
  // Keeps the town's row or column and moves the other to 1 or Size - 2, which gives a line its
  // end near the map's side.
  auto edge = [&](int32_t i, int32_t j, int32_t dCol, int32_t dRow) {
    const int32_t h = Town[static_cast<size_t>(j * Grid + i)];
    const int32_t row = dRow == 0 ? h / Size : dRow < 0 ? 1 : Size - 2;
    const int32_t col = dCol == 0 ? h % Size : dCol < 0 ? 1 : Size - 2;
    return Ref(At(row, col));
  };
  // Links each town to its right and lower neighbour, 90 roads each way. Major roads with bridges
  // follow rows 1, 4 and 7 and the same columns.
  for (int32_t j = 0; j < Grid; ++j) {
    for (int32_t i = 0; i < Grid; ++i) {
      if (i + 1 < Grid) {
        Line(std::string("road ") + (j % 3 == 1 ? "major bridges " : "minor ") + town(i, j) + " " + town(i + 1, j));
      }
      if (j + 1 < Grid) {
        Line(std::string("road ") + (i % 3 == 1 ? "major bridges " : "minor ") + town(i, j) + " " + town(i, j + 1));
      }
    }
  }
  // Every side's supply edge is reached by major roads.
  for (int32_t k = 0; k < Grid; ++k) {
    Line("road major bridges " + edge(0, k, -1, 0) + " " + town(0, k));
    Line("road major bridges " + town(Grid - 1, k) + " " + edge(Grid - 1, k, 1, 0));
    Line("road major bridges " + edge(k, 0, 0, -1) + " " + town(k, 0));
    Line("road major bridges " + town(k, Grid - 1) + " " + edge(k, Grid - 1, 0, 1));
  }
  // Each railway runs from one side of the map to the other through all ten towns of its row or
  // column.
  for (int32_t j : {2, 6}) {
    std::string line = "rail heavy bridges " + edge(0, j, -1, 0);
    for (int32_t i = 0; i < Grid; ++i) line += " " + town(i, j);
    Line(line + " " + edge(Grid - 1, j, 1, 0));
  }
  for (int32_t i : {2, 7}) {
    std::string line = "rail light bridges " + edge(i, 0, 0, -1);
    for (int32_t j = 0; j < Grid; ++j) line += " " + town(i, j);
    Line(line + " " + edge(i, Grid - 1, 0, 1));
  }
}

void Generator::MakeFeatures() {
  // Columns 0 to 2 for the German fields, 7 to 9 for the Soviet ones; MakeForces repeats both
  // lists to base aircraft there.
  for (int32_t t : {10, 41, 70, 92}) Line("airfield " + Ref(Town[static_cast<size_t>(t)]));
  for (int32_t t : {19, 48, 79, 97}) Line("airfield " + Ref(Town[static_cast<size_t>(t)]));
  std::string forts = "fort";
  for (int32_t k = 0; 6 + k * 7 < Size - 4; ++k) {
    // One in every seventh row, 3 to 5 columns west of FrontCol; hexes that can't be stood on are
    // left out.
    const int32_t h = At(6 + k * 7, FrontCol - 3 - Draw(3));
    if (Standable(h)) forts += " " + Ref(h);
  }
  Line(forts);
  for (const auto& [name, hex] : RiverLabels) Line("label \"" + name + "\" " + Ref(hex) + " italic colour navy");
}

// next moves on only when a hex is full, so three units in a row share a hex before another is
// opened. The caller keeps next between calls. NoHex means the pool is used up.
int32_t Generator::TakeHex(std::vector<int32_t>& pool, size_t& next) {
  while (next < pool.size()) {
    const int32_t h = pool[next];
    if (Units[static_cast<size_t>(h)] < StackPerHex) {
      ++Units[static_cast<size_t>(h)];
      return h;
    }
    ++next;
  }
  return NoHex;
}

std::string Generator::UnitLine(const SideForces& f, int32_t type, int32_t n) {
  const std::string side = f.Side == 1 ? "G" : "S";
  return "unit \"" + side + "-" + std::to_string(n) + "\" " + std::to_string(type) + " " + std::to_string(1 + Draw(9)) +
         "-" + std::to_string(1 + Draw(9));
}

void Generator::MakeForces() {
  auto area = [&](int32_t fromCol, int32_t toCol) {
    std::vector<int32_t> hexes;
    for (int32_t h = 0; h < Size * Size; ++h) {
      const int32_t col = h % Size;
      if (col >= fromCol && col <= toCol && Standable(h)) hexes.push_back(h);
    }
    // A Fisher-Yates shuffle: place k - 1 swaps with any place up to itself. TakeHex can then go
    // through the list in order and still scatter the units.
    for (size_t k = hexes.size(); k > 1; --k) std::swap(hexes[k - 1], hexes[static_cast<size_t>(Draw(static_cast<int32_t>(k)))]);
    return hexes;
  };
  auto water = [&](int32_t fromCol, int32_t toCol) {
    std::vector<int32_t> hexes;
    for (int32_t h = 0; h < Size * Size; ++h) {
      const int32_t col = h % Size;
      if (col >= fromCol && col <= toCol && !Framed(h) && Rivers[static_cast<size_t>(h)] != 0 &&
          Ground[static_cast<size_t>(h)] != 's') {
        hexes.push_back(h);
      }
    }
    return hexes;
  };
  auto edgeHexes = [&](int32_t col) {
    std::vector<int32_t> hexes;
    for (int32_t row = 3; row < Size - 3; ++row) {
      if (Standable(At(row, col))) hexes.push_back(At(row, col));
    }
    return hexes;
  };
  SideForces german{1,
                    {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 37, 19, 20, 21, 22, 23, 24, 25, 17, 31, 32, 33, 34},
                    {26, 27, 28, 29, 48},
                    area(3, FrontCol - 2),
                    edgeHexes(2),
                    {},
                    water(3, FrontCol - 2)};
  // Types 2 and 8 stand twice in the ground list and so are drawn twice as often as the others.
  SideForces soviet{2,
                    {2, 3, 5, 8, 9, 14, 31, 15, 16, 37, 35, 36, 17, 18, 21, 22, 23, 32, 33, 34, 2, 8},
                    {39, 40, 41, 42, 43, 44, 45, 46, 47, 48},
                    area(FrontCol + 2, Size - 4),
                    edgeHexes(Size - 3),
                    {},
                    water(FrontCol + 2, Size - 4)};
  for (int32_t t : {10, 41, 70, 92}) german.Airfields.push_back(Town[static_cast<size_t>(t)]);
  for (int32_t t : {19, 48, 79, 97}) soviet.Airfields.push_back(Town[static_cast<size_t>(t)]);

  auto townAt = [&](int32_t i, int32_t j) { return Town[static_cast<size_t>(j * Grid + i)]; };
  int32_t serial = 0;
  for (SideForces* f : {&german, &soviet}) {
    const bool ger = f->Side == 1;
    // German: army group, 3 armies of 4 corps. Soviet: 2 fronts of 4 armies of 3 corps.
    const int32_t tops = ger ? 1 : 2;
    const int32_t armies = ger ? 3 : 4;
    const int32_t corps = ger ? 4 : 3;
    const int32_t corpsTotal = tops * armies * corps;
    // At full size the German side has 16 HQs, 10 air units, 6 flotillas and 300 + 100 ground
    // units, 432 in all; the Soviet side has 34, 20, 16 and 289 + 100, 459 in all. With 9
    // partisans that makes 900.
    const int32_t onMap = Scaled(ger ? 300 : 289, 2);  // 900 units with the partisans at full size
    const int32_t arriving = Scaled(100, 2);
    size_t next = 0;
    size_t nextEdge = 0;
    int32_t corpsNo = 0;
    int32_t turnCycle = 0;
    for (int32_t top = 0; top < tops; ++top) {
      Line("group \"" + std::string(ger ? "Army Group" : "Front ") + (ger ? "" : std::to_string(top + 1)) + "\" side " +
           std::to_string(f->Side));
      const int32_t topTown = ger ? townAt(0, 4) : townAt(Grid - 1, 2 + top * 5);
      Line("  hq \"" + std::string(ger ? "AG HQ" : "Front HQ ") + (ger ? "" : std::to_string(top + 1)) + "\" 2-4 at " +
           Ref(topTown) + " leader 2");
      for (int32_t k = 0; k < 10; ++k) {
        const int32_t field = f->Airfields[static_cast<size_t>(k % 4)];
        const int32_t type = f->AirTypes[static_cast<size_t>(Draw(static_cast<int32_t>(f->AirTypes.size())))];
        Line("  " + UnitLine(*f, type, ++serial) + " range " + std::to_string(20 + Draw(20)) + " at " + Ref(field));
      }
      for (int32_t a = 0; a < armies; ++a) {
        const int32_t army = top * armies + a;
        Line("  group \"" + std::string(ger ? "Army " : "Army S") + std::to_string(army + 1) + "\"");
        // German armies take rows 1, 4 and 7; Soviet ones go in pairs to rows 1, 3, 5 and 7.
        const int32_t armyTown = ger ? townAt(1, 1 + a * 3) : townAt(Grid - 2, army % 2 == 0 ? army + 1 : army);
        Line("    hq \"" + std::string(ger ? "Army HQ " : "Army HQ S") + std::to_string(army + 1) + "\" 2-3 at " +
             Ref(armyTown) + (a == 2 ? " act 3" : ""));
        for (int32_t k = 0; k < 2; ++k) {
          const std::vector<int32_t>& w = f->Water;
          const int32_t h = w[static_cast<size_t>(Draw(static_cast<int32_t>(w.size())))];
          Line("    " + UnitLine(*f, 30, ++serial) + " class " + (ger ? "Marine" : "Riverine") + " at " + Ref(h));
        }
        for (int32_t c = 0; c < corps; ++c, ++corpsNo) {
          Line("    group \"Corps " + std::string(ger ? "G" : "S") + std::to_string(corpsNo + 1) + "\"");
          const int32_t i = ger ? 2 + corpsNo % 3 : 6 + corpsNo % 3;
          // Steps of 7 through ten rows and of 1 through three columns give the twelve German
          // corps twelve different towns; Soviet corps use a step of 3 with a shift after every
          // ten.
          const int32_t j = ger ? (corpsNo * 7) % Grid : (corpsNo * 3 + corpsNo / 10) % Grid;
          Line("      hq \"Corps HQ " + std::string(ger ? "G" : "S") + std::to_string(corpsNo + 1) + "\" 2-2 at " +
               Ref(townAt(i, j)) + " leader " + std::to_string(Draw(5) - 2));
          // The remainder goes to the first corps, one each: 289 over 24 Soviet corps is 13 for
          // the first and 12 for the rest.
          const int32_t mine = onMap / corpsTotal + (corpsNo < onMap % corpsTotal ? 1 : 0);
          for (int32_t u = 0; u < mine; ++u) {
            const int32_t type = f->GroundTypes[static_cast<size_t>(Draw(static_cast<int32_t>(f->GroundTypes.size())))];
            const int32_t hex = TakeHex(f->Area, next);
            std::string line = "      " + UnitLine(*f, type, ++serial) + " at " + Ref(hex);
            if (u % 5 == 0) line += " size Brigade";
            if (type == 6 || type == 8 || type == 13 || type == 35) line += " ar";
            if (type == 16) line += " aa";
            if (type == 21) line += " sapper";
            Line(line);
          }
          const int32_t late = arriving / corpsTotal + (corpsNo < arriving % corpsTotal ? 1 : 0);
          for (int32_t u = 0; u < late; ++u) {
            // Cycles through turns 2 to 25, on through all corps of the side.
            const int32_t turn = 2 + (turnCycle++ % (Turns - 6));
            int32_t hex = NoHex;
            while (hex == NoHex) {
              const int32_t h = f->Edge[nextEdge++ % f->Edge.size()];
              // A missing key starts at 0. At most two units share an arrival hex and turn;
              // nextEdge wraps around, so the search goes on until a hex has room and relies on
              // there being one.
              if (Arrivals[{h, turn}] < 2) {
                ++Arrivals[{h, turn}];
                hex = h;
              }
            }
            const int32_t type = f->GroundTypes[static_cast<size_t>(Draw(static_cast<int32_t>(f->GroundTypes.size())))];
            Line("      " + UnitLine(*f, type, ++serial) + " at " + Ref(hex) + " enter " + std::to_string(turn));
          }
          Line("    end");
        }
        Line("  end");
      }
      Line("end");
    }
  }
  // Partisans behind the German lines, in forests; they answer to no HQ.
  int32_t placed = 0;
  // Area is shuffled, so the partisans come out scattered. Only forest hexes that TakeHex left
  // empty are used, so this must follow the placing above.
  for (int32_t h : german.Area) {
    if (placed == 9 || Ground[static_cast<size_t>(h)] != 'F' || Units[static_cast<size_t>(h)] != 0) continue;
    Units[static_cast<size_t>(h)] = StackPerHex;
    Line("unit \"Partisans " + std::to_string(++placed) + "\" Partisan 1-1 side 2 class Partisans at " + Ref(h));
  }
}

std::string Generator::Source() {
  Line("# The stress battle, generated: a map and forces at the limits of the tables.");
  Line("battle \"Stress Test\"");
  Line("sides \"German\" \"Soviet\"");
  Line("turns " + std::to_string(Turns));
  Line("description");
  if (Size == FullSize) {
    Line("| A generated battle at the limits: 150 x 150 hexes, 900 units, rivers, roads and rails");
  } else {
    const std::string side = std::to_string(Size);
    Line("| A generated battle: " + side + " x " + side + " hexes, rivers, roads and rails");
  }
  Line("| everywhere. For benchmarks and long unattended runs, not for play.");
  Line("end");
  Line("map " + std::to_string(Size) + " " + std::to_string(Size));
  MakeGround();
  // Marks the spot right after the map line, where the rows are inserted once the towns have
  // settled the ground.
  const size_t terrainAt = Out.size();
  MakeRivers();
  MakeTowns();
  MakeRoadsAndRails();
  MakeFeatures();
  MakeForces();
  // The ground was settled by the towns: write it before the rest.
  std::string rows = "terrain\n";
  for (int32_t row = 0; row < Size; ++row) {
    rows += row % 2 == 1 ? " " : "";
    for (int32_t col = 0; col < Size; ++col) rows += Ground[static_cast<size_t>(At(row, col))];
    rows += "\n";
  }
  Out.insert(terrainAt, rows + "end\n");
  return Out;
}

}  // namespace

std::string StressBattleSource(uint32_t seed, int32_t size) {
  // Now and then a drawing crowds more roads, rails and bridges into a hex than it has layers,
  // or puts partisans beside an enemy: the battle is then drawn again from another seed.
  constexpr int Attempts = 20;
  std::string source;
  for (int k = 0; k < Attempts; ++k) {
    // The first try uses the seed as given; later ones add a multiple of the constant, wrapping
    // modulo 2^32. Each try makes a fresh Generator, as Source appends to what it holds.
    source = Generator(seed + static_cast<uint32_t>(k) * 0x9e3779b9u, std::clamp(size, MinStressSize, FullSize)).Source();
    // If no try compiles, the text of the last one is returned.
    if (CompileBattleSource(source, "stress").Battle) break;
  }
  return source;
}

}  // namespace ov
