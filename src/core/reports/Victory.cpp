/*
 * Works out who wins the battle and by how much, and words the result for the victory screen, the
 * reports and the action log. The held victory points become a Verdict, and the texts are built
 * from that Verdict alone, so one verdict reads the same wherever it is shown. VerdictOf only
 * reads the battle; DecideVictory also records the score, which is why ShowVictory needs a Game it
 * may change.
 */
#include "reports/Victory.h"

#include <array>

#include "frontend/Frontend.h"
#include "rules/MapSearches.h"
#include "state/Game.h"
#include "rules/Score.h"

namespace ov {

namespace {

constexpr int32_t SubstantiveShare = 60;
constexpr int32_t DecisiveShare = 80;
constexpr int VictorySound = 4;

const char* LevelName(VictoryLevelKind level) {
  switch (level) {
    case VictoryLevelKind::Marginal: return "Marginal";
    case VictoryLevelKind::Substantive: return "Substantive";
    case VictoryLevelKind::Decisive: return "Decisive";
  }
  return "";
}

std::string Warnings(int32_t n) {
  return n == 1 ? std::string("a hand-over warning") : std::to_string(n) + " hand-over warnings";
}

}  // namespace

int32_t Percent(int32_t a, int32_t b) {
  if (a == 0 || b == 0) return 0;
  // Widened: a hundred times a large sum must not overflow.
  const int64_t q = static_cast<int64_t>(a) * 100 / b;
  return q < 0 ? 1 : static_cast<int32_t>(q);
}

VictoryLevelKind VictoryLevel(int32_t percent) {
  if (percent < SubstantiveShare) return VictoryLevelKind::Marginal;
  if (percent < DecisiveShare) return VictoryLevelKind::Substantive;
  return VictoryLevelKind::Decisive;
}

Verdict VerdictOf(const Game& g) {
  Verdict v;
  const std::array<int32_t, 3> held = HeldVictoryPoints(g);
  v.Points[1] = held[1];
  v.Points[2] = held[2];
  // Equal points go to side 1. At 40 to 40 the share is 50 and the level Marginal; with no points
  // on either side Percent gives 0, Marginal too.
  v.Winner = v.Points[1] >= v.Points[2] ? 1 : 2;
  v.Share = Percent(v.Points[v.Winner], v.Points[1] + v.Points[2]);
  v.Level = VictoryLevel(v.Share);
  return v;
}

Verdict DecideVictory(Game& g) {
  RecordScore(g);
  return VerdictOf(g);
}

std::string VictoryStatusText(const Verdict& v) {
  return std::string("Victory Status: ") + (v.Winner == 1 ? "German " : "Soviet ") + LevelName(v.Level) + " Victory";
}

VictoryScreen VictoryScreenOf(const Verdict& v) {
  VictoryScreen s;
  s.Title = "The Battle is Over!";
  s.WinnerText = v.Winner == 1 ? "Germany is Victorious" : "The Soviets are Victorious";
  s.LevelText = std::string("Victory Level: ") + LevelName(v.Level);
  s.Picture = v.Winner == 1 ? "WSTTRN.BMP" : "ESTTRN.BMP";
  return s;
}

std::string HandOverNote(const Game& g) {
  std::string s;
  if (g.HandOverWarnings > 0) {
    s = "This battle went on past " + Warnings(g.HandOverWarnings) + ".";
    if (!g.TakenWarning.empty()) s += " The last: " + g.TakenWarning;
  }
  if (g.OpponentWarnings > 0) {
    // The two counts are independent, so either sentence may stand alone; the joining space is
    // added only when the first one is there.
    s += (s.empty() ? "" : " ") + std::string("Your opponent's file says he went on past ") + Warnings(g.OpponentWarnings) + ".";
  }
  return s;
}

void ShowVictory(Game& g, Frontend& fe) {
  VictoryScreen s = VictoryScreenOf(DecideVictory(g));
  s.Note = HandOverNote(g);
  for (const std::string& line : {std::string(), std::string("* * * * *"), s.Title, s.WinnerText, s.LevelText}) {
    fe.LogLine(line);
  }
  if (!s.Note.empty()) fe.LogLine(s.Note);
  // Started before the screen because the screen is modal: played after it, the sound would wait
  // until the player closes it.
  fe.PlaySoundNo(VictorySound, SoundMode::Async);
  fe.ShowVictory(s);
}

}  // namespace ov
