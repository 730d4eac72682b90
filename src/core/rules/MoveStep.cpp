/*
 * Prices a single step between two hexes for a stack that may mix movement classes. The movement
 * state is first copied into a mover, each hex is then boiled down to a record as that mover sees
 * it, and the step cost is worked from two such records and a direction. Stacking, pontoons and
 * the zone of control surcharge depend on the mover, so a record serves only the mover it was read
 * for. The last stage reads no game state, which lets the reach search keep its results.
 */
#include "rules/MoveStep.h"

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/MoveCost.h"
#include "rules/Stacking.h"
#include "rules/UnitKinds.h"
#include "state/Vocab.h"
#include "rules/ZonesOfControl.h"

namespace ov {

namespace {

constexpr int32_t Mot = CatMotorised;
constexpr int32_t Foot = CatLeg;
constexpr int32_t Sup = CatSupport;
constexpr int32_t Naval = CatNaval;

// Side 1 is bit 0 and side 6 is bit 5. Direction 0, used for hexes that are not adjacent, gives
// false, so such a step meets no river.
bool SideBit(uint8_t mask, int32_t dir) { return dir >= 1 && dir <= 6 && ((mask >> (dir - 1)) & 1) != 0; }

bool IsWater(int32_t terrain) { return terrain == TerLake || terrain == TerSea; }

// Sets the cost of the land classes present (motorised, foot, support).
void SetLand(const Mover& m, ClassCosts& cost, int32_t mot, int32_t foot, int32_t sup) {
  // These are assignments, not additions: a later call replaces what an earlier one set. StepCost
  // relies on this to let a road override terrain and a river override the road.
  if (m.Present[Mot]) cost[Mot] = mot;
  if (m.Present[Foot]) cost[Foot] = foot;
  if (m.Present[Sup]) cost[Sup] = sup;
}

// The area terrain of the hex entered; a refusal, or 0 with the costs set.
int32_t TerrainCost(const Mover& m, const HexStepInfo& to, ClassCosts& cost) {
  const bool land = m.Present[Mot] || m.Present[Foot] || m.Present[Sup];
  switch (to.Terrain) {
    case TerClear: SetLand(m, cost, 2, 2, 2); break;
    case TerRough: SetLand(m, cost, 3, 3, 3); break;
    case TerMarsh: SetLand(m, cost, 4, 3, 3); break;
    case TerSwamp: return MoveImpassable;
    case TerLake:
    case TerSea:
      // One land class in the stack is enough to refuse water, even when naval units are present
      // too.
      if (land) return MoveWater;
      if (m.Present[Naval]) cost[Naval] = 2;
      break;
    case TerHeavyForest: SetLand(m, cost, 4, 4, 4); break;
    case TerLightForest: SetLand(m, cost, 3, 3, 3); break;
    case TerMapBorder: return MoveMapBorder;
    case MoveTerCity: {
      const int32_t c = to.CityDamaged ? 4 : 3;
      SetLand(m, cost, c, c, c);
      break;
    }
    case MoveTerTown: {
      const int32_t c = to.CityDamaged ? 3 : 2;
      SetLand(m, cost, c, c, c);
      break;
    }
    default: break;  // no area terrain: nothing to pay for it
  }
  return 0;
}

// A river along the hexside, marked in hex `marker` on its side `side`; a refusal or 0.
int32_t RiverCost(const Mover& m, const HexStepInfo& marker, int32_t side, bool major, ClassCosts& cost) {
  // Bridges are looked up in the hex that carries the river marking, so a bridge counts only if
  // that hex reports it on this side.
  const bool roadBridge = SideBit(marker.RoadBridge, side);
  const bool railBridge = SideBit(marker.RailBridge, side);
  if (roadBridge) {
    SetLand(m, cost, 2, 2, 2);
  } else if (!major) {
    // A rail bridge helps only foot units here: their cost falls from 4 to 2, while motorised
    // stays at 5 and support at 3.
    SetLand(m, cost, 5, railBridge ? 2 : 4, 3);
  } else if (marker.Pontoon) {
    SetLand(m, cost, 3, 3, 3);
  } else {
    // A retreating stack gets over an unbridged major river only when its land units are all foot
    // and a rail bridge spans the side. A road bridge or pontoon has been dealt with above and
    // does not stop a retreat.
    if (m.Retreat && (m.Present[Mot] || m.Present[Sup] || (m.Present[Foot] && !railBridge))) return MoveImpassable;
    SetLand(m, cost, 9, railBridge ? 3 : 6, 4);
  }
  return 0;
}

}  // namespace

// The governing class, classes present, weather and attack strength are copied from g.Play, so
// those must already describe this stack. MarkReach therefore calls StackMoveClass and adds up
// MoverAtk before it asks for a mover.
Mover MoverOf(const Game& g, int32_t unit, std::span<const int32_t> list, bool retreat) {
  Mover m;
  const UnitRec& u = g.Unit(unit);
  m.Unit = unit;
  m.UnitHex = u.Hex;
  m.Side = u.Side;
  m.StartHex = u.StartHex;
  m.Joining = CountJoining(g, 0, list);
  m.Gov = g.Play.GovClass;
  m.Rail = m.Gov == RailMoveClass;
  m.Retreat = retreat;
  m.Force = g.Play.ForceMove;
  m.Weather = g.Play.Weather;
  m.MoverAtk = g.Play.MoverAtk;
  for (int32_t c = 1; c <= RailMoveClass; ++c) m.Present[static_cast<size_t>(c)] = g.Play.ClassPresent[static_cast<size_t>(c)] != 0;
  return m;
}

void ReadStepInfo(const Game& g, const Mover& m, int32_t hex, HexStepInfo& info) {
  info = HexStepInfo{};
  info.Terrain = -1;
  if (!g.ValidHex(hex)) return;
  // The frame is never entered, whatever terrain a created map gave it: it reads as a
  // Map Border hex, so only the refusal of the step into it is left to work out.
  if (IsOffMap(g, hex)) {
    // StackOk has to be true here, or StepCost would answer MoveBlocked before TerrainCost could
    // report the map border.
    info.Terrain = TerMapBorder;
    info.StackOk = true;
    return;
  }
  const HexRec& h = g.Hex(hex);

  // The layers from the top down, as the terrain queries read them.
  bool anyTerrain = false;
  int32_t area = -1;
  // Layer 0 stands for TerPrime and layers 1 to 6 for TerLayer[0] to TerLayer[5].
  for (int32_t layer = 6; layer >= 0; --layer) {
    const TerSymRec* sym = LayerSymbol(g, layer == 0 ? h.TerPrime : h.TerLayer[layer - 1]);
    if (!sym) continue;
    const int32_t type = sym->TerType;
    if (type <= TerNone || type >= TerrainTypeCount) continue;
    anyTerrain = true;
    if (type < TerHeavyRail || type > TerMinorRiver) {
      // Only the first area type found is kept, so the topmost one hides those beneath it. Roads,
      // rails and rivers are gathered from all layers instead.
      if (area < 0) area = type;
      continue;
    }
    for (int32_t d = 1; d <= 6; ++d) {
      if (sym->TerSide[d - 1] == 0) continue;
      const uint8_t bit = static_cast<uint8_t>(1 << (d - 1));
      // The better road or rail wins whatever the layer order: 1 is written unconditionally, 2
      // only where nothing stands yet.
      switch (type) {
        case TerMajorRoad: info.Road[d] = 1; break;
        case TerMinorRoad: if (info.Road[d] == 0) info.Road[d] = 2; break;
        case TerHeavyRail: info.Rail[d] = 1; break;
        case TerLightRail: if (info.Rail[d] == 0) info.Rail[d] = 2; break;
        case TerMajorRiver: info.MajorRiver |= bit; break;
        default: info.MinorRiver |= bit; break;
      }
    }
  }
  info.AnyRiver = (info.MajorRiver | info.MinorRiver) != 0;
  if (anyTerrain) {
    // A city replaces the area terrain, but only in a hex where some layer holds a valid terrain
    // type.
    if (const int32_t city = HexCity(g, hex)) {
      const CityRec& rec = g.City(city);
      // TerrainCost compares this sum with MoveTerCity and MoveTerTown, so the offset and those
      // constants must change together.
      info.Terrain = 19 + rec.CityKind;
      info.CityDamaged = rec.CityDmg != 0;
    } else {
      info.Terrain = area;
    }
  }

  info.Bombed = h.BombDmg != 0;
  // A bombed hex reports no bridges, so the rivers marked in it are priced as unbridged.
  if (!info.Bombed && (h.Bridge != 0 || h.RailBridge != 0)) {
    const BridgeSides bridges = HexBridgeSides(g, hex);
    for (int32_t d = 1; d <= 6; ++d) {
      const uint8_t bit = static_cast<uint8_t>(1 << (d - 1));
      if (bridges.Road[static_cast<size_t>(d)]) info.RoadBridge |= bit;
      if (bridges.Rail[static_cast<size_t>(d)]) info.RailBridge |= bit;
    }
  }

  info.Owner = HexOwner(g, hex);
  info.StackOk = StackingAllowsJoining(g, hex, m.Joining);
  for (int32_t n : StackOf(g, hex)) {
    if (g.ValidUnit(n) && g.Unit(n).UnitType == TypePontoon && g.Unit(n).Side == m.Side) info.Pontoon = true;
  }
  info.ZocSide = h.ZocSide;
  // The surcharge belongs to the hex being left, since StepCost reads it from the from record. A
  // retreating stack, the mover's own zone and its StartHex are exempt.
  if (!m.Retreat && h.ZocSide >= ZocGerman && h.ZocSide != m.Side && hex != m.StartHex) {
    info.ZocExtra = ZocExitCost(ZoCOdds(g, m.Side, m.MoverAtk, hex));
  }
}

// The tests run in a fixed order and the first refusal met is returned. The result is never 0,
// which the reach search counts on because it uses 0 for a step not yet worked out. After a
// refusal, cost may be partly filled and must not be used.
int32_t StepCost(const Mover& m, const HexStepInfo& from, const HexStepInfo& to, int32_t toHex, int32_t dir,
                 ClassCosts& cost) {
  cost.fill(0);
  // Refusing the unit's own hex keeps a search from leading back through its start.
  if (toHex < 0 || toHex == m.UnitHex || !to.StackOk) return MoveBlocked;
  if (to.Owner != 0 && to.Owner != m.Side) return MoveEnemyHex;
  if ((m.Retreat || m.Force) && to.ZocSide != ZocNone && to.ZocSide != m.Side) return MoveEnemyZoc;
  const int32_t back = dir == 0 ? 0 : OppositeDir(dir);
  const size_t di = static_cast<size_t>(dir);
  const size_t bi = static_cast<size_t>(back);

  if (m.Rail) {
    if (from.Rail[di] == 0 || to.Rail[bi] == 0) return MoveNoRail;
    // Rail cost depends only on the line in the hex entered and on heavy rain: light rail in heavy
    // rain costs 2 + 1 = 3. Terrain, rivers and zones of control add nothing.
    int32_t c = to.Rail[bi] == 1 ? 1 : 2;
    if (m.Weather == WxHeavyRain) ++c;
    if (from.Bombed || to.Bombed) return MoveRailCut;
    cost[RailMoveClass] = c;
    return c;
  }

  if (const int32_t refusal = TerrainCost(m, to, cost)) return refusal;
  if (m.Present[Naval]) {
    // Ships need a river in both hexes, or lake or sea in the one entered; the river need not lie
    // on the side crossed.
    if (!((from.AnyRiver && to.AnyRiver) || IsWater(to.Terrain))) return MoveNotNavigable;
    cost[Naval] = 2;
  }
  // The road must reach the shared side from both hexes. Its cost then replaces the terrain's: a
  // minor road into a bombed heavy forest costs 2 + 1 = 3 instead of 4.
  if (from.Road[di] != 0 && to.Road[bi] != 0) {
    const int32_t c = (to.Road[bi] == 1 ? 1 : 2) + (to.Bombed ? 1 : 0);
    SetLand(m, cost, c, c, c);
  }
  if (from.AnyRiver || to.AnyRiver) {
    const bool a = SideBit(from.MajorRiver, dir);
    const bool b = SideBit(to.MajorRiver, back);
    // Within one hex a major river hides a minor one marked on the same side.
    const bool c = !a && SideBit(from.MinorRiver, dir);
    const bool d = !b && SideBit(to.MinorRiver, back);
    if (a) {
      if (const int32_t r = RiverCost(m, from, dir, true, cost)) return r;
    }
    if (b) {
      if (const int32_t r = RiverCost(m, to, back, true, cost)) return r;
    }
    // The result can be dropped because RiverCost refuses only major rivers.
    if (c) RiverCost(m, from, dir, false, cost);
    if (d) RiverCost(m, to, back, false, cost);
  }
  // A hex without area terrain is entered only by road or across a river: weather and
  // zones of control add to a cost, they do not make one.
  if (cost[static_cast<size_t>(m.Gov)] <= 0) return MoveNoCost;

  // Plain rain slows foot and naval units alone. Foot entering clear terrain pays 2 when dry, 3 in
  // rain and 4 in heavy rain.
  if (m.Weather == WxHeavyRain || m.Weather == WxRain) {
    const bool heavy = m.Weather == WxHeavyRain;
    if (m.Present[Mot] && heavy) cost[Mot] += 1;
    if (m.Present[Foot]) cost[Foot] += heavy ? 2 : 1;
    if (m.Present[Sup] && heavy) cost[Sup] += 1;
    if (m.Present[Naval]) cost[Naval] += heavy ? 2 : 1;
  }
  if (from.ZocExtra != 0) {
    for (int32_t cls = 1; cls <= CatNaval; ++cls) {
      if (m.Present[static_cast<size_t>(cls)]) cost[static_cast<size_t>(cls)] += from.ZocExtra;
    }
  }
  return cost[static_cast<size_t>(m.Gov)];
}

}  // namespace ov
