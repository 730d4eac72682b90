#pragma once
// Which commands answer while an order or the computer's side-turn is at work: those that
// change no battle (the view, the sound, the action log, the windows that only show the
// battle, help, leaving the program).

#include <string_view>

#include "frontend/Commands.h"

namespace ov {

bool AnswersWhileBusy(Cmd c);

// The command bar's reason for a command refused while the computer plays its side-turn.
std::string_view WhyNotDuringComputerTurn(Cmd c);

}  // namespace ov
