#pragma once
// Which commands answer while an order or the computer's side-turn is at work: those that
// change no battle (the view, the sound, the action log, the turn track, help, leaving the program).

#include "frontend/Commands.h"

namespace ov {

bool AnswersWhileBusy(Cmd c);

}  // namespace ov
