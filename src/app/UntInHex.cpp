/*
 * Shows the units of the selected hex in a non-modal, frameless list next to that hex. ShowFor
 * fills, sizes and places the list before showing it. While it is visible, an event filter on the
 * whole application watches mouse presses: one on the list closes it and reports the row, one on
 * the map is left to the map, and one elsewhere closes it. Hiding the list, for whatever reason,
 * removes the filter and emits Closed.
 */
#include "UntInHex.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Latin1.h"
#include "command/UnitsInHex.h"

namespace app {

namespace {

constexpr int UnitRowHeight = 13;
constexpr int UnitColumnWidths[3] = {125, 50, 235};
constexpr int GapToHex = 4;

// Where a list of size goes beside hexRect: to its right, else to its left, kept inside area.
QPoint Placement(const QRect& hexRect, QSize size, const QRect& area) {
  // QRect::right() is the last pixel inside, hence the + 1. With a hex from 800 to 839, a list 412
  // wide and an area from 0 to 999, x starts at 844; 844 + 412 = 1256 passes the edge at 1000, so
  // the list goes left, to 800 - 4 - 412 = 384.
  int x = hexRect.right() + 1 + GapToHex;
  if (x + size.width() > area.right() + 1) x = hexRect.left() - GapToHex - size.width();
  // std::max keeps the upper bound from falling below the lower one, which std::clamp doesn't
  // allow. A list too large for the area starts at its left or top edge and runs over the other
  // side.
  x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
  const int y = std::clamp(hexRect.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
  return {x, y};
}

}  // namespace

TUntInHex::TUntInHex(const ov::Game& g, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), G(g) {
  setObjectName("TUntInHex");
  setModal(false);
  setStyleSheet("background: black;");
  UGrd = new QTableWidget(0, 3, this);
  UGrd->setObjectName("UGrd");
  UGrd->horizontalHeader()->hide();
  UGrd->verticalHeader()->hide();
  // Lowers the header's limit on section size, so that rows can be as flat as 13 pixels.
  UGrd->verticalHeader()->setMinimumSectionSize(UnitRowHeight);
  UGrd->verticalHeader()->setDefaultSectionSize(UnitRowHeight);
  UGrd->setShowGrid(false);
  UGrd->setFrameShape(QFrame::NoFrame);
  UGrd->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  UGrd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  UGrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
  UGrd->setSelectionMode(QAbstractItemView::NoSelection);
  UGrd->setFocusPolicy(Qt::NoFocus);
  QFont font("Arial");
  font.setPixelSize(11);
  UGrd->setFont(font);
  UGrd->setStyleSheet("QTableWidget { background: black; color: white; } QTableWidget::item { padding: 0px; }");
  for (int c = 0; c < 3; ++c) UGrd->setColumnWidth(c, UnitColumnWidths[c]);
  UGrd->viewport()->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(UGrd);
}

void TUntInHex::ShowFor(const QRect& hexRect, const QRect& area, const QWidget* mapWidget) {
  MapWidget = mapWidget;
  // Size and place are settled before show, so the list doesn't appear in its old spot and then
  // jump.
  FormActivate(hexRect, area);
  show();
  UGrd->clearSelection();
}

void TUntInHex::FormActivate(const QRect& hexRect, const QRect& area) {
  Hex = G.View.SelHex;
  const std::vector<ov::UnitsInHexRow> rows = ov::UnitsInHexRows(G, Hex);
  UGrd->clearContents();
  UGrd->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < 3; ++c) {
      const std::string& text = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      auto* item = new QTableWidgetItem(Latin1(text));
      item->setForeground(Qt::white);
      UGrd->setItem(r, c, item);
    }
    UGrd->setRowHeight(r, UnitRowHeight);
  }
  // Three units give 3 * 13 + 6 = 45 for the grid and 47 for the dialog; the 2 added there covers
  // the layout's one-pixel margins.
  const int gridHeight = UGrd->rowCount() * UnitRowHeight + 6;
  const int width = UnitColumnWidths[0] + UnitColumnWidths[1] + UnitColumnWidths[2] + 2;
  setFixedSize(width, gridHeight + 2);
  move(Placement(hexRect, size(), area));
}

bool TUntInHex::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
  if (watched == UGrd->viewport()) {
    const int row = UGrd->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    // Copied because close() emits Closed through hideEvent before EntryClicked goes out, and a
    // receiver could fill the list for another hex meanwhile.
    const int32_t hex = Hex;
    close();
    // rowAt gives -1 below the last row; such a press only closes the list.
    if (row >= 0) emit EntryClicked(hex, row);
    return true;
  }
  // A press anywhere else but on the map closes the list; the press goes on to its target.
  auto* widget = qobject_cast<QWidget*>(watched);
  // An application filter also sees the press on its way through the native window object, which
  // is no widget. The cast gives null there, and the press is judged once it reaches a widget.
  if (widget != nullptr && widget != this && !isAncestorOf(widget) && widget != MapWidget &&
      (MapWidget == nullptr || !MapWidget->isAncestorOf(widget))) {
    close();
  }
  return QDialog::eventFilter(watched, event);
}

void TUntInHex::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  qApp->installEventFilter(this);
}

void TUntInHex::hideEvent(QHideEvent* event) {
  // Removed before Closed is emitted, so that receivers run without this list listening in.
  qApp->removeEventFilter(this);
  QDialog::hideEvent(event);
  emit Closed();
}

}  // namespace app
