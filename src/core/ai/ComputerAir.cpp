/*
 * Chooses targets for the computer's air missions and gives the orders for them. Recon, bombing
 * and ground support share one pattern: as many passes as there were ready wings at the start,
 * each pass marking the range afresh, scoring the hexes within it, and ordering a mission against
 * the best. The passes end early when no wing is ready, no candidate is left or an order is
 * refused. ChooseAirSuperiority gives no orders and only returns the wings that are to fly. Scores
 * and chance rolls draw on the game's dice, so the order of the draws affects a replay.
 */
#include "ai/ComputerAir.h"

#include <algorithm>
#include <string>

#include "ai/ComputerOrders.h"
#include "ai/Style.h"
#include "rules/AirUnits.h"
#include "rules/AttackSearch.h"
#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/MapSearches.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"
#include "turn/AirMissions.h"

namespace ov {

namespace {

constexpr size_t MaxCandidates = 500;

std::string FlyingSideName(const Game& g, int32_t side) {
  return std::string(TextOf(side == SideGerman ? g.Hdr.Side1Name : g.Hdr.Side2Name));
}

int32_t ReadyCount(const Game& g, int32_t mission) {
  return static_cast<int32_t>(AirUnitsOfMission(g, g.Play.CurSide, mission).size());
}

// Some ready enemy superiority wing's radius reaches into the unit's.
bool Contested(const Game& g, int32_t unit) {
  const std::vector<int32_t> own = AirRangeHexes(g, unit);
  for (int32_t e : AirUnitsOfMission(g, OtherSide(g.Unit(unit).Side), MsnSuperiority)) {
    const UnitRec& eu = g.Unit(e);
    if (!g.ValidHex(eu.Hex)) continue;
    for (int32_t h : own) {
      // The wing's own hex counts as one step: a radius of 5 reaches hexes up to 4 away.
      if (HexDistance(g, eu.Hex, h) + 1 <= AirRadius(eu)) return true;
    }
  }
  return false;
}

// A hex's visibility for the targeting rules: its top unit's, a city's always full.
int32_t TargetVisibility(const Game& g, int32_t hex, int32_t top) {
  return HexCity(g, hex) != 0 ? 1 : g.Unit(top).VisLevel;
}

struct Candidate {
  int32_t Hex = -1;
  int32_t Score = 0;
};

// The best of the candidates, the first on ties; Hex -1 when there are none.
Candidate BestOf(const std::vector<Candidate>& list) {
  Candidate best;
  for (const Candidate& c : list) {
    if (best.Hex < 0 || c.Score > best.Score) best = c;
  }
  return best;
}

void AddCandidate(std::vector<Candidate>& list, int32_t hex, int32_t score) {
  // Hexes are scanned in rising number, so once the list is full it is the higher-numbered ones
  // that are left out.
  if (list.size() < MaxCandidates) list.push_back({hex, score});
}

}  // namespace

std::vector<int32_t> ChooseAirSuperiority(Game& g) {
  const std::vector<int32_t> ready = AirUnitsOfMission(g, g.Play.CurSide, MsnSuperiority);
  const int32_t progress = GameProgress(g);
  if (g.Play.CurSide == SideSoviet || progress >= 4) return ready;
  std::vector<int32_t> flying;
  std::vector<int32_t> contested;
  // Uncontested wings fly in any case and come first in the result; contested ones wait for the
  // roll below.
  for (int32_t u : ready) (Contested(g, u) ? contested : flying).push_back(u);
  if (progress == 1) return flying;
  for (int32_t u : contested) {
    const int32_t style = EffectiveStyle(g);
    const int32_t n = ChanceRoll(g, style);
    // Only quarters 2 and 3 get here. A roll of 40 keeps the wing down in the second (40 is not
    // above 50) but lets it fly in the third (40 is above 25).
    if ((progress == 2 && n > 50) || (progress == 3 && n > 25)) flying.push_back(u);
  }
  return flying;
}

void ComputerRecon(Game& g, Frontend& fe) {
  const int32_t side = g.Play.CurSide;
  const int32_t passes = ReadyCount(g, MsnRecon);
  if (passes == 0) return;
  fe.ShowStatus(FlyingSideName(g, side) + " Air Reconnaissance Missions...", 2, true, 0);
  fe.PlaySoundNo(SoundAirMission, SoundMode::Async);
  for (int32_t pass = 0; pass < passes && ReadyCount(g, MsnRecon) > 0; ++pass) {
    // Marked anew in each pass, since the mission before it may have used up a wing and changed
    // what is seen.
    const MissionRange range = MarkMissionRange(g, side, MsnRecon);
    std::vector<Candidate> list;
    for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
      if (range.UnitAt[static_cast<size_t>(h)] == 0 || g.Hex(h).UnitCnt == 0) continue;
      const int32_t top = StackOf(g, h).front();
      if (!g.ValidUnit(top) || g.Unit(top).Side == side) continue;
      const int32_t v = TargetVisibility(g, h, top);
      // Level 1 is full visibility, so there is nothing to find out. Cities count as 1 and are
      // therefore passed over.
      if (v < 2) continue;
      // A stack of strength 12 at level 3 scores 12 + 15 = 27 plus a small draw, so of two equally
      // strong stacks the less visible one tends to win.
      AddCandidate(list, h, StackAttackStrength(g, h) + 5 * v + g.Rng.Draw(5));
    }
    const Candidate best = BestOf(list);
    if (best.Hex < 0 || !GiveOrder(g, fe, Order{OrderKind::Recon, 0, best.Hex, 0})) return;
  }
}

