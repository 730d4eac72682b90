#pragma once
// The player hands part of his side-turn to the computer: the Air Force adjutant flies the
// side's air missions, the Ground Force adjutant attacks and moves its ground units, each once
// per side-turn and by the computer's rules; a held stack is kept out of the ground
// adjutant's hands. The player's order calls the adjutant; its work is the next top-level step
// of the session driver, whose orders are logged as the adjutant's.

#include <string>
#include <vector>

#include "frontend/Frontend.h"
#include "state/Game.h"

namespace ov {

// Why the adjutant cannot act now; empty when it can.
std::string WhyNoAirAdjutant(const Game& g);
std::string WhyNoGroundAdjutant(const Game& g);

// The orders that call the adjutants: each is used up for the side-turn.
void CallAirAdjutant(Game& g, Frontend& fe);
void CallGroundAdjutant(Game& g, Frontend& fe);

// The Air Force adjutant's work: superiority, reconnaissance and bombing as the computer flies
// them, with the player's style.
void AirForceAdjutant(Game& g, Frontend& fe);

// The Ground Force adjutant's work: the computer's attack scans (stacks that moved or are held
// do not attack), objectives, moves of every unit that has not moved, demolitions and (Soviet
// side) ground support.
void GroundForceAdjutant(Game& g, Frontend& fe);

// The units "Hold Unit(s)" marks: every ground unit of the selected stack in Stack mode, the
// selected unit in Unit mode; those not marked yet.
std::vector<int32_t> UnitsToHold(const Game& g);
std::string WhyNoHold(const Game& g);
void HoldUnits(Game& g, Frontend& fe);

// The standing orders of the side to move: the lowest odds column of its automatic attacks
// (1..15) and whether its attackers advance after combat (1 Always, 0 Never).
std::string WhyNoStandingOrders(const Game& g, int32_t threshold, int32_t advance);
void SetStandingOrders(Game& g, Frontend& fe, int32_t threshold, int32_t advance);

// The standing orders dialog: its title (the side's name + " Standing Orders"), the threshold's
// label ("Atk/Def Odds: 3/1"; a column outside 1..15 shows "10/1") and one step of its arrows,
// which stops at "1/4" and "10/1".
std::string StandingOrdersTitle(const Game& g);
std::string ThresholdLabel(int32_t column);
int32_t StepThreshold(int32_t column, bool up);

}  // namespace ov
