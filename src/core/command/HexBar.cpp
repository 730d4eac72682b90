/*
 * Describes a hex by appending short tagged pieces to one string in a fixed order, reading the hex
 * record, its city and the terrain rules without changing the game. Two lookups turn side and zone
 * codes into tags, with dashes for a code they don't list. The tooltip legend is fixed text that
 * explains the same tags, so a tag changed in one place must be changed in the other.
 */
#include "command/HexBar.h"

#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"
#include "rules/ZonesOfControl.h"
#include "state/Text.h"

namespace ov {

namespace {

std::string SideTagOf(int32_t side) {
  switch (side) {
    case SideGerman: return "GER";
    case SideSoviet: return "SOV";
    default: return "---";
  }
}

std::string ZocTag(int32_t zoc) {
  switch (zoc) {
    case ZocGerman: return " ZoC:GER";
    case ZocSoviet: return " ZoC:SOV";
    case ZocBoth: return " ZoC:G/S";
    default: return " ZoC:---";
  }
}

}  // namespace

std::string HexBarLegend() {
  return "[BD]: bomb or demolition damage to the hex's roads, railways and bridges (before a city's name: the city "
         "was bombed); it hinders movement and supply until engineers repair it.\n"
         "[Engr]: engineers are repairing the damage; it is gone at the End Turn.\n"
         "Def: the terrain's defence, the columns an attack on the hex loses.\n"
         "AS: the side with air superiority over the hex. ZoC: whose zone of control it lies in (G/S both).";
}

std::string HexBarText(const Game& g, int32_t hex) {
  if (!g.ValidHex(hex)) return {};
  const HexRec& h = g.Hex(hex);
  std::string text = " Hex:" + HexLabel(g, hex) + " ";
  if (IsOffMap(g, hex) && h.AirField == 0) return text + "OffMap" + ZocTag(h.ZocSide);
  if (h.BombDmg != 0) text += " [BD]";
  if (h.EngrWork != 0) text += " [Engr]";
  // City number 0 means the hex has none, and the name is left out.
  if (const int32_t city = HexCity(g, hex)) {
    const CityRec& c = g.City(city);
    text += " ";
    // The city's own damage is tagged only when the hex has none, so BombDmg 1 with CityDmg 1
    // gives a single [BD], from the first check above.
    if (c.CityDmg != 0 && h.BombDmg == 0) text += "[BD] ";
    text += std::string(TextOf(c.Name)) + ",";
  }
  if (h.Fort != 0) text += " Fortified, ";
  if (h.AirField != 0) text += " AirField, ";
  switch (HexBridgeKind(g, hex)) {
    case 1: text += "Bridge"; break;
    case 2: text += "Rail-Bridge"; break;
    case 3: text += "Multi-Bridge"; break;
    default: break;
  }
  text += HexTerrainText(g, hex) + " ";
  if (h.HexVP != 0) text += "VP: " + std::to_string(h.HexVP) + " ";
  const int32_t def = HexDefTerrain(g, hex);
  // A defence of 0 is shown as a dash.
  text += "Def: " + (def != 0 ? std::to_string(def) : std::string("-")) + " ";
  text += " AS:" + SideTagOf(h.AirSupSide);
  return text + ZocTag(h.ZocSide);
}

}  // namespace ov
