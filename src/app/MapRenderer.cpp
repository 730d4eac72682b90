/*
 * Paints the hex map into the off-screen image Buf. BuildPass lists the hexes that fall on the
 * buffer with their pixel positions, and DrawPass paints that list in layers inside one rectangle:
 * ground, then marks and counters, then names. DrawMap repaints everything, RedrawHex the
 * surroundings of one hex, and ScrollBuffer moves the old picture and repaints only what that
 * leaves open. The drawing helpers rely on Clip and the other per-pass members that DrawPass sets,
 * so they must not run before it. What is drawn also depends on the watching side, whose unsighted
 * enemies must not be given away.
 */
#include "MapRenderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "CounterFigures.h"
#include "Latin1.h"
#include "mapview/MapGeometry.h"
#include "orders/TargetModes.h"
#include "rules/HexGrid.h"
#include "rules/Visibility.h"
#include "state/Game.h"
#include "state/Text.h"
#include "state/Vocab.h"
#include "turn/MapMarks.h"
#include "turn/WarsawUprising.h"

namespace app {

namespace {

// Fixed symbols of the set.
constexpr int32_t SymAirMission = 67;
constexpr int32_t SymVictoryObjective = 86;
constexpr int32_t SymBombingMark = 137;
constexpr int32_t SymBombDamage = 138;
constexpr int32_t SymFormation = 139;
constexpr int32_t SymCSNet = 140;
constexpr int32_t SymEngineering = 141;
constexpr int32_t SymAIMarkSoviet = 58;
constexpr int32_t SymAIMarkGerman = 60;
constexpr int32_t UnitGermanUnknown = 2;
constexpr int32_t UnitSovietUnknown = 0;
constexpr int32_t UnitGermanRabble = 12;
constexpr int32_t UnitSovietRabble = 84;

// Special symbols (entries of SpecSym).
enum SpecialSymbol : int { HotHex = 1, CombatHex = 2, LegalMove = 3, BombingOverlay = 4, AirFieldSym = 7, MapOverlay = 8,
                  FortSym = 9, AirSupportOverlay = 10 };

// 96 dots per inch divided by 0.0254 metres is 3779.5, rounded up. A 12-point name is therefore 16
// pixels in size whatever the screen's own resolution.
constexpr int DotsPerMetre96 = 3780;  // label sizes are points at 96 dots per inch
// DrawStack shifts a stack of three by 2 pixels to each side of its centred place, so counters no
// larger than the cell stay within this reach. Repaint rectangles and hex tests are widened by it.
constexpr int StackReach = 4;         // how far counters may stand outside their cell

bool IsPartisan(const ov::UnitRec& u) { return u.UnitClass == 17 && u.UnitType == 38; }

}  // namespace

QRect MapRenderer::ViewRect() const { return QRect(ov::MarginX(G), ov::MarginY(G), G.View.MapWinW, G.View.MapWinH); }

// The buffer grows but never shrinks, so it can be larger than BufW by BufH, and callers limit
// their rectangles to those figures themselves. Growing discards the old picture. The 32-bit
// format is required, because the copy routines work on four bytes per pixel.
void MapRenderer::EnsureBuffer() {
  const int w = std::max(ov::BufW(G), 1);
  const int h = std::max(ov::BufH(G), 1);
  if (Buf.width() >= w && Buf.height() >= h) return;
  Buf = QImage(std::max(w, Buf.width()), std::max(h, Buf.height()), QImage::Format_RGB32);
  Buf.setDotsPerMeterX(DotsPerMetre96);
  Buf.setDotsPerMeterY(DotsPerMetre96);
  Buf.fill(Qt::black);
}

// Pass begins one row above and one column left of the view where there is a margin. On a map of
// 100 columns, a top left hex of 512 with both margins gives an Origin of 411. ScrollBuffer works
// out the previous origin from the row and column of the old top left hex, so the two rules must
// agree. A zero hex size or an empty map leaves Pass empty.
void MapRenderer::BuildPass() {
  Pass.clear();
  const int32_t w = ov::CurHexPixW(G);
  const int32_t h = ov::CurHexPixH(G);
  const int32_t mapCols = G.Hdr.MapCols;
  if (w <= 0 || h <= 0 || mapCols <= 0) return;
  int32_t cols = ov::BufW(G) / w;
  int32_t rows = ov::BufH(G) / h;
  Origin = G.View.TopLeftHex;
  if (ov::MarginY(G) != 0) {
    Origin -= mapCols;
    ++rows;
  }
  if (ov::MarginX(G) != 0) {
    Origin -= 1;
    ++cols;
  }
  const int32_t oc = ov::HexCol(G, Origin);
  const int32_t orow = ov::HexRow(G, Origin);
  // One more row and column than fit are taken for hexes cut by the buffer's edge. The limit on
  // columns also stops a row from running on into the next: with 100 columns and Origin in column
  // 95, at most 5 hexes are taken.
  const int32_t nr = std::min(rows + 1, G.Hdr.MapRows - orow);
  const int32_t nc = std::min(cols + 1, mapCols - oc);
  Pass.reserve(static_cast<size_t>(std::max(nr * nc, 0)));
  for (int32_t r = 0; r < nr; ++r) {
    for (int32_t c = 0; c < nc; ++c) {
      const int32_t hex = Origin + r * mapCols + c;
      const ov::PixelPos p = ov::HexOffset(G, Origin, hex);
      Pass.push_back({hex, QPoint(p.X, p.Y)});
    }
  }
}

// Measured from Origin, so it is valid only after BuildPass. The hex need not be in Pass, and the
// result may lie outside the buffer.
QPoint MapRenderer::HexPixelPos(int32_t hex) const {
  const ov::PixelPos p = ov::HexOffset(G, Origin, hex);
  return {p.X, p.Y};
}

void MapRenderer::DrawMap() {
  if (!G.View.MapLoaded) return;
  EnsureBuffer();
  BuildPass();
  const QRect all(0, 0, ov::BufW(G), ov::BufH(G));
  // The painter is a temporary that ends with this statement. Helpers called by DrawPass open
  // their own painters on Buf, and an image can have only one active at a time.
  QPainter(&Buf).fillRect(all, Qt::black);
  DrawPass(all);
}

// Blackens and repaints the cell together with everything that overlaps it, neighbours included,
// rather than painting over the old picture. The rectangle is widened for counters that stand out
// of the cell and, when names are shown, stretched to include the hex's own name. A hex outside
// the pass is ignored.
void MapRenderer::RedrawHex(int32_t hex) {
  if (!G.View.MapLoaded || !G.ValidHex(hex)) return;
  EnsureBuffer();
  BuildPass();
  const auto it = std::find_if(Pass.begin(), Pass.end(), [hex](const PassHex& p) { return p.Hex == hex; });
  if (it == Pass.end()) return;
  const int s = ov::CurSymCell(G);
  QRect clip = QRect(it->Pos, QSize(s, s)).adjusted(-StackReach, -StackReach, StackReach, StackReach);
  if (G.View.MapTextDisplay != 0) clip |= LabelRect(hex, it->Pos);
  clip &= QRect(0, 0, ov::BufW(G), ov::BufH(G));
  QPainter(&Buf).fillRect(clip, Qt::black);
  DrawPass(clip);
  // The bombing mark goes on top of all layers and is drawn only here; DrawPass does not include
  // it.
  if (hex == G.View.BombMarkHex) {
    Clip = clip;
    DrawSymbol(SymBombingMark, it->Pos);
  }
}

// Call this after the view's top left hex has changed, with Pass still holding the hexes of the
// previous picture and the zoom unchanged. The shift is the old origin minus the new one: if the
// origin moves from column 10 to 12 with hexes 40 pixels wide, dx is -80, the picture moves 80
// pixels left and the 80 pixels at the right edge are drawn again.
void MapRenderer::ScrollBuffer(int32_t oldTopLeft) {
  if (!G.View.MapLoaded) return;
  const int32_t w = ov::CurHexPixW(G);
  const int32_t h = ov::CurHexPixH(G);
  // Where the previous pass started, and which hexes it held.
  int32_t oldOrigin = oldTopLeft;
  if (ov::HexRow(G, oldTopLeft) != 0) oldOrigin -= G.Hdr.MapCols;
  if (ov::HexCol(G, oldTopLeft) != 0) oldOrigin -= 1;
  // Copied because BuildPass overwrites Pass, and the name check below needs both lists.
  const std::vector<PassHex> oldPass = Pass;
  EnsureBuffer();
  BuildPass();
  const int dx = (ov::HexCol(G, oldOrigin) - ov::HexCol(G, Origin)) * w;
  const int dy = (ov::HexRow(G, oldOrigin) - ov::HexRow(G, Origin)) * h;
  const int bw = ov::BufW(G);
  const int bh = ov::BufH(G);
  if (std::abs(dx) >= bw || std::abs(dy) >= bh) {
    DrawMap();
    return;
  }
  // Move the picture; rows are copied in the order that does not overwrite unread ones.
  const int rowBytes = (bw - std::abs(dx)) * 4;
  // Here y is the destination row. Rows whose source lies outside the buffer are skipped, since
  // the repaint of the uncovered strip fills them. In a purely sideways scroll source and
  // destination share a row and overlap, which is why memmove is used and not memcpy.
  auto moveRow = [&](int y) {
    const int from = y - dy;
    if (from < 0 || from >= bh) return;
    const uchar* src = Buf.constScanLine(from) + std::max(-dx, 0) * 4;
    uchar* dst = Buf.scanLine(y) + std::max(dx, 0) * 4;
    std::memmove(dst, src, static_cast<size_t>(rowBytes));
  };
  if (dy > 0) {
    for (int y = bh - 1; y >= 0; --y) moveRow(y);
  } else {
    for (int y = 0; y < bh; ++y) moveRow(y);
  }
  // What must be drawn again: the uncovered strip, and on that side also the band the old
  // pass left incomplete because the hexes beyond it were not drawn.
  const int bandX = ov::HexCol(G, oldOrigin) != 0 ? w : 0;
  const int bandY = ov::HexRow(G, oldOrigin) != 0 ? h : 0;
  std::vector<QRect> dirty;
  if (dx < 0) dirty.emplace_back(bw + dx, 0, -dx, bh);
  if (dx > 0) dirty.emplace_back(0, 0, dx + bandX, bh);
  if (dy < 0) dirty.emplace_back(0, bh + dy, bw, -dy);
  if (dy > 0) dirty.emplace_back(0, 0, bw, dy + bandY);
  // Labels reach far beyond their hex: those of hexes that entered or left the pass.
  if (G.View.MapTextDisplay != 0) {
    auto inPass = [](const std::vector<PassHex>& pass, int32_t hex) {
      return std::any_of(pass.begin(), pass.end(), [hex](const PassHex& p) { return p.Hex == hex; });
    };
    for (int32_t t = 1; t <= G.MapTextCount; ++t) {
      const int32_t hex = G.MapText(t).Hex;
      // Texts are numbered from 1. A text whose hex names another text is not the one drawn there,
      // so it is passed over. A name that entered the pass must be drawn, and one that left it
      // must be wiped.
      if (!G.ValidHex(hex) || G.Hex(hex).MapTextIdx != t) continue;
      if (inPass(oldPass, hex) != inPass(Pass, hex)) dirty.push_back(LabelRect(hex, HexPixelPos(hex)));
    }
  }
  const QRect all(0, 0, bw, bh);
  for (const QRect& rect : dirty) {
    const QRect clip = rect & all;
    if (clip.isEmpty()) continue;
    QPainter(&Buf).fillRect(clip, Qt::black);
    DrawPass(clip);
  }
}

// Pass must be current and the clip already blackened. The values set here hold for the whole
// pass, so the uprising hex, the marker side and the HQ radius are not worked out again for every
// hex. In the editor the radius list stays empty, which DrawTerrain reads as no tint.
void MapRenderer::DrawPass(const QRect& clip) {
  Clip = clip;
  UprisingAt = ov::UprisingHex(G);
  MarkSide = ov::MarkerSide(G);
  RadiusHexes = G.View.EditorOn ? std::vector<char>() : ov::HQRadiusHexes(G);
  const int s = ov::CurSymCell(G);
  const QSize cell(s, s);
  for (const PassHex& p : Pass) {
    if (!QRect(p.Pos, cell).intersects(clip)) continue;
    const ov::HexRec& h = G.Hex(p.Hex);
    DrawTerrain(p.Hex, h, p.Pos);
    if (h.AirField != 0) DrawSymbol(G.Hdr.SpecSym[AirFieldSym], p.Pos);
    if (h.CityIdx > 0 && h.CityIdx <= G.CityCount && G.View.CityDisplay != 0) {
      DrawSymbol(G.City(h.CityIdx).CitySym, p.Pos);
    }
    if (h.BombDmg != 0) DrawSymbol(SymBombDamage, p.Pos);
  }
  // A second loop, because counters may stand out of their cell and the ground of a neighbour
  // drawn later would cover them.
  for (const PassHex& p : Pass) {
    if (!QRect(p.Pos, cell).adjusted(-StackReach, -StackReach, StackReach, StackReach).intersects(clip)) continue;
    DrawMarkers(p.Hex, G.Hex(p.Hex), p.Pos);
  }
  // The names last, so that the counters of the hexes they run into never cover them.
  if (G.View.MapTextDisplay != 0) {
    for (const PassHex& p : Pass) {
      if (LabelRect(p.Hex, p.Pos).intersects(clip)) DrawLabel(p.Hex, p.Pos);
    }
  }
}

void MapRenderer::DrawTerrain(int32_t hex, const ov::HexRec& h, QPoint p) {
  const ov::SymbolSet& set = G.Sym;
  const auto& special = G.Hdr.SpecSym;
  const int z = G.View.ZoomIdx;
  if (h.TerPrime >= 0 && h.TerPrime < set.TerSymInSet()) {
    const ov::SymbolRec& sym = set.TerSymbols[static_cast<size_t>(h.TerPrime)];
    // In a masked set the first mask cuts every ground symbol to the hex shape, whatever mask
    // number the symbol itself carries. Without it the full rectangle is copied.
    if (set.SetMasked != 0 && set.MaskSymInSet() > 0) {
      const ov::SymbolRec& mask = set.MaskSymbols[0];
      CopyMasked(Sheets.Terrain[static_cast<size_t>(z)], SymbolRect(sym), Sheets.Masks[static_cast<size_t>(z)],
                 QPoint(mask.SymLeft[z], mask.SymTop[z]), p);
    } else {
      Copy(Sheets.Terrain[static_cast<size_t>(z)], SymbolRect(sym), p);
    }
  }
  if (h.Fort != 0) DrawSymbol(special[FortSym], p);
  for (int32_t layer : h.TerLayer) {
    if (layer != ov::NoHex) DrawSymbol(layer, p);
  }
  const ov::ViewState& v = G.View;
  // No unit ever stands in the off-map frame: it is drawn darker, for the designer and the
  // player alike, whatever ground it shows.
  if (ov::IsOffMap(G, hex)) ShadeHex(p);
  if (v.HexOverlay != 0) DrawSymbol(special[MapOverlay], p);
  // One side watching the other's side-turn sees none of that side's nets, works or plans:
  // they would show where its unsighted units stand.
  const bool othersTurn = v.ViewerSide != 0 && v.ViewerSide != G.Play.CurSide;
  if (!othersTurn && static_cast<size_t>(hex) < RadiusHexes.size() && RadiusHexes[static_cast<size_t>(hex)] != 0) {
    DrawRadiusTint(p);
  }
  if (!othersTurn && v.CSNetDisplay != 0 && h.CSNetMark[0] != 0) DrawSymbol(SymCSNet, p);
  // While a target is chosen only its marks show.
  const bool targeting = ov::IsTargetMode(v.EditorMode);
  // Reach marks start from the selected unit, so SelectionShown has to agree, or they would point
  // to a unit the viewer has not sighted.
  if (!v.EditorOn && !targeting && !othersTurn && h.FloodDir != 0 && v.ShowReach != 0 && special[LegalMove] != 0 &&
      SelectionShown()) {
    DrawSymbol(special[LegalMove], p);
  }
  // TargetMarks may be shorter than the map; hexes beyond its end count as unmarked. Of the
  // target, engineering and formation marks below, only the first that applies is drawn.
  const bool marked = static_cast<size_t>(hex) < v.TargetMarks.size() && v.TargetMarks[static_cast<size_t>(hex)] != 0;
  const bool engineers = h.EngrWork != 0 && (v.ViewerSide == 0 || h.EngrWork == v.ViewerSide);
  if (marked && targeting && !othersTurn) {
    DrawSymbol(special[v.EditorMode == ov::ModeBombing ? BombingOverlay : AirSupportOverlay], p);
  } else if (engineers) {
    DrawSymbol(SymEngineering, p);
  } else if (!othersTurn && v.FormationDisplay == 1 && h.FormationMark != 0 && SelectionShown() &&
             !ov::StackHiddenFrom(G, hex, v.ViewerSide)) {
    DrawSymbol(SymFormation, p);
  }
}

// Also true when no valid unit is selected, so a caller that needs a unit must test for one
// itself, as DrawMarkers does.
bool MapRenderer::SelectionShown() const {
  const int32_t sel = G.Play.SelUnit;
  return !G.ValidUnit(sel) || ov::ShownSighting(G.Unit(sel), G.View.ViewerSide) != 0;
}

// The order decides what covers what: the highlight lies under the counters, while objectives, the
// uprising ring, badges and AI marks lie over them. A hex gets at most one highlight, with the
// selected unit's hex taking precedence, and none when its position is left of or above the
// buffer.
void MapRenderer::DrawMarkers(int32_t hex, const ov::HexRec& h, QPoint p) {
  const ov::ViewState& v = G.View;
  const auto& special = G.Hdr.SpecSym;
  // A mark on a stack the watching side has not sighted would give it away.
  if (p.x() >= 0 && p.y() >= 0 && !ov::StackHiddenFrom(G, hex, v.ViewerSide)) {
    if (hex == G.Play.SelUnitHex && G.ValidUnit(G.Play.SelUnit) && SelectionShown()) {
      DrawSymbol(special[HotHex], p);
    } else if (hex == v.AtkMarkHex) {
      DrawSymbol(special[HotHex], p);
    } else if (hex == v.DefMarkHex || hex == v.TargetMarkHex) {
      DrawSymbol(special[CombatHex], p);
    } else if (hex == v.AirMarkHex) {
      DrawSymbol(SymAirMission, p);
    }
  }
  if (h.UnitCnt > 0 && v.UnitDisplay != 0) DrawStack(h, p);
  if (v.VicObjDisplay != 0 && h.HexVP != 0) DrawSymbol(SymVictoryObjective, p);
  if (hex == UprisingAt) DrawUprising(p);
  if (!v.EditorOn && v.UnitDisplay != 0) {
    if (const int32_t marks = ov::HexMarkers(G, hex, MarkSide); marks != 0) DrawMapMarkers(marks, p);
  }
  if (v.AIMarkDisplay != 0) {
    // Each side's marks are kept from the other side's viewer. With ViewerSide 0, a hex marked by
    // both sides shows the first side's symbol only.
    if (ov::SideMarkOf(h, 1) != 0 && v.ViewerSide != 2) {
      DrawSymbol(SymAIMarkGerman, p);
    } else if (ov::SideMarkOf(h, 2) != 0 && v.ViewerSide != 1) {
      DrawSymbol(SymAIMarkSoviet, p);
    }
  }
}

// A yellow wash over the hexes the selected HQ commands.
void MapRenderer::DrawRadiusTint(QPoint p) {
  const int s = ov::CurSymCell(G);
  QPainter painter(&Buf);
  // The wash blends with the pixels beneath it, so without the clip a partial repaint would tint
  // the untouched part of the ellipse twice.
  painter.setClipRect(Clip);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 230, 0, 70));
  painter.drawEllipse(QRect(p, QSize(s, s)).adjusted(s / 10, s / 10, -s / 10, -s / 10));
}

