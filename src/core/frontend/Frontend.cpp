/*
 * Plays an outcome by turning its beats, in order, into calls on the virtual methods a front end
 * implements. No state is carried from one beat to the next, so a walk's recorded stacks do not
 * affect what the later drawing calls are asked to show.
 */
#include "frontend/Frontend.h"

#include <type_traits>

namespace ov {

namespace {
// A beat kind the playback below does not know fails to compile.
template <class>
inline constexpr bool UnknownBeat = false;
}  // namespace

void Frontend::Present(const Outcome& o) {
  for (const Beat& b : o.Beats) {
    std::visit(
        [this](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, beat::Walk> || std::is_same_v<T, beat::Settle> ||
                        std::is_same_v<T, beat::Map>) {
            DisplayMap();
          } else if constexpr (std::is_same_v<T, beat::Redraw>) {
            RedrawHex(x.Hex);
          } else if constexpr (std::is_same_v<T, beat::Wait>) {
            DelayMs(x.Ms);
          } else if constexpr (std::is_same_v<T, beat::Sound>) {
            PlaySoundNo(x.No, x.Mode);
          } else if constexpr (std::is_same_v<T, beat::Centre>) {
            CenterOnHex(x.Hex);
          } else if constexpr (std::is_same_v<T, beat::HexBar>) {
            ShowHexBar(x.Hex);
          } else if constexpr (std::is_same_v<T, beat::Status>) {
            ShowStatus(x.Text, x.Kind, x.Log, x.DelayMs);
          } else if constexpr (std::is_same_v<T, beat::Log>) {
            LogLine(x.Text);
          } else if constexpr (!std::is_same_v<T, beat::Stacks>) {
            // Stacks is the one kind left without a call. The condition depends on T, so it fails
            // only for a kind that reaches this branch.
            static_assert(UnknownBeat<T>);
          }
        },
        b);
  }
}

}  // namespace ov
