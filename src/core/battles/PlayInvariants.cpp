/*
 * Walks every hex and then every unit of a battle and gathers what contradicts the rules as lines
 * of text, changing nothing. The first pass judges each stack on its own and counts in how many
 * stacks each unit appears; the second holds those counts against each unit's status and hex,
 * which is why it has to come after. A few values of the play state are tested at the end.
 */
#include "battles/PlayInvariants.h"

#include "rules/HexContents.h"
#include "rules/HexTerrain.h"
#include "rules/UnitKinds.h"

namespace ov {

namespace {

bool KnownStatus(int32_t s) {
  switch (s) {
    case StActive: case StRabble: case StDestroyed: case StReinforcement: case StAbsorbed:
    case StConsumed: case StWithdrawn: case StOutOfPlay:
      return true;
    default:
      return false;
  }
}

// Counted as the stacking rule counts them, from the stack alone.
std::string StackFault(const Game& g, int32_t hex) {
  const HexRec& r = g.Hex(hex);
  // Checked before the loop, which reads that many entries of StackUnit.
  if (r.UnitCnt < 0 || r.UnitCnt > 20) return "a stack of " + std::to_string(r.UnitCnt) + " units";
  int32_t side = 0;
  int32_t air = 0, hq = 0, ground = 0;
  for (int32_t k = 1; k <= r.UnitCnt; ++k) {
    const int32_t n = r.StackUnit[k];
    if (!g.ValidUnit(n)) return "stack entry " + std::to_string(k) + " is no unit";
    const UnitRec& u = g.Unit(n);
    if (side == 0) side = u.Side;
    if (u.Side != side) return "units of both sides";
    if (IsAirUnit(u)) ++air;
    else if (u.IsHQ != 0) ++hq;
    else ++ground;
  }
  if (r.UnitCnt == 0) return {};
  const bool town = HexCity(g, hex) != 0;
  // Eight ground units for the German side and six for the other, two fewer in a town: 6 and 4
  // there.
  const int32_t groundLimit = (side == SideGerman ? 8 : 6) - (town ? 2 : 0);
  // Total and kinds are limited separately: 6 ground, 4 HQ and 7 air in a German town stay within
  // each kind but make 17, over 16.
  if (r.UnitCnt > (town ? 16 : 20) || hq > 4 || air > 8 || ground > groundLimit) {
    return "over the stacking limits: " + std::to_string(ground) + " ground, " + std::to_string(hq) + " HQ, " +
           std::to_string(air) + " air";
  }
  return {};
}

}  // namespace

std::vector<std::string> PlayInvariantFaults(const Game& g) {
  std::vector<std::string> faults;
  std::vector<int32_t> seen(static_cast<size_t>(g.UnitCount) + 1, 0);
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (std::string f = StackFault(g, h); !f.empty()) {
      faults.push_back("hex " + std::to_string(h) + ": " + f);
      // Units of a faulty stack are not counted, so the second pass may name them too as standing
      // in 0 stacks.
      continue;
    }
    const HexRec& r = g.Hex(h);
    for (int32_t k = 1; k <= r.UnitCnt; ++k) {
      const int32_t n = r.StackUnit[k];
      ++seen[static_cast<size_t>(n)];
      if (g.Unit(n).Hex != h) faults.push_back("unit " + std::to_string(n) + " stands in hex " + std::to_string(h) +
                                               "'s stack but names hex " + std::to_string(g.Unit(n).Hex));
    }
  }
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    const UnitRec& u = g.Unit(n);
    const std::string who = "unit " + std::to_string(n);
    if (!KnownStatus(u.Status)) faults.push_back(who + " has status " + std::to_string(u.Status));
    if (u.Side != SideGerman && u.Side != SideSoviet) faults.push_back(who + " has side " + std::to_string(u.Side));
    if (u.Hex != NoHex && !g.ValidHex(u.Hex)) faults.push_back(who + " names hex " + std::to_string(u.Hex));
    // A unit in play on the map belongs in exactly one stack, and one out of play or off the map
    // in none.
    const int32_t expected = InPlay(u) && g.ValidHex(u.Hex) ? 1 : 0;
    if (seen[static_cast<size_t>(n)] != expected) {
      faults.push_back(who + " (status " + std::to_string(u.Status) + ") stands in " +
                       std::to_string(seen[static_cast<size_t>(n)]) + " stacks");
    }
    if (InPlay(u) && !g.ValidHex(u.Hex)) faults.push_back(who + " is in play off the map");
    if (u.Group < 0 || u.Group >= static_cast<int32_t>(g.GroupTable.size())) {
      faults.push_back(who + " names formation " + std::to_string(u.Group));
    }
  }
  const PlayState& p = g.Play;
  if (p.GameActive != 0 && p.CurSide != SideGerman && p.CurSide != SideSoviet) {
    faults.push_back("side to move " + std::to_string(p.CurSide));
  }
  // Zero passes as no selection.
  if (p.SelUnit != 0 && !g.ValidUnit(p.SelUnit)) faults.push_back("selected unit " + std::to_string(p.SelUnit));
  if (p.AIPlaying != 0) faults.push_back("AIPlaying left at " + std::to_string(p.AIPlaying));
  return faults;
}

}  // namespace ov
