// Cities, bridges and labels of a battle against the hexes they stand in.

#include <algorithm>
#include <cctype>

#include "battles/CheckParts.h"
#include "battles/DrawnBridges.h"
#include "battles/SourceNames.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "state/Text.h"

namespace ov::check {

namespace {

std::string RecordName(const Game& g, int32_t c) {
  return "City record " + std::to_string(c) + " \"" + std::string(TextOf(g.City(c).Name)) +
         "\"";
}

// The name with blanks around it removed and in lower case.
std::string Folded(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  std::string out(s);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // byte above 0x7F becomes where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Whether a river runs along hexside d of hex, marked in the hex or in the one across.
bool RiverAlong(const Game& g, int32_t hex, int32_t d) {
  const RiverSides here = HexRiverSides(g, hex);
  // Directions run from 1 to 6 and index these arrays directly, without the minus one that
  // CitySide needs.
  if (here.Major[static_cast<size_t>(d)] != 0 || here.Minor[static_cast<size_t>(d)] != 0) return true;
  const int32_t across = HexNeighbour(g, d, hex);
  if (across < 0) return false;
  const RiverSides there = HexRiverSides(g, across);
  // The shared hexside has the opposite direction number when seen from the hex across.
  const auto back = static_cast<size_t>(OppositeDir(d));
  return there.Major[back] != 0 || there.Minor[back] != 0;
}

}  // namespace

void Cities(const Game& g, BattleProblems& out) {
  int32_t victoryPoints = 0;
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) victoryPoints += g.Hex(hex).HexVP;
  if (victoryPoints == 0) out.push_back({"The battle has no victory hexes, so the German side always wins."});
  for (int32_t c = 1; c <= g.CityCount; ++c) {
    const CityRec& rec = g.City(c);
    auto problem = [&](const std::string& what) { out.push_back({RecordName(g, c) + " " + what + ".", 0, c}); };
    if (rec.CityKind < 1 || rec.CityKind > 4) {
      problem("is neither city, town nor bridge");
      // The kind chooses which link of the hex is compared below, so a record of unknown kind
      // can't be checked further.
      continue;
    }
    if (!g.ValidHex(rec.CityHex)) {
      problem("has no hex on the map");
      continue;
    }
    const HexRec& h = g.Hex(rec.CityHex);
    // Kinds 1 and 2 share the hex's city link, kind 3 is held against the road bridge link and
    // kind 4 against the rail bridge link. A hex has one slot for each, so of two towns recorded
    // in the same hex at least one is reported.
    const int32_t link = rec.CityKind <= 2 ? h.CityIdx : rec.CityKind == 3 ? h.Bridge : h.RailBridge;
    if (link != c) problem("is not the one its hex " + HexLabel(g, rec.CityHex) + " shows");
    const std::string_view name = TextOf(rec.Name);
    if (name == "Warsaw" && rec.CityKind != 1) problem("must be a city for the uprising to find it");
    // The exact spelling is wanted: a name of "warsaw" or "WARSAW" folds to the same text and is
    // reported, while "Warsaw" itself with kind 1 passes both tests.
    if (name != "Warsaw" && Folded(name) == "warsaw") problem("must be named exactly \"Warsaw\" for the uprising");
  }
}

void Bridges(const Game& g, BattleProblems& out) {
  for (int32_t c = 1; c <= g.CityCount; ++c) {
    const CityRec& rec = g.City(c);
    // Records without a map hex are left to Cities, which reports them; kinds 1 and 2 are no
    // bridges.
    if ((rec.CityKind != 3 && rec.CityKind != 4) || !g.ValidHex(rec.CityHex)) continue;
    const bool rail = rec.CityKind == 4;
    const LineSides line = rail ? HexRailSides(g, rec.CityHex) : HexRoadSides(g, rec.CityHex);
    const int32_t flagged = static_cast<int32_t>(std::count_if(rec.CitySide, rec.CitySide + 6, [](int32_t f) { return f != 0; }));
    auto problem = [&](const std::string& what) { out.push_back({RecordName(g, c) + " " + what + ".", 0, c}); };
    if (flagged == 0) problem("spans no hexside");
    // CitySideCount is stored beside the flags and has to equal the number of nonzero ones: flags
    // on sides 2 and 5 need a count of 2.
    if (flagged != rec.CitySideCount) problem("counts its hexsides wrongly");
    for (int32_t d = 1; d <= 6; ++d) {
      // CitySide starts at index 0 and the line sides at index 1, hence d - 1 here and plain d
      // below.
      if (rec.CitySide[d - 1] == 0) continue;
      const std::string side = " on hexside " + std::to_string(d) + " of " + HexLabel(g, rec.CityHex);
      if (!RiverAlong(g, rec.CityHex, d)) problem("spans no river" + side);
      if (line.Side[static_cast<size_t>(d)] == 0) problem(std::string("carries no ") + (rail ? "rail" : "road") + side);
    }
  }
}

void DrawnBridges(const Game& g, BattleProblems& out) {
  if (!src::IsDefaultSet(TextOf(g.Hdr.SymSetName))) return;
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    const HexRec& h = g.Hex(hex);
    for (const bool rail : {false, true}) {
      const DrawnBridge drawn = DrawnBridgeOf(g, hex, rail);
      const int32_t link = rail ? h.RailBridge : h.Bridge;
      // The range is tested before g.City is called. A link to a record of the other kind counts
      // as no bridge, so sides drawn in that hex are then reported as unrecorded.
      const bool linked = link >= 1 && link <= g.CityCount && g.City(link).CityKind == (rail ? 4 : 3);
      const std::string kind = rail ? "rail bridge" : "road bridge";
      for (int32_t d = 1; d <= 6; ++d) {
        const bool shown = drawn.Sides[static_cast<size_t>(d - 1)];
        const bool recorded = linked && g.City(link).CitySide[d - 1] != 0;
        const std::string side = "hexside " + std::to_string(d) + " of " + HexLabel(g, hex);
        if (shown && !recorded) {
          out.push_back({"Hex " + HexLabel(g, hex) + " shows a " + kind + " on hexside " + std::to_string(d) +
                             " that no bridge record spans.",
                         0, 0, 0, hex});
        }
        if (recorded && !shown) {
          out.push_back({RecordName(g, link) + " has no " + kind + " symbol on " + side + ".", 0, link, 0, hex});
        }
      }
    }
  }
}

void Labels(const Game& g, BattleProblems& out) {
  for (int32_t t = 1; t <= g.MapTextCount; ++t) {
    const MapTextRec& rec = g.MapText(t);
    // The hex is validated before it is read. It holds one label number, so when two labels name
    // the same hex, at least one of them is reported.
    if (!g.ValidHex(rec.Hex) || g.Hex(rec.Hex).MapTextIdx != t) {
      out.push_back({"Map label " + std::to_string(t) + " \"" + std::string(TextOf(rec.Text)) +
                         "\" is not the one its hex shows.",
                     0, 0, 0, rec.Hex});
    }
  }
}

}  // namespace ov::check
