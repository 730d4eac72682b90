/*
 * Answers what terrain a hex has by walking its seven layers from the top down and gathering types
 * or hexside flags from their symbols. The queries on forest, rail, road, river and terrain lists
 * share that one walk, which visits nothing for an invalid hex, so their results are then empty or
 * false. Cities and bridges come from the city table instead, through indices stored in the hex.
 * Movement and defence terrain combine both sources.
 */
#include "rules/HexTerrain.h"

#include <algorithm>

#include "rules/HexContents.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

// The symbols of the layers from 6 down to 0 (TerPrime last), in that order.
template <typename Visit>
void ForEachLayer(const Game& g, int32_t hex, Visit visit) {
  if (!g.ValidHex(hex)) return;
  const HexRec& h = g.Hex(hex);
  for (int32_t layer = 6; layer >= 0; --layer) {
    // Layer 0 is TerPrime, while layers 1 to 6 sit in TerLayer[0] to TerLayer[5]. Symbols that
    // LayerSymbol rejects are passed over, so visitors get a real record.
    const TerSymRec* sym = LayerSymbol(g, layer == 0 ? h.TerPrime : h.TerLayer[layer - 1]);
    if (sym) visit(*sym);
  }
}

bool HasType(const Game& g, int32_t hex, int32_t a, int32_t b) {
  bool found = false;
  ForEachLayer(g, hex, [&](const TerSymRec& s) { found = found || s.TerType == a || s.TerType == b; });
  return found;
}

// Heavy rail / major road flags give 1; light rail / minor road flags give 2 where no 1 stands.
LineSides LineSidesOf(const Game& g, int32_t hex, int32_t major, int32_t minor) {
  LineSides out;
  ForEachLayer(g, hex, [&](const TerSymRec& s) {
    if (s.TerType != major && s.TerType != minor) return;
    for (int32_t d = 1; d <= 6; ++d) {
      if (s.TerSide[d - 1] == 0) continue;
      // A major flag overwrites and a minor one fills only a 0, so the result does not depend on
      // layer order: a minor road on layer 5 and a major road on layer 2, both in direction 3,
      // give 1.
      int32_t& f = out.Side[static_cast<size_t>(d)];
      if (s.TerType == major) f = 1;
      else if (f == 0) f = 2;
    }
  });
  // Counts directions, not flag values: sides holding 1 and 2 add up to a Count of 2.
  for (int32_t d = 1; d <= 6; ++d) out.Count += out.Side[static_cast<size_t>(d)] != 0;
  return out;
}

// City indices start at 1; 0 or a number beyond CityCount yields nullptr, which callers take as no
// city or no bridge.
const CityRec* CityRecord(const Game& g, int32_t idx) {
  return idx >= 1 && idx <= g.CityCount ? &g.City(idx) : nullptr;
}

// Without a record the flags stay as the caller initialised them, all zero.
void CopyBridge(const CityRec* rec, SideFlags& out) {
  if (!rec) return;
  out[0] = rec->CitySideCount;
  for (int32_t d = 1; d <= 6; ++d) out[static_cast<size_t>(d)] = rec->CitySide[d - 1];
}

// Treats every code between these two as a line feature, so an area terrain type must not be
// numbered inside that range.
bool IsLineType(int32_t code) { return code >= TerHeavyRail && code <= TerMinorRiver; }

}  // namespace

const TerSymRec* LayerSymbol(const Game& g, int32_t symbol) {
  // The symbol is checked against the stored count and the real table size, so a count larger than
  // the table cannot lead to a read past its end. Symbol 0 is a valid entry.
  if (symbol < 0 || symbol >= g.TerSymCount || static_cast<size_t>(symbol) >= g.TerSymTable.size()) return nullptr;
  return &g.TerSym(symbol);
}

TerrainList HexTerrainList(const Game& g, int32_t hex) {
  TerrainList out;
  ForEachLayer(g, hex, [&](const TerSymRec& s) {
    // Dropping types outside the table keeps the Present index in range. Codes needs no check of
    // its own, since seven layers can add at most seven entries; repeated types are kept.
    if (s.TerType <= TerNone || s.TerType >= TerrainTypeCount) return;
    out.Codes[static_cast<size_t>(out.Count++)] = s.TerType;
    out.Present[static_cast<size_t>(s.TerType)] = true;
  });
  return out;
}

bool HexHasForest(const Game& g, int32_t hex) { return HasType(g, hex, TerHeavyForest, TerLightForest); }
bool HexHasRail(const Game& g, int32_t hex) { return HasType(g, hex, TerHeavyRail, TerLightRail); }
bool HexHasRoad(const Game& g, int32_t hex) { return HasType(g, hex, TerMajorRoad, TerMinorRoad); }

