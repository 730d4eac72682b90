#pragma once
// The program's dark look: charcoal panels, slate controls, light text.

class QApplication;

namespace app {

void ApplyDarkTheme(QApplication& application);

}  // namespace app
