/*
 * Edits the city or bridge record linked to one hex, together with the hex's value, without
 * changing the game. Choose loads the widgets from the game, runs the dialog and returns an
 * Outcome that tells the caller what to apply. Add only fills the widgets with a proposed record,
 * while Remove and Exit both accept the dialog and are told apart by a flag. The chosen symbol is
 * kept in Sym rather than read from the list, because a record may use a symbol the list does not
 * show.
 */
#include "AddBase.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "Latin1.h"
#include "SelectTer.h"
#include "editor/EditorCommands.h"
#include "frontend/Frontend.h"
#include "frontend/Sounds.h"
#include "state/Game.h"
#include "state/Text.h"

namespace app {

namespace {

constexpr int PreviewSize = 70;
constexpr int PreviewZoom = 3;
// The check boxes of the six hexsides laid out as a hexagon, as in the terrain palette.
constexpr int SideRow[6] = {0, 0, 1, 2, 2, 1};
// Read together with SideRow, this puts the sides clockwise from the upper left: side 1 at row 0,
// column 1, side 3 at row 1, column 4, and side 6 at row 1, column 0.
constexpr int SideCol[6] = {1, 3, 4, 3, 1, 0};

}  // namespace

TAddBase::TAddBase(const ov::Game& g, const MapRenderer& map, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent), G(g), Map(map), Fe(fe) {
  setObjectName("TAddBase");
  auto* symbolBox = new QGroupBox("Symbol", this);
  TerList = new QListWidget(symbolBox);
  TerList->setObjectName("TerList");
  TerList->setMinimumWidth(200);
  Image1 = new QLabel(symbolBox);
  Image1->setObjectName("Image1");
  Image1->setFixedSize(PreviewSize, PreviewSize);
  SymNamPan = new QLabel(symbolBox);
  SymNamPan->setObjectName("SymNamPan");
  auto* symbols = new QVBoxLayout(symbolBox);
  symbols->addWidget(TerList, 1);
  symbols->addWidget(Image1, 0, Qt::AlignHCenter);
  SymNamPan->setAlignment(Qt::AlignHCenter);
  symbols->addWidget(SymNamPan);

  NameBox = new QGroupBox("Name", this);
  SymName = new QLineEdit(NameBox);
  SymName->setObjectName("SymName");
  SymName->setMaxLength(static_cast<int>(ov::CityNameChars));
  SymName->setToolTip(QString("At most %1 characters").arg(ov::CityNameChars));
  (new QVBoxLayout(NameBox))->addWidget(SymName);

  TypeBox = new QGroupBox("Type", this);
  CtyBtn = new QRadioButton("City", TypeBox);
  CtyBtn->setObjectName("CtyBtn");
  TwnBtn = new QRadioButton("Town", TypeBox);
  TwnBtn->setObjectName("TwnBtn");
  SplyBox = new QCheckBox("German Festung", TypeBox);
  SplyBox->setObjectName("SplyBox");
  auto* types = new QVBoxLayout(TypeBox);
  types->addWidget(CtyBtn);
  types->addWidget(TwnBtn);
  types->addWidget(SplyBox);

  SidesBox = new QGroupBox("Sides", this);
  auto* hexagon = new QGridLayout(SidesBox);
  for (int d = 1; d <= 6; ++d) {
    auto* box = new QCheckBox(QString::number(d), SidesBox);
    box->setObjectName(QString("CheckBox%1").arg(d));
    hexagon->addWidget(box, SideRow[d - 1], SideCol[d - 1]);
    // The boxes are labelled 1 to 6 but stored from 0, in the same order as the sides of a
    // BaseEdit.
    Sides[static_cast<size_t>(d - 1)] = box;
  }

  auto* valueBox = new QGroupBox("Value of Hex", this);
  VPLbl = new QLabel(valueBox);
  VPLbl->setObjectName("VPLbl");
  VPUpDn = new QSpinBox(valueBox);
  VPUpDn->setObjectName("VPUpDn");
  VPUpDn->setRange(0, ov::MaxHexVP);
  VPUpDn->setToolTip(QString("From 0 to %1").arg(ov::MaxHexVP));
  auto* values = new QHBoxLayout(valueBox);
  values->addWidget(VPLbl, 1);
  values->addWidget(VPUpDn);

  Note = new QLabel(this);
  Note->setObjectName("Note");
  Note->setWordWrap(true);
  AddBtn = new QPushButton("Add", this);
  AddBtn->setObjectName("AddBtn");
  RemBtn = new QPushButton("Remove", this);
  RemBtn->setObjectName("RemBtn");
  ExitBtn = new QPushButton("Exit", this);
  ExitBtn->setObjectName("Exit");
  ExitBtn->setDefault(true);

  auto* right = new QVBoxLayout;
  right->addWidget(NameBox);
  right->addWidget(TypeBox);
  right->addWidget(SidesBox);
  right->addWidget(valueBox);
  right->addWidget(Note);
  right->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(AddBtn);
  buttons->addWidget(RemBtn);
  buttons->addWidget(ExitBtn);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(symbolBox, 1);
  layout->addLayout(right);
  resize(520, 460);

  // The row is -1 when nothing is current, as after the list is cleared. Returning then keeps Sym
  // as it is.
  connect(TerList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    Sym = ov::TerrainRowSymbol(G.Sym, row);
    ShowSymbol(Sym);
  });
  connect(VPUpDn, &QSpinBox::valueChanged, this,
          [this](int vp) { VPLbl->setText(QString::fromStdString(ov::HexValueLabel(vp))); });
  connect(AddBtn, &QPushButton::clicked, this, &TAddBase::AddClick);
  connect(RemBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    // Exit accepts the dialog as well, so this flag is all that tells the two apart afterwards.
    Removing = true;
    accept();
  });
  // Exit keeps the edits. Closing the window in another way, such as with Escape, rejects the
  // dialog and drops them.
  connect(ExitBtn, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
    accept();
  });
}

