#pragma once
// The menu commands and buttons that give orders in play: the order each gives, and
// whether it would do something now.

#include <optional>
#include <string>

#include "frontend/Commands.h"
#include "state/Game.h"

namespace ov {

// The order the command gives; nothing for a command that is not an order.
std::optional<Order> OrderOfCommand(const Game& g, Cmd c);

// Whether the command does something now, for the commands of play that depend on the
// battle (its orders, undo, replay, centring the selection); nothing for the others.
std::optional<bool> PlayCommandEnabled(const Game& g, Cmd c);

// Why a left click on hex in play is refused, for the command bar: the reason the selection's
// attack on an enemy there, or its move there, is refused; empty when no unit is selected.
std::string WhyNoClickAt(const Game& g, int32_t hex);

// Why a command of PlayCommandEnabled does nothing now, in the player's words; empty while it
// would do something and for the other commands.
std::string WhyCommandIdle(const Game& g, Cmd c);

}  // namespace ov