void ComputerBombing(Game& g, Frontend& fe) {
  const int32_t side = g.Play.CurSide;
  const int32_t enemy = OtherSide(side);
  const int32_t passes = ReadyCount(g, MsnBombing);
  // Grows by 15 with each German raid flown under an enemy sky and is taken off later chance
  // rolls, so it must outlive the single pass.
  int32_t penalty = 0;
  bool announced = false;
  for (int32_t pass = 0; pass < passes && ReadyCount(g, MsnBombing) > 0; ++pass) {
    const int32_t progress = GameProgress(g);
    const int32_t eastmost = side == SideGerman ? SideExtremeCol(g, SideGerman, 2) : 0;
    const MissionRange range = MarkMissionRange(g, side, MsnBombing);
    std::vector<Candidate> list;
    for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
      if (range.UnitAt[static_cast<size_t>(h)] == 0) continue;
      const HexRec& r = g.Hex(h);
      int32_t s = 0;
      // Only an empty, undamaged rail hex that carries the enemy's side mark counts; an occupied
      // one is judged by its stack instead.
      const bool railTarget = side == SideGerman && HexHasRail(g, h) && r.UnitCnt == 0 && r.BombDmg == 0 &&
                              SideMarkOf(r, enemy) != 0;
      bool stackTarget = false;
      if (r.UnitCnt > 0) {
        const int32_t top = StackOf(g, h).front();
        // The Soviet side bombs only stacks within 4 hexes of a hex it owns in the sense of
        // OwnedWithHQ.
        const bool near = side != SideSoviet || NearestOwnedHex(g, side, h, OwnedWithHQ) <= 4;
        if (g.ValidUnit(top) && g.Unit(top).Side == enemy && TargetVisibility(g, h, top) <= 2 && near) {
          s = HexCombatStrength(g, h, CombatDefence);
          stackTarget = true;
        }
      }
      if (side == SideSoviet && s > 0) {
        if (r.HexVP != 0) {
          if (NearestOwnedHex(g, side, h, OwnedInSupply) != 0) s = 0;
          else s += r.HexVP / 5;
        }
        if (stackTarget && r.AirSupSide == side) s += 5;
        if (!stackTarget) s = 0;
      }
      if (side == SideGerman) {
        // Rail west of the easternmost German column scores near -950: not zero, so still a
        // candidate, but beaten by any stack. Rail at or beyond that column scores about 50.
        if (railTarget) s = HexRowCol(g, h).Col < eastmost ? g.Rng.Draw(10) - 950 : g.Rng.Draw(10) + 50;
        if (s != 0 && r.AirSupSide == enemy && progress < 4) {
          const int32_t style = EffectiveStyle(g);
          int32_t n = ChanceRoll(g, style);
          // In the first quarter, a roll of 60 against a stack after one raid under an enemy sky
          // becomes 60 - 20 - 15 = 25 before it is tested. A rail target is spared the 20.
          if (progress == 1 && !railTarget) n -= 20;
          n -= penalty;
          if (ChanceHoldsBack(progress, n)) s = 0;
        }
      }
      if (s != 0 && WhyNoMissionTarget(g, MsnBombing, h).empty()) AddCandidate(list, h, s + g.Rng.Draw(5));
    }
    const Candidate best = BestOf(list);
    if (best.Hex < 0) return;
    if (!announced) {
      fe.ShowStatus(FlyingSideName(g, side) + " Operational Bombing...", 2, true, 0);
      fe.PlaySoundNo(SoundAirMission, SoundMode::Async);
      announced = true;
    }
    // Read before the order is given, so that the penalty rests on the sky as it was when the
    // target was chosen.
    const bool enemySky = g.Hex(best.Hex).AirSupSide == enemy;
    if (!GiveOrder(g, fe, Order{OrderKind::Bombing, 0, best.Hex, 0})) return;
    if (side == SideGerman && enemySky) penalty += 15;
  }
}

