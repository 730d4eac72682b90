#include "UntInHex.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "command/UnitsInHex.h"

namespace app {

namespace {

constexpr int RowHeight = 13;
constexpr int ColumnWidths[3] = {125, 50, 235};
constexpr int TopBelowMain = 58;
constexpr int RightInsideMain = 120;
constexpr int RightInsideMainCollapsed = 26;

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
  UGrd->verticalHeader()->setMinimumSectionSize(RowHeight);
  UGrd->verticalHeader()->setDefaultSectionSize(RowHeight);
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
  for (int c = 0; c < 3; ++c) UGrd->setColumnWidth(c, ColumnWidths[c]);
  UGrd->viewport()->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(UGrd);
}

void TUntInHex::ShowFor(const QRect& mainFrame, bool panelOpen) {
  FormActivate(mainFrame, panelOpen);
  show();
  UGrd->clearSelection();
}

void TUntInHex::FormActivate(const QRect& mainFrame, bool panelOpen) {
  const std::vector<ov::UnitsInHexRow> rows = ov::UnitsInHexRows(G, G.View.SelHex);
  UGrd->clearContents();
  UGrd->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < 3; ++c) {
      const std::string& text = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      auto* item = new QTableWidgetItem(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
      item->setForeground(Qt::white);
      UGrd->setItem(r, c, item);
    }
    UGrd->setRowHeight(r, RowHeight);
  }
  const int gridHeight = UGrd->rowCount() * RowHeight + 6;
  const int width = ColumnWidths[0] + ColumnWidths[1] + ColumnWidths[2] + 2;
  setFixedSize(width, gridHeight + 2);
  const int right = mainFrame.right() - (panelOpen ? RightInsideMain : RightInsideMainCollapsed);
  move(right - width, mainFrame.top() + TopBelowMain);
}

bool TUntInHex::eventFilter(QObject* watched, QEvent* event) {
  if (watched == UGrd->viewport() && event->type() == QEvent::MouseButtonPress) {
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TUntInHex::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  emit Closed();
}

}  // namespace app
