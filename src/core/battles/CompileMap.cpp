// The map part of the battle source compiler: size, ground, places, roads, rails and
// rivers, cities and bridges, hex features, labels and the terrain layers they make.

#include <algorithm>
#include <bit>

#include "battles/Compiler.h"
#include "battles/SetDefaults.h"
#include "battles/SourceNames.h"
#include "rules/HexGrid.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov::src {

namespace {

// LineHeavyRail shares the default branch with any index not listed here, so a new line kind needs
// its own case or Layers will draw it as heavy rail.
defsym::LineKind KindOf(int idx) {
  switch (idx) {
    case LineMajorRiver: return defsym::LineKind::MajorRiver;
    case LineMinorRiver: return defsym::LineKind::MinorRiver;
    case LineMinorRoad: return defsym::LineKind::MinorRoad;
    case LineMajorRoad: return defsym::LineKind::MajorRoad;
    case LineLightRail: return defsym::LineKind::LightRail;
    default: return defsym::LineKind::HeavyRail;
  }
}

// A text field filled to its last byte keeps no NUL (a 25-byte map text).
template <size_t N>
void SetFullText(char (&field)[N], const std::string& text) {
  std::fill(field, field + N, '\0');
  std::copy_n(text.data(), std::min(text.size(), N), field);
}

struct LabelPos {
  const char* Name;
  uint8_t Code;
};
constexpr LabelPos LabelPositions[] = {{"below", 1},      {"above", 2},      {"below-right", 3}, {"above-right", 4},
                                       {"above-left", 5}, {"below-left", 6}, {"left", 7},        {"right", 8}};

struct NamedColour {
  const char* Name;
  int32_t Value;  // red in the low byte
};
// With red in the low byte the values read as blue, green, red: navy 0x800000 is blue 128 alone,
// and maroon 0x000080 is red 128 alone.
constexpr NamedColour Colours[] = {{"black", 0x000000}, {"white", 0xFFFFFF}, {"silver", 0xC0C0C0},
                                   {"navy", 0x800000},  {"blue", 0xC04000},  {"maroon", 0x000080},
                                   {"green", 0x006000}, {"grey", 0x606060}};

}  // namespace

// Sizes every per-hex table, so it has to run before any hex is named or any terrain row is read.
// With "map 40 30" there are 40 columns and 30 rows, and each table gets 1200 entries.
bool Compiler::MapSize(const Stmt& s) {
  Cursor cur(*this, s);
  Game& g = *Battle;
  if (!cur.Int(1, MaxMapSide, g.Hdr.MapCols, "the number of columns") ||
      !cur.Int(1, MaxMapSide, g.Hdr.MapRows, "the number of rows") || !cur.End()) {
    return false;
  }
  const auto n = static_cast<size_t>(g.Hdr.MapCols * g.Hdr.MapRows);
  g.Hdr.HexCount = static_cast<int32_t>(n);
  HexRec empty{};
  // Layers overwrites only as many slots as a hex uses, so the rest must already hold the empty
  // value.
  std::fill(std::begin(empty.TerLayer), std::end(empty.TerLayer), NoHex);
  g.HexTable.assign(n, empty);
  Overlays.assign(n, {});
  for (auto& sides : LineSides) sides.assign(n, 0);
  for (auto& sides : BridgeSides) sides.assign(n, 0);
  // LayerLine holds the source line to blame when a hex has too many layers or fails the final
  // check. It starts at the map statement and moves on as terrain, lines and bridges touch the
  // hex.
  LayerLine.assign(n, s.Line);
  // From here on Cursor::Hex accepts hexes; before this it refuses them all.
  MapDone = true;
  // The default keys go in before Legend runs, so a legend line can replace them or build on them.
  for (const auto& [key, sym] : DefaultLegend(UsesDefaultSet)) LegendMap[key] = {sym, {}};
  return true;
}