// Small lettered badges in the corners of the hex: out of command and supply top left, moved
// or held top right, attacked bottom right; a blown bridge or rail line is struck through.
void MapRenderer::DrawMapMarkers(int32_t marks, QPoint p) {
  const int s = ov::CurSymCell(G);
  // A cell of 40 pixels gives badges of 10 pixels with letters of 8. In cells under 24 pixels the
  // letters are left out and the colour alone tells the badges apart.
  const int b = std::max(5, s / 4);
  QPainter painter(&Buf);
  painter.setClipRect(Clip);
  if ((marks & ov::MarkBlownBridge) != 0) {
    painter.setPen(QPen(QColor(120, 0, 0), std::max(2, s / 14)));
    painter.drawLine(p + QPoint(s / 5, s * 3 / 5), p + QPoint(s * 4 / 5, s * 9 / 10));
    painter.drawLine(p + QPoint(s / 5, s * 9 / 10), p + QPoint(s * 4 / 5, s * 3 / 5));
  }
  QFont font("Arial");
  font.setPixelSize(std::max(5, b - 2));
  font.setBold(true);
  painter.setFont(font);
  const auto badge = [&](QPoint at, QColor colour, const char* letter) {
    const QRect r(at, QSize(b, b));
    painter.fillRect(r, colour);
    painter.setPen(Qt::white);
    if (s >= 24) painter.drawText(r, Qt::AlignCenter, letter);
  };
  if ((marks & ov::MarkOutOfSupply) != 0) badge(p, QColor(200, 0, 0), "S");
  // Both badges share one corner, so a held unit's mark replaces the moved mark.
  if ((marks & ov::MarkHeld) != 0) {
    badge(p + QPoint(s - b, 0), QColor(0, 130, 0), "H");
  } else if ((marks & ov::MarkMoved) != 0) {
    badge(p + QPoint(s - b, 0), QColor(40, 70, 160), "M");
  }
  if ((marks & ov::MarkAttacked) != 0) badge(p + QPoint(s - b, s - b), QColor(230, 120, 0), "A");
}

