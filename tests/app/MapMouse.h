#pragma once
// The editor window tests' hands: a program folder with the default symbol set, and the mouse
// on the map's hexes.

#include <QListWidget>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

#include "AppFixture.h"

namespace apptest {

// A menu caption without its accelerator marks.
QString Plain(QString text);
// A program folder with the default symbol set and its terrain classification.
void AddDefaultSet(const TempAppDir& dir);
// Where hex's centre is in the map window.
QPoint HexCentre(app::TOVMain& w, int32_t hex);
void ClickHex(app::TOVMain& w, int32_t hex, Qt::MouseButton button = Qt::LeftButton);
// Presses on the first hex, drags over the others with the button held and lets go on the last.
void DragOver(app::TOVMain& w, const std::vector<int32_t>& hexes);
// The list's row showing name, or -1.
int RowNamed(QListWidget* list, const QString& name);

}  // namespace apptest
