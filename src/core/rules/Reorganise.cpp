/*
 * Turns units an HQ has absorbed into one new infantry unit beside it. The target hex is sought
 * before anything is written, so a failed call leaves the game as it was. After that the absorbed
 * units are marked consumed, a record is appended to the unit table and put in the target's stack,
 * and the HQ's count is lowered. The new unit takes its side and visibility from the HQ.
 */
#include "rules/Reorganise.h"

#include <algorithm>
#include <array>

#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/HexTerrain.h"
#include "rules/Stacking.h"
#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov {

namespace {

inline constexpr int32_t GermanInfantrySymbol = 28;
inline constexpr int32_t SovietInfantrySymbol = 83;
inline constexpr int32_t ReorgWehrmachtInfantry = 1;
inline constexpr int32_t ReorgSovietInfantry = 12;
inline constexpr int32_t SizeGruppe = 8;
inline constexpr int32_t SizeRegiment = 7;
inline constexpr int32_t FreshRailMP = 20;
inline constexpr int32_t InfantryMP = 6;

struct Strengths {
  int32_t Atk;
  int32_t Def;
};
// Indexed by the draw, so a draw of 2 gives attack 2 and defence 1.
inline constexpr std::array<Strengths, 4> RolledStrengths = {{{1, 1}, {2, 2}, {2, 1}, {1, 2}}};

// Infantry cannot stand in water, swamp, on the border or off the map.
bool FootCanStand(const Game& g, int32_t hex) {
  if (IsOffMap(g, hex)) return false;
  const int32_t t = HexMoveTerrain(g, hex);
  // A negative terrain value also counts as unfit to stand in.
  return t >= 0 && t != TerSwamp && t != TerLake && t != TerSea && t != TerMapBorder;
}

int32_t TargetHex(const Game& g, const UnitRec& hq) {
  if (!g.ValidHex(hq.Hex)) return NoHex;
  const NeighbourList neighbours = ListNeighbours(g, hq.Hex);
  for (size_t d = 1; d <= 6; ++d) {
    const int32_t n = neighbours[d];
    // The missing neighbour must be ruled out first, since the tests after it look the hex up.
    if (n == NoHex || !FootCanStand(g, n)) continue;
    const int32_t owner = HexOwner(g, n);
    if (owner != 0 && owner != hq.Side) continue;
    if (StackingRoom(g, n, StackGround, hq.Side)) return n;
  }
  return NoHex;
}

void ConsumeAbsorbed(Game& g, int32_t hq) {
  int32_t consumed = 0;
  for (int32_t n = 1; n <= g.ScnUnitCount && consumed < UnitsPerReorganisation; ++n) {
    UnitRec& u = g.Unit(n);
    // In an absorbed unit this field holds the number of the HQ that took it in; in the HQ's own
    // record it is a count. Lower unit numbers are consumed first.
    if (u.Status == StAbsorbed && u.Absorbed == hq) {
      u.Status = StConsumed;
      ++consumed;
    }
  }
}

}  // namespace

int32_t ReorganiseInfantry(Game& g, int32_t hq) {
  if (!g.ValidUnit(hq) || g.UnitCount >= MaxEditorUnits) return 0;
  const UnitRec& h = g.Unit(hq);
  const int32_t target = TargetHex(g, h);
  if (target == NoHex) return 0;
  ConsumeAbsorbed(g, hq);

  // Unit numbers start at 1, so the raised count is itself the new unit's number.
  const int32_t n = ++g.UnitCount;
  UnitRec& u = g.Unit(n);
  // Resets the slot, so that fields not set below hold their defaults and nothing from earlier
  // use.
  u = UnitRec{};
  const bool german = h.Side == SideGerman;
  SetText(u.Name, "ReOrganized Infantry");
  u.Symbol = german ? GermanInfantrySymbol : SovietInfantrySymbol;
  u.EntryTurn = u.ActTurn = g.Play.CurTurn;
  // One past the last turn: a game of 12 turns gives 13, which its turns do not reach.
  u.DeactTurn = g.Hdr.MaxTurns + 1;
  u.Side = h.Side;
  u.Hex = u.StartHex = target;
  u.CSSrc = hq;
  u.UnitType = TypeInfantry;
  u.UnitClass = german ? ReorgWehrmachtInfantry : ReorgSovietInfantry;
  u.Status = StActive;
  u.RailMP = FreshRailMP;
  u.UnitSize = german ? SizeGruppe : SizeRegiment;
  const Strengths s = RolledStrengths[static_cast<size_t>(g.Rng.Draw(4))];
  u.AtkStr = s.Atk;
  u.DefStr = s.Def;
  u.BaseMP = u.MPAllow = u.MPLeft = InfantryMP;
  u.VisLevel = h.VisLevel;
  u.VisFlag = h.VisFlag;

  HexRec& hex = g.Hex(target);
  // Stack slots start at 1, so with three units present the new one goes into slot 4, the bottom.
  hex.StackUnit[++hex.UnitCnt] = n;
  // Three absorbed make one new unit; otherwise the HQ would form one every side-turn.
  UnitRec& headquarters = g.Unit(hq);
  // A count of 5 becomes 2; a count of 2 stops at 0.
  headquarters.Absorbed = std::max(headquarters.Absorbed - UnitsPerReorganisation, 0);
  return n;
}

}  // namespace ov