// A burning ring round the city while the uprising lasts, with its name where there is room.
void MapRenderer::DrawUprising(QPoint p) {
  const int s = ov::CurSymCell(G);
  QPainter painter(&Buf);
  painter.setClipRect(Clip);
  painter.setRenderHint(QPainter::Antialiasing);
  const int width = std::max(2, s / 12);
  painter.setPen(QPen(QColor(230, 40, 0), width, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  // Drawn inward by the pen's width, because the pen is centred on the outline and half of it
  // would otherwise fall outside the cell. A cell of 48 pixels gets a ring 4 wide and, below, a
  // name band 10 high.
  painter.drawEllipse(QRect(p, QSize(s, s)).adjusted(width, width, -width, -width));
  if (s < 40) return;
  QFont font("Arial");
  font.setPixelSize(std::max(8, s / 6));
  font.setBold(true);
  painter.setFont(font);
  const QRect band(p.x(), p.y() + s - font.pixelSize() - 2, s, font.pixelSize() + 2);
  painter.fillRect(band, QColor(230, 40, 0, 200));
  painter.setPen(Qt::white);
  painter.drawText(band, Qt::AlignCenter, "UPRISING");
}

// Numbers outside the set are ignored, so callers may pass them unchecked. MaskNo counts from 1
// while the masks are stored from 0; a symbol without a usable mask is copied as a full rectangle.
void MapRenderer::DrawSymbol(int32_t sym, QPoint p) {
  const ov::SymbolSet& set = G.Sym;
  if (sym < 0 || sym >= set.TerSymInSet()) return;
  const int z = G.View.ZoomIdx;
  const ov::SymbolRec& s = set.TerSymbols[static_cast<size_t>(sym)];
  const QRect src = SymbolRect(s);
  if (s.MaskNo > 0 && s.MaskNo <= set.MaskSymInSet()) {
    const ov::SymbolRec& mask = set.MaskSymbols[static_cast<size_t>(s.MaskNo - 1)];
    CopyMasked(Sheets.Terrain[static_cast<size_t>(z)], src, Sheets.Masks[static_cast<size_t>(z)],
               QPoint(mask.SymLeft[z], mask.SymTop[z]), p);
  } else {
    Copy(Sheets.Terrain[static_cast<size_t>(z)], src, p);
  }
}

// StackUnit[1] is the top unit, and its sighting decides for the whole stack: at 0 nothing is
// drawn, and from 3 upward a single counter that gives away only the side. Otherwise up to three
// counters are drawn from the bottom up, so the top one covers the rest. The smallest zoom also
// shows just one.
void MapRenderer::DrawStack(const ov::HexRec& h, QPoint p) {
  const ov::SymbolSet& set = G.Sym;
  const int z = G.View.ZoomIdx;
  const int32_t top = h.StackUnit[1];
  if (!G.ValidUnit(top)) return;
  const ov::UnitRec& topUnit = G.Unit(top);
  const int32_t vis = ov::ShownSighting(topUnit, G.View.ViewerSide);
  if (vis == 0) return;
  int n = std::clamp(h.UnitCnt, 0, 3);
  if (z == 0 || vis >= 3) n = std::min(n, 1);
  auto symbolOf = [&](const ov::UnitRec& u) -> int32_t {
    if (vis >= 3) return u.Side == 1 ? UnitGermanUnknown : UnitSovietUnknown;
    if (u.Status == ov::StRabble) return u.Side == 1 ? UnitGermanRabble : UnitSovietRabble;
    return u.Symbol;
  };
  const int s = ov::CurSymCell(G);
  QPoint at = p;
  QPoint topAt = p;
  for (int k = n; k >= 1; --k) {
    const int32_t unit = h.StackUnit[k];
    if (!G.ValidUnit(unit)) continue;
    const int32_t sym = symbolOf(G.Unit(unit));
    if (sym < 0 || sym >= set.UnitSymInSet()) continue;
    const ov::SymbolRec& rec = set.UnitSymbols[static_cast<size_t>(sym)];
    const QRect src = SymbolRect(rec);
    if (k == n) {
      // The column of counters is centred on the cell.
      if (src.width() < s) at.rx() += (s - src.width()) / 2;
      if (src.height() < s) at.ry() += (s - src.height()) / 2;
      // In a 40-pixel cell a 32-pixel counter is centred at 4. With three counters the lowest
      // starts at 2, and the next two follow at 4 and 6.
      at -= QPoint(n - 1, n - 1);
    }
    if (rec.MaskNo > 0 && rec.MaskNo <= set.MaskSymInSet()) {
      const ov::SymbolRec& mask = set.MaskSymbols[static_cast<size_t>(rec.MaskNo - 1)];
      CopyMasked(Sheets.Units[static_cast<size_t>(z)], src, Sheets.Masks[static_cast<size_t>(z)],
                 QPoint(mask.SymLeft[z], mask.SymTop[z]), at);
    } else {
      Copy(Sheets.Units[static_cast<size_t>(z)], src, at);
    }
    topAt = at;
    at += QPoint(2, 2);
  }
  // Figures are shown only for a fully sighted top unit at the two largest zooms, and not for air
  // units or units with a leader rating.
  if (vis != 1 || z < 2) return;
  const ov::UnitRec& u = topUnit;
  if (ov::UnitCategory(u) == ov::CatAir || u.LdrRtg != 0) return;
  // The size signs lie 7 pixels apart in the glyph sheet, so UnitSize 3 is read from row 14.
  if (z == 3 && !IsPartisan(u) && u.UnitSize >= 1 && u.UnitSize <= ov::UnitSizeCount) {
    Copy(Glyphs.Alpha4, QRect(101, 7 * (u.UnitSize - 1), 30, 5), topAt + QPoint(6, 3));
  }
  const QImage& strip = z == 2 ? Glyphs.Alpha3 : Glyphs.Alpha4;
  if (!strip.isNull()) DrawCounterFigures(Buf, strip, z, {u.AtkStr, u.DefStr, u.MPLeft}, topAt, Clip);
}

// Gives the area a name covers, or an empty rectangle when it has no text, is smaller than 6
// points at this zoom or has no known position. The repaint rectangles depend on it, so the font
// must be set up exactly as in DrawLabel; otherwise parts of a name would be cut off or left
// behind.
QRect MapRenderer::LabelRect(int32_t hex, QPoint p) const {
  const int32_t idx = G.Hex(hex).MapTextIdx;
  if (idx <= 0 || idx > G.MapTextCount) return {};
  const ov::MapTextRec& t = G.MapText(idx);
  const int z = G.View.ZoomIdx;
  const int size = t.LevelSize[z];
  const std::string_view text = ov::TextOf(t.Text);
  if (text.empty() || size < 6) return {};
  QFont font(Latin1(ov::TextOf(t.FontName)));
  font.setPointSize(size);
  font.setBold((t.TextStyle & 16) != 0);
  font.setItalic((t.TextStyle & 32) != 0);
  font.setUnderline((t.TextStyle & 64) != 0);
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics fm(font, &Buf);
  const QString q = Latin1(text);
  const int tw = fm.horizontalAdvance(q);
  const int th = fm.height();
  const int s = ov::CurSymCell(G);
  const int x = p.x();
  const int y = p.y();
  const int cx = x + s / 2;
  const int cy = y + s / 2;
  QPoint at;
  // With a 40-pixel cell at (100, 80) and a name 60 by 16 pixels, position 1 puts the text at (90,
  // 120), centred below the cell. The rim then moves the rectangle's corner to (87, 119).
  switch (t.LevelPos[z]) {
    case 1: at = {cx - tw / 2, y + s}; break;
    case 2: at = {cx - tw / 2, y - th}; break;
    case 3: at = {x + s, y + s}; break;
    case 4: at = {x + s, y - th}; break;
    case 5: at = {x - tw, y - th}; break;
    case 6: at = {x - tw, y + s}; break;
    case 7: at = {x - tw, cy - th / 2}; break;
    case 8: at = {x + s, cy - th / 2}; break;
    default: return {};
  }
  // Italic and underlined text may reach a little past its advance; the rim a pixel further.
  return QRect(at, QSize(tw, th)).adjusted(-3, -1, fm.maxWidth() / 2 + 1, 2);
}

// Returns false when the hex has no name to draw at this zoom.
bool MapRenderer::DrawLabel(int32_t hex, QPoint p) {
  const QRect r = LabelRect(hex, p);
  if (r.isEmpty()) return false;
  const ov::MapTextRec& t = G.MapText(G.Hex(hex).MapTextIdx);
  const int z = G.View.ZoomIdx;
  QFont font(Latin1(ov::TextOf(t.FontName)));
  font.setPointSize(t.LevelSize[z]);
  font.setBold((t.TextStyle & 16) != 0);
  font.setItalic((t.TextStyle & 32) != 0);
  font.setUnderline((t.TextStyle & 64) != 0);
  font.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&Buf);
  painter.setClipRect(Clip);
  painter.setFont(font);
  const uint32_t c = static_cast<uint32_t>(t.Colour);
  // Red is in the lowest byte and blue in the third: 0xFF8000 gives red 0, green 128 and blue 255.
  painter.setPen(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)));
  const QString text = Latin1(ov::TextOf(t.Text));
  const QFontMetrics fm(font, &Buf);
  // Takes back the 3 and 1 pixels LabelRect added at the left and top, then goes down by the
  // ascent because drawText places the baseline.
  const QPoint at(r.left() + 3, r.top() + 1 + fm.ascent());
  // A dark rim keeps the name readable over the counters and terrain beneath it.
  const QColor colour = painter.pen().color();
  // Dark names get a pale rim instead. A blue of 128 has lightness 64 and gets the pale one, while
  // full blue at 127 gets black.
  painter.setPen(colour.lightness() < 96 ? QColor(235, 235, 235) : QColor(Qt::black));
  for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) painter.drawText(at + d, text);
  painter.setPen(colour);
  painter.drawText(at, text);
  return true;
}

