/*
 * Edits the HQ command tree of a side, or the list of all groups, directly in the game. ShowView
 * picks the view and drops any half-finished action; Fill then asks the editor functions for an
 * ArmyView, keeps it in Shown and copies it into the table. Clicks are turned back into units or
 * groups through Shown.Rows, so table and Shown must be replaced together. The editor functions
 * answer with a refusal text, empty on success, which Refused puts in the prompt.
 */
#include "ArmyGroups.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Latin1.h"
#include "editor/UnitEdit.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"

namespace app {

namespace {

const char* const SelectHQ = "Select HQ To Set";
const char* const SelectCommander = "Select Command HQ";

// Latin-1 makes one byte of each character, so the GroupNameChars limit on EdtBox also bounds the
// bytes handed to the editor.
std::string GroupBytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

TArmyGroups::TArmyGroups(ov::Game& g, ov::Frontend& fe, QWidget* parent) : QDialog(parent), G(g), Fe(fe) {
  setObjectName("TArmyGroups");
  OBSrcGrd = new QTableWidget(this);
  OBSrcGrd->setObjectName("OBSrcGrd");
  OBSrcGrd->setColumnCount(3);
  OBSrcGrd->verticalHeader()->hide();
  OBSrcGrd->setSelectionBehavior(QAbstractItemView::SelectRows);
  OBSrcGrd->setSelectionMode(QAbstractItemView::SingleSelection);
  OBSrcGrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
  OBSrcGrd->setMinimumSize(440, 320);
  InfoPnl = new QLabel(this);
  InfoPnl->setObjectName("InfoPnl");
  InfoPnl->setWordWrap(true);
  // Room for three lines is reserved so that a wrapped refusal does not push the widgets below it
  // about.
  InfoPnl->setMinimumHeight(3 * InfoPnl->fontMetrics().height());
  auto button = [this](const char* caption, const char* name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    return b;
  };
  GerArmy = button("German", "GerArmy");
  SovArmy = button("Soviet", "SovArmy");
  AllArmy = button("Edit All", "AllArmy");
  AddBtn = button("Add", "AddBtn");
  RemBtn = button("Remove", "RemBtn");
  ExitBtn = button("Exit", "ExitBtn");
  EdtBox = new QLineEdit(this);
  EdtBox->setObjectName("EdtBox");
  EdtBox->setMaxLength(ov::GroupNameChars);

  auto* views = new QHBoxLayout;
  for (QPushButton* b : {GerArmy, SovArmy, AllArmy}) views->addWidget(b);
  auto* edit = new QHBoxLayout;
  edit->addWidget(EdtBox, 1);
  edit->addWidget(AddBtn);
  edit->addWidget(RemBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(views);
  layout->addWidget(OBSrcGrd, 1);
  layout->addWidget(InfoPnl);
  layout->addLayout(edit);
  layout->addWidget(ExitBtn, 0, Qt::AlignRight);

  // Wraps a handler so that the accepted sound starts before the action runs. Remove is connected
  // without it because its sound depends on the outcome.
  auto sounding = [this](auto action) {
    return [this, action] {
      Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
      action();
    };
  };
  connect(GerArmy, &QPushButton::clicked, this, sounding([this] { ShowView(1); }));
  connect(SovArmy, &QPushButton::clicked, this, sounding([this] { ShowView(2); }));
  connect(AllArmy, &QPushButton::clicked, this, sounding([this] { ShowView(ov::AllGroupsView); }));
  connect(AddBtn, &QPushButton::clicked, this, sounding([this] { AddClick(); }));
  connect(RemBtn, &QPushButton::clicked, this, [this] {
    const std::string refusal = ov::RemoveGroup(G, Selected);
    if (!refusal.empty()) {
      Refused(refusal);
      return;
    }
    Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    // Cleared before Fill, which would otherwise ask GroupUnused about the group just removed.
    Selected = 0;
    Fill();
  });
  connect(ExitBtn, &QPushButton::clicked, this, sounding([this] { accept(); }));
  connect(OBSrcGrd, &QTableWidget::cellClicked, this, [this](int row, int) { RowClicked(row); });
  // textEdited reports typing only, so the setText calls in RowClicked and AddClick do not rename
  // anything.
  connect(EdtBox, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Each keystroke renames the selected group at once. While AddWaiting is set the text is the
    // name of a group still to be made, and with nothing selected there is no group to rename.
    if (CurView != ov::AllGroupsView || AddWaiting || Selected == 0) return;
    ov::RenameGroup(G, Selected, GroupBytes(text));
    // The row is found by Id and only its name cell is rewritten; calling Fill here would clear
    // the selection in the middle of typing.
    for (size_t r = 0; r < Shown.Rows.size(); ++r) {
      if (Shown.Rows[r].Id == Selected) OBSrcGrd->item(static_cast<int>(r), 0)->setText(text);
    }
  });
}

int TArmyGroups::Edit() {
  ShowView(1);
  return exec();
}

// Resetting FirstHQ keeps an HQ clicked in one side's view from being paired with a commander
// clicked in another. CurView is set before Fill, which chooses its data by it.
void TArmyGroups::ShowView(int32_t view) {
  CurView = view;
  Selected = 0;
  FirstHQ = 0;
  AddWaiting = false;
  EdtBox->clear();
  // Done before Fill so that the group list is built from the refreshed sides.
  if (view == ov::AllGroupsView) ov::RefreshGroupSides(G);
  Fill();
  InfoPnl->setText(view == ov::AllGroupsView ? QString() : SelectHQ);
}

// Leaves table row r showing Shown.Rows[r], which RowClicked and the rename handler rely on. The
// selection is cleared because a row may now hold another unit or group.
void TArmyGroups::Fill() {
  Filling = true;
  Shown = CurView == ov::AllGroupsView ? ov::GroupsView(G) : ov::SideArmyView(G, CurView);
  setWindowTitle(Latin1(Shown.Caption));
  OBSrcGrd->clearContents();
  OBSrcGrd->setRowCount(static_cast<int>(Shown.Rows.size()));
  for (int c = 0; c < 3; ++c) {
    OBSrcGrd->setHorizontalHeaderItem(c, new QTableWidgetItem(Latin1(Shown.Columns[static_cast<size_t>(c)])));
    OBSrcGrd->setColumnWidth(c, Shown.Widths[static_cast<size_t>(c)]);
  }
  for (size_t r = 0; r < Shown.Rows.size(); ++r) {
    for (int c = 0; c < 3; ++c) {
      OBSrcGrd->setItem(static_cast<int>(r), c, new QTableWidgetItem(Latin1(Shown.Rows[r].Cells[static_cast<size_t>(c)])));
    }
  }
  OBSrcGrd->clearSelection();
  const bool all = CurView == ov::AllGroupsView;
  AddBtn->setEnabled(all);
  EdtBox->setEnabled(all);
  // The tests run left to right, so GroupUnused is asked only in the group view and only about a
  // real selection.
  RemBtn->setEnabled(all && Selected != 0 && ov::GroupUnused(G, Selected));
  Filling = false;
}

void TArmyGroups::Refused(const std::string& refusal) {
  Fe.PlaySoundNo(ov::SoundRefused, ov::SoundMode::Async);
  // The span makes the label read its text as HTML, so the refusal is escaped; a "<" in it would
  // otherwise be taken as the start of a tag.
  InfoPnl->setText("<span style='color:#ff6060'>" + Latin1(refusal).toHtmlEscaped() + "</span>");
}

// In the group view a click selects a group for renaming or removal and calls off a waiting Add.
// In a side's view clicks work in pairs: clicking unit 12 and then unit 7 calls SetCommand with 12
// as the HQ to set and 7 as its commander.
void TArmyGroups::RowClicked(int row) {
  if (row < 0 || static_cast<size_t>(row) >= Shown.Rows.size()) return;
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  const int32_t id = Shown.Rows[static_cast<size_t>(row)].Id;
  if (CurView == ov::AllGroupsView) {
    Selected = id;
    AddWaiting = false;
    // Read from the table item, not from Shown: a rename updates the item, while the cells in
    // Shown keep the name from the last Fill.
    EdtBox->setText(OBSrcGrd->item(row, 0)->text());
    RemBtn->setEnabled(ov::GroupUnused(G, id));
    return;
  }
  if (FirstHQ == 0) {
    FirstHQ = id;
    InfoPnl->setText(SelectCommander);
    return;
  }
  const std::string refusal = ov::SetCommand(G, CurView, FirstHQ, id);
  // Cleared after a refusal as well, so the next click starts a new pair.
  FirstHQ = 0;
  Fill();
  if (refusal.empty()) {
    InfoPnl->setText(SelectHQ);
  } else {
    Refused(refusal + " " + SelectHQ + ".");
  }
}

// Works in two clicks. The first empties the selection and offers "New Group" for editing; the
// second adds whatever EdtBox then holds.
void TArmyGroups::AddClick() {
  if (!AddWaiting) {
    AddWaiting = true;
    Selected = 0;
    OBSrcGrd->clearSelection();
    RemBtn->setEnabled(false);
    EdtBox->setText("New Group");
    EdtBox->setFocus();
    return;
  }
  // Reset before the outcome is known, so after a refusal the next click offers a new name again
  // instead of retrying the old one.
  AddWaiting = false;
  const std::string refusal = ov::AddGroup(G, GroupBytes(EdtBox->text()));
  EdtBox->clear();
  // Reaching the maximum brings up a message box as well as the refusal in the prompt that the
  // others get.
  if (refusal == ov::GroupMaximumText) Fe.MessageBox("Warning", refusal);
  if (!refusal.empty()) {
    Refused(refusal);
    return;
  }
  Fill();
  InfoPnl->clear();
}

}  // namespace app