// Each body line is a key, its ground and any number of overlays. The lines are handled in order,
// so a ground can borrow a default key or one defined on an earlier line, but not a later one.
bool Compiler::Legend(const Stmt& s) {
  for (const auto& [lineNo, raw] : s.Body) {
    size_t i = 0;
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t' || raw[i] == '\r')) ++i;
    if (i == raw.size()) continue;
    const char key = raw[i];
    // The cast matters where char is signed: bytes above 127 would otherwise be negative and pass
    // the test.
    if (key == '"' || static_cast<unsigned char>(key) > 126) {
      return Fail(lineNo, "A legend key is one plain character other than a quote.");
    }
    SourceError err;
    const auto words = SplitWords(std::string_view(raw).substr(i + 1), err, lineNo);
    if (!words) return Fail(err.Line, err.Text);
    Stmt line;
    line.Line = lineNo;
    // The key stands where a statement has its keyword, because a cursor starts reading at the
    // word after that.
    line.Words.push_back({std::string(1, key), false});
    line.Words.insert(line.Words.end(), words->begin(), words->end());
    Cursor cur(*this, line);
    LegendEntry e;
    // The ground may be another key's: "M m ..." is marsh with more on it.
    const Token& ground = line.Words.size() > 1 ? line.Words[1] : line.Words[0];
    // Only a single unquoted character can refer to another key. A one-digit ground such as 5
    // therefore means key '5' if the legend has one, and symbol number 5 if not.
    const auto same = LegendMap.find(ground.Text.size() == 1 && !ground.Quoted ? ground.Text[0] : '\0');
    if (line.Words.size() > 1 && same != LegendMap.end()) {
      // Copies the other key's ground and overlays together; the loop below then appends to them.
      // Naming the key itself, as in "M M 12", extends its present entry.
      e = same->second;
      cur.Take(ground.Text);
    } else if (!cur.TerrainSymbol(e.Prime, false, "the ground of legend key '" + std::string(1, key) + "'")) {
      return false;
    }
    while (!cur.AtEnd()) {
      int32_t overlay = 0;
      if (!cur.TerrainSymbol(overlay, false, "an overlay")) return false;
      e.Overlays.push_back(overlay);
    }
    LegendMap[key] = e;
  }
  return true;
}

// Fills the ground, the overlays and the blame line of each hex from the legend. Spaces between
// keys are free, since they are dropped before the row's length is compared with the map's
// columns.
bool Compiler::TerrainRows(const Stmt& s) {
  Game& g = *Battle;
  int32_t row = 0;
  for (const auto& [lineNo, raw] : s.Body) {
    std::string keys;
    for (char c : raw) {
      if (c != ' ' && c != '\t' && c != '\r') keys += c;
    }
    if (keys.empty()) continue;
    // Tested before the row is written, because the index worked out below would run past the end
    // of HexTable.
    if (row == g.Hdr.MapRows) return Fail(lineNo, "More terrain rows than the map's " + std::to_string(row) + ".");
    if (static_cast<int32_t>(keys.size()) != g.Hdr.MapCols) {
      return Fail(lineNo, "Terrain row " + std::to_string(row) + " has " + std::to_string(keys.size()) +
                              " hexes; the map has " + std::to_string(g.Hdr.MapCols) + " columns.");
    }
    for (int32_t col = 0; col < g.Hdr.MapCols; ++col) {
      const auto it = LegendMap.find(keys[static_cast<size_t>(col)]);
      if (it == LegendMap.end()) {
        return Fail(lineNo, "Terrain key '" + std::string(1, keys[static_cast<size_t>(col)]) + "' is not in the legend.");
      }
      // Hexes are numbered row by row from 0: on a map 40 columns wide, row 2 and column 5 give 2
      // * 40 + 5 = 85.
      const auto hex = static_cast<size_t>(row * g.Hdr.MapCols + col);
      g.HexTable[hex].TerPrime = it->second.Prime;
      Overlays[hex] = it->second.Overlays;
      LayerLine[hex] = lineNo;
    }
    ++row;
  }
  // Extra rows were refused in the loop, so a mismatch here means too few.
  if (row != g.Hdr.MapRows) {
    return Fail(s.Line, "The terrain has " + std::to_string(row) + " rows; the map has " +
                            std::to_string(g.Hdr.MapRows) + ".");
  }
  return true;
}

// Collects the names before roads, bridges, features and labels are read, so those may use a place
// that the source defines further down. A place given relative to another one still needs that
// other one earlier in the source.
bool Compiler::Places(const std::vector<Stmt>& all) {
  for (const Stmt& s : all) {
    const std::string& kw = s.Keyword();
    if (kw != "place" && kw != "city" && kw != "town") continue;
    Cursor cur(*this, s);
    std::string name;
    int32_t hex = NoHex;
    if (!cur.Text(27, name, "the " + kw + "'s name") || !cur.Hex(hex, kw != "place", "the " + kw + "'s hex")) {
      return false;
    }
    // A city or town may carry options after its hex. They are left alone here and read later by
    // CityRecord and Labels.
    if (kw == "place" && !cur.End()) return false;
    if (!Battle->ValidHex(hex)) continue;  // a record kept off the map names no place
    // Places, cities and towns share one set of names, so a place and a town cannot both have the
    // same one.
    if (!PlaceHexes.emplace(name, hex).second) return cur.Fail("The place " + Quoted(name) + " is named twice.");
  }
  return true;
}

