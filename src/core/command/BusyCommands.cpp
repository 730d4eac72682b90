#include "command/BusyCommands.h"

namespace ov {

bool AnswersWhileBusy(Cmd c) {
  switch (c) {
    case Cmd::Exit:
    case Cmd::ActionLog:
    case Cmd::Sound:
    case Cmd::ZoomIn:
    case Cmd::ZoomOut:
    case Cmd::UnitDisplay:
    case Cmd::CityDisplay:
    case Cmd::MapText:
    case Cmd::MapOverlay:
    case Cmd::VicObjDisplay:
    case Cmd::CombatResultsTable:
    case Cmd::BattleEvents:
    // Only shows the battle: the computer waits while it is open.
    case Cmd::TurnTrack:
    case Cmd::Help: return true;
    default: return false;
  }
}

std::string_view WhyNotDuringComputerTurn(Cmd c) {
  switch (c) {
    // Exit stops the computer at its next move and offers to save the battle as it stands.
    case Cmd::SaveGame:
    case Cmd::SaveGameAs: return "The game can be saved when the computer's side-turn is over, or now through Exit.";
    default: return "Not while the computer plays its side-turn.";
  }
}

}  // namespace ov
