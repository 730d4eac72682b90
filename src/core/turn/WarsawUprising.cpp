/*
 * Runs the uprising as a small state machine on g.Play.WarsawState: 0 waits for Soviet forces,
 * values from 1 count the steps under way, and UprisingOver is final. Each call moves it on by at
 * most one step and returns the sound and status beats to show, which Announce also writes to the
 * event log.
 */
#include "turn/WarsawUprising.h"

#include <string>

#include "rules/CombatStrength.h"
#include "rules/HexContents.h"
#include "rules/HexGrid.h"
#include "rules/Losses.h"
#include "rules/UnitKinds.h"
#include "turn/BattleEvents.h"

namespace ov {

namespace {

constexpr int32_t UprisingMessageKind = 4;

void Announce(Game& g, Outcome& shown, const std::string& text) {
  shown.Add(beat::Sound{SoundUprising, SoundMode::Async});
  shown.Add(beat::Status{text, UprisingMessageKind, true, g.Set.MsgDelay});
  // The log is cleared by the next side-turn; the Germans, whose garrison suffers, read it here.
  NoteEvent(g, EventKind::Uprising, g.Play.CurSide, WarsawHex(g), KnownToBoth, text);
}

// Soviet units able to stir the city: active, in command and supply, not partisans, in a
// Soviet-held hex less than six hexes away.
bool SovietForcesNear(const Game& g, int32_t warsaw) {
  for (int32_t h : HexesInRange(g, warsaw, 6)) {
    if (g.Hex(h).UnitCnt == 0 || HexOwner(g, h) != SideSoviet) continue;
    for (int32_t n : StackOf(g, h)) {
      const UnitRec& u = g.Unit(n);
      if (u.Status == StActive && u.CSSrc != 0 && !IsPartisan(u)) return true;
    }
  }
  return false;
}

void StrikeGarrison(Game& g, Outcome& shown, int32_t warsaw) {
  // ApplyLosses works on a combat list, so the whole stack is first loaded as Defenders, replacing
  // the list held there.
  const std::span<const int32_t> stack = StackOf(g, warsaw);
  g.Play.CombatLists.Defenders.assign(stack.begin(), stack.end());
  const int32_t lost = ApplyLosses(g, DefenderList, 1);
  const char* result = lost == SideDestroyed ? "Forces Destroyed!" : lost == 0 ? " Losses: None." : " Losses Taken!";
  Announce(g, shown, std::string("Warsaw Uprising: German ") + result);
}

}  // namespace

int32_t UprisingHex(const Game& g) {
  if (g.Play.WarsawState <= 0 || g.Play.WarsawState >= UprisingOver) return NoHex;
  const int32_t warsaw = WarsawHex(g);
  return warsaw >= 0 ? warsaw : NoHex;
}

Outcome WarsawUprising(Game& g) {
  Outcome shown;
  const int32_t warsaw = WarsawHex(g);
  if (warsaw <= 0) return shown;
  int32_t& state = g.Play.WarsawState;
  if (state == 0) {
    if (SovietForcesNear(g, warsaw)) {
      state = 1;
      Announce(g, shown, "Uprising Begins in Warsaw!");
    }
    return shown;
  }
  if (state >= UprisingOver) return shown;
  // The growing state makes an ending likelier with each step: at state 4 a draw of 6 gives 10 and
  // ends it, while 5 gives 9 and does not. This comes before the strike, so the garrison loses
  // nothing on the step that ends it.
  const int32_t r = g.Rng.Draw(7) + state;
  ++state;
  if (r > 9) {
    state = UprisingOver;
    Announce(g, shown, "Warsaw Uprising Ends.");
    return shown;
  }
  // An empty city yields 0, so the uprising goes on without a strike.
  switch (g.Hex(warsaw).UnitCnt > 0 ? HexOwner(g, warsaw) : 0) {
    case SideGerman: StrikeGarrison(g, shown, warsaw); break;
    case SideSoviet:
      state = UprisingOver;
      Announce(g, shown, "Warsaw Uprising Ends!");
      break;
    default: break;
  }
  return shown;
}

}  // namespace ov
