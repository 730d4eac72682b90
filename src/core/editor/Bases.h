#pragma once
// Cities, towns, road bridges and rail bridges: the records of the city table that a hex
// links, as the city and bridge dialog adds, changes and removes them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battles/DrawnBridges.h"
#include "state/Game.h"

namespace ov {

// What the dialog edits: cities and towns, road bridges or rail bridges.
enum class BaseKind : int32_t { City = 1, Bridge = 2, RailBridge = 3 };

inline constexpr size_t CityNameChars = 24;  // the dialog's limit of a name

// The dialog's caption and the command bar's name of the tool for kind.
const char* BaseCaption(BaseKind kind);

// The record hex links for kind (its city or town, road bridge or rail bridge); 0 none.
int32_t LinkedBase(const Game& g, int32_t hex, BaseKind kind);

// The dialog's working copy of one record.
struct BaseEdit {
  std::string Name;
  bool Town = false;            // cities only: a town rather than a city
  bool Festung = false;         // cities only: "German Festung"
  std::array<bool, 6> Sides{};  // bridges only: the hexsides 1..6 it spans
  int32_t Sym = 0;              // the terrain symbol drawn for it
};

BaseEdit BaseEditOf(const CityRec& r);
// What "Add" starts a record of kind at hex with: its name, and the symbol the default set
// draws such a record with (the first listed symbol in another set); a bridge takes the
// bridge symbol and the hexsides the hex shows.
BaseEdit NewBaseEdit(const Game& g, BaseKind kind, int32_t hex);

// The bridges of kind (road or rail) that hex's terrain layers show.
DrawnBridge DrawnBridgeOf(const Game& g, int32_t hex, BaseKind kind);
// What the bridge dialog of kind says when hex shows only the other kind of bridge; empty otherwise.
std::string OtherBridgeNote(const Game& g, int32_t hex, BaseKind kind);

// "Exit": writes e into record rec (0: a new record at the end of the table) as kind at
// hex, and links hex to it. The record's number, or 0 (nothing changed) when a new one
// finds the table full or hex is off the map.
int32_t CommitBase(Game& g, int32_t rec, int32_t hex, BaseKind kind, const BaseEdit& e);

// "Remove": deletes record rec; those after it move down one place whole, and every hex's
// links are made again from the table. False for a record that does not exist.
bool RemoveBase(Game& g, int32_t rec);

// The hexes a change of the city table may touch: those linked to a record and the records'
// own hexes, in ascending order.
std::vector<int32_t> BaseHexes(const Game& g);

// The rows of the editors' terrain symbol lists. An entry of the set's order is a terrain
// symbol number counted from 0 (unlike the unit list's, which count from 1), so a record's
// symbol is its row's entry itself.
int TerrainRows(const SymbolSet& s);
int32_t TerrainRowSymbol(const SymbolSet& s, int row);
// The first row showing sym; -1 when none does.
int TerrainSymbolRow(const SymbolSet& s, int32_t sym);

}  // namespace ov
