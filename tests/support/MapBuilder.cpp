/*
 * Parses a text picture into hex descriptions, then writes them into a Game. The constructor
 * checks the tokens and numbers the units through Letters; Kind and Set only store wishes by
 * letter. BuildInto applies those wishes to freshly made units, so one builder can fill several
 * games. Symbols and city records are created as the hexes are walked, which fixes their
 * numbering.
 */
#include "MapBuilder.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "rules/HexGrid.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace ov {

namespace {

int32_t AreaType(char c) {
  switch (c) {
    case '.': case 'C': case 'T': return TerClear;
    case 'r': return TerRough;
    case 'm': return TerMarsh;
    case 's': return TerSwamp;
    case 'w': return TerLake;
    case '~': return TerSea;
    case 'F': return TerHeavyForest;
    case 'f': return TerLightForest;
    case '#': return TerMapBorder;
    case '_': return TerNone;
    default: throw std::invalid_argument(std::string("unknown terrain '") + c + "'");
  }
}

// Any side but 1 gets the Soviet numbers, and categories without a case of their own share the
// default, 1 or 12.
int32_t ClassFor(int32_t side, int32_t category) {
  const bool german = side == 1;
  switch (category) {
    case CatMotorised: return german ? 2 : 13;
    case CatAir: return german ? 4 : 20;
    case CatNaval: return german ? 9 : 19;
    default: return german ? 1 : 12;
  }
}

int32_t AllowanceFor(int32_t unitType, int32_t category) {
  // Testing the type first gives an HQ 9 points whatever its category.
  if (unitType == 1 || category == CatMotorised) return 9;
  if (category == CatSupport) return 4;
  if (category == CatAir) return 20;
  return 6;
}

// Hands out one symbol index per pair of terrain type and side mask, adding a record on first
// request. Index knows only symbols added through this object, so BuildInto sets TerSymCount to 0
// before using it.
class SymbolTable {
 public:
  explicit SymbolTable(Game& g) : G(g) {}
  int32_t Get(int32_t type, int32_t mask) {
    const auto key = std::make_pair(type, mask);
    if (auto it = Index.find(key); it != Index.end()) return it->second;
    if (G.TerSymCount >= MaxTerSyms) throw std::length_error("too many terrain symbols");
    const int32_t n = G.TerSymCount++;
    TerSymRec& s = G.TerSym(n);
    s = TerSymRec{};
    s.TerType = type;
    for (int32_t d = 1; d <= 6; ++d) {
      // Bit d - 1 stands for direction d: mask 36 is 4 + 32, which sets sides 3 and 6 and a
      // TerSideCount of 2.
      s.TerSide[d - 1] = (mask >> (d - 1)) & 1;
      s.TerSideCount += s.TerSide[d - 1];
    }
    Index[key] = n;
    return n;
  }

 private:
  Game& G;
  std::map<std::pair<int32_t, int32_t>, int32_t> Index;
};

int32_t AddCity(Game& g, int32_t kind, int32_t hex, int32_t sideMask, const std::string& name) {
  if (g.CityCount >= MaxCities) throw std::length_error("too many cities");
  // Raising the count first makes the first record number 1.
  const int32_t n = ++g.CityCount;
  CityRec& c = g.City(n);
  c = CityRec{};
  SetText(c.Name, name);
  c.CityKind = kind;
  c.CityHex = hex;
  for (int32_t d = 1; d <= 6; ++d) {
    c.CitySide[d - 1] = (sideMask >> (d - 1)) & 1;
    c.CitySideCount += c.CitySide[d - 1];
  }
  return n;
}

}  // namespace

UnitRec DefaultUnit(int32_t side) {
  UnitRec u{};
  u.Side = side;
  u.Hex = NoHex;
  u.StartHex = NoHex;
  u.EntryTurn = 1;
  u.ActTurn = 1;
  u.DeactTurn = 99;
  u.CSSrc = 7000;
  u.Status = StActive;
  u.RailMP = 20;
  u.UnitSize = 9;
  u.AtkStr = 3;
  u.DefStr = 3;
  u.VisLevel = 1;
  u.VisFlag = 100;
  u.AITarget = -1;
  u.AirTarget = NoHex;
  // ApplyKind reads Side to choose the class, so it has to run after Side is set.
  ApplyKind(u, 2);
  return u;
}

