#include "CheckScenario.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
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

}  // namespace app
