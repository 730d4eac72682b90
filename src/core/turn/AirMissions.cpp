/*
 * Resolves air missions with die rolls and explains in words why a mission or relocation cannot go
 * ahead. A targeted mission finds its unit, rolls against sky, weather and ground fire, changes
 * the hex or the units in it, and leaves the outcome in the wing's AirReady. That field ties the
 * code together: a wing flies while it is AirReadyToFly, each mission moves it on to success,
 * aborted or lost, and SetAirMission makes it ready again. The WhyNo functions change nothing and
 * return an empty string for yes, so the lists of targets and airfields are built from them.
 */
#include "turn/AirMissions.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "command/Selection.h"
#include "frontend/Sounds.h"
#include "rules/AirUnits.h"
#include "rules/CombatStrength.h"
#include "rules/Efficiency.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/Losses.h"
#include "rules/Moving.h"
#include "rules/Stacking.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"
#include "turn/AirRelocation.h"
#include "turn/AirSuperiority.h"
#include "turn/BattleEvents.h"

namespace ov {

namespace {

// FlyBombing compares BombGround's result with this text to tell whether to note an event, so both
// must go on using the one constant.
constexpr const char* InfrastructureDamaged = "Infrastructure Damaged.";
constexpr int32_t AirLossCode = 11;  // 11 and 12 on the air combat table: abort and lose a step
constexpr int32_t AirAbortCode = 10;

std::string SideName(const Game& g, int32_t side) {
  return std::string(TextOf(side == SideGerman ? g.Hdr.Side1Name : g.Hdr.Side2Name));
}

std::string SideTag(int32_t side) { return side == SideGerman ? "GER:" : "SOV:"; }

std::string UnitNameOf(const Game& g, int32_t unit) { return std::string(TextOf(g.Unit(unit).Name)); }

// What the weather takes off a mission's roll.
int32_t WeatherPenalty(const Game& g) {
  switch (g.Play.Weather) {
    case WxOvercast: return 1;
    case WxRain: return 2;
    default: return 0;
  }
}

// What the sky over hex takes off a mission's roll: 1 when nobody rules it, 2 under the enemy.
int32_t SkyPenalty(const Game& g, int32_t hex, int32_t side) {
  const int32_t sky = g.Hex(hex).AirSupSide;
  return sky == 0 ? 1 : sky == OtherSide(side) ? 2 : 0;
}

bool EnemyRulesSky(const Game& g, int32_t hex, int32_t side) { return g.Hex(hex).AirSupSide == OtherSide(side); }

bool ComputerActing(const Game& g) { return g.Play.AIPlaying != 0; }

int32_t Roll(Game& g, int32_t sides) { return g.Rng.Draw(sides) + 1; }

// A mission's loss test: anti-aircraft fire and enemy fighters raise the roll.
bool AirLossRoll(Game& g, int32_t aaa, bool enemySky) {
  // The roll is 1 to 10 and a total of 8 or more costs a loss. Under an enemy sky with aaa 2, a
  // roll of 5 is enough (5 + 2 + 1 = 8); with no anti-aircraft fire it takes a 7.
  return Roll(g, 10) + aaa + (enemySky ? 1 : 0) > 7;
}

// " Air Losses Sustained:" and the share of the unit lost, or 100% when it is destroyed.
std::string TakeAirLoss(Game& g, int32_t unit, int32_t value) {
  // One step is taken. value is the wing's attack value read by the caller before the mission, so
  // a wing of value 4 reports 25%; the test on value keeps a zero from being divided by.
  if (ApplyAirLosses(g, unit, 1) == SideDestroyed) {
    g.Unit(unit).AirReady = AirLost;
    return " Air Losses Sustained:100%";
  }
  return " Air Losses Sustained:" + std::to_string(value > 0 ? 100 / value : 100) + "%";
}

// Ends the engagement for one unit: destroyed units are lost, a code of 10 or more aborts.
void EndEngagement(UnitRec& u, int32_t code, bool destroyed) {
  // Destruction outranks the code when AirReady is set. A code of 10 aborts without loss, 11 or 12
  // aborts after the caller has taken the step, and anything lower counts as success, for the
  // interceptor as well as for the flying wing.
  if (code > 9 || destroyed) {
    u.AirMsnDone = 1;
    u.AirReady = destroyed ? AirLost : AirAborted;
  } else {
    u.AirReady = AirSuccess;
  }
}

// The ready enemy superiority wings whose radius shares a hex with unit's.
std::vector<int32_t> Interceptors(const Game& g, int32_t unit) {
  std::vector<int32_t> found;
  const std::vector<int32_t> own = AirRangeHexes(g, unit);
  for (int32_t e : AirUnitsOfMission(g, OtherSide(g.Unit(unit).Side), MsnSuperiority)) {
    const UnitRec& eu = g.Unit(e);
    // Distances are measured from the wing's own hex, so one that is off the map has to be passed
    // over first.
    if (!g.ValidHex(eu.Hex)) continue;
    const bool overlap = std::any_of(own.begin(), own.end(), [&](int32_t h) {
      // A radius counts the wing's own hex as 1, so radius 5 reaches hexes up to 4 away.
      // RelocatingUnits measures in the same way.
      return HexDistance(g, eu.Hex, h) + 1 <= AirRadius(eu);
    });
    if (overlap) found.push_back(e);
  }
  return found;
}

// The start of a targeted mission: the hex shown, the flying unit found and selected; 0 when
// no ready unit of the mission reaches the hex.
int32_t OpenMission(Game& g, Frontend& fe, int32_t mission, int32_t hex) {
  // On 0 nothing has been marked or selected yet, so the caller can simply return. After any other
  // result it must end with CloseMission, or the hex keeps its air mark.
  const int32_t unit = MissionRangeUnit(g, g.Play.CurSide, mission, hex);
  if (unit == 0) return 0;
  g.View.AirMarkHex = hex;
  if (ComputerActing(g)) {
    fe.CenterOnHex(hex);
  } else {
    fe.PlaySoundNo(SoundAccepted, SoundMode::Async);
    fe.DisplayMap();
  }
  SelectUnit(g, fe, unit, false, false);
  return unit;
}

void CloseMission(Game& g, Frontend& fe, int32_t hex) {
  g.View.AirMarkHex = NoHex;
  fe.RedrawHex(hex);
}

// The bombing effect of a roll: 3, 2, 1 steps, 0 none, -1 aborted (none under own fighters).
int32_t BombingEffect(int32_t s, bool ownSky) {
  // Own fighters overhead change only the bottom band: a score of 2 turns the bombers back under a
  // contested sky but counts as a miss, 0, under their own.
  if (s >= 10) return 3;
  if (s == 9) return 2;
  if (s == 8) return 1;
  if (s >= 4) return 0;
  return ownSky ? 0 : -1;
}

// The lone unit of a hex makes a poor target when it is an HQ or partisans.
int32_t LoneTargetPenalty(const Game& g, int32_t hex) {
  const std::span<const int32_t> stack = StackOf(g, hex);
  if (stack.size() != 1) return 0;
  const UnitRec& u = g.Unit(stack.front());
  // Partisans are tested first, so a unit that is both partisan and HQ costs 3, not 2 or 5.
  if (IsPartisan(u)) return 3;
  return u.IsHQ != 0 ? 2 : 0;
}

// Why a bombing turned back: its score, the 4 it needed without its own side's sky over the
// target, and what lowered the score.
std::string AbortCause(int32_t score, std::initializer_list<std::pair<const char*, int32_t>> penalties) {
  std::string why = " Score " + std::to_string(score) + ", 4 needed without air superiority over the target";
  std::string terms;
  // Penalties of 0 are left out. A score of 2 under a contested sky in rain ends in "(contested
  // sky -1, weather -2)."; with no penalties at all the brackets go too.
  for (const auto& [name, amount] : penalties) {
    if (amount != 0) terms += std::string(terms.empty() ? "" : ", ") + name + " -" + std::to_string(amount);
  }
  return why + (terms.empty() ? "" : " (" + terms + ")") + ".";
}

// The bombing's effect on what stands in the hex, as the result line says it.
std::string BombGround(Game& g, int32_t hex, int32_t& effect, bool cityHit, int32_t side) {
  // effect goes in as the number of steps to take and comes back as the measure of success: it is
  // set to 0 when nothing new was hit, and FlyBombing then grades the mission by it.
  if (effect < 0) return "Mission Aborted.";
  HexRec& h = g.Hex(hex);
  if (effect > 0 && h.UnitCnt > 0) {
    const std::span<const int32_t> stack = StackOf(g, hex);
    // ApplyLosses is told which list to work on, not which hex, so the stack has to be copied into
    // the defenders' list first.
    g.Play.CombatLists.Defenders.assign(stack.begin(), stack.end());
    // Read before efficiency and steps are lowered, because the share reported is measured against
    // the value the stack had when the bombs fell.
    const int32_t total = ListAttackValue(g, g.Play.CombatLists.Defenders);
    for (int32_t unit : g.Play.CombatLists.Defenders) LowerEfficiency(g, unit);
    const int32_t lost = ApplyLosses(g, DefenderList, effect);
    const std::string share = lost == SideDestroyed ? "100" : std::to_string(LossPercent(lost, total));
    return std::string(side == SideGerman ? "SOV " : "GER ") + "Losses:" + share + "%";
  }
  // An empty hex can be damaged once. While BombDmg stays set, a further hit on it falls through
  // to the end and counts as no effect.
  if (effect > 0 && h.BombDmg == 0) {
    h.BombDmg = 1;
    return InfrastructureDamaged;
  }
  effect = 0;
  return cityHit ? "City Damaged" : "None";
}

void BlinkHex(Game& g, Frontend& fe, int32_t hex) {
  for (int blink = 0; blink < 2; ++blink) {
    g.View.BombMarkHex = hex;
    fe.RedrawHex(hex);
    fe.DelayMs(500);
    g.View.BombMarkHex = NoHex;
    fe.RedrawHex(hex);
    fe.DelayMs(100);
  }
}

// ActTurn is the turn from which the unit may act, so a wing with ActTurn 5 is not ready on turn 4
// even if its AirReady says so.
bool ReadyWing(const Game& g, const UnitRec& u) {
  return u.Side == g.Play.CurSide && IsAirUnit(u) && InPlay(u) && u.ActTurn <= g.Play.CurTurn &&
         u.AirReady == AirReadyToFly;
}

}  // namespace

AirCombatLosses AirCombat(Game& g, int32_t u, int32_t e) {
  const int32_t column = AirOdds(g, u, e);
  // Draw gives 0 to AirCombatRows - 1, which fits the table's rows directly. Atk is the result for
  // u and Def the one for e.
  const int32_t roll = g.Rng.Draw(AirCombatRows);
  const CombatResult r = Vocab().AirCombatTable[static_cast<size_t>(roll)][static_cast<size_t>(column)];
  AirCombatLosses losses;
  bool uDestroyed = false;
  bool eDestroyed = false;
  if (r.Atk >= AirLossCode) {
    losses.Own = 1;
    uDestroyed = ApplyAirLosses(g, u, 1) == SideDestroyed;
  }
  if (r.Def >= AirLossCode) {
    losses.Enemy = 1;
    eDestroyed = ApplyAirLosses(g, e, 1) == SideDestroyed;
  }
  // Both sides' losses are applied before either engagement is closed, since the outcome depends
  // on whether the unit was destroyed. Swapping the codes here would credit each wing with the
  // other's result.
  EndEngagement(g.Unit(u), r.Atk, uDestroyed);
  EndEngagement(g.Unit(e), r.Def, eDestroyed);
  return losses;
}

// The list is taken as given, with no check of side, mission or readiness; the overload below
// passes the wings that AirUnitsOfMission finds for the side to move.
void FlyAirSuperiority(Game& g, Frontend& fe, std::span<const int32_t> flying) {
  if (flying.empty()) return;
  const int32_t side = g.Play.CurSide;
  fe.DisplayMap();
  fe.ShowStatus(SideName(g, side) + " Air Superiority Missions...", 2, false, 0);
  fe.PlaySoundNo(SoundAirMission, SoundMode::Async);
  AirCombatLosses total;
  int32_t successes = 0;
  for (int32_t unit : flying) {
    // Looked up afresh for each wing, because an engagement earlier in this loop has changed the
    // AirReady of the enemy wing that fought it.
    const std::vector<int32_t> interceptors = Interceptors(g, unit);
    if (interceptors.empty()) {
      // Meeting nobody counts as a success, so an unopposed side reports a rate of 100%.
      g.Unit(unit).AirReady = AirSuccess;
    } else {
      const int32_t pick = g.Rng.Draw(static_cast<int32_t>(interceptors.size()));
      const AirCombatLosses l = AirCombat(g, unit, interceptors[static_cast<size_t>(pick)]);
      total.Own += l.Own;
      total.Enemy += l.Enemy;
    }
    if (g.Unit(unit).AirReady == AirSuccess) ++successes;
  }
  // The early return on an empty list keeps n above 0 for the division. The rate is cut to a whole
  // number: 2 successes out of 3 show as 66%.
  const int32_t n = static_cast<int32_t>(flying.size());
  fe.ShowStatus("Air Superiority Missions: " + std::to_string(n) + " Success Rate: " +
                    std::to_string(successes * 100 / n) + "%" + " Losses: " + SideTag(side) +
                    std::to_string(total.Own) + " " + SideTag(OtherSide(side)) + std::to_string(total.Enemy),
                2, true, g.Set.MsgDelay);
  // Has to follow the whole loop, so that superiority is worked out from the final AirReady of the
  // wings on both sides.
  ComputeAirSuperiority(g, AirSupAfterMissions);
  if (g.ValidUnit(g.Play.SelUnit) && g.ValidHex(g.Unit(g.Play.SelUnit).Hex)) {
    SelectUnit(g, fe, g.Play.SelUnit, false, false);
  }
  fe.LogLine("");
  fe.DisplayMap();
}

void FlyAirSuperiority(Game& g, Frontend& fe) {
  const std::vector<int32_t> flying = AirUnitsOfMission(g, g.Play.CurSide, MsnSuperiority);
  FlyAirSuperiority(g, fe, flying);
}

void FlyGroundSupport(Game& g, Frontend& fe, int32_t hex) {
  const int32_t side = g.Play.CurSide;
  const int32_t unit = OpenMission(g, fe, MsnGroundSupport, hex);
  if (unit == 0) return;
  UnitRec& u = g.Unit(unit);
  const int32_t value = UnitAttackValue(g, unit);
  int32_t aaa = 0;
  for (int32_t n : ListNeighbours(g, hex)) {
    // Neighbours beyond the map's edge come back as NoHex and must not be looked up.
    if (n != NoHex) aaa += CountAAA(g, n, OtherSide(side));
  }
  const bool enemySky = EnemyRulesSky(g, hex, side);
  // Success takes 7 or more. A 9 under a contested sky in rain, with DefStr 6 and one point of
  // anti-aircraft fire, gives 9 - 1 - 2 + 2 - 1 = 7 and just succeeds.
  const int32_t s = Roll(g, 10) - SkyPenalty(g, hex, side) - WeatherPenalty(g) + u.DefStr / 3 - aaa;
  // Kept so that the hex can be given back its earlier support if this wing is destroyed below.
  const int32_t before = g.Hex(hex).AirSupport;
  if (s > 6) {
    u.AirReady = AirSuccess;
    g.Hex(hex).AirSupport = unit;
  } else {
    u.AirReady = AirAborted;
  }
  // No die is rolled without anti-aircraft fire or an enemy sky. The mission's own success is
  // settled before this, so a wing can succeed and still lose a step.
  const bool loss = (aaa != 0 || enemySky) && AirLossRoll(g, aaa, enemySky);
  std::string line = "Air To Ground Support Hex: " + HexLabel(g, hex) + " " + UnitNameOf(g, unit);
  fe.ShowStatus(line, 2, false, 0);
  fe.PlaySoundNo(SoundAirMission, SoundMode::Async);
  std::string lossText;
  if (loss) {
    lossText = TakeAirLoss(g, unit, value);
    if (g.Unit(unit).AirReady == AirLost) g.Hex(hex).AirSupport = before;
  }
  // Read again because TakeAirLoss may have turned a success or an abort into AirLost, which is
  // reported as "Fails ".
  const int32_t ready = g.Unit(unit).AirReady;
  line += std::string(" Results: ") + (ready == AirSuccess ? "Successful" : ready == AirAborted ? "Aborted" : "Fails ");
  fe.ShowStatus(line + lossText, 2, true, g.Set.MsgDelay);
  CloseMission(g, fe, hex);
}

void FlyBombing(Game& g, Frontend& fe, int32_t hex) {
  const int32_t side = g.Play.CurSide;
  const int32_t unit = OpenMission(g, fe, MsnBombing, hex);
  if (unit == 0) return;
  const int32_t value = UnitAttackValue(g, unit);
  const HexRec& h = g.Hex(hex);
  const int32_t city = HexCity(g, hex);
  const int32_t aaa = CountAAA(g, hex, OtherSide(side));
  const bool enemySky = EnemyRulesSky(g, hex, side);
  // Anti-aircraft fire takes off at most 3 here. A 10 against a fortified lone HQ under an
  // overcast, contested sky, with aaa 4 and DefStr 7, gives 10 - 1 - 1 - 1 - 3 + 2 - 2 = 4: not
  // turned back, but no steps lost.
  int32_t s = Roll(g, 10) - (h.Fort != 0 ? 1 : 0) - SkyPenalty(g, hex, side) - WeatherPenalty(g) -
              (HexHasForest(g, hex) ? 1 : 0) - std::min(3, aaa) + g.Unit(unit).DefStr / 3 -
              LoneTargetPenalty(g, hex);
  // Earlier damage makes a city easier to hit. It is read before this mission adds its own point
  // further down.
  if (city != 0) s += g.City(city).CityDmg;
  int32_t effect = BombingEffect(s, h.AirSupSide == side);
  // Any amount of anti-aircraft fire adds just 1 to the loss roll here, while ground support adds
  // every point.
  const bool loss = (aaa != 0 || enemySky) && AirLossRoll(g, aaa != 0 ? 1 : 0, enemySky);
  std::string line = "Operational Bombing Hex: " + HexLabel(g, hex) + " " + UnitNameOf(g, unit);
  fe.ShowStatus(line, 2, false, 0);
  if (!ComputerActing(g)) fe.PlaySoundNo(SoundAirMission, SoundMode::Async);
  bool cityHit = false;
  if (effect >= 0) {
    if (!ComputerActing(g)) fe.DelayMs(1500);
    fe.PlaySoundNo(SoundBombHit, SoundMode::Async);
    BlinkHex(g, fe, hex);
    // A bombing that is not turned back damages the city even when its effect is 0. The damage
    // stops at 3, which also limits what this mission can add to later scores.
    if (city != 0) {
      CityRec& c = g.City(city);
      c.CityDmg = std::min(c.CityDmg + 1, 3);
      cityHit = true;
    }
  }
  const std::string result = BombGround(g, hex, effect, cityHit, side);
  line += " Results: " + result;
  if (effect < 0) {
    // The terms are worked out a second time and still match the score, because a bombing that
    // turned back has changed neither the hex nor its units.
    line += AbortCause(s, {{"fortification", h.Fort != 0 ? 1 : 0},
                           {"contested sky", SkyPenalty(g, hex, side)},
                           {"weather", WeatherPenalty(g)},
                           {"forest", HexHasForest(g, hex) ? 1 : 0},
                           {"anti-aircraft fire", std::min(3, aaa)},
                           {"a poor lone target", LoneTargetPenalty(g, hex)}});
  }
  // One event at most is noted. In a city hex the city's damage takes precedence, even if the
  // infrastructure was hit as well.
  if (cityHit) {
    NoteEvent(g, EventKind::CityDamaged, side, hex, KnownToBoth, "City damaged by bombing");
  } else if (result == InfrastructureDamaged) {
    NoteEvent(g, EventKind::CityDamaged, side, hex, KnownToBoth, "Infrastructure damaged by bombing");
  }
  // A mission that hit something succeeded; one with no effect or turned back did not.
  g.Unit(unit).AirReady = effect > 0 ? AirSuccess : AirAborted;
  // Must come after AirReady is graded: a destroyed wing is set to AirLost here, and grading it
  // afterwards would overwrite that.
  if (loss) line += TakeAirLoss(g, unit, value);
  fe.ShowStatus(line, 2, true, g.Set.MsgDelay);
  CloseMission(g, fe, hex);
}

void FlyRecon(Game& g, Frontend& fe, int32_t hex) {
  const int32_t side = g.Play.CurSide;
  const MissionRange range = MarkMissionRange(g, side, MsnRecon);
  // The hex is checked before it is used as an index; one off the map ends the mission the same
  // way as one out of range.
  const int32_t unit = g.ValidHex(hex) ? range.UnitAt[static_cast<size_t>(hex)] : 0;
  if (unit == 0) return;
  if (ComputerActing(g)) {
    fe.CenterOnHex(hex);
  } else {
    fe.DisplayMap();
    fe.PlaySoundNo(SoundAirMission, SoundMode::Async);
    fe.DelayMs(500);
  }
  bool detected = false;
  for (int32_t i : HexesInRange(g, hex, 6)) {
    // Hexes near the target count only where a ready reconnaissance wing reaches them. Empty ones
    // are dropped before the stack's first unit is read.
    if (range.UnitAt[static_cast<size_t>(i)] == 0 || g.Hex(i).UnitCnt == 0) continue;
    const std::span<const int32_t> stack = StackOf(g, i);
    const int32_t topLevel = g.Unit(stack.front()).VisLevel;
    if (g.Unit(stack.front()).Side == side || topLevel >= 3) continue;
    // In clear weather 4 to 9 on the nine-sided roll detects the stack; rain takes off 2, so it
    // needs a 6. The top unit's side and level stand for the whole stack.
    if (Roll(g, 9) - WeatherPenalty(g) <= 3) continue;
    detected = true;
    for (int32_t n : stack) {
      g.Unit(n).VisLevel = std::max(1, topLevel - 1);
      g.Unit(n).VisFlag = 1;
    }
    fe.RedrawHex(i);
  }
  g.Unit(unit).AirReady = detected ? AirSuccess : AirAborted;
  fe.ShowStatus(detected ? "Air Reconn Mission: Enemy Units Detected" : "Air Reconn Mission: No Enemy Units Detected",
                0, true, g.Set.MsgDelay);
}

std::vector<int32_t> RelocatingUnits(const Game& g, int32_t source, int32_t dest) {
  std::vector<int32_t> moving;
  if (!g.ValidHex(source) || !g.ValidHex(dest) || source == dest) return moving;
  const std::span<const int32_t> stack = StackOf(g, source);
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    const UnitRec& u = g.Unit(*it);
    if (!ReadyWing(g, u) || HexDistance(g, source, dest) + 1 > AirRadius(u)) continue;
    moving.push_back(*it);
    // The wing is added on trial and the whole group is tested for room. One that does not fit is
    // taken out again and the walk goes on, so a later wing that does fit can still go.
    if (!StackingAllows(g, dest, 0, moving)) moving.pop_back();
  }
  return moving;
}

