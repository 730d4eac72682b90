/*
 * Lists the problems ov::CheckScenario finds in the battle and emits HexChosen when a line with a
 * hex is clicked. ShowChecks replaces Found and the list together, one line a problem in the same
 * order, so a row number is also an index into Found. The window is shown without blocking, and
 * StandClearOf moves it aside when it covers a given hex.
 */
#include "CheckScenario.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <QVBoxLayout>

#include "Latin1.h"
#include "TypedKeys.h"
#include "editor/ScenarioSource.h"

namespace app {

TCheckScenario::TCheckScenario(const ov::Game& g, QWidget* parent) : QDialog(parent, Qt::Tool), G(g) {
  setObjectName("TCheckScenario");
  setWindowTitle("Check Scenario");
  Summary = new QLabel(this);
  Summary->setObjectName("Summary");
  Problems = new QListWidget(this);
  Problems->setObjectName("Problems");
  Problems->setWordWrap(true);
  CloseBtn = new QPushButton("Close", this);
  CloseBtn->setObjectName("CloseBtn");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Summary);
  layout->addWidget(Problems, 1);
  layout->addWidget(CloseBtn, 0, Qt::AlignRight);
  resize(520, 320);
  KeepTypedKeys(this);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
  connect(Problems, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = Problems->row(item);
    if (row < 0 || static_cast<size_t>(row) >= Found.size()) return;
    // The hex is looked up in the game as it is at the click, although the problem dates from the
    // last ShowChecks. A problem without a hex emits nothing.
    const int32_t hex = ov::ProblemHex(G, Found[static_cast<size_t>(row)]);
    if (hex != ov::NoHex) emit HexChosen(hex);
  });
}

void TCheckScenario::ShowChecks() {
  Found = ov::CheckScenario(G);
  Problems->clear();
  for (const ov::BattleProblem& p : Found) Problems->addItem(Latin1(p.Text));
  Summary->setText(Found.empty() ? QString("The battle passes every check.")
                                 : QString("%1 of the checks fail; click a line to see its hex.").arg(Found.size()));
  show();
  raise();
}

// hexRect must be in global screen coordinates, since it is compared with the window's frame. A
// window that does not touch the hex stays where it is.
void TCheckScenario::StandClearOf(const QRect& hexRect) {
  constexpr int Gap = 8;
  const QRect frame = frameGeometry();
  if (!frame.intersects(hexRect)) return;
  const QRect bounds = screen()->availableGeometry();
  const QSize outer = frame.size();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires, when the window is taller than the screen. With a screen from 0 to 1079 and a frame
  // 360 high, the top may lie between 0 and 720.
  const int y = std::clamp(frame.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() + 1 - outer.height()));
  const int x = std::clamp(frame.left(), bounds.left(), std::max(bounds.left(), bounds.right() + 1 - outer.width()));
  // Right of the hex, left of it, below it, above it: the first that the screen holds.
  const QPoint places[] = {{hexRect.right() + 1 + Gap, y},
                           {hexRect.left() - Gap - outer.width(), y},
                           {x, hexRect.bottom() + 1 + Gap},
                           {x, hexRect.top() - Gap - outer.height()}};
  for (const QPoint& p : places) {
    if (bounds.contains(QRect(p, outer))) {
      move(p);
      return;
    }
  }
  // When none of the four places fits the screen, clearing the hex comes first and the window may
  // run over the right edge.
  move(places[0]);
}

}  // namespace app