RiverSides HexRiverSides(const Game& g, int32_t hex) {
  RiverSides out;
  ForEachLayer(g, hex, [&](const TerSymRec& s) {
    if (s.TerType != TerMajorRiver && s.TerType != TerMinorRiver) return;
    SideFlags& flags = s.TerType == TerMajorRiver ? out.Major : out.Minor;
    for (int32_t d = 1; d <= 6; ++d) {
      // Setting 1 instead of adding makes two major river symbols on one hexside count once. A
      // side with both a major and a minor river still adds 2 to Count below.
      if (s.TerSide[d - 1] != 0) flags[static_cast<size_t>(d)] = 1;
    }
  });
  for (int32_t d = 1; d <= 6; ++d) {
    out.Count += out.Major[static_cast<size_t>(d)] + out.Minor[static_cast<size_t>(d)];
  }
  return out;
}

LineSides HexRailSides(const Game& g, int32_t hex) { return LineSidesOf(g, hex, TerHeavyRail, TerLightRail); }
LineSides HexRoadSides(const Game& g, int32_t hex) { return LineSidesOf(g, hex, TerMajorRoad, TerMinorRoad); }

BridgeSides HexBridgeSides(const Game& g, int32_t hex) {
  BridgeSides out;
  if (!g.ValidHex(hex)) return out;
  const HexRec& h = g.Hex(hex);
  const CityRec* road = CityRecord(g, h.Bridge);
  const CityRec* rail = CityRecord(g, h.RailBridge);
  CopyBridge(road, out.Road);
  CopyBridge(rail, out.Rail);
  out.Any = road || rail;
  return out;
}

int32_t HexBridgeKind(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return 0;
  const HexRec& h = g.Hex(hex);
  // The two kinds add up without overlap: road 1 plus rail 2 gives 3.
  return (CityRecord(g, h.Bridge) ? 1 : 0) + (CityRecord(g, h.RailBridge) ? 2 : 0);
}

int32_t HexCity(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return 0;
  const int32_t idx = g.Hex(hex).CityIdx;
  const CityRec* city = CityRecord(g, idx);
  // A valid index is not enough: only kinds 1 and 2 are a city or town, and any other record gives
  // 0.
  return city && city->CityKind >= 1 && city->CityKind < 3 ? idx : 0;
}

int32_t HexMoveTerrain(const Game& g, int32_t hex) {
  const TerrainList list = HexTerrainList(g, hex);
  if (list.Count == 0) return -1;
  // Kind 1 gives 20 (MoveTerCity) and kind 2 gives 21 (MoveTerTown). The test above comes first,
  // so a city hex whose layers list no terrain still returns -1.
  if (const int32_t city = HexCity(g, hex)) return 19 + g.City(city).CityKind;
  for (int32_t i = 0; i < list.Count; ++i) {
    const int32_t code = list.Codes[static_cast<size_t>(i)];
    // Roads, rails and rivers lie over the ground and do not govern entry: with layers road,
    // forest, clear from the top, the result is forest.
    if (!IsLineType(code)) return code;
  }
  return -1;
}

std::string HexTerrainText(const Game& g, int32_t hex) {
  const TerrainList list = HexTerrainList(g, hex);
  if (list.Count == 0) return "";
  std::array<bool, TerrainTypeCount> named{};
  bool roughEarlier = false;
  std::string text;
  for (int32_t i = 0; i < list.Count; ++i) {
    const int32_t code = list.Codes[static_cast<size_t>(i)];
    // Clear is left out only when a higher layer already showed a type from TerRough to
    // TerHeavyForest; clear lying above such a layer is still named.
    const bool skipClear = code == TerClear && roughEarlier;
    if (code >= TerRough && code <= TerHeavyForest) roughEarlier = true;
    if (named[static_cast<size_t>(code)] || skipClear) continue;
    named[static_cast<size_t>(code)] = true;
    text += " ";
    text += TerrainName(code);
    text += ",";
  }
  // The last comma gives way to the closing space. If every listed type were skipped, the text
  // would be a single space.
  if (!text.empty() && text.back() == ',') text.pop_back();
  return text + " ";
}

int32_t HexDefTerrain(const Game& g, int32_t hex) {
  const TerrainList list = HexTerrainList(g, hex);
  int32_t def = 0;
  // Layers do not add up; the best single value counts. The bonuses then stack before the cap:
  // terrain 2 in a city makes 3, a German-held fort makes 6, and the result is 4.
  for (int32_t i = 0; i < list.Count; ++i) def = std::max(def, TerrainDefValue(list.Codes[static_cast<size_t>(i)]));
  if (g.ValidHex(hex)) {
    const CityRec* city = CityRecord(g, g.Hex(hex).CityIdx);
    if (city && city->CityKind == 1) def += 1;
    if (g.Hex(hex).Fort != 0 && HexOwner(g, hex) == SideGerman) def += 3;
  }
  return std::min(def, 4);
}

}  // namespace ov
