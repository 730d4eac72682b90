#pragma once
// What a rule did that the player sees or hears, in the order it happened. Rules return it;
// the order that ran them hands it to the presenter, which the window plays back (the walk
// of a stack, sounds, waits) and the headless front end ignores. Nothing in it feeds back
// into the battle, so a battle plays the same whoever presents it.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ov {

// How a sound plays: while the game goes on, or holding the game until it has played.
enum class SoundMode { Async = 1, Sync = 2 };

// The units a hex held at one moment of a walk, top first.
struct ShownStack {
  int32_t Hex = 0;
  std::vector<int32_t> Units;
};

namespace beat {
// From here until Settle, these hexes are drawn holding these stacks: the battle has already
// moved on, and the walk is shown as it went.
struct Stacks {
  std::vector<ShownStack> Hexes;
};
// A walk begins: the reach marks go and the map is drawn.
struct Walk {};
// The walk is over: every hex shows its own stack again, the reach comes back, and the map is drawn.
struct Settle {};
struct Redraw {
  int32_t Hex = 0;
};
struct Wait {
  int Ms = 0;
};
struct Sound {
  int32_t No = 0;
  SoundMode Mode = SoundMode::Async;
};
// The map is drawn again.
struct Map {};
struct Centre {
  int32_t Hex = 0;
};
// The hex bar describes the hex.
struct HexBar {
  int32_t Hex = 0;
};
// A line in the command bar (colour kind 0..6), in the action log too when Log, then a wait.
struct Status {
  std::string Text;
  int Kind = 0;
  bool Log = false;
  int DelayMs = 0;
};
// A line in the action log alone.
struct Log {
  std::string Text;
};
}  // namespace beat

using Beat = std::variant<beat::Stacks, beat::Walk, beat::Settle, beat::Redraw, beat::Wait, beat::Sound, beat::Map,
                          beat::Centre, beat::HexBar, beat::Status, beat::Log>;

struct Outcome {
  std::vector<Beat> Beats;

  void Add(Beat b) { Beats.push_back(std::move(b)); }
  void Append(const Outcome& later) { Beats.insert(Beats.end(), later.Beats.begin(), later.Beats.end()); }
  bool Empty() const { return Beats.empty(); }
};

}  // namespace ov
