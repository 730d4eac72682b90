#pragma once
// The verdict of a battle: who holds more victory points, and by what share of all points
// the level of the victory. The victory screen, the war room and the hand-over report show it.

#include <cstdint>
#include <string>

namespace ov {

struct Game;
class Frontend;

// a * 100 / b, truncated; 0 when either is 0, and 1 for a negative quotient.
int32_t Percent(int32_t a, int32_t b);

enum class VictoryLevelKind { Marginal, Substantive, Decisive };
// Below 60 % Marginal, below 80 % Substantive, else Decisive.
VictoryLevelKind VictoryLevel(int32_t percent);

struct Verdict {
  int32_t Winner = 0;   // 1 German (also on equal points), 2 Soviet
  int32_t Points[3] = {0, 0, 0};  // [side]: VPTotal
  int32_t Share = 0;    // the winner's percent of all points
  VictoryLevelKind Level = VictoryLevelKind::Marginal;
};
// The verdict on the points each side holds now.
Verdict VerdictOf(const Game& g);
// The same, keeping the points as the score (RecordScore).
Verdict DecideVictory(Game& g);

// "Victory Status: German Marginal Victory" and the like: the level the victory screen
// would announce if the battle ended now.
std::string VictoryStatusText(const Verdict& v);

// What the victory screen shows.
struct VictoryScreen {
  std::string Title;       // "The Battle is Over!"
  std::string WinnerText;  // "Germany is Victorious" or "The Soviets are Victorious"
  std::string LevelText;   // "Victory Level: Marginal" ..
  std::string Picture;     // the winner's side picture in "bmps"
  std::string Note;        // a remark on how the battle was played; empty for none
};
VictoryScreen VictoryScreenOf(const Verdict& v);

// A battle that went on past a hand-over warning says so; empty for any other.
std::string HandOverNote(const Game& g);

// The end of the battle: the verdict to the action log, sound 4 and the modal victory screen.
void ShowVictory(Game& g, Frontend& fe);

}  // namespace ov
