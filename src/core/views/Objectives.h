#pragma once
// The objectives window's two lists: every hex worth victory points, and every city and
// town with its owner, value, damage and supply.

#include <cstdint>
#include <string>
#include <vector>

#include "state/Game.h"
#include "views/ViewRows.h"

namespace ov {

enum class ObjectiveView { Objectives = 1, Cities = 2 };

std::string ObjectiveTitle(ObjectiveView view);
const std::vector<ViewColumn>& ObjectiveColumns(ObjectiveView view);
// Each row's key is the hex the map is centred on when the row is chosen.
std::vector<ViewRow> ObjectiveRows(const Game& g, ObjectiveView view);

}  // namespace ov
