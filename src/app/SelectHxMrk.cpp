/*
 * Runs a modal dialog that edits a copy of the special marker symbols held in the game header.
 * Choose takes the copy, fills the terrain list, runs the dialog and hands the copy back on OK.
 * Picking a radio button moves the list to that marker's symbol, and picking a list row writes the
 * row into the copy for the current marker. Both directions pass through the list's row signal, so
 * Filling marks the selections made by code, which must not write back.
 */
#include "SelectHxMrk.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Latin1.h"
#include "SelectTer.h"
#include "editor/EditorCommands.h"
#include "state/Text.h"

namespace app {

namespace {
constexpr int MarkPreviewSize = 70;
constexpr int MarkPreviewZoom = 3;
}  // namespace

TSelectHxMrk::TSelectHxMrk(const ov::Game& g, const MapRenderer& map, QWidget* parent)
    : QDialog(parent), G(g), Map(map) {
  setObjectName("TSelectHxMrk");
  setWindowTitle("Special Hex Markers");
  Entries = new QButtonGroup(this);
  auto* radios = new QVBoxLayout;
  for (const ov::SpecialMarker& m : ov::SpecialMarkers()) {
    auto* b = new QRadioButton(m.Caption, this);
    b->setEnabled(m.Choosable);
    // The marker's entry number becomes the button id, which EntryChosen later uses as its index
    // into Chosen.
    Entries->addButton(b, m.Entry);
    radios->addWidget(b);
  }
  radios->addStretch(1);
  TerList = new QListWidget(this);
  TerList->setObjectName("TerList");
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setFixedSize(MarkPreviewSize, MarkPreviewSize);
  SymNamPan = new QLabel(this);
  SymNamPan->setObjectName("SymNamPan");
  OkBtn = new QPushButton("OK", this);
  OkBtn->setObjectName("OkBtn");
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  auto* right = new QVBoxLayout;
  right->addWidget(Image1, 0, Qt::AlignHCenter);
  right->addWidget(SymNamPan);
  right->addLayout(radios, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(TerList, 1);
  layout->addLayout(right);
  resize(460, 420);
  connect(Entries, &QButtonGroup::idClicked, this, &TSelectHxMrk::EntryChosen);
  connect(TerList, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no selection, so a marker whose symbol is not in the list keeps its stored
    // value until a row is picked.
    if (Filling || row < 0) return;
    Chosen[static_cast<size_t>(Entry)] = row;
    ShowSymbol(row);
  });
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::array<int32_t, ov::SpecSymCount>> TSelectHxMrk::Choose() {
  // Each call starts again from the header, so picks from a cancelled run are dropped.
  Chosen = G.Hdr.SpecSym;
  Filling = true;
  TerList->clear();
  // Rows are added in symbol order with none left out, so a row number is also the symbol number.
  for (const ov::SymbolRec& s : G.Sym.TerSymbols) TerList->addItem(Latin1(ov::TextOf(s.SymName)));
  Filling = false;
  Entries->button(1)->setChecked(true);
  // Checking a button from code does not send idClicked, so the first marker has to be selected by
  // a direct call.
  EntryChosen(1);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Chosen;
}

void TSelectHxMrk::EntryChosen(int entry) {
  Entry = entry;
  const int32_t sym = Chosen[static_cast<size_t>(entry)];
  Filling = true;
  TerList->setCurrentRow(sym >= 0 && sym < TerList->count() ? sym : -1);
  Filling = false;
  ShowSymbol(sym);
}

void TSelectHxMrk::ShowSymbol(int32_t sym) {
  Image1->setPixmap(QPixmap::fromImage(TerrainPreview(G, Map, sym, MarkPreviewZoom))
                        .scaled(MarkPreviewSize, MarkPreviewSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  const bool known = sym >= 0 && sym < G.Sym.TerSymInSet();
  SymNamPan->setText(known ? Latin1(ov::TextOf(G.Sym.TerSymbols[static_cast<size_t>(sym)].SymName)) : QString());
}

}  // namespace app
