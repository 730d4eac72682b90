/*
 * Fills the two lists of the objectives window from different tables: objectives come from a scan
 * of the hexes, cities from the city table. Both give rows of six cells keyed by hex, in the order
 * of the matching columns, so a change to one must be made in the other.
 */
#include "views/Objectives.h"

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "state/Text.h"

namespace ov {

namespace {

std::string OwnerName(const Game& g, int32_t hex) {
  // An empty hex shows no owner, so HexOwner is asked only about hexes with units on them.
  if (g.Hex(hex).UnitCnt == 0) return "-";
  switch (HexOwner(g, hex)) {
    case 1: return std::string(TextOf(g.Hdr.Side1Name));
    case 2: return std::string(TextOf(g.Hdr.Side2Name));
    default: return "-";
  }
}

}  // namespace

std::string ObjectiveTitle(ObjectiveView view) {
  return view == ObjectiveView::Objectives ? "Victory Objectives" : "City Status";
}

const std::vector<ViewColumn>& ObjectiveColumns(ObjectiveView view) {
  // The two unnamed columns keep this list as wide as the city list; its rows fill them with empty
  // text.
  static const std::vector<ViewColumn> objectives = {{"Objective", 115}, {"Owner", 75}, {"Value", 50},
                                                     {"Hex", 50},        {"", 50},      {"", 50}};
  static const std::vector<ViewColumn> cities = {
      {"City", 115},
      {"Owner", 75},
      {"Value", 50},
      {"Damage", 50, "Rubble: the city was hit by bombing (\"City Damaged\"); [BD]: bomb or demolition damage to the "
                     "hex's roads, railways or bridges; None: undamaged"},
      {"Supply", 50, "Yes: a German Festung, which supplies German units by itself; -: an ordinary city"},
      {"Hex", 50}};
  return view == ObjectiveView::Objectives ? objectives : cities;
}

namespace {

// Bombing's rubble first; else damage a demolition or a bomb did to the hex's roads and bridges,
// which the hex information bar shows as "[BD]" too.
std::string CityDamageText(const Game& g, const CityRec& city) {
  // Rubble hides the other mark: a city with both kinds of damage shows only "Rubble".
  if (city.CityDmg != 0) return "Rubble";
  return g.Hex(city.CityHex).BombDmg != 0 ? "[BD]" : "None";
}

}  // namespace

std::vector<ViewRow> ObjectiveRows(const Game& g, ObjectiveView view) {
  std::vector<ViewRow> rows;
  if (view == ObjectiveView::Objectives) {
    for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
      // Hexes count from 0 and cities from 1, so a HexCity of 0 means no city and the row is named
      // as terrain.
      if (g.Hex(h).HexVP == 0) continue;
      const int32_t city = HexCity(g, h);
      const std::string name = city != 0 ? std::string(TextOf(g.City(city).Name)) : "Terrain ";
      rows.push_back({h, {name, OwnerName(g, h), std::to_string(g.Hex(h).HexVP), HexLabel(g, h), "", ""}});
    }
    return rows;
  }
  for (int32_t c = 1; c <= g.CityCount; ++c) {
    const CityRec& city = g.City(c);
    // Only kinds 1 and 2 are listed, whatever their value, so a city worth 0 points appears here
    // but not among the objectives.
    if ((city.CityKind != 1 && city.CityKind != 2) || !g.ValidHex(city.CityHex)) continue;
    const int32_t h = city.CityHex;
    rows.push_back({h,
                    {std::string(TextOf(city.Name)), OwnerName(g, h), std::to_string(g.Hex(h).HexVP),
                     CityDamageText(g, city), city.Festung != 0 ? "Yes" : "-", HexLabel(g, h)}});
  }
  return rows;
}

}  // namespace ov
