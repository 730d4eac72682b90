#include "ManualFigures.h"

#include <QPainter>
#include <QUrl>
#include <initializer_list>
#include <tuple>

#include "Geometry.h"
#include "TerrainArt.h"
#include "UnitArt.h"
#include "state/DefaultSymbols.h"
#include "state/Vocab.h"

namespace assetgen {

namespace {

using namespace ov::defsym;

constexpr int MapZoom = 2;

QImage TerrainCell(int32_t symbol) { return DrawTerrainSymbol(DescribeTerrainSymbol(symbol), MapZoom); }

unsigned Sides(std::initializer_list<int> dirs) {
  unsigned s = 0;
  for (int d : dirs) s |= SideBit(d);
  return s;
}

// A piece of the map as the game draws it at its middle scale: farmland, forest and hills, a
// road into a town that is a victory objective, a major river, the stippled hex a selected
// stack can reach, and one counter of each side facing each other across the river.
QImage MapFigure() {
  const ZoomGeometry& g = Zoom(MapZoom);
  constexpr int Cols = 8, Rows = 5;
  QImage img(Cols * g.PitchW + g.PitchW / 2 + 2, (Rows - 1) * g.PitchH + g.Cell + 2, QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  const auto at = [&g](int col, int row) {
    return QPoint(1 + col * g.PitchW + (row % 2 != 0 ? g.PitchW / 2 : 0), 1 + row * g.PitchH);
  };
  const auto draw = [&](int col, int row, int32_t symbol) {
    if (symbol >= 0) p.drawImage(at(col, row), TerrainCell(symbol));
  };
  for (int row = 0; row < Rows; ++row)
    for (int col = 0; col < Cols; ++col) {
      const bool forest = col <= 1 && row <= 1;
      draw(col, row, forest ? SymLightForest : (col + 2 * row) % 3 == 0 ? SymFarmland : SymClear);
    }
  draw(6, 4, SymHills);
  draw(7, 3, SymHills);
  // The river runs along the northern sides of the fourth row.
  for (int col = 0; col < Cols; ++col) draw(col, 3, LineSymbol(LineKind::MajorRiver, Sides({1, 2})));
  for (int col = 0; col < Cols; ++col) draw(col, 1, LineSymbol(LineKind::MajorRoad, Sides({col == 0 ? 3 : 6, 3})));
  draw(5, 1, SymTown);
  draw(5, 1, SymVictoryObjective);
  draw(4, 2, SymLegalMove);
  draw(3, 2, SymLegalMove);
  for (const auto& [col, row, side, look] : {std::tuple{3, 1, 1, UnitLook::Infantry}, std::tuple{3, 3, 2, UnitLook::Armour}}) {
    const QImage counter = DrawCounter(DescribeUnitSymbol(UnitSymbol(side, look)), MapZoom);
    p.drawImage(at(col, row) + g.CounterRect().topLeft(), counter);
  }
  return img;
}

// A counter at the closest scale, enlarged, with its parts named.
QImage CounterFigure() {
  constexpr int Zoom3 = 3, Scale = 5;
  const QImage counter = DrawCounter(DescribeUnitSymbol(UnitSymbol(1, UnitLook::Infantry)), Zoom3)
                             .scaled(Zoom(Zoom3).CounterW * Scale, Zoom(Zoom3).CounterH * Scale,
                                     Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QImage img(counter.width() + 300, counter.height() + 120, QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QPoint origin(20, 20);
  p.drawImage(origin, counter);
  QFont digits("Liberation Sans");
  digits.setPixelSize(11 * Scale);
  digits.setBold(true);
  p.setFont(digits);
  p.setPen(Qt::black);
  // The size bar and the three figures the game writes onto the white bands.
  const QRect size(origin + QPoint(5, 2) * Scale, QSize(32, 7) * Scale);
  const QRect band(origin + QPoint(4, 24) * Scale, QSize(35, 16) * Scale);
  QFont bar = digits;
  bar.setPixelSize(7 * Scale);
  p.setFont(bar);
  p.drawText(size, Qt::AlignCenter, "XX");
  p.setFont(digits);
  const int third = band.width() / 3;
  const char* figures[] = {"6", "5", "4"};
  for (int i = 0; i < 3; ++i) p.drawText(QRect(band.left() + i * third, band.top(), third, band.height()), Qt::AlignCenter, figures[i]);

  QFont label("Liberation Sans");
  label.setPixelSize(20);
  p.setFont(label);
  const int textX = origin.x() + counter.width() + 40;
  const auto write = [&](int y, const QString& text) {
    p.setPen(Qt::black);
    p.drawText(QRect(textX, y - 14, img.width() - textX, 28), Qt::AlignVCenter | Qt::AlignLeft, text);
  };
  p.setPen(QPen(QColor(96, 36, 24), 2));
  p.drawLine(QPoint(size.right(), size.center().y()), QPoint(textX - 8, 30));
  write(30, "size: XX division");
  p.setPen(QPen(QColor(96, 36, 24), 2));
  p.drawLine(origin + QPoint(31, 17) * Scale, QPoint(textX - 8, 80));
  write(80, "type: infantry (cross)");
  // The figures' lines go down and then right, the rightmost first, so that none crosses another.
  const char* names[] = {"attack strength", "defence strength", "movement points left"};
  for (int i = 2; i >= 0; --i) {
    const int x = band.left() + third * i + third / 2;
    const int y = origin.y() + counter.height() + 24 + (2 - i) * 30;
    p.setPen(QPen(QColor(96, 36, 24), 2));
    p.drawPolyline(QPolygon{QPoint(x, band.bottom() - 4), QPoint(x, y), QPoint(textX - 8, y)});
    write(y, names[i]);
  }
  return img;
}

// One cell of the table: the attacker's result, then the defender's.
QString ResultText(int32_t steps) {
  if (steps == 0) return "-";
  if (steps >= 100) return "E";
  if (steps >= 10) return steps == 10 ? "R" : "R" + QString::number(steps - 10);
  return QString::number(steps);
}

QString CombatTableMarkdown(int firstColumn, int lastColumn) {
  static const char* const Odds[] = {"",    "1/4", "1/3", "1/2", "3/4", "1/1", "3/2", "2/1",
                                     "3/1", "4/1", "5/1", "6/1", "7/1", "8/1", "9/1", "10/1"};
  QString md = "| Roll |";
  QString rule = "|---|";
  for (int c = firstColumn; c <= lastColumn; ++c) {
    md += QString(" %1 |").arg(Odds[c]);
    rule += "---|";
  }
  md += "\n" + rule + "\n";
  const auto& table = ov::Vocab().CombatTable;
  for (int row = 0; row < ov::CombatRows; ++row) {
    md += QString("| %1 |").arg(row);
    for (int c = firstColumn; c <= lastColumn; ++c) {
      const ov::CombatResult r = table[static_cast<size_t>(row)][static_cast<size_t>(c)];
      md += QString(" %1/%2 |").arg(ResultText(r.Atk), ResultText(r.Def));
    }
    md += "\n";
  }
  return md;
}

}  // namespace

void AddManualFigures(QTextDocument& doc) {
  doc.addResource(QTextDocument::ImageResource, QUrl("figure:map"), MapFigure());
  doc.addResource(QTextDocument::ImageResource, QUrl("figure:counter"), CounterFigure());
}

QString ExpandManualTables(const QString& chapter) {
  QString text = chapter;
  return text.replace("{{combat-results-table}}",
                      CombatTableMarkdown(1, 8) + "\n" + CombatTableMarkdown(9, ov::OddsColumns));
}

}  // namespace assetgen