// Marks the hexsides of all roads, rails and rivers before Records runs. AddCrossing looks those
// sides up, so a bridge may stand in the source ahead of the road or river it needs.
bool Compiler::Lines(const std::vector<Stmt>& all) {
  for (const Stmt& s : all) {
    const std::string& kw = s.Keyword();
    if (kw != "road" && kw != "rail" && kw != "river") continue;
    Cursor cur(*this, s);
    // Layers turns the marked sides into symbols of the default set, and another set has no such
    // numbers to offer.
    if (!UsesDefaultSet) return cur.Fail("Roads, rails and rivers are drawn with the default symbol set \"ov\" only.");
    int kind = 0;
    if (kw == "road" && cur.Take("major")) kind = LineMajorRoad;
    else if (kw == "road" && cur.Take("minor")) kind = LineMinorRoad;
    else if (kw == "rail" && cur.Take("heavy")) kind = LineHeavyRail;
    else if (kw == "rail" && cur.Take("light")) kind = LineLightRail;
    else if (kw == "river" && cur.Take("major")) kind = LineMajorRiver;
    else if (kw == "river" && cur.Take("minor")) kind = LineMinorRiver;
    else return cur.Fail(kw == "rail" ? "Expected \"heavy\" or \"light\"." : "Expected \"major\" or \"minor\".");
    Hand hand = Hand::Right;
    if (kw == "river") {
      if (cur.Take("left")) hand = Hand::Left;
      else if (!cur.Take("right")) return cur.Fail("Expected \"left\" or \"right\": the bank the river runs along.");
    } else {
      // The word is only stepped over, so that it is not read as a waypoint. ChainBridges looks
      // for it again once all rivers are marked.
      cur.Take("bridges");
    }
    std::vector<int32_t> waypoints;
    while (!cur.AtEnd()) {
      int32_t hex = NoHex;
      if (!cur.Hex(hex, false, "a waypoint")) return false;
      if (!Battle->ValidHex(hex)) return cur.Fail("A waypoint must be a hex of the map.");
      waypoints.push_back(hex);
    }
    if (waypoints.size() < 2) return cur.Fail("A " + kw + " needs at least two waypoints.");
    const std::vector<int32_t> chain = HexChain(*Battle, waypoints);
    for (size_t i = 1; i + 1 < chain.size(); ++i) {
      // Compares the hexes on both sides of each inner one: a chain A, B, A is refused at B.
      if (chain[i - 1] == chain[i + 1]) {
        return cur.Fail("The " + kw + " turns back on itself at " + HexLabel(*Battle, chain[i]) + ".");
      }
    }
    auto& sides = LineSides[static_cast<size_t>(kind)];
    if (kw == "river") {
      MarkBank(*Battle, chain, hand, sides);
    } else {
      MarkThrough(*Battle, chain, sides);
      // Kept under the statement's line so that ChainBridges can walk the same hexes later. Rivers
      // are not kept, as they make no bridges themselves.
      ChainAtLine[s.Line] = chain;
    }
    for (size_t h = 0; h < sides.size(); ++h) {
      if (sides[h] != 0) LayerLine[h] = std::max(LayerLine[h], s.Line);
    }
  }
  return true;
}