// Overwrites class, HQ flag and all three movement fields, so any hand-made change to them must
// come afterwards.
void ApplyKind(UnitRec& u, int32_t unitType) {
  u.UnitType = unitType;
  const int32_t category = TypeInfo(unitType).Category;
  u.UnitClass = ClassFor(u.Side, category);
  u.IsHQ = unitType == 1 ? 1 : 0;
  u.BaseMP = u.MPAllow = u.MPLeft = AllowanceFor(unitType, category);
}

// Reads all lines before sizing the map, because the size depends on the row and token counts: 3
// lines of 4 tokens become 7 rows by 8 columns with the frame. At needs Margin and MapCols, so
// both are set before hexes are filled.
MapBuilder::MapBuilder(std::string_view picture, Frame frame) : Margin(frame == Frame::Border ? 2 : 0) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in{std::string(picture)};
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string t; words >> t;) tokens.push_back(t);
    if (tokens.empty()) continue;
    if (!rows.empty() && tokens.size() != rows.front().size()) throw std::invalid_argument("ragged picture: " + line);
    rows.push_back(std::move(tokens));
  }
  if (rows.empty()) throw std::invalid_argument("empty picture");
  MapRows = static_cast<int32_t>(rows.size()) + 2 * Margin;
  MapCols = static_cast<int32_t>(rows.front().size()) + 2 * Margin;
  HexPic border;
  border.Terrain = '#';
  // Every hex starts as border and the picture overwrites its own part, which leaves the frame.
  Hexes.assign(static_cast<size_t>(MapRows * MapCols), border);
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const std::string& t = rows[r][c];
      HexPic& p = Hexes[static_cast<size_t>(At(static_cast<int32_t>(r), static_cast<int32_t>(c)))];
      p.Terrain = t[0];
      // Called only for its exception, so an unknown terrain character fails at construction, not
      // in BuildInto.
      AreaType(p.Terrain);
      for (size_t i = 1; i < t.size(); ++i) {
        const char ch = t[i];
        switch (ch) {
          case '=': p.Road = TerMajorRoad; break;
          case '-': p.Road = TerMinorRoad; break;
          case '+': p.Rail = TerHeavyRail; break;
          case ':': p.Rail = TerLightRail; break;
          case '^': p.RoadBridge = true; break;
          case '%': p.RailBridge = true; break;
          case '*': p.Bomb = true; break;
          case '$': p.Airfield = true; break;
          case '@': p.VP = true; break;
          case '!': case '?': {
            // The inner loop consumes the digits, since a digit reaching the outer switch would
            // throw. For "!36" it adds 1 << 2 and 1 << 5, giving mask 36; without digits no river
            // is added.
            int32_t& mask = ch == '!' ? p.MajorRiver : p.MinorRiver;
            while (i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '6') mask |= 1 << (t[++i] - '1');
            break;
          }
          default:
            if (!std::isalpha(static_cast<unsigned char>(ch))) {
              throw std::invalid_argument("unknown mark '" + std::string(1, ch) + "' in " + t);
            }
            // The position in Letters is the unit's number, so a letter may occur once in the
            // whole picture.
            if (Letters.find(ch) != std::string::npos) throw std::invalid_argument("unit letter used twice");
            Letters += ch;
            p.Units += ch;
        }
      }
    }
  }
}

// UnitNo is called for its exception on a letter that is not in the picture. A second Kind for a
// letter replaces the first.
MapBuilder& MapBuilder::Kind(char letter, int32_t unitType) {
  UnitNo(letter);
  KindOf[letter] = unitType;
  return *this;
}

// Changes to one letter pile up and run in the order of the calls, so a later one can override an
// earlier one.
MapBuilder& MapBuilder::Set(char letter, std::function<void(UnitRec&)> change) {
  UnitNo(letter);
  Changes[letter].push_back(std::move(change));
  return *this;
}

// With the frame and 8 map columns, picture position (0, 0) is hex 2 * 8 + 2 = 18.
int32_t MapBuilder::At(int32_t row, int32_t col) const { return (row + Margin) * MapCols + col + Margin; }

int32_t MapBuilder::UnitNo(char letter) const {
  const size_t pos = Letters.find(letter);
  if (pos == std::string::npos) throw std::invalid_argument(std::string("no unit '") + letter + "' in the picture");
  return static_cast<int32_t>(pos) + 1;
}

