#pragma once
// The Events window's rows: the battle's history of events by turn, limited to what the
// side reading it may know.

#include <cstdint>
#include <vector>

#include "state/Game.h"
#include "views/ViewRows.h"

namespace ov {

// "Turn", "Side-Turn", "Hex", "Event".
const std::vector<ViewColumn>& EventColumns();

// The side whose knowledge the window shows: the human side against the computer, else the
// side to move; 0 (everything) once the battle is over.
int32_t EventReader(const Game& g);

// The events reader may know, oldest first; each row's key is the event's hex (0 when it
// has none), which the map is centred on when the row is chosen.
std::vector<ViewRow> EventRows(const Game& g, int32_t reader);

}  // namespace ov