// Bridges the side between two hexes if a road or rail and a river meet there. Returns 1 when the
// crossing exists, 0 when there is none and -1 after reporting an error, so callers must tell 0
// from a failure.
int Compiler::AddCrossing(bool rail, int32_t a, int32_t b, int line) {
  Game& g = *Battle;
  const int32_t d = SideTowards(g, a, b);
  if (d == 0) return 0;
  const int32_t back = OppositeDir(d);
  auto has = [&](int idx, int32_t hex, int32_t dir) {
    return (LineSides[static_cast<size_t>(idx)][static_cast<size_t>(hex)] & SideBit(dir)) != 0;
  };
  // The line must be marked from both hexes, each on its own side of the shared edge. It may
  // change between major and minor on the way across.
  auto along = [&](int major, int minor) {
    return (has(major, a, d) || has(minor, a, d)) && (has(major, b, back) || has(minor, b, back));
  };
  const bool line2 = rail ? along(LineHeavyRail, LineLightRail) : along(LineMajorRoad, LineMinorRoad);
  // One bank is enough, because MarkBank is given a single hand and the river may be marked on
  // either hex.
  const bool river = has(LineMajorRiver, a, d) || has(LineMinorRiver, a, d) || has(LineMajorRiver, b, back) ||
                     has(LineMinorRiver, b, back);
  if (!line2 || !river) return 0;
  const size_t k = rail ? 1 : 0;
  // The bridge is entered on both hexes, each with the side as seen from there.
  for (const auto& [hex, side] : {std::pair{a, d}, std::pair{b, back}}) {
    unsigned& bridged = BridgeSides[k][static_cast<size_t>(hex)];
    // A side bridged by an earlier statement is skipped, so CitySideCount does not count it twice.
    // The call still returns 1, so asking for the same crossing again is no error.
    if ((bridged & SideBit(side)) != 0) continue;
    bridged |= SideBit(side);
    // Each hex has at most one bridge record per kind made here. A second crossing on the hex adds
    // a side to that record instead of using up another one.
    auto it = BridgeRecord[k].find(hex);
    if (it == BridgeRecord[k].end()) {
      if (g.CityCount == MaxCities) {
        Fail(line, "More than 300 cities, towns and bridges.");
        return -1;
      }
      // Records are numbered from 1, because 0 in a hex means no record. CityLines has a filler at
      // index 0, so pushing one line per new record keeps the two in step.
      const int32_t rec = ++g.CityCount;
      CityRec& c = g.City(rec);
      c = CityRec{};
      SetText(c.Name, rail ? "Rail-Bridge" : "Bridge");
      c.CityKind = rail ? 4 : 3;
      c.CityHex = hex;
      // The bridge symbols follow each other by side, so side 3 gives the first symbol plus 2. The
      // record keeps the symbol of its first side; Layers adds a symbol for each bridged side.
      c.CitySym = (rail ? defsym::SymRailBridgeFirst : defsym::SymRoadBridgeFirst) + side - 1;
      CityLines.push_back(line);
      it = BridgeRecord[k].emplace(hex, rec).first;
    }
    CityRec& c = g.City(it->second);
    c.CitySide[side - 1] = 1;
    ++c.CitySideCount;
    LayerLine[static_cast<size_t>(hex)] = std::max(LayerLine[static_cast<size_t>(hex)], line);
  }
  return 1;
}

// With a second hex, only the side between the two is bridged, and they must be neighbours. With
// one hex, every crossing around it is bridged. Either form fails if it finds no crossing at all.
bool Compiler::BridgeStmt(const Stmt& s) {
  Cursor cur(*this, s);
  bool rail = false;
  if (cur.Take("rail")) rail = true;
  else if (!cur.Take("road")) return cur.Fail("Expected \"road\" or \"rail\" after \"bridge\".");
  int32_t a = NoHex;
  int32_t b = NoHex;
  if (!cur.Hex(a, false, "the bridge's hex")) return false;
  // An unquoted "name" here starts the name option. A place that is really called name has to be
  // quoted to serve as the hex across.
  if (!cur.AtEnd() && !(cur.Peek().Text == "name" && !cur.Peek().Quoted) && !cur.Hex(b, false, "the hex across")) {
    return false;
  }
  std::string name;
  if (cur.Take("name") && !cur.Text(27, name, "the bridge's name")) return false;
  if (!cur.End()) return false;
  const int32_t before = Battle->CityCount;
  int made = 0;
  const std::string what = rail ? "rail" : "road";
  if (b != NoHex) {
    if (SideTowards(*Battle, a, b) == 0) {
      return cur.Fail(HexLabel(*Battle, a) + " and " + HexLabel(*Battle, b) + " are not neighbours.");
    }
    made = AddCrossing(rail, a, b, s.Line);
    if (made < 0) return false;
    if (made == 0) {
      return cur.Fail("No " + what + " crosses a river between " + HexLabel(*Battle, a) + " and " +
                      HexLabel(*Battle, b) + ".");
    }
  } else {
    for (int32_t d = 1; d <= 6; ++d) {
      const int32_t n = HexNeighbour(*Battle, d, a);
      // At the map's edge some of the six neighbours do not exist.
      if (n < 0) continue;
      const int m = AddCrossing(rail, a, n, s.Line);
      if (m < 0) return false;
      made += m;
    }
    if (made == 0) return cur.Fail("No " + what + " crosses a river at " + HexLabel(*Battle, a) + ".");
  }
  if (!name.empty()) {
    // Only records created by this statement take the name, which covers both ends of a new
    // crossing. A record that existed before keeps the name it had.
    for (int32_t c = before + 1; c <= Battle->CityCount; ++c) SetText(Battle->City(c).Name, name);
  }
  return true;
}

