/*
 * Plays the movement and attacks of one side through orders alone, as a player would. Selecting a
 * unit fills the reach in the game, TowardsTheEnemy picks the best hexes from it, and a move order
 * follows; attacks are resolved once the moves are done.
 */
#include "BattlePlayer.h"

#include <algorithm>

#include "orders/Orders.h"
#include "rules/HexContents.h"
#include "rules/MapSearches.h"
#include "rules/MoveRange.h"

namespace ov {

std::vector<int32_t> TowardsTheEnemy(const Game& g, int32_t side) {
  std::vector<int32_t> best;
  int32_t bestDist = NoneFound;
  for (int32_t h : ReachedHexes(g)) {
    const int32_t d = NearestOwnedHex(g, side, h, OwnedByEnemy);
    // A nearer hex discards those collected so far and an equal one joins them: distances 4, 3, 3
    // leave the last two.
    if (d < bestDist) best.clear();
    if (d <= bestDist) {
      bestDist = d;
      best.push_back(h);
    }
  }
  return best;
}

int PlayerSideTurn(Game& g, RecordingFrontend& fe, std::mt19937& choice, int32_t maxStacks) {
  int32_t moved = 0;
  for (int32_t n = 1; n <= g.UnitCount && moved < maxStacks; ++n) {
    const UnitRec& u = g.Unit(n);
    if (u.Side != g.Play.CurSide || u.Status != StActive || u.Moved != 0 || !g.ValidHex(u.Hex)) continue;
    // Only the top land unit speaks for its stack, so no stack is selected twice.
    if (HexTopLand(g, u.Hex) != n) continue;
    if (!Apply(g, fe, Order{OrderKind::SelectUnit, n})) continue;
    const std::vector<int32_t> reach = TowardsTheEnemy(g, u.Side);
    if (g.Play.MovingList.empty() || reach.empty()) continue;
    const int32_t dest = reach[choice() % reach.size()];
    if (Apply(g, fe, Order{OrderKind::Move, n, dest})) ++moved;
  }
  // Keeps messages from before the attacks out of the count.
  const size_t before = fe.Statuses.size();
  const Order attacks{OrderKind::ResolveAttacks};
  if (WhyNot(g, attacks).empty()) Apply(g, fe, attacks);
  return static_cast<int>(std::count_if(fe.Statuses.begin() + static_cast<std::ptrdiff_t>(before), fe.Statuses.end(),
                                        [](const RecordingFrontend::Status& s) {
                                          return s.Text.rfind("Attacking Hex: ", 0) == 0;
                                        }));
}

}  // namespace ov
