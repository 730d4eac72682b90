#pragma once
// What an order may reveal or roll: after such an order, or an adjutant's work, undo stops there.

#include <cstdint>
#include <vector>

#include "state/Game.h"

namespace ov {

class UndoBarrier {
 public:
  explicit UndoBarrier(const Game& g);

  // Whether the battle rolled the dice or showed the side an enemy unit since.
  bool Crossed(const Game& g) const;

  // Keeps the battle as undo's new base when it has crossed, and undo states are kept.
  void KeepIfCrossed(Game& g) const;

 private:
  uint64_t Draws;
  size_t Scripted;
  int32_t Side;
  std::vector<bool> Seen;
};

}  // namespace ov