// Adds the bridges for a road or rail marked "bridges", at each step of its chain where a river is
// crossed. Unlike a bridge statement it accepts a chain that crosses none: 0 from AddCrossing
// passes and only a negative result stops.
bool Compiler::ChainBridges(const Stmt& s) {
  const auto it = ChainAtLine.find(s.Line);
  if (it == ChainAtLine.end()) return true;
  bool bridges = false;
  for (const Token& t : s.Words) bridges = bridges || (!t.Quoted && t.Text == "bridges");
  if (!bridges) return true;
  const std::vector<int32_t>& chain = it->second;
  for (size_t i = 1; i < chain.size(); ++i) {
    if (AddCrossing(s.Keyword() == "rail", chain[i - 1], chain[i], s.Line) < 0) return false;
  }
  return true;
}

// Reads a city, town or raw record up to the word "label"; what follows that word belongs to
// Labels. The record is built in a local and stored only when all options have been read.
bool Compiler::CityRecord(const Stmt& s) {
  Game& g = *Battle;
  const std::string& kw = s.Keyword();
  Cursor cur(*this, s);
  if (g.CityCount == MaxCities) return cur.Fail("More than 300 cities, towns and bridges.");
  CityRec c{};
  std::string name;
  if (kw == "record") {
    if (!cur.Int(IntLo, IntHi, c.CityKind, "the record's kind")) return false;
  } else {
    c.CityKind = kw == "city" ? 1 : 2;
  }
  if (!cur.Text(27, name, "the name") || !cur.Hex(c.CityHex, true, "the hex")) return false;
  SetText(c.Name, name);
  bool symbolGiven = false;
  bool countGiven = false;
  // Minus one means that no points were given, so an explicit "vp 0" is still written to the hex.
  int32_t vp = -1;
  while (!cur.AtEnd() && !cur.Take("label")) {
    if (cur.Take("symbol")) {
      if (!cur.TerrainSymbol(c.CitySym, false, "the symbol")) return false;
      symbolGiven = true;
    } else if (cur.Take("vp")) {
      if (!cur.Int(0, IntHi, vp, "the victory points")) return false;
    } else if (cur.Take("festung")) {
      c.Festung = 1;
    } else if (cur.Take("damaged")) {
      if (!cur.Int(IntLo, IntHi, c.CityDmg, "the damage")) return false;
    } else if (cur.Take("sides")) {
      std::array<int32_t, 6> flags{};
      if (!cur.Sides(flags, "the hexsides")) return false;
      std::copy(flags.begin(), flags.end(), c.CitySide);
    } else if (cur.Take("set")) {
      std::string field;
      int32_t v = 0;
      if (!cur.Word(field, "a field name")) return false;
      int32_t* slot = field == "Festung"         ? &c.Festung
                      : field == "CityDmg"       ? &c.CityDmg
                      : field == "CitySideCount" ? &c.CitySideCount
                                                 : nullptr;
      // Nine characters are "CitySide" and one digit, so "CitySide3" sets element 2.
      // "CitySideCount" is longer and is matched by name above.
      if (field.size() == 9 && field.rfind("CitySide", 0) == 0 && field[8] >= '1' && field[8] <= '6') {
        slot = &c.CitySide[field[8] - '1'];
      }
      if (slot == nullptr) return cur.Fail("Unknown city field " + Quoted(field) + ".");
      if (!cur.Int(IntLo, IntHi, v, field)) return false;
      *slot = v;
      countGiven = countGiven || slot == &c.CitySideCount;
    } else {
      return cur.Fail("Unknown option " + Quoted(cur.Peek().Text) + " of a " + kw + ".");
    }
  }
  // The default symbol is chosen after the options, since "festung" may come anywhere among them.
  // It replaces the city and the town symbol alike, but never one that the source gave.
  if (!symbolGiven) {
    if (!UsesDefaultSet || c.CityKind < 1 || c.CityKind > 2) return cur.Fail("Give the " + kw + "'s symbol.");
    c.CitySym = c.CityKind == 1 ? defsym::SymCity : defsym::SymTown;
    if (c.Festung != 0) c.CitySym = defsym::SymFestungCity;
  }
  // Counts the sides equal to 1, so a flag set to another value through "set" is left out. A count
  // given by hand is kept even if it disagrees with the sides.
  if (!countGiven) c.CitySideCount = static_cast<int32_t>(std::count(c.CitySide, c.CitySide + 6, 1));
  if (vp >= 0) {
    if (!g.ValidHex(c.CityHex)) return cur.Fail("Victory points need a hex of the map.");
    g.Hex(c.CityHex).HexVP = vp;
  }
  g.City(++g.CityCount) = c;
  CityLines.push_back(s.Line);
  return true;
}

