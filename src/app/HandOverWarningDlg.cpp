/*
 * Builds a modal question with two answers, wired straight to reject and accept. Ask fills in the
 * title and the findings of one warning, runs the dialog and turns its result into a bool, so the
 * same dialog can serve for several warnings.
 */
#include "HandOverWarningDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Latin1.h"
#include "reports/HandOverReport.h"

namespace app {

// The window hints leave out the close button. Escape still rejects, as in any QDialog, and so
// counts as refusing the file.
THandOverWarning::THandOverWarning(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("THandOverWarning");
  setWindowTitle("PBEM Warning");
  TitleLbl = new QLabel(this);
  TitleLbl->setObjectName("TitleLbl");
  TitleLbl->setWordWrap(true);
  TitleLbl->setStyleSheet("color: #ff8000; font-family: Arial; font-weight: bold; font-size: 12pt;");
  auto* explain = new QLabel(
      "This file does not follow by the rules and the dice from the file you sent. "
      "Refuse it and ask your opponent for the right file, or play on with it: the war room and the "
      "victory screen will say that the battle went on past this warning.",
      this);
  explain->setObjectName("ExplainLbl");
  explain->setWordWrap(true);
  Findings = new QListWidget(this);
  Findings->setObjectName("Findings");
  Findings->setSelectionMode(QAbstractItemView::NoSelection);
  RefuseBtn = new QPushButton("Refuse the File", this);
  RefuseBtn->setObjectName("RefuseBtn");
  // Return refuses; playing on takes a deliberate choice.
  RefuseBtn->setDefault(true);
  PlayOnBtn = new QPushButton("Play On", this);
  PlayOnBtn->setObjectName("PlayOnBtn");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(RefuseBtn);
  buttons->addWidget(PlayOnBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TitleLbl);
  layout->addWidget(explain);
  layout->addWidget(Findings, 1);
  layout->addLayout(buttons);
  resize(520, 340);
  connect(RefuseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(PlayOnBtn, &QPushButton::clicked, this, &QDialog::accept);
}

bool THandOverWarning::Ask(const ov::HandOverWarning& w) {
  TitleLbl->setText(Latin1(w.Title));
  // The lines of an earlier warning would otherwise stay above the new ones.
  Findings->clear();
  for (const std::string& line : w.Lines) Findings->addItem(Latin1(line));
  // The focus may still be on "Play On" from an earlier call, and Return would then press that
  // button.
  RefuseBtn->setFocus();
  return exec() == QDialog::Accepted;
}

}  // namespace app
