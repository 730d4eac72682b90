/*
 * Draws terrain symbols as small images and runs the palette that lists them. Prepare rebuilds the
 * list for one use and records in Rows which symbol each row stands for, because a custom order or
 * left-out symbols make row and symbol numbers differ. Selecting a row sends SymbolChosen and then
 * loads the preview, class and sides. The palette holds the game as const and reports class and
 * side changes only as signals. Filling is set while code fills the controls, so that these
 * changes are not reported as the designer's.
 */
#include "SelectTer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Latin1.h"
#include "MapRenderer.h"
#include "TypedKeys.h"
#include "editor/TerrainPaint.h"
#include "state/Game.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace app {

namespace {

constexpr int TerrainPreviewSize = 70;
constexpr int TerrainPreviewZoom = 3;

// The check boxes of the six hexsides laid out as a hexagon: 1 upper left, 2 upper right,
// 3 right, 4 lower right, 5 lower left, 6 left.
constexpr int TerrainSideRow[6] = {0, 0, 1, 2, 2, 1};
// Row and column are read together with the side number less one: side 3 takes index 2, so row 1
// and column 4, the right-hand point of the hexagon.
constexpr int TerrainSideCol[6] = {1, 3, 4, 3, 1, 0};

}  // namespace

// Copies the symbol pixel by pixel into the top left of the square, without scaling: a larger
// symbol is cropped and a smaller one leaves background around it. A symbol number outside the set
// gives the plain background square.
QImage TerrainPreview(const ov::Game& g, const MapRenderer& map, int32_t sym, int zoom, QColor background) {
  // At least one pixel, so that the image has a size even when the cell size for this zoom is
  // zero.
  const int cell = std::max(g.View.SymCell[static_cast<size_t>(zoom)], 1);
  QImage out(cell, cell, QImage::Format_RGB32);
  out.fill(background);
  const ov::SymbolSet& set = g.Sym;
  if (sym < 0 || sym >= set.TerSymInSet()) return out;
  const ov::SymbolRec& s = set.TerSymbols[static_cast<size_t>(sym)];
  const QImage& sheet = map.Sheets.Terrain[static_cast<size_t>(zoom)];
  const QImage& masks = map.Sheets.Masks[static_cast<size_t>(zoom)];
  // MaskNo counts from 1, so mask 1 is element 0. Zero, or a number beyond the masks in the set,
  // leaves the symbol unmasked.
  const ov::SymbolRec* mask =
      s.MaskNo > 0 && s.MaskNo <= set.MaskSymInSet() ? &set.MaskSymbols[static_cast<size_t>(s.MaskNo - 1)] : nullptr;
  // Right and bottom are inclusive, hence the added 1: left 10 and right 19 make a width of 10.
  const int w = s.SymRight[zoom] - s.SymLeft[zoom] + 1, h = s.SymBottom[zoom] - s.SymTop[zoom] + 1;
  for (int y = 0; y < std::min(h, cell); ++y) {
    for (int x = 0; x < std::min(w, cell); ++x) {
      const QPoint from(s.SymLeft[zoom] + x, s.SymTop[zoom] + y);
      // Points outside the sheet keep the background. A sheet that holds no picture has no valid
      // points, so the whole square stays plain.
      if (!sheet.valid(from)) continue;
      if (mask != nullptr) {
        const QPoint m(mask->SymLeft[zoom] + x, mask->SymTop[zoom] + y);
        // Gray 128 and above lets the background through, 127 and below draws the symbol. A point
        // outside the mask sheet also draws it.
        if (masks.valid(m) && qGray(masks.pixel(m)) > 127) continue;  // white: the background shows through
      }
      out.setPixel(x, y, sheet.pixel(from));
    }
  }
  return out;
}

