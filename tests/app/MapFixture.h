#pragma once
// A small symbol set made in the test, with every symbol a different flat colour, and a map
// of hexes whose primary terrain varies, so that any misplaced pixel shows.

#include <QColor>
#include <QImage>

#include "MapRenderer.h"
#include "state/Game.h"

namespace apptest {

inline constexpr int FixtureCells[4] = {22, 34, 50, 66};
inline constexpr int FixtureCounters[4] = {13, 21, 29, 43};
inline constexpr int FixtureTerrainCount = 142;
inline constexpr int FixtureUnitCount = 85;

QColor TerrainColour(int symbol);
QColor UnitColour(int symbol);
QColor DigitColour(int digit);

// Fills g.Sym and the view's cell sizes, and returns the matching sheets.
app::SymbolSheets MakeFixtureSet(ov::Game& g);
app::CounterGlyphs MakeFixtureGlyphs();

// A cols x rows map; primary terrain 5..9 by hex, special symbols 100..110.
void MakeFixtureMap(ov::Game& g, int32_t cols, int32_t rows);

// Puts units 1..n into hex (top first), side and symbols as given.
void StackUnits(ov::Game& g, int32_t hex, int side, int count, int firstSymbol);

}  // namespace apptest
