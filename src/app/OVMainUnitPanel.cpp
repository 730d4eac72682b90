// The unit panel of the status area and the hex bar below the map.

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include "CounterFigures.h"
#include "Latin1.h"
#include "MapRenderer.h"
#include "OVMain.h"
#include "Theme.h"
#include "command/HexBar.h"
#include "command/UnitPanel.h"

namespace app {

namespace {

// Side in pixels of both the UntPic label and the picture drawn for it; the two have to agree for
// the counter to fill the label.
constexpr int PictureSize = 44;
constexpr int PanelPictureZoom = 3;  // the counters at the largest zoom carry the echelon bar and digits
// Background of the side's name when the panel data has SideMoved set; otherwise it is black.
constexpr QColor SideMovedShade(217, 0, 0);

// The width hint is ignored so that a long name or formation cannot widen its column. The black
// background is set through the palette, which a label paints only with autoFillBackground on;
// ShowUnitPanel changes that same palette entry for SdePnl.
QLabel* PanelLabel(const char* name, const QString& hint, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setToolTip(hint);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(1);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, Qt::black);
  label->setPalette(p);
  return label;
}

// Changes only the text colour in a copy of the label's own palette, so the background set
// elsewhere is kept.
void ShowText(QLabel& label, const ov::PanelText& text) {
  label.setText(Latin1(text.Text));
  QPalette p = label.palette();
  p.setColor(QPalette::WindowText, PanelShade(text.Colour));
  label.setPalette(p);
}

}  // namespace

// Lays out the labels that ShowUnitPanel fills later. They are children of StsPnl, so hiding or
// showing that frame hides or shows them all.
void TOVMain::BuildUnitPanel() {
  auto* grid = new QGridLayout(StsPnl);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(2);
  UntPic = new QLabel(StsPnl);
  UntPic->setObjectName("UntPic");
  UntPic->setFixedSize(PictureSize, PictureSize);
  UntPic->setAutoFillBackground(true);
  QPalette black = UntPic->palette();
  black.setColor(QPalette::Window, Qt::black);
  UntPic->setPalette(black);
  // The picture spans the three rows of values and is held at the top.
  grid->addWidget(UntPic, 0, 0, 3, 1, Qt::AlignTop);

  SdePnl = PanelLabel("SdePnl", QString(), StsPnl);
  SdePnl->setAlignment(Qt::AlignCenter);
  UntPnl = PanelLabel("UntPnl", QString(), StsPnl);
  // Each hint names the panel first and then says what its abbreviation and marks mean.
  GrpPnl = PanelLabel("GrpPnl", "Army Group\nThe unit's formation and the formations above it", StsPnl);
  UctPnl = PanelLabel("UctPnl", "Units in Hex\nUIH: how many units the hex holds", StsPnl);
  AtkPnl = PanelLabel("AtkPnl",
                      "Attack Strength\nAtk: of the stack, or of the unit in Unit mode\n"
                      "AtA: an air unit's air-to-air strength",
                      StsPnl);
  DefPnl = PanelLabel("DefPnl",
                      "Defense Strength\nDef: of the stack, or of the unit in Unit mode\n"
                      "AtG: an air unit's air-to-ground strength",
                      StsPnl);
  MovPnl = PanelLabel("MovPnl", "Movement Points\nMov: points left this side-turn\nRng: an air unit's range", StsPnl);
  EfPnl = PanelLabel("EfPnl", "Efficiency Rating\nEf: Good, Fair, Poor or Shot; a unit at Shot that loses more breaks",
                     StsPnl);
  LdrPnl = PanelLabel("LdrPnl", "Leader's Influence\nLI: the headquarters that leads the unit; - for none", StsPnl);
  AAAPnl = PanelLabel("AAAPnl", "Anti-Aircraft Artillery\nAAA:+ the hex has anti-aircraft guns", StsPnl);
  DmoPnl =
      PanelLabel("DmoPnl", "Demolitions Capable\nDmo:+ a unit in the hex can demolish its rail line or bridge", StsPnl);
  CSPnl = PanelLabel("CSPnl",
                     "Command/Supply Status\nC/S:OK in command and supply; C/S:- cut off: motorised units do "
                     "not move, others move half\n* some units of the hex are cut off; + the leading "
                     "headquarters is connected",
                     StsPnl);
  RailInd = PanelLabel("RailInd", "On Rail System\nRail:+ the unit travels by rail; Rail:n rail points left", StsPnl);
  AGSPnl = PanelLabel("AGSPnl", "Air Support\nAir:+ the hex has ground support from the air", StsPnl);
  AMSPnl = PanelLabel("AMSPnl",
                      "Air Mission\nAM: an air unit's mission: NF none, AS air superiority, GS ground support, "
                      "OB operational bombing, Rcn reconnaissance, Rel relocation",
                      StsPnl);

  // Six columns of values beside the picture: name and formation on top, then strengths,
  // then the unit's states.
  grid->addWidget(SdePnl, 0, 1);
  grid->addWidget(UntPnl, 0, 2, 1, 2);
  // The formation spans columns 4 to 6, which with the stretches set below is four of the seven
  // shares of the width.
  grid->addWidget(GrpPnl, 0, 4, 1, 3);
  const QList<QLabel*> second = {UctPnl, AtkPnl, DefPnl, MovPnl, EfPnl, LdrPnl};
  const QList<QLabel*> third = {AAAPnl, DmoPnl, CSPnl, RailInd, AGSPnl, AMSPnl};
  // Puts the two lists under each other in grid columns 1 to 6: UctPnl above AAAPnl in the first,
  // LdrPnl above AMSPnl in the last. Both lists must keep six entries, and an entry's place
  // decides its column.
  for (int c = 0; c < 6; ++c) {
    grid->addWidget(second[c], 1, c + 1);
    grid->addWidget(third[c], 2, c + 1);
    grid->setColumnStretch(c + 1, 1);
  }
  // Has to follow the loop, which gave this column a stretch of 1. Now columns 1 to 5 get a
  // seventh of the spare width each and column 6 two sevenths.
  grid->setColumnStretch(6, 2);
  grid->setRowStretch(3, 1);
}

