/*
 * Joins the Markdown chapters of a folder into one text document, then either prints it as a PDF
 * or paints its pages as pictures. Both ways go through BuildManual, which inserts the chapters in
 * order, notes where each begins and hands those positions to Style once the whole text is in
 * place. Failures travel up as false or an empty byte array.
 */
#include "Manual.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cstdio>

#include "ManualFigures.h"
#include "Output.h"

namespace assetgen {

namespace {

// Headings in a sans face and the colour of old maps; tables with ruled, padded cells.
void Style(QTextDocument& doc, const QList<int>& chapterStarts) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    // A chapter's title is merged into the block that carries its page break and so loses
    // its heading level; it is found by position instead.
    if (b.blockFormat().headingLevel() == 0 && !chapterStarts.contains(b.position())) continue;
    QTextCursor c(b);
    c.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat f;
    f.setFontFamilies({"Liberation Sans"});
    f.setForeground(QColor(96, 36, 24));
    c.mergeCharFormat(f);
    QTextBlockFormat bf;
    bf.setTopMargin(b.blockFormat().headingLevel() > 1 ? 10 : 4);
    bf.setBottomMargin(4);
    c.mergeBlockFormat(bf);
  }
  // Only tables directly in the main text are reached; one nested in another frame keeps its look.
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    QTextTableFormat f = table->format();
    f.setCellPadding(3);
    f.setCellSpacing(0);
    f.setBorder(0.5);
    f.setBorderBrush(QColor(120, 110, 100));
    f.setBorderCollapse(true);
    f.setTopMargin(4);
    f.setBottomMargin(6);
    table->setFormat(f);
    for (int col = 0; col < table->columns(); ++col) {
      QTextTableCellFormat head;
      head.setBackground(QColor(232, 224, 204));
      table->cellAt(0, col).setFormat(head);
    }
  }
}

}  // namespace

bool BuildManual(const std::string& manualDir, QTextDocument& doc) {
  const QDir dir(QString::fromStdString(manualDir));
  // File names decide the order and are compared as text, so 10-x.md would come before 2-x.md.
  const QStringList chapters = dir.entryList({"*.md"}, QDir::Files, QDir::Name);
  if (chapters.isEmpty()) return false;
  QFont body("Liberation Serif");
  body.setPointSizeF(10.5);
  doc.setDefaultFont(body);
  doc.setDefaultStyleSheet("h1, h2, h3 { font-family: 'Liberation Sans'; } code { font-family: 'Liberation Mono'; }");
  AddManualFigures(doc);
  QTextCursor cursor(&doc);
  bool first = true;
  QList<int> chapterStarts;
  for (const QString& name : chapters) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "ov_assetgen: cannot read %s\n", qPrintable(file.fileName()));
      // Chapters inserted before the failure stay in doc, so the caller must not use it.
      return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    cursor.movePosition(QTextCursor::End);
    // The first chapter goes into the block an empty document already has, which avoids a blank
    // opening page.
    if (!first) {  // every chapter starts on a new page
      cursor.insertBlock();
      QTextBlockFormat format;
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      cursor.setBlockFormat(format);
    }
    // Taken before the insertion moves the cursor. Later chapters go in at the end, so earlier
    // positions do not shift.
    chapterStarts.push_back(cursor.block().position());
    cursor.insertMarkdown(ExpandManualTables(text));
    first = false;
  }
  Style(doc, chapterStarts);
  return true;
}

QByteArray ManualPdf(const std::string& manualDir) {
  QTextDocument doc;
  if (!BuildManual(manualDir, doc)) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The scope destroys the writer before the bytes are changed below.
    QPdfWriter pdf(&buffer);
    pdf.setTitle("Ordavin Docs");
    pdf.setCreator("Ordavin");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    pdf.setResolution(300);
    doc.print(&pdf);
  }
  // The writer stamps the creation time; a fixed date keeps the file the same on every build.
  const QByteArray stamp = "/CreationDate (D:";
  const qsizetype at = bytes.indexOf(stamp);
  // Fourteen digits replace fourteen, year to second, so the byte offsets in the PDF's
  // cross-reference table stay right. Without a complete stamp the bytes are left alone.
  if (at >= 0 && at + stamp.size() + 14 <= bytes.size()) bytes.replace(at + stamp.size(), 14, "19440622000000");
  return bytes;
}

bool WriteManual(const std::string& manualDir, const std::string& runDir) {
  const QByteArray pdf = ManualPdf(manualDir);
  if (pdf.isEmpty()) {
    std::fprintf(stderr, "ov_assetgen: no manual chapters in %s\n", manualDir.c_str());
    return false;
  }
  return WriteOut(runDir, "Ordavin Docs.pdf", pdf);
}

}  // namespace assetgen

namespace assetgen {

bool WriteManualPreview(const std::string& manualDir, const std::string& dir) {
  QTextDocument doc;
  if (!BuildManual(manualDir, doc)) return false;
  const QSizeF page(600, 850);
  // The page size makes the layout break into pages stacked downwards, which pageCount and the
  // offsets below rely on.
  doc.setPageSize(page);
  bool ok = true;
  for (int i = 0; i < doc.pageCount(); ++i) {
    QImage img(page.toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Page i begins at i * 850 in the document, so the third is moved up by 1700; the rectangle
    // keeps its neighbours out.
    p.translate(0, -i * page.height());
    doc.drawContents(&p, QRectF(0, i * page.height(), page.width(), page.height()));
    p.end();
    // The write comes first in the expression, so one failed page does not stop the others.
    ok = WriteOut(dir, "manual-" + std::to_string(i + 1) + ".png", ImageBytes(img, "PNG")) && ok;
  }
  return ok;
}

}  // namespace assetgen