std::vector<int32_t> RelocationAirfields(const Game& g, int32_t source) {
  std::vector<int32_t> fields;
  // These reasons do not depend on the destination, so one test here can save the walk over the
  // map.
  if (!WhyNoRelocationFrom(g, source).empty()) return fields;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (g.Hex(h).AirField != 0 && WhyNoRelocation(g, source, h).empty()) fields.push_back(h);
  }
  return fields;
}

// Expects a pair that WhyNoRelocation accepts. It then has at least one wing to move and own units
// already at dest, so the stack read at the end is not empty.
void RelocateWing(Game& g, Frontend& fe, int32_t source, int32_t dest) {
  const std::vector<int32_t> moving = RelocatingUnits(g, source, dest);
  // Written before the move, while source's stack is still the one the wings were chosen from.
  const std::vector<std::string> report = RelocationReport(g, source, dest, moving);
  fe.PlaySoundNo(SoundAirMission, SoundMode::Async);
  Outcome shown;
  // The moves gather in one Outcome, which is presented once after the last of them.
  for (int32_t unit : moving) MoveUnitTo(g, unit, dest, shown);
  fe.Present(shown);
  fe.RedrawHex(source);
  // The last line stays in the command bar: the wings left behind, when any.
  for (const std::string& line : report) fe.ShowStatus(line, 2, true, 0);
  g.Play.AirRelocOK[static_cast<size_t>(g.Play.CurSide)] = 0;
  SelectUnit(g, fe, StackOf(g, dest).front(), false, false);
}