// Asks UnitPanelOf what there is to show and copies it label by label. On Nothing it returns
// before touching the frame, so the panel keeps its content and stays hidden if it was hidden; the
// other answers make it visible.
void TOVMain::ShowUnitPanel(int32_t hex, int32_t unit) {
  const ov::UnitPanel p = ov::UnitPanelOf(G, hex, unit);
  if (p.What == ov::UnitPanel::Show::Nothing) return;
  StsPnl->setVisible(true);
  if (p.What == ov::UnitPanel::Show::Empty) {
    UntPnl->clear();
    SdePnl->clear();
    return;
  }
  ShowUnitPicture(p);
  ShowText(*SdePnl, p.Side);
  // The palette is read after ShowText, so the new text colour is kept. Black is written back for
  // a side that has not moved, or the red of the unit shown before would stay.
  QPalette side = SdePnl->palette();
  side.setColor(QPalette::Window, p.SideMoved ? SideMovedShade : QColor(Qt::black));
  SdePnl->setPalette(side);
  ShowText(*UctPnl, p.Count);
  ShowText(*GrpPnl, p.Formation);
  ShowText(*UntPnl, p.Name);
  ShowText(*AtkPnl, p.Attack);
  ShowText(*DefPnl, p.Defence);
  ShowText(*LdrPnl, p.Leader);
  ShowText(*EfPnl, p.Efficiency);
  ShowText(*MovPnl, p.Move);
  ShowText(*AAAPnl, p.AntiAir);
  ShowText(*DmoPnl, p.Demolition);
  ShowText(*CSPnl, p.Supply);
  ShowText(*RailInd, p.Rail);
  ShowText(*AGSPnl, p.AirSupport);
  ShowText(*AMSPnl, p.AirMission);
}

// Cuts one counter out of the unit sheet. A symbol below 0 or not below UnitSymInSet(), or a sheet
// that is not loaded, gives a plain black square instead.
QImage TOVMain::UnitSymbolPicture(int32_t symbol) const {
  QImage picture(PictureSize, PictureSize, QImage::Format_RGB32);
  picture.fill(Qt::black);
  const QImage& sheet = Map->Sheets.Units[PanelPictureZoom];
  if (symbol >= 0 && symbol < G.Sym.UnitSymInSet() && !sheet.isNull()) {
    const ov::SymbolRec& s = G.Sym.UnitSymbols[static_cast<size_t>(symbol)];
    // A QRect made from two points includes both corners, so SymRight and SymBottom are the last
    // pixels of the counter: left 0 and right 43 would give a width of 44.
    const QRect src(QPoint(s.SymLeft[PanelPictureZoom], s.SymTop[PanelPictureZoom]),
                    QPoint(s.SymRight[PanelPictureZoom], s.SymBottom[PanelPictureZoom]));
    QPainter p(&picture);
    p.drawImage(QPoint(0, 0), sheet, src);
  }
  return picture;
}

// Draws the counter first, then the echelon bar and the digits over it. The symbol and sheet are
// tested again here, so that no figures are put on a black square without a counter.
void TOVMain::ShowUnitPicture(const ov::UnitPanel& panel) {
  QImage picture = UnitSymbolPicture(panel.Symbol);
  const QImage& glyphs = Map->Glyphs.Alpha4;
  if (panel.Symbol >= 0 && panel.Symbol < G.Sym.UnitSymInSet() && !Map->Sheets.Units[PanelPictureZoom].isNull() &&
      !glyphs.isNull()) {
    // A negative row means no echelon bar. The glyphs are 30 by 5 pixels and lie 7 rows apart, so
    // EchelonRow 2 is cut from x 101, y 14 and drawn at 6, 3 on the counter.
    if (panel.EchelonRow >= 0) {
      // The painter lives only in this block: an image takes one painter at a time, and
      // DrawCounterFigures is given the same picture next.
      QPainter p(&picture);
      p.drawImage(QPoint(6, 3), glyphs, QRect(101, 7 * panel.EchelonRow, 30, 5));
    }
    if (panel.Digits) {
      const auto& v = panel.DigitValues;
      DrawCounterFigures(picture, glyphs, PanelPictureZoom, {v[0], v[1], v[2]}, QPoint(0, 0), picture.rect());
    }
  }
  UntPic->setPixmap(QPixmap::fromImage(picture));
}

// The bar is a single line of text made anew for each hex; what its parts mean is in the tip that
// BuildPanels gave it.
void TOVMain::ShowHexBar(int32_t hex) { InfoBar->setText(Latin1(ov::HexBarText(G, hex))); }

}  // namespace app
