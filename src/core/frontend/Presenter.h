#pragma once
// The one place the outcome of an order reaches the player: the window animates it, the
// headless front end ignores it, and the tests' front end plays it through its records.

#include "frontend/Outcome.h"

namespace ov {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows what happened, beat by beat, before the caller goes on.
  virtual void Present(const Outcome& o) = 0;
};

}  // namespace ov
