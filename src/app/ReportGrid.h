#pragma once
// The black report grids of the war room and the hand-over report: a label column and one
// column per side, the first row holding the side names.

#include <vector>

#include "reports/WarRoom.h"

class QTableWidget;
class QWidget;

namespace app {

QTableWidget* MakeReportGrid(QWidget* parent, const char* name, int rows);
void FillReportGrid(QTableWidget& grid, const std::vector<ov::ReportRow>& rows);

}  // namespace app
