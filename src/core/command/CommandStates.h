#pragma once
// The commands of the main window's menus and command panel, their captions, and which of
// them each window state enables: plain data that the window applies to menu items and
// buttons alike.

#include <optional>
#include <string_view>

#include "frontend/Commands.h"

namespace ov {


enum class WindowState { NoMap, Editor, Game };

// The caption a command has when the window is created.
std::string_view CommandCaption(Cmd c);

// The caption of a display or preference switch in its new state; empty for other commands.
std::string_view ToggleCaption(Cmd c, bool on);

// The command does something in this program: a command whose work is still to be built
// is never enabled.
bool CommandBuilt(Cmd c);

// Whether entering state enables (true) or disables (false) the command and its button, or
// leaves it as it is (nothing). untitled: the scenario has no file yet.
std::optional<bool> StateEnables(Cmd c, WindowState state, bool untitled);

// Whether command c of the Editor or Edit menu is offered. The full editor (proEditor) offers
// every one but "Modify Units", "Move Units" and "Remove Units", which its own tools replace;
// without it, a battle open in the editor offers those three, its saves and checks, "Clear
// Mode", undo and redo, and no battle offers none. A command not offered is also off, so that
// no enabled command is out of the user's reach.
bool EditorMenuOffers(Cmd c, bool proEditor, WindowState state);

}  // namespace ov