// Takes the statements in source order, and that order decides the record numbers. Bridges draw
// from the same numbering as cities and towns.
bool Compiler::Records(const std::vector<Stmt>& all) {
  for (const Stmt& s : all) {
    const std::string& kw = s.Keyword();
    bool ok = true;
    if (kw == "city" || kw == "town" || kw == "record") ok = CityRecord(s);
    else if (kw == "bridge") ok = BridgeStmt(s);
    else if (kw == "road" || kw == "rail") ok = ChainBridges(s);
    if (!ok) return false;
  }
  return true;
}

// Enters each record's number in its hex. Cities and towns share one slot, while road and rail
// bridges have their own, so one hex can hold a town and both bridges.
bool Compiler::LinkRecords() {
  Game& g = *Battle;
  for (int32_t i = 1; i <= g.CityCount; ++i) {
    const CityRec& c = g.City(i);
    if (!g.ValidHex(c.CityHex)) continue;
    HexRec& h = g.Hex(c.CityHex);
    int32_t* link = c.CityKind == 1 || c.CityKind == 2 ? &h.CityIdx
                    : c.CityKind == 3                  ? &h.Bridge
                    : c.CityKind == 4                  ? &h.RailBridge
                                                       : nullptr;
    // A "record" statement can carry any kind number; those outside 1 to 4 stay in the list
    // without a link from the hex.
    if (link == nullptr) continue;
    // With checks off a second record simply takes over the slot, so the highest number wins.
    if (ChecksOn && *link != 0) {
      return Fail(CityLines[static_cast<size_t>(i)],
                  "Hex " + HexLabel(g, c.CityHex) + " already holds " +
                      std::string(TextOf(g.City(*link).Name)) + ".");
    }
    *link = i;
  }
  return true;
}

// Runs after Records, so a "vp" statement overrides the points given with a city on the same hex.
bool Compiler::Features(const std::vector<Stmt>& all) {
  Game& g = *Battle;
  for (const Stmt& s : all) {
    const std::string& kw = s.Keyword();
    Cursor cur(*this, s);
    if (kw == "vp") {
      int32_t hex = NoHex;
      int32_t vp = 0;
      if (!cur.Hex(hex, false, "the hex") || !cur.Int(0, IntHi, vp, "the victory points") || !cur.End()) return false;
      if (!g.ValidHex(hex)) return cur.Fail("Victory points need a hex of the map.");
      g.Hex(hex).HexVP = vp;
      continue;
    }
    // A pointer to member lets one loop serve the three flags. Statements of other kinds give null
    // and are left to their own passes.
    int32_t HexRec::*field = kw == "airfield" ? &HexRec::AirField
                             : kw == "fort"   ? &HexRec::Fort
                             : kw == "damage" ? &HexRec::BombDmg
                                              : nullptr;
    if (field == nullptr) continue;
    if (cur.AtEnd()) return cur.Fail("Name the hexes.");
    while (!cur.AtEnd()) {
      int32_t hex = NoHex;
      if (!cur.Hex(hex, false, "a hex")) return false;
      if (!g.ValidHex(hex)) return cur.Fail("Hex features need a hex of the map.");
      g.Hex(hex).*field = 1;
    }
  }
  return true;
}