std::optional<TAddBase::Outcome> TAddBase::Choose(int32_t hex, ov::BaseKind kind) {
  Kind = kind;
  Hex = hex;
  // The dialog is used again from hex to hex, so a removal from the last run must not carry over.
  Removing = false;
  setWindowTitle(ov::BaseCaption(kind));
  // Record number 0 means that the hex has no linked record of this kind.
  const int32_t rec = ov::LinkedBase(G, hex, kind);
  HasRecord = rec != 0;
  TerList->clear();
  const int rows = ov::TerrainRows(G.Sym);
  for (int row = 0; row < rows; ++row) {
    const int32_t sym = ov::TerrainRowSymbol(G.Sym, row);
    // A symbol outside the set still gets an empty row, so that the row numbers stay in step with
    // TerrainRowSymbol.
    const bool known = sym >= 0 && sym < G.Sym.TerSymInSet();
    TerList->addItem(known ? Latin1(ov::TextOf(G.Sym.TerSymbols[static_cast<size_t>(sym)].SymName)) : QString());
  }
  // Without a record the dialog shows the bridge the hex draws, which "Add" makes.
  ov::BaseEdit e = HasRecord ? ov::BaseEditOf(G.City(rec)) : ov::BaseEdit{};
  const ov::DrawnBridge drawn = ov::DrawnBridgeOf(G, hex, kind);
  if (!HasRecord) e.Sides = drawn.Sides;
  // An existing name may be longer than the limit for new ones, and setText would cut it. The
  // limit is raised first to fit: a name two characters over gets a limit two higher, for this run
  // only.
  SymName->setMaxLength(std::max(static_cast<int>(ov::CityNameChars), static_cast<int>(e.Name.size())));
  SymName->setText(Latin1(e.Name));
  (e.Town ? TwnBtn : CtyBtn)->setChecked(true);
  SplyBox->setChecked(e.Festung);
  for (size_t d = 0; d < Sides.size(); ++d) Sides[d]->setChecked(e.Sides[d]);
  // A record keeps a symbol the list does not show until another is chosen.
  Sym = HasRecord ? e.Sym : drawn.Sym != ov::NoHex ? drawn.Sym : ov::TerrainRowSymbol(G.Sym, 0);
  TerList->setCurrentRow(ov::TerrainSymbolRow(G.Sym, Sym));
  // Called directly because the list reports nothing when the current row stays the same, and its
  // handler ignores a row of -1.
  ShowSymbol(Sym);
  // The value belongs to the hex and not to the record, so it can be edited without one and is
  // returned with every accepted outcome.
  VPUpDn->setValue(G.Hex(hex).HexVP);
  // The spin box sends no signal when the new hex has the value it already shows, so the label is
  // set here too.
  VPLbl->setText(QString::fromStdString(ov::HexValueLabel(G.Hex(hex).HexVP)));
  Note->setText(Latin1(ov::OtherBridgeNote(G, hex, kind)));
  ShowRecord(HasRecord);
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
  if (exec() != QDialog::Accepted) return std::nullopt;
  Outcome out;
  out.HexVP = VPUpDn->value();
  // At most one of Remove and Record is true. Opening without a record and pressing Exit gives
  // neither, and only the value counts; Add then Exit gives Record. Add then Remove gives Remove,
  // so Remove does not prove that the map held a record when the dialog opened.
  out.Remove = Removing && HasRecord;
  out.Record = !Removing && HasRecord;
  out.Edit = Edited();
  return out;
}