void ComputerGroundSupport(Game& g, Frontend& fe) {
  const int32_t side = g.Play.CurSide;
  const int32_t passes = ReadyCount(g, MsnGroundSupport);
  if (passes == 0) return;
  const int32_t first = EffectiveStyle(g) == StyleAggressive ? 6 : 7;
  bool announced = false;
  for (int32_t pass = 0; pass < passes && ReadyCount(g, MsnGroundSupport) > 0; ++pass) {
    const MissionRange range = MarkMissionRange(g, side, MsnGroundSupport);
    std::vector<Candidate> list;
    // Starts at column 6 or 7 and moves up one at a time, at most five further, stopping at the
    // first column that yields a candidate. Stacks with attacks at different columns are therefore
    // never weighed against each other.
    for (int32_t c = first; c <= first + 5 && list.empty(); ++c) {
      for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
        const HexRec& r = g.Hex(h);
        if (range.UnitAt[static_cast<size_t>(h)] == 0 || r.UnitCnt == 0 || r.AirSupport != 0) continue;
        const int32_t top = HexTopGround(g, h);
        if (top == 0 || g.Unit(top).Side != side || HexOwner(g, h) != side) continue;
        if (FindAttackAtOdds(g, c, top, h) < 0) continue;
        // A stack 3 hexes from the nearest objective scores 97, one 10 hexes away 90.
        AddCandidate(list, h, 100 - NearestVPHex(g, h));
      }
    }
    fe.ProcessEvents();
    const Candidate best = BestOf(list);
    if (best.Hex < 0) return;
    // Giving up the target spends the pass but no wing, so the same stack may be chosen again in
    // the next pass.
    if (side == SideGerman && g.Hex(best.Hex).AirSupSide == OtherSide(side) && ChanceTestDrops(g)) continue;
    if (!announced) {
      fe.ShowStatus(FlyingSideName(g, side) + " Air to Ground Support Missions...", 2, true, 0);
      announced = true;
    }
    if (!GiveOrder(g, fe, Order{OrderKind::GroundSupport, 0, best.Hex, 0})) return;
  }
}

}  // namespace ov
