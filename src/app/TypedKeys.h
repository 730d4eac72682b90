#pragma once
// A key typed into a palette or list beside the map belongs to it (its type-ahead), not to
// the main window's shortcuts, which would otherwise fire from a tool window of the map.

class QWidget;

namespace app {

// Keeps the plain typed keys (no Ctrl, Alt or Meta) of window and its children from the
// shortcuts.
void KeepTypedKeys(QWidget* window);

}  // namespace app
