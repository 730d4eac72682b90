#pragma once
// The program's dark look: charcoal panels, slate controls, light text.

#include <QColor>

#include "reports/StatusPanels.h"

class QApplication;
class QLabel;

namespace app {

void ApplyDarkTheme(QApplication& application);

// The shade of a panel text's colour role.
QColor PanelShade(ov::PanelColour colour);
// Shows a panel text in its shade.
void ShowPanelText(QLabel& label, const ov::PanelText& text);

}  // namespace app
