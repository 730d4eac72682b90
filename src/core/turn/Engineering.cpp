/*
 * Repairs and causes the damage held in a hex's BombDmg: an HQ orders its removal, units with
 * charges inflict it. A repair takes two steps that meet in EngrWork: StartRepair sets the mark,
 * and EngineeringRepairs clears mark and damage when the side-turn ends. The WhyNo functions
 * return an empty string when the action is allowed and belong before it, because StartRepair
 * checks nothing itself and Demolish checks only that some unit can do the work. Game state
 * changes at once, while the returned Outcome lists what the front end is to show.
 */
#include "turn/Engineering.h"

#include "rules/Efficiency.h"
#include "rules/Engineers.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "turn/BattleEvents.h"

namespace ov {

namespace {

constexpr const char* EngineeringText = "Engineering Status...";
constexpr int32_t DemolitionCost = 3;

// The first unit in stack order that qualifies is taken. It needs a movement point left, although
// StartRepair spends none.
int32_t OrderingHQ(const Game& g, int32_t hex) {
  for (int32_t unit : StackOf(g, hex)) {
    const UnitRec& u = g.Unit(unit);
    if (u.IsHQ != 0 && u.Side == g.Play.CurSide && u.CSSrc != 0 && u.MPLeft >= 1) return unit;
  }
  return 0;
}

int32_t RepairRadius(const Game& g) { return g.Set.CSRadius[static_cast<size_t>(g.Play.CurSide == 1 ? 1 : 2)]; }

bool RepairableFrom(const Game& g, int32_t hex, int32_t target) {
  const HexRec& t = g.Hex(target);
  // Level 0 of CSNetMark holds the German net or the merged Soviet one, so a single test serves
  // both sides.
  if (t.BombDmg == 0 || t.CSNetMark[0] == 0 || t.EngrWork != 0) return false;
  if (HexDistance(g, hex, target) > RepairRadius(g)) return false;
  const int32_t side = g.Play.CurSide;
  // On an empty hex the zone of control decides: any ZocSide other than none or the side's own
  // refuses it. On an occupied hex the top ground unit decides and the zone is not consulted.
  if (t.UnitCnt == 0) return t.ZocSide == 0 || t.ZocSide == side;
  const int32_t top = HexTopGround(g, target);
  return top != 0 && g.Unit(top).Side == side;
}

// Why no damaged hex within the HQ's radius may be repaired: the nearest one's reason.
std::string WhyNoDamageInReach(const Game& g, int32_t hex) {
  const int32_t radius = RepairRadius(g);
  int32_t nearest = NoHex;
  // HexesInRange is asked for one more than the radius, and HexDistance, the measure
  // RepairableFrom also uses, makes the exact cut. On equal distance the first hex found stays the
  // nearest.
  for (int32_t t : HexesInRange(g, hex, radius + 1)) {
    if (g.Hex(t).BombDmg == 0 || HexDistance(g, hex, t) > radius) continue;
    if (nearest == NoHex || HexDistance(g, hex, t) < HexDistance(g, hex, nearest)) nearest = t;
  }
  if (nearest == NoHex) {
    return "No damaged hex lies within the HQ's command radius of " + std::to_string(radius) + " hexes.";
  }
  const std::string where = "The damaged hex " + HexLabel(g, nearest);
  const HexRec& t = g.Hex(nearest);
  if (t.CSNetMark[0] == 0) {
    return where +
           " lies outside the command and supply net, which is fixed at the start of each side-turn: it can be "
           "repaired from the next side-turn if the net reaches it then.";
  }
  // A hex already under repair needs no reason of its own here, because WhyNoEngineering has ruled
  // that case out before calling.
  if (t.UnitCnt > 0) return where + " is held by the enemy.";
  return where + " lies in an enemy zone of control.";
}

// A mark of either side counts. EngineeringRepairs wipes them all at End Turn, which frees the
// next side-turn for one new order.
bool RepairOrdered(const Game& g) {
  for (const HexRec& h : g.HexTable) {
    if (h.EngrWork != 0) return true;
  }
  return false;
}

}  // namespace

std::vector<int32_t> EngineeringTargets(const Game& g, int32_t hex) {
  std::vector<int32_t> targets;
  if (!g.ValidHex(hex) || OrderingHQ(g, hex) == 0) return targets;
  for (int32_t t : HexesInRange(g, hex, RepairRadius(g) + 1)) {
    if (RepairableFrom(g, hex, t)) targets.push_back(t);
  }
  return targets;
}

int32_t EngineeringTarget(const Game& g, int32_t hex) {
  return EngineeringTargets(g, hex).empty() ? 0 : OrderingHQ(g, hex);
}

std::string WhyNoEngineering(const Game& g, int32_t fromHex) {
  if (RepairOrdered(g)) return "A repair has been ordered already this side-turn.";
  if (!g.ValidHex(fromHex) || OrderingHQ(g, fromHex) == 0) {
    return "Repairs are ordered by an HQ in command and supply with movement left.";
  }
  return EngineeringTarget(g, fromHex) != 0 ? std::string() : WhyNoDamageInReach(g, fromHex);
}

std::string WhyNoRepair(const Game& g, int32_t fromHex, int32_t target) {
  // This also establishes that fromHex has a qualifying HQ, which RepairableFrom does not look
  // for.
  if (std::string why = WhyNoEngineering(g, fromHex); !why.empty()) return why;
  if (!g.ValidHex(target) || g.Hex(target).BombDmg == 0) return "That hex has no bomb or demolition damage.";
  return RepairableFrom(g, fromHex, target) ? std::string() : "That hex is out of the HQ's reach for repairs.";
}

Outcome StartRepair(Game& g, int32_t target) {
  // The side's number serves as the mark. BombDmg stays set, so the hex remains damaged for the
  // rest of the side-turn.
  g.Hex(target).EngrWork = g.Play.CurSide;
  Outcome shown;
  shown.Add(beat::Status{"Bomb/Demolitions damage repair in progress...", 6, true, 0});
  shown.Add(beat::Centre{target});
  shown.Add(beat::Sound{SoundRepair, SoundMode::Async});
  shown.Add(beat::Wait{g.Set.MsgDelay});
  shown.Add(beat::Log{""});
  shown.Add(beat::Map{});
  return shown;
}

// EndTurn runs this before the forced retreats and the Rabble moves, so those already find the
// hexes repaired.
Outcome EngineeringRepairs(Game& g) {
  Outcome shown;
  shown.Add(beat::Status{EngineeringText, 6, false, 0});
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (g.Hex(h).EngrWork == 0) continue;
    shown.Add(beat::Centre{h});
    shown.Add(beat::Sound{SoundRepair, SoundMode::Sync});
    g.Hex(h).BombDmg = 0;
    shown.Add(beat::Redraw{h});
    shown.Add(beat::Status{"Engineering Status Hex:" + HexLabel(g, h) + " Area Repaired", 6, true, g.Set.MsgDelay});
    NoteEvent(g, EventKind::Repaired, g.Play.CurSide, h, KnownToBoth, "Damage repaired by engineers");
    g.Hex(h).EngrWork = 0;
    shown.Add(beat::Status{EngineeringText, 6, false, 0});
  }
  return shown;
}