// Searches the picture, so a new Hex given through Set does not show here.
int32_t MapBuilder::HexOf(char letter) const {
  UnitNo(letter);
  for (size_t h = 0; h < Hexes.size(); ++h) {
    if (Hexes[h].Units.find(letter) != std::string::npos) return static_cast<int32_t>(h);
  }
  return NoHex;
}

Game MapBuilder::Build() const {
  Game g;
  BuildInto(g);
  return g;
}

void MapBuilder::BuildInto(Game& g) const {
  g.Hdr.MapCols = MapCols;
  g.Hdr.MapRows = MapRows;
  g.Hdr.HexCount = MapCols * MapRows;
  g.HexTable.assign(static_cast<size_t>(g.Hdr.HexCount), HexRec{});
  g.TerSymCount = 0;
  g.CityCount = 0;
  SymbolTable symbols(g);

  int32_t cityNo = 0;
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    const HexPic& p = Hexes[static_cast<size_t>(hex)];
    HexRec& h = g.Hex(hex);
    h.TerPrime = p.Terrain == '_' ? NoHex : symbols.Get(AreaType(p.Terrain), 0);
    for (int32_t& layer : h.TerLayer) layer = NoHex;
    int32_t layer = 0;
    // Collects the sides whose neighbour passes the test, skipping those off the map. A road hex
    // with a road only to its east gets mask 4; a lone one gets 0 and still has a symbol.
    auto joined = [&](auto has) {
      int32_t mask = 0;
      for (int32_t d = 1; d <= 6; ++d) {
        const int32_t n = HexNeighbour(g, d, hex);
        if (n >= 0 && has(Hexes[static_cast<size_t>(n)])) mask |= 1 << (d - 1);
      }
      return mask;
    };
    // Layers are packed in the order road, rail, major river, minor river: a hex with only a rail
    // uses TerLayer[0], and unused entries stay NoHex.
    if (p.Road) h.TerLayer[layer++] = symbols.Get(p.Road, joined([](const HexPic& q) { return q.Road != 0; }));
    if (p.Rail) h.TerLayer[layer++] = symbols.Get(p.Rail, joined([](const HexPic& q) { return q.Rail != 0; }));
    if (p.MajorRiver) h.TerLayer[layer++] = symbols.Get(TerMajorRiver, p.MajorRiver);
    if (p.MinorRiver) h.TerLayer[layer++] = symbols.Get(TerMinorRiver, p.MinorRiver);
    if (p.Terrain == 'C' || p.Terrain == 'T') {
      const bool city = p.Terrain == 'C';
      h.CityIdx = AddCity(g, city ? 1 : 2, hex, 0, (city ? "City" : "Town") + std::to_string(++cityNo));
    }
    // A bridge spans both kinds of river: major on side 3 and minor on side 6 give 4 | 32 = 36.
    const int32_t riverMask = p.MajorRiver | p.MinorRiver;
    if (p.RoadBridge) h.Bridge = AddCity(g, 3, hex, riverMask, "Bridge");
    if (p.RailBridge) h.RailBridge = AddCity(g, 4, hex, riverMask, "Rail Bridge");
    h.BombDmg = p.Bomb ? 1 : 0;
    h.AirField = p.Airfield ? 1 : 0;
    h.HexVP = p.VP ? 1 : 0;

    for (char letter : p.Units) {
      const int32_t n = UnitNo(letter);
      UnitRec& u = g.Unit(n);
      u = DefaultUnit(std::isupper(static_cast<unsigned char>(letter)) ? 1 : 2);
      SetText(u.Name, std::string(1, letter));
      // The kind goes before the changes, so that Set has the last word on class and movement.
      if (auto it = KindOf.find(letter); it != KindOf.end()) ApplyKind(u, it->second);
      u.Hex = u.StartHex = hex;
      if (auto it = Changes.find(letter); it != Changes.end()) {
        for (const auto& change : it->second) change(u);
      }
      // Stacks fill from index 1, so the top unit is at 1 and the last at UnitCnt.
      h.StackUnit[++h.UnitCnt] = n;
    }
  }
  g.UnitCount = g.ScnUnitCount = static_cast<int32_t>(Letters.size());
}

}  // namespace ov
