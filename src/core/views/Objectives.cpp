#include "views/Objectives.h"

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "state/Text.h"

namespace ov {

namespace {

std::string OwnerName(const Game& g, int32_t hex) {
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
  static const std::vector<ViewColumn> objectives = {{"Objective", 115}, {"Owner", 75}, {"Value", 50},
                                                     {"Hex", 50},        {"", 50},      {"", 50}};
  static const std::vector<ViewColumn> cities = {{"City", 115},  {"Owner", 75},  {"Value", 50},
                                                 {"Damage", 50}, {"Supply", 50}, {"Hex", 50}};
  return view == ObjectiveView::Objectives ? objectives : cities;
}

std::vector<ViewRow> ObjectiveRows(const Game& g, ObjectiveView view) {
  std::vector<ViewRow> rows;
  if (view == ObjectiveView::Objectives) {
    for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
      if (g.Hex(h).HexVP == 0) continue;
      const int32_t city = HexCity(g, h);
      const std::string name = city != 0 ? std::string(TextOf(g.City(city).Name)) : "Terrain ";
      rows.push_back({h, {name, OwnerName(g, h), std::to_string(g.Hex(h).HexVP), HexLabel(g, h), "", ""}});
    }
    return rows;
  }
  for (int32_t c = 1; c <= g.CityCount; ++c) {
    const CityRec& city = g.City(c);
    if ((city.CityKind != 1 && city.CityKind != 2) || !g.ValidHex(city.CityHex)) continue;
    const int32_t h = city.CityHex;
    rows.push_back({h,
                    {std::string(TextOf(city.Name)), OwnerName(g, h), std::to_string(g.Hex(h).HexVP),
                     city.CityDmg != 0 ? "Rubble" : "None", city.Festung != 0 ? "Yes" : "-", HexLabel(g, h)}});
  }
  return rows;
}

}  // namespace ov