// A QRect made from two corners includes both, so right and bottom are the last pixels of the
// symbol: left 0 and right 39 make a width of 40.
QRect MapRenderer::SymbolRect(const ov::SymbolRec& s) const {
  const int z = G.View.ZoomIdx;
  return QRect(QPoint(s.SymLeft[z], s.SymTop[z]), QPoint(s.SymRight[z], s.SymBottom[z]));
}

void MapRenderer::Copy(const QImage& sheet, QRect src, QPoint dst) {
  if (sheet.isNull() || src.isEmpty()) return;
  const QPoint shift = dst - src.topLeft();
  // Cutting the target by the clip, the shifted sheet and the buffer keeps memcpy inside both
  // images. For a source at (200, 40) and a target at (10, 5) the shift is (-190, -35), so buffer
  // column 10 reads sheet column 200. The sheet must have 32 bits per pixel.
  QRect r = QRect(dst, src.size()) & Clip & sheet.rect().translated(shift) & Buf.rect();
  if (r.isEmpty()) return;
  const size_t bytes = static_cast<size_t>(r.width()) * 4;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const uchar* s = sheet.constScanLine(y - shift.y()) + (r.left() - shift.x()) * 4;
    std::memcpy(Buf.scanLine(y) + r.left() * 4, s, bytes);
  }
}