void SetAirMission(Game& g, int32_t unit, int32_t mission) {
  UnitRec& u = g.Unit(unit);
  u.AirMission = mission;
  u.AirReady = AirReadyToFly;
}

std::string WhyNoMission(const Game& g, int32_t mission) {
  for (int32_t unit : AirUnitsOfMission(g, g.Play.CurSide, mission)) {
    if (g.ValidHex(g.Unit(unit).Hex)) return {};
  }
  // Weather is looked at only after no wing was found, so it explains the refusal but does not
  // cause it here.
  if (g.Play.Weather == WxHeavyRain) return "Heavy rain grounds every air unit.";
  return "No air unit of the side to move is ready for that mission.";
}

std::string WhyNoMissionTarget(const Game& g, int32_t mission, int32_t hex) {
  if (!g.ValidHex(hex)) return "That hex is not on the map.";
  const HexRec& h = g.Hex(hex);
  const bool own = h.UnitCnt > 0 && HexOwner(g, hex) == g.Play.CurSide;
  switch (mission) {
    case MsnGroundSupport:
      if (!own) return "Ground support flies over own units only.";
      return h.AirSupport != 0 ? "That hex has air support already." : std::string();
    case MsnBombing: {
      if (own) return "That hex is held by own units.";
      const bool target = HexHasRoad(g, hex) || HexHasRail(g, hex) || HexBridgeKind(g, hex) != 0 ||
                          h.UnitCnt > 0 || HexCity(g, hex) != 0;
      return target ? std::string() : "There is nothing to bomb in that hex.";
    }
    default: return {};
  }
}