void TAddBase::AddClick() {
  // At the limit the dialog stays open without a record and explains why in the note.
  if (G.CityCount >= ov::MaxCities) {
    Note->setText(QString("The map holds %1 cities and bridges, the most it can.").arg(ov::MaxCities));
    return;
  }
  const ov::BaseEdit e = ov::NewBaseEdit(G, Kind, Hex);
  // From here on the dialog holds a record, but the map does not: it exists only in these widgets
  // until the caller applies the outcome.
  HasRecord = true;
  SymName->setText(Latin1(e.Name));
  CtyBtn->setChecked(true);
  SplyBox->setChecked(false);
  for (size_t d = 0; d < Sides.size(); ++d) Sides[d]->setChecked(e.Sides[d]);
  Sym = e.Sym;
  TerList->setCurrentRow(ov::TerrainSymbolRow(G.Sym, Sym));
  ShowSymbol(Sym);
  // Must come before the focus is set, because the name field is disabled until now and a disabled
  // field cannot take the focus.
  ShowRecord(true);
  // The offered name is there to be typed over.
  SymName->setFocus();
  SymName->selectAll();
  Fe.PlaySoundNo(ov::SoundAccepted, ov::SoundMode::Async);
}

// Type applies only to cities and sides only to bridges, so at most one of the two boxes is open.
// Add and Remove are never enabled together, which limits a hex to one record of the kind being
// edited.
void TAddBase::ShowRecord(bool on) {
  const bool city = Kind == ov::BaseKind::City;
  NameBox->setEnabled(on);
  TerList->setEnabled(on);
  TypeBox->setEnabled(on && city);
  SidesBox->setEnabled(on && !city);
  RemBtn->setEnabled(on);
  AddBtn->setEnabled(!on);
}

void TAddBase::ShowSymbol(int32_t sym) {
  // The preview is stretched to a square whatever its shape, and the fast scaling does not blend
  // neighbouring pixels.
  Image1->setPixmap(QPixmap::fromImage(TerrainPreview(G, Map, sym, PreviewZoom, Qt::black))
                        .scaled(PreviewSize, PreviewSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  // The range is tested before the number is used as an index. A symbol outside the set shows an
  // empty name.
  const bool known = sym >= 0 && sym < G.Sym.TerSymInSet();
  SymNamPan->setText(known ? Latin1(ov::TextOf(G.Sym.TerSymbols[static_cast<size_t>(sym)].SymName)) : QString());
}

ov::BaseEdit TAddBase::Edited() const {
  ov::BaseEdit e;
  // Latin-1 uses one byte for each character, so the field's length limit also limits the bytes of
  // the name.
  e.Name = SymName->text().toLatin1().toStdString();
  e.Town = TwnBtn->isChecked();
  e.Festung = SplyBox->isChecked();
  for (size_t d = 0; d < Sides.size(); ++d) e.Sides[d] = Sides[d]->isChecked();
  e.Sym = Sym;
  return e;
}

}  // namespace app