// Applies the options in the order written on top of the defaults from AddLabel, so a later option
// can undo an earlier one.
bool Compiler::LabelOptions(Cursor& cur, MapTextRec& t) {
  while (!cur.AtEnd()) {
    if (cur.Take("size")) {
      for (uint8_t& size : t.LevelSize) {
        int32_t v = 0;
        if (!cur.Int(0, 255, v, "a font size (four, one per zoom level)")) return false;
        size = static_cast<uint8_t>(v);
      }
    } else if (cur.Take("pos")) {
      std::vector<uint8_t> codes;
      // Stops after four codes or at the first word that is no position, which the outer loop then
      // reads as the next option.
      while (!cur.AtEnd() && codes.size() < 4) {
        const Token& w = cur.Peek();
        const auto named = std::find_if(std::begin(LabelPositions), std::end(LabelPositions),
                                        [&](const LabelPos& p) { return !w.Quoted && w.Text == p.Name; });
        if (named != std::end(LabelPositions)) {
          codes.push_back(named->Code);
          cur.Take(named->Name);
        } else if (cur.NextIsInt()) {
          int32_t v = 0;
          if (!cur.Int(0, 255, v, "a label position")) return false;
          codes.push_back(static_cast<uint8_t>(v));
        } else {
          break;
        }
      }
      if (codes.size() != 1 && codes.size() != 4) return cur.Fail("Give one label position, or four (one per zoom).");
      // One code is repeated for all zoom levels: "pos above" gives 2, 2, 2, 2.
      for (size_t z = 0; z < 4; ++z) t.LevelPos[z] = codes[codes.size() == 1 ? 0 : z];
    } else if (cur.Take("bold")) {
      t.TextStyle |= 16;
    } else if (cur.Take("italic")) {
      t.TextStyle |= 32;
    } else if (cur.Take("underline")) {
      t.TextStyle |= 64;
    } else if (cur.Take("style")) {
      int32_t v = 0;
      if (!cur.Int(0, 255, v, "the style byte")) return false;
      // Replaces the whole byte, while bold, italic and underline only add a bit. So "style 9
      // bold" ends as 25, but "bold style 9" ends as 9.
      t.TextStyle = static_cast<uint8_t>(v);
    } else if (cur.Take("colour")) {
      if (!cur.AtEnd() && !cur.Peek().Quoted) {
        const std::string& w = cur.Peek().Text;
        const auto named = std::find_if(std::begin(Colours), std::end(Colours),
                                        [&](const NamedColour& c) { return w == c.Name; });
        const auto n = ParseInt(w);
        // Accepts both the signed and the unsigned spelling of a 32-bit value: 4294967295 and -1
        // are stored as the same bits.
        if (named != std::end(Colours) || (n && *n >= INT32_MIN && *n <= UINT32_MAX)) {
          t.Colour = named != std::end(Colours) ? named->Value : static_cast<int32_t>(static_cast<uint32_t>(*n));
          cur.Take(w);
          continue;
        }
      }
      return cur.Fail("Expected a colour name or a 32-bit number after \"colour\".");
    } else if (cur.Take("font")) {
      std::string font;
      if (!cur.Text(25, font, "the font name")) return false;
      SetFullText(t.FontName, font);
    } else {
      return cur.Fail("Unknown label option " + Quoted(cur.Peek().Text) + ".");
    }
  }
  return true;
}

// Makes one label record and links its hex to it. The flag for cities changes only the default
// sizes and adds the bold bit, 9 + 16 = 25; the options read afterwards can change both.
bool Compiler::AddLabel(int line, int32_t hex, const std::string& text, Cursor& cur, bool city) {
  Game& g = *Battle;
  if (g.MapTextCount == MaxMapTexts) return Fail(line, "More than 50 map labels.");
  MapTextRec t{};
  t.Hex = hex;
  SetFullText(t.Text, text);
  SetFullText(t.FontName, "Arial");
  t.Colour = 0;
  const std::array<uint8_t, 4> sizes = city ? std::array<uint8_t, 4>{7, 9, 11, 13} : std::array<uint8_t, 4>{0, 8, 10, 12};
  std::copy(sizes.begin(), sizes.end(), t.LevelSize);
  std::fill(std::begin(t.LevelPos), std::end(t.LevelPos), uint8_t{1});
  t.TextStyle = city ? 9 + 16 : 9;
  if (!LabelOptions(cur, t)) return false;
  g.MapText(++g.MapTextCount) = t;
  // A label without a hex of the map is still stored, but no hex points to it.
  if (g.ValidHex(hex)) {
    HexRec& h = g.Hex(hex);
    // With checks off, the later label takes over the hex and the earlier record stays in the
    // list.
    if (ChecksOn && h.MapTextIdx != 0) return Fail(line, "Hex " + HexLabel(g, hex) + " already has a label.");
    h.MapTextIdx = g.MapTextCount;
  }
  return true;
}