std::string WhyNoMissionAt(const Game& g, int32_t mission, int32_t hex) {
  // The broadest reason comes first: no wing at all, then none in reach, then what is wrong with
  // the hex itself.
  if (std::string why = WhyNoMission(g, mission); !why.empty()) return why;
  if (MissionRangeUnit(g, g.Play.CurSide, mission, hex) == 0) return "That hex is out of range of the ready air units.";
  return WhyNoMissionTarget(g, mission, hex);
}

std::vector<int32_t> MissionTargets(const Game& g, int32_t mission) {
  std::vector<int32_t> targets;
  if (!WhyNoMission(g, mission).empty()) return targets;
  // The range is marked once for the map and then read hex by hex, where calling WhyNoMissionAt
  // would search for a wing again each time.
  const MissionRange range = MarkMissionRange(g, g.Play.CurSide, mission);
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (range.UnitAt[static_cast<size_t>(h)] != 0 && WhyNoMissionTarget(g, mission, h).empty()) targets.push_back(h);
  }
  return targets;
}

std::string WhyNoRelocationFrom(const Game& g, int32_t source) {
  if (g.Play.AirRelocOK[static_cast<size_t>(g.Play.CurSide)] == 0) return "Air wings have relocated already this side-turn.";
  constexpr const char* Needed = "Select an airfield with an air wing that has not flown this side-turn.";
  if (!g.ValidHex(source)) return Needed;
  const std::span<const int32_t> stack = StackOf(g, source);
  // One ready wing is enough for the source to qualify. The tests after this only choose the
  // wording for a hex without one.
  if (std::any_of(stack.begin(), stack.end(), [&g](int32_t n) { return ReadyWing(g, g.Unit(n)); })) return {};
  const bool wings = std::any_of(stack.begin(), stack.end(), [&g](int32_t n) {
    return g.Unit(n).Side == g.Play.CurSide && IsAirUnit(g.Unit(n));
  });
  if (!wings) return Needed;
  if (g.Play.Weather == WxHeavyRain) return "Heavy rain grounds every air unit.";
  return std::string("The air wings here have flown this side-turn. ") + Needed;
}

std::string WhyNoRelocation(const Game& g, int32_t source, int32_t dest) {
  if (std::string why = WhyNoRelocationFrom(g, source); !why.empty()) return why;
  if (!g.ValidHex(dest) || g.Hex(dest).AirField == 0) return "There is no airfield in that hex.";
  if (dest == source) return "The air wing is at that airfield already.";
  // An empty airfield is refused too: own units must already be standing there.
  if (g.Hex(dest).UnitCnt == 0 || HexOwner(g, dest) != g.Play.CurSide) return "That airfield is not held by own units.";
  if (RelocatingUnits(g, source, dest).empty()) return "That airfield is out of range or has no room for the air wing.";
  return {};
}

}  // namespace ov
