/*
 * Keeps cities, towns and both sorts of bridge in one table, with each hex holding up to three
 * record numbers that point into it. An edit starts as a working copy from BaseEditOf or
 * NewBaseEdit, and CommitBase writes it back and links the hex. RemoveBase renumbers the records
 * and so has to rebuild the links. The terrain row functions at the end translate between list
 * rows and symbol numbers.
 */
#include "editor/Bases.h"

#include <algorithm>

#include "battles/SourceNames.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {

namespace {

// The record kind of the table for a dialog kind; a city's is 1 or 2 by its Town choice.
int32_t RecordKind(BaseKind kind, bool town) {
  switch (kind) {
    case BaseKind::City:
      return town ? 2 : 1;
    case BaseKind::Bridge:
      return 3;
    case BaseKind::RailBridge:
      return 4;
  }
  return 0;
}

int32_t* LinkOf(HexRec& h, int32_t recordKind) {
  // Cities and towns share one link, so a hex links one or the other, but it can link a road
  // bridge and a rail bridge besides.
  return recordKind <= 2 ? &h.CityIdx : recordKind == 3 ? &h.Bridge : &h.RailBridge;
}

}  // namespace

const char* BaseCaption(BaseKind kind) {
  switch (kind) {
    case BaseKind::City:
      return "Editor: Cities";
    case BaseKind::Bridge:
      return "Editor: Bridges";
    case BaseKind::RailBridge:
      return "Editor Rail Bridges";
  }
  return "";
}

int32_t LinkedBase(const Game& g, int32_t hex, BaseKind kind) {
  if (!g.ValidHex(hex)) return 0;
  const HexRec& h = g.Hex(hex);
  const int32_t rec = kind == BaseKind::City ? h.CityIdx : kind == BaseKind::Bridge ? h.Bridge : h.RailBridge;
  // A link beyond the table counts as none, so callers can use a nonzero result as a record number
  // directly.
  return rec >= 1 && rec <= g.CityCount ? rec : 0;
}

BaseEdit BaseEditOf(const CityRec& r) {
  BaseEdit e;
  e.Name = std::string(TextOf(r.Name));
  e.Town = r.CityKind == 2;
  e.Festung = r.Festung != 0;
  for (size_t d = 0; d < e.Sides.size(); ++d) e.Sides[d] = r.CitySide[d] != 0;
  e.Sym = r.CitySym;
  return e;
}

DrawnBridge DrawnBridgeOf(const Game& g, int32_t hex, BaseKind kind) {
  if (kind == BaseKind::City) return {};
  // Passing a bool selects the overload from battles/DrawnBridges.h. BaseKind does not convert to
  // bool by itself, so this does not call itself.
  return DrawnBridgeOf(g, hex, kind == BaseKind::RailBridge);
}

std::string OtherBridgeNote(const Game& g, int32_t hex, BaseKind kind) {
  // A drawn bridge of the requested kind needs no hint, even if the other kind is there too.
  if (kind == BaseKind::City || DrawnBridgeOf(g, hex, kind).Sym != NoHex) return {};
  const BaseKind other = kind == BaseKind::Bridge ? BaseKind::RailBridge : BaseKind::Bridge;
  if (DrawnBridgeOf(g, hex, other).Sym == NoHex) return {};
  return other == BaseKind::RailBridge ? "The hex shows a rail bridge: Add/Modify Rail Bridges makes its record."
                                       : "The hex shows a road bridge: Add/Modify Bridges makes its record.";
}

BaseEdit NewBaseEdit(const Game& g, BaseKind kind, int32_t hex) {
  BaseEdit e;
  const bool defaultSet = src::IsDefaultSet(TextOf(g.Hdr.SymSetName));
  switch (kind) {
    case BaseKind::City:
      e.Name = "New City";
      e.Sym = defsym::SymCity;
      break;
    case BaseKind::Bridge:
      e.Name = "Bridge";
      e.Sym = defsym::SymRoadBridgeFirst;
      break;
    case BaseKind::RailBridge:
      e.Name = "Rail-Bridge";
      e.Sym = defsym::SymRailBridgeFirst;
      break;
  }
  // The default set's symbol numbers mean nothing in another set, so its first listed symbol
  // replaces them, or 0 when the list is empty.
  if (!defaultSet) e.Sym = TerrainRows(g.Sym) > 0 ? TerrainRowSymbol(g.Sym, 0) : 0;
  // A bridge is what the hex shows of it.
  if (const DrawnBridge drawn = DrawnBridgeOf(g, hex, kind); drawn.Sym != NoHex) {
    // Comes after the defaults on purpose: what is drawn in the hex wins over them in any symbol
    // set.
    e.Sym = drawn.Sym;
    e.Sides = drawn.Sides;
  }
  return e;
}

