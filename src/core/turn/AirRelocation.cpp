/*
 * Carries out the relocation of a single air unit and words the messages about wings that went,
 * stayed or have nowhere to go. RelocateAirUnit moves one unit and shows it, while the other two
 * functions only read the game and return text. They share RangeNeeded and Ready, so the ranges
 * they quote follow the same count: a wing's radius must be at least the distance plus 1.
 */
#include "turn/AirRelocation.h"

#include <algorithm>

#include "rules/AirUnits.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/Moving.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov {

namespace {

std::string NameOf(const Game& g, int32_t unit) { return std::string(TextOf(g.Unit(unit).Name)); }

// The range a wing at source needs to reach dest: the radius covers HexDistance + 1.
int32_t RangeNeeded(const Game& g, int32_t source, int32_t dest) { return HexDistance(g, source, dest) + 1; }

bool Ready(const Game& g, const UnitRec& u) {
  return u.AirReady == AirReadyToFly && u.ActTurn <= g.Play.CurTurn;
}

std::string WhyStays(const Game& g, int32_t unit, int32_t source, int32_t dest) {
  const UnitRec& u = g.Unit(unit);
  // The order matters: Ready fails for an inactive wing as well, so only after this test does its
  // failure mean that the wing has flown. Once range is ruled out too, lack of room is what
  // remains.
  if (u.ActTurn > g.Play.CurTurn) return "not active yet";
  if (!Ready(g, u)) return "has flown this side-turn";
  const int32_t needed = RangeNeeded(g, source, dest);
  // With radius 5 and a distance of 5 the wing needs 6, and the text names both numbers.
  if (needed > AirRadius(u)) {
    return "out of range (Rng " + std::to_string(AirRadius(u)) + "; " + HexLabel(g, dest) + " needs Rng " +
           std::to_string(needed) + ")";
  }
  return "no room at " + HexLabel(g, dest);
}

}  // namespace

bool RelocateAirUnit(Game& g, Frontend& fe, int32_t unit, int32_t hex) {
  // Read before the move, which changes the unit's hex; the old one has to be redrawn afterwards.
  const int32_t old = g.Unit(unit).Hex;
  Outcome shown;
  if (!MoveUnitTo(g, unit, hex, shown)) return false;
  fe.Present(shown);
  if (g.ValidHex(old)) fe.RedrawHex(old);
  fe.PlaySoundNo(SoundAirMove, SoundMode::Sync);
  return true;
}

std::vector<std::string> RelocationReport(const Game& g, int32_t source, int32_t dest,
                                          std::span<const int32_t> moving) {
  std::string went;
  for (int32_t unit : moving) went += (went.empty() ? "" : ", ") + NameOf(g, unit);
  std::vector<std::string> lines{"Air wings relocated from " + HexLabel(g, source) + " to " + HexLabel(g, dest) +
                                 ": " + went + "."};
  // Only the mover's own air units that are missing from moving get a line, after the summary
  // line, which is there in every case.
  for (int32_t unit : StackOf(g, source)) {
    const UnitRec& u = g.Unit(unit);
    if (u.Side != g.Play.CurSide || !IsAirUnit(u) || std::find(moving.begin(), moving.end(), unit) != moving.end()) {
      continue;
    }
    lines.push_back(NameOf(g, unit) + " stayed at " + HexLabel(g, source) + ": " + WhyStays(g, unit, source, dest) +
                    ".");
  }
  return lines;
}

std::string WhyNoAirfieldInReach(const Game& g, int32_t source) {
  // Stays 0 when no wing here is ready, which puts any airfield out of range.
  int32_t range = 0;
  for (int32_t unit : StackOf(g, source)) {
    const UnitRec& u = g.Unit(unit);
    if (u.Side == g.Play.CurSide && IsAirUnit(u) && Ready(g, u)) range = std::max(range, AirRadius(u));
  }
  int32_t nearest = NoHex;
  for (int32_t h = 0; h < g.Hdr.HexCount; ++h) {
    if (h == source || g.Hex(h).AirField == 0 || g.Hex(h).UnitCnt == 0 || HexOwner(g, h) != g.Play.CurSide) continue;
    // The first airfield found is taken without measuring, so NoHex is not passed to HexDistance.
    // On equal distances the lower index stays.
    if (nearest == NoHex || HexDistance(g, source, h) < HexDistance(g, source, nearest)) nearest = h;
  }
  if (nearest == NoHex) return "No other airfield is held by own units.";
  const int32_t needed = RangeNeeded(g, source, nearest);
  if (needed > range) {
    return "No other own airfield is in range of the wings here that have not flown (Rng " + std::to_string(range) +
           "): the nearest, " + HexLabel(g, nearest) + ", needs Rng " + std::to_string(needed) + ".";
  }
  // Room is not tested here. This answer fits only when the caller has already found no airfield
  // to go to, since range then no longer explains it.
  return "The own airfields in range of the wings here have no room for them.";
}

}  // namespace ov