void MapRenderer::CopyMasked(const QImage& sheet, QRect src, const QImage& mask, QPoint maskAt, QPoint dst) {
  if (sheet.isNull() || mask.isNull() || src.isEmpty()) return;
  const QPoint shift = dst - src.topLeft();
  const QPoint maskShift = dst - maskAt;
  const QRect r = QRect(dst, src.size()) & Clip & sheet.rect().translated(shift) &
                  mask.rect().translated(maskShift) & Buf.rect();
  if (r.isEmpty()) return;
  const int w = r.width();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* s = reinterpret_cast<const uint32_t*>(sheet.constScanLine(y - shift.y())) + (r.left() - shift.x());
    const auto* m = reinterpret_cast<const uint32_t*>(mask.constScanLine(y - maskShift.y())) + (r.left() - maskShift.x());
    auto* d = reinterpret_cast<uint32_t*>(Buf.scanLine(y)) + r.left();
    // White in the mask keeps the picture below and black clears it for the symbol. The sheet has
    // to be black wherever the mask is white, or its colours would mix with the background.
    for (int x = 0; x < w; ++x) d[x] = (d[x] & m[x]) | s[x];
  }
}

// Halves the brightness of the pixels already there, so it has to follow the ground symbols and
// run once per repaint. Shifting the whole pixel moves a bit from each channel into the next,
// which the 0x7F mask removes: 0xFF80C040 becomes 0xFF406020. Without a usable mask the whole
// square cell is darkened.
void MapRenderer::ShadeHex(QPoint dst) {
  const ov::SymbolSet& set = G.Sym;
  const int z = G.View.ZoomIdx;
  const int cell = ov::CurSymCell(G);
  const bool masked = set.SetMasked != 0 && set.MaskSymInSet() > 0 && !Sheets.Masks[static_cast<size_t>(z)].isNull();
  const QPoint maskAt = masked ? QPoint(set.MaskSymbols[0].SymLeft[z], set.MaskSymbols[0].SymTop[z]) : QPoint();
  const QImage& mask = Sheets.Masks[static_cast<size_t>(z)];
  const QPoint maskShift = dst - maskAt;
  QRect r = QRect(dst, QSize(cell, cell)) & Clip & Buf.rect();
  if (masked) r &= mask.rect().translated(maskShift);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* d = reinterpret_cast<uint32_t*>(Buf.scanLine(y));
    const auto* m = masked ? reinterpret_cast<const uint32_t*>(mask.constScanLine(y - maskShift.y())) : nullptr;
    for (int x = r.left(); x <= r.right(); ++x) {
      // Black in the mask is inside the hex.
      if (m == nullptr || (m[x - maskShift.x()] & 0xFFFFFFu) == 0) d[x] = 0xFF000000u | ((d[x] >> 1) & 0x7F7F7Fu);
    }
  }
}

}  // namespace app