int32_t CommitBase(Game& g, int32_t rec, int32_t hex, BaseKind kind, const BaseEdit& e) {
  // All refusals come before the first write, so a return of 0 leaves the table and the links as
  // they were.
  if (!g.ValidHex(hex) || rec < 0 || rec > g.CityCount) return 0;
  if (rec == 0) {
    if (g.CityCount >= MaxCities) return 0;
    rec = ++g.CityCount;
    g.City(rec) = CityRec{};
  }
  CityRec& r = g.City(rec);
  // The limit is 24 characters or the stored name's length, whichever is more. A stored name of 30
  // characters survives an edit whole, while a new record, cleared above, is cut at 24.
  SetText(r.Name, e.Name.substr(0, std::min(e.Name.size(), std::max(CityNameChars, TextOf(r.Name).size()))));
  r.CityHex = hex;
  r.CityKind = RecordKind(kind, e.Town);
  r.CitySym = e.Sym;
  // Damage is reset on each commit, also when an existing record is only modified.
  r.CityDmg = 0;
  if (kind == BaseKind::City) {
    r.Festung = e.Festung ? 1 : 0;
  } else {
    // Counted afresh from the flags: hexsides 1 and 4 give 2. A city leaves these fields alone, as
    // a bridge does Festung.
    r.CitySideCount = 0;
    for (size_t d = 0; d < e.Sides.size(); ++d) {
      r.CitySide[d] = e.Sides[d] ? 1 : 0;
      r.CitySideCount += r.CitySide[d];
    }
  }
  *LinkOf(g.Hex(hex), r.CityKind) = rec;
  return rec;
}

bool RemoveBase(Game& g, int32_t rec) {
  if (rec < 1 || rec > g.CityCount) return false;
  const auto first = g.CityTable.begin() + rec;
  // Removing 3 of 5 moves records 4 and 5 to 3 and 4; slot 5 is then cleared and the count
  // lowered.
  std::move(first + 1, g.CityTable.begin() + g.CityCount + 1, first);
  g.City(g.CityCount) = CityRec{};
  --g.CityCount;
  // Links to records after rec are now one too high, so all are wiped and set again from the
  // table.
  for (HexRec& h : g.HexTable) h.CityIdx = h.Bridge = h.RailBridge = 0;
  for (int32_t i = 1; i <= g.CityCount; ++i) {
    const CityRec& r = g.City(i);
    // A record off the map or of another kind stays unlinked. If two records want the same link,
    // the higher number wins.
    if (g.ValidHex(r.CityHex) && r.CityKind >= 1 && r.CityKind <= 4) *LinkOf(g.Hex(r.CityHex), r.CityKind) = i;
  }
  return true;
}

std::vector<int32_t> BaseHexes(const Game& g) {
  std::vector<int32_t> hexes;
  // Hex numbers start at 0, unlike record numbers. Links and records are both gathered because one
  // may name a hex that the other does not.
  for (int32_t hex = 0; hex < g.Hdr.HexCount; ++hex) {
    const HexRec& h = g.Hex(hex);
    if (h.CityIdx != 0 || h.Bridge != 0 || h.RailBridge != 0) hexes.push_back(hex);
  }
  for (int32_t i = 1; i <= g.CityCount; ++i) {
    if (g.ValidHex(g.City(i).CityHex)) hexes.push_back(g.City(i).CityHex);
  }
  // Sorting must come first, since unique only drops neighbouring duplicates.
  std::sort(hexes.begin(), hexes.end());
  hexes.erase(std::unique(hexes.begin(), hexes.end()), hexes.end());
  return hexes;
}

int TerrainRows(const SymbolSet& s) {
  // Without an order list the rows are simply the set's terrain symbols in number order.
  return s.TerSymOrder.empty() ? s.TerSymInSet() : static_cast<int>(s.TerSymOrder.size());
}

int32_t TerrainRowSymbol(const SymbolSet& s, int row) {
  if (row >= 0 && static_cast<size_t>(row) < s.TerSymOrder.size()) return s.TerSymOrder[static_cast<size_t>(row)];
  // With no order list, row and symbol number are the same. A row outside the list also comes back
  // unchanged, so callers check it against TerrainRows.
  return row;
}

int TerrainSymbolRow(const SymbolSet& s, int32_t sym) {
  const int rows = TerrainRows(s);
  // With the order 7, 2, 9, symbol 9 is found at row 2 and symbol 4 gives -1.
  for (int row = 0; row < rows; ++row) {
    if (TerrainRowSymbol(s, row) == sym) return row;
  }
  return -1;
}

}  // namespace ov