TSelectTer::TSelectTer(const ov::Game& g, const MapRenderer& map, QWidget* parent)
    : QDialog(parent, Qt::Tool), G(g), Map(map) {
  setObjectName("TSelectTer");
  TerList = new QListWidget(this);
  TerList->setObjectName("TerList");
  TerList->setMinimumWidth(200);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setFixedSize(TerrainPreviewSize, TerrainPreviewSize);
  SymNamPan = new QLabel(this);
  SymNamPan->setObjectName("SymNamPan");
  TerClass = new QComboBox(this);
  TerClass->setObjectName("TerClass");
  for (int t = 0; t < ov::TerrainTypeCount; ++t) TerClass->addItem(Latin1(ov::TerrainName(t)));
  auto* sides = new QGroupBox("Sides", this);
  auto* hexagon = new QGridLayout(sides);
  for (int d = 1; d <= 6; ++d) {
    auto* box = new QCheckBox(QString::number(d), sides);
    box->setObjectName(QString("CheckBox%1").arg(d));
    hexagon->addWidget(box, TerrainSideRow[d - 1], TerrainSideCol[d - 1]);
    Sides[static_cast<size_t>(d - 1)] = box;
    // Unlike toggled, clicked is not sent when setChecked changes the box. The signal carries the
    // symbol and the side from 1 to 6, not the box's new state.
    connect(box, &QCheckBox::clicked, this, [this, d] {
      if (!Filling && TerList->currentRow() >= 0) emit SideToggled(RowSymbol(TerList->currentRow()), d);
    });
  }
  TPBtn = new QPushButton(this);
  TPBtn->setObjectName("TPBtn");
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton("Cancel", this);
  Button2->setObjectName("Button2");
  Button3 = new QPushButton("Clear", this);
  Button3->setObjectName("Button3");

  auto* classBox = new QHBoxLayout;
  classBox->addWidget(new QLabel("Class", this));
  classBox->addWidget(TerClass, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(Image1, 0, Qt::AlignHCenter);
  right->addWidget(SymNamPan);
  right->addLayout(classBox);
  right->addWidget(sides);
  right->addWidget(TPBtn);
  right->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addWidget(Button3);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(TerList, 1);
  layout->addLayout(right);
  resize(430, 400);
  KeepTypedKeys(this);

  connect(TerList, &QListWidget::currentRowChanged, this, &TSelectTer::RowClicked);
  // This signal also comes when code sets the class, so without the Filling test merely selecting
  // another symbol could report a class change.
  connect(TerClass, &QComboBox::currentIndexChanged, this, [this](int type) {
    if (!Filling && TerList->currentRow() >= 0) emit ClassChosen(RowSymbol(TerList->currentRow()), type);
  });
  connect(TPBtn, &QPushButton::clicked, this, [this] {
    Replace = !Replace;
    ShowReplaceMode();
  });
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button3, &QPushButton::clicked, this, [this] {
    // The listener gets NoHex before the dialog closes. The list selection itself is left as it
    // was.
    emit SymbolChosen(ov::NoHex);
    accept();
  });
  ShowReplaceMode();
}

// Turns a list row into its symbol, and gives NoHex for a row outside Rows, including the -1 of an
// empty selection.
int32_t TSelectTer::RowSymbol(int row) const {
  return row >= 0 && static_cast<size_t>(row) < Rows.size() ? Rows[static_cast<size_t>(row)] : ov::NoHex;
}