// Handles label statements and the "label" part that CityRecord left unread. Both go through
// AddLabel, so they count against the same limit.
bool Compiler::Labels(const std::vector<Stmt>& all) {
  for (const Stmt& s : all) {
    const std::string& kw = s.Keyword();
    if (kw == "label") {
      Cursor cur(*this, s);
      std::string text;
      int32_t hex = NoHex;
      if (!cur.Text(25, text, "the label's text") || !cur.Hex(hex, true, "the label's hex")) return false;
      if (!AddLabel(s.Line, hex, text, cur, false)) return false;
    } else if (kw == "city" || kw == "town" || kw == "record") {
      // A quoted "label" is a name or some other text and does not start the options.
      const auto at = std::find_if(s.Words.begin(), s.Words.end(),
                                   [](const Token& t) { return !t.Quoted && t.Text == "label"; });
      if (at == s.Words.end()) continue;
      // A record has its kind number ahead of the name, so reading starts one word later than for
      // a city or town.
      Cursor head(*this, s, kw == "record" ? 2 : 1);
      std::string name;
      int32_t hex = NoHex;
      if (!head.Text(27, name, "the name") || !head.Hex(hex, true, "the hex")) return false;
      // A city name may have 27 bytes but a label only 25, and SetFullText would cut the rest off
      // without a word.
      if (name.size() > 25) return head.Fail("A label holds 25 characters; give the label its own text.");
      Cursor cur(*this, s, static_cast<size_t>(at - s.Words.begin()) + 1);
      if (!AddLabel(s.Line, hex, name, cur, kw == "city")) return false;
    }
  }
  return true;
}

// Builds each hex's layer list in a fixed order: legend overlays, then lines by kind index, then
// road bridges, then rail bridges. It needs the sides left by Lines and Records, so it runs after
// both.
bool Compiler::Layers() {
  Game& g = *Battle;
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    const auto h = static_cast<size_t>(hex);
    std::vector<int32_t> layers = Overlays[h];
    for (int idx = 0; idx < LineCount; ++idx) {
      const unsigned sides = LineSides[static_cast<size_t>(idx)][h];
      // All sides of one kind in a hex share a single symbol, so a road through three sides costs
      // one layer.
      if (sides != 0) layers.push_back(defsym::LineSymbol(KindOf(idx), sides));
    }
    for (size_t k = 0; k < 2; ++k) {
      for (int32_t d = 1; d <= 6; ++d) {
        if ((BridgeSides[k][h] & SideBit(d)) == 0) continue;
        // Each bridged side costs a layer of its own. Two overlays, a river, a road and two
        // bridged sides fill all six.
        layers.push_back((k == 0 ? defsym::SymRoadBridgeFirst : defsym::SymRailBridgeFirst) + d - 1);
      }
    }
    // This test also guards the copy below, which would write past the end of TerLayer with a
    // longer list.
    if (layers.size() > 6) {
      return Fail(LayerLine[h], "Hex " + HexLabel(g, hex) + " needs " + std::to_string(layers.size()) +
                                    " terrain layers; a hex has six.");
    }
    std::copy(layers.begin(), layers.end(), g.Hex(hex).TerLayer);
  }
  return true;
}

// Writes hex fields directly, after the passes that derive them, so a value given here replaces a
// computed link, unit count or layer. Fields that are not named keep what the earlier passes made.
bool Compiler::RawHexes(const std::vector<Stmt>& all) {
  Game& g = *Battle;
  for (const Stmt& s : all) {
    if (s.Keyword() != "hex") continue;
    Cursor cur(*this, s);
    int32_t hex = NoHex;
    if (!cur.Hex(hex, false, "the hex")) return false;
    if (!g.ValidHex(hex)) return cur.Fail("The hex must be on the map.");
    HexRec& h = g.Hex(hex);
    while (!cur.AtEnd()) {
      if (cur.Take("prime")) {
        if (!cur.TerrainSymbol(h.TerPrime, false, "the ground symbol")) return false;
        continue;
      }
      if (cur.Take("layers")) {
        // All six layers have to be given, so the statement replaces the whole list and not just
        // its beginning.
        for (int32_t& layer : h.TerLayer) {
          if (!cur.TerrainSymbol(layer, true, "a layer (six, '-' for an empty one)")) return false;
        }
        continue;
      }
      std::string field;
      if (!cur.Word(field, "a hex field")) return false;
      int32_t HexRec::*slot = field == "units"        ? &HexRec::UnitCnt
                              : field == "city"       ? &HexRec::CityIdx
                              : field == "label"      ? &HexRec::MapTextIdx
                              : field == "damage"     ? &HexRec::BombDmg
                              : field == "bridge"     ? &HexRec::Bridge
                              : field == "fort"       ? &HexRec::Fort
                              : field == "railbridge" ? &HexRec::RailBridge
                              : field == "airfield"   ? &HexRec::AirField
                              : field == "vp"         ? &HexRec::HexVP
                                                      : nullptr;
      if (slot == nullptr) return cur.Fail("Unknown hex field " + Quoted(field) + ".");
      if (!cur.Int(IntLo, IntHi, h.*slot, field)) return false;
    }
  }
  return true;
}

}  // namespace ov::src