int32_t Demolisher(const Game& g, int32_t unit) {
  if (!g.ValidUnit(unit) || !g.ValidHex(g.Unit(unit).Hex)) return 0;
  return IsActiveEngineer(g, unit) ? unit : HexActiveEngineer(g, g.Unit(unit).Hex);
}

std::string WhyNoDemolition(const Game& g, int32_t unit) {
  // The hex is read before Demolisher tests the unit, so unit must be a valid one standing on the
  // map.
  const int32_t hex = g.Unit(unit).Hex;
  if (!HexHasRail(g, hex) && HexBridgeKind(g, hex) == 0) return "There is no rail line or bridge to blow up here.";
  if (Demolisher(g, unit) == 0) {
    return "No unit here has demolition charges, command and supply, and movement left.";
  }
  return {};
}

Outcome Demolish(Game& g, int32_t unit) {
  Outcome shown;
  const int32_t demolisher = Demolisher(g, unit);
  if (demolisher == 0) return shown;
  const int32_t hex = g.Unit(unit).Hex;
  UnitRec& d = g.Unit(demolisher);
  // Movement and charge are spent before the roll, so a failed attempt uses them up too.
  d.MPLeft -= DemolitionCost;
  --d.Dmo;
  int32_t r = g.Rng.Draw(10) + 1;
  shown.Add(beat::Sound{SoundDemolition, SoundMode::Async});
  // The unit that lays the charges decides how well they are laid.
  const int32_t eff = UnitEfficiency(g, demolisher);
  // The drawn roll runs from 1 to 10 and success needs 8 after this change: Good succeeds from a
  // drawn 7, Poor or Shot only from a drawn 9.
  if (eff == EffGood) ++r;
  if (eff == EffPoor || eff == EffShot) --r;
  const bool success = r > 7;
  if (success) {
    // EngineeringTargets looks for this same field, so a blown bridge or rail line can later be
    // repaired.
    g.Hex(hex).BombDmg = 1;
    // The map and the bar under it show the damage at once, not from the next side-turn.
    shown.Add(beat::Redraw{hex});
    shown.Add(beat::HexBar{hex});
    NoteEvent(g, EventKind::BridgeBlown, g.Play.CurSide, hex, KnownToBoth,
              HexBridgeKind(g, hex) != 0 ? "Bridge blown by demolitions" : "Rail line cut by demolitions");
  }
  // A failure says by how much the charges fell short, and what the unit's efficiency did to it.
  const std::string effText = eff == EffGood ? ", efficiency Good +1" : eff <= EffPoor ? ", efficiency Poor or Shot -1" : "";
  // The roll shown already includes the efficiency change: a drawn 6 with Good efficiency is
  // reported as roll 7.
  const std::string cause = " - the charges failed: roll " + std::to_string(r) + effText + ", 8 needed";
  shown.Add(beat::Status{"Demolitions Op Results Hex: " + HexLabel(g, hex) + (success ? " Successful" : " None" + cause), 6,
                         true, g.Set.MsgDelay});
  shown.Add(beat::Status{"", 1, true, 0});
  return shown;
}

}  // namespace ov