// Rebuilds captions, buttons and list on each showing, then selects a row, which announces a
// symbol to the listeners even before the designer clicks. The captions are indexed by the value
// of Use, so they must stay in the order of that enum.
void TSelectTer::Prepare(Use use) {
  static const char* const Captions[] = {"Editor: Primary Terrain", "Editor: Secondary Terrain",
                                         "Editor: Primary Terrain Fill"};
  setWindowTitle(Captions[static_cast<int>(use)]);
  TPBtn->setVisible(use == Use::Secondary);
  for (QPushButton* b : {Button1, Button2, Button3}) b->setVisible(use == Use::Fill);
  // The list follows the loaded set, in its own order.
  Filling = true;
  TerList->clear();
  const auto& order = G.Sym.TerSymOrder;
  // An empty order means the symbols are listed by their own numbers, from 0 up to the size of the
  // set.
  const int all = order.empty() ? G.Sym.TerSymInSet() : static_cast<int>(order.size());
  Rows.clear();
  // Row 0 is the fallback when the symbol now selected is not in this list, for example a ground
  // symbol when secondary terrain is asked for.
  int current = 0;
  for (int n = 0; n < all; ++n) {
    const int32_t sym = order.empty() ? n : order[static_cast<size_t>(n)];
    // Secondary terrain goes over the ground: the ground itself is not offered for it.
    if (use == Use::Secondary && !ov::SecondaryTerrainSymbol(G, sym)) continue;
    const bool known = sym >= 0 && sym < G.Sym.TerSymInSet();
    // Taken before the push, the size of Rows is the row this symbol is about to get: with three
    // rows already listed it is row 3.
    if (sym == G.View.SelSymbol) current = static_cast<int>(Rows.size());
    Rows.push_back(sym);
    TerList->addItem(known ? Latin1(ov::TextOf(G.Sym.TerSymbols[static_cast<size_t>(sym)].SymName)) : QString());
  }
  const int rows = static_cast<int>(Rows.size());
  Filling = false;
  if (rows > 0) {
    TerList->setCurrentRow(current);
    // Setting the current row sends a signal only if the row changes. The direct call makes sure
    // that the symbol is announced and shown in either case, so listeners may receive the same
    // symbol twice.
    RowClicked(current);
  }
}

// Only the first showing moves the window; later ones leave it where the designer put it. Prepare
// runs first, so the buttons for this use are already set when the frame width is read.
void TSelectTer::ShowFor(Use use, const QRect& mapArea) {
  Prepare(use);
  if (!Placed) {
    // Over the map's right edge, where it hides the least of a map drawn from the left.
    constexpr int Margin = 8;
    move(mapArea.right() - frameGeometry().width() - Margin, mapArea.top() + Margin);
    Placed = true;
  }
  show();
  raise();
}

// Announces the symbol before showing it. Rows that change while the list is being rebuilt are
// ignored, since Rows may not match the list yet.
void TSelectTer::RowClicked(int row) {
  if (Filling || row < 0) return;
  const int32_t sym = RowSymbol(row);
  emit SymbolChosen(sym);
  ShowSymbol(sym);
}

// Refreshes the display without sending SymbolChosen, so the tool's current symbol is not touched.
void TSelectTer::Reload() {
  if (TerList->currentRow() >= 0) ShowSymbol(RowSymbol(TerList->currentRow()));
}

void TSelectTer::ShowSymbol(int32_t sym) {
  Image1->setPixmap(QPixmap::fromImage(TerrainPreview(G, Map, sym, TerrainPreviewZoom))
                        .scaled(TerrainPreviewSize, TerrainPreviewSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  const bool known = sym >= 0 && sym < G.Sym.TerSymInSet();
  SymNamPan->setText(known ? Latin1(ov::TextOf(G.Sym.TerSymbols[static_cast<size_t>(sym)].SymName)) : QString());
  // Without a record for the symbol there is nothing to load, and the class and side controls keep
  // their earlier state.
  if (sym < 0 || sym >= ov::MaxTerSyms) return;
  const ov::TerSymRec& r = G.TerSym(sym);
  Filling = true;
  // The stored type is held to the entries of the combo box, so an odd value shows the nearest
  // class; the record is not changed.
  TerClass->setCurrentIndex(std::clamp(r.TerType, 0, ov::TerrainTypeCount - 1));
  for (size_t d = 0; d < Sides.size(); ++d) Sides[d]->setChecked(r.TerSide[d] != 0);
  Filling = false;
}

void TSelectTer::ShowReplaceMode() { TPBtn->setText(Replace ? "Replace Terrain Mode" : "Add Terrain Mode"); }

}  // namespace app
