#pragma once
// The map-click modes that choose a target: the hex of a ground-support, bombing or
// reconnaissance mission, the hex to repair, the airfield an air wing relocates to. A mode
// is view state only; the click becomes an order.

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/Commands.h"
#include "state/Game.h"

namespace ov {

enum TargetMode : int32_t {
  ModeGroundSupport = 20,
  ModeBombing = 21,
  ModeRecon = 22,
  ModeRepair = 23,
  ModeRelocate = 24,
};

bool IsTargetMode(int32_t mode);
// The mode a command opens; 0 for other commands.
int32_t TargetModeOfCommand(Cmd c);
// What the command bar asks for in the mode, and its colour kind.
std::string TargetPrompt(int32_t mode);
int TargetPromptKind(int32_t mode);

// Why the mode cannot be open now (a mission with nothing to fly at, no HQ able to order
// a repair, no wing or airfield to relocate to), with repairs and relocations ordered from
// source.
std::string WhyNoTargetMode(const Game& g, int32_t mode, int32_t source);

// Opens the mode from the selection and marks its hexes.
void EnterTargetMode(Game& g, int32_t mode);
void LeaveTargetMode(Game& g);
// After an order: the mode stays, with fresh marks, while it can still give an order (a
// mission while its units can fly; a repair or relocation until one is made). False when
// the mode was left.
bool RefreshTargetMode(Game& g);

// The order a left click on hex gives in the current mode; nothing outside a target mode.
std::optional<Order> TargetOrder(const Game& g, int32_t hex);

}  // namespace ov
