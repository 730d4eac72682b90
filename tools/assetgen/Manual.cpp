#include "Manual.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

#include "Output.h"

namespace assetgen {

QByteArray ManualPdf(const std::string& manualDir) {
  const QDir dir(QString::fromStdString(manualDir));
  const QStringList chapters = dir.entryList({"*.md"}, QDir::Files, QDir::Name);
  if (chapters.isEmpty()) return {};

  QTextDocument doc;
  QFont body("Liberation Serif");
  body.setPointSizeF(10.5);
  doc.setDefaultFont(body);
  doc.setDefaultStyleSheet("h1, h2, h3 { font-family: 'Liberation Sans'; } code { font-family: 'Liberation Mono'; }");
  QTextCursor cursor(&doc);
  bool first = true;
  for (const QString& name : chapters) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "ov_assetgen: cannot read %s\n", qPrintable(file.fileName()));
      return {};
    }
    const QString text = QString::fromUtf8(file.readAll());
    cursor.movePosition(QTextCursor::End);
    if (!first) {  // every chapter starts on a new page
      cursor.insertBlock();
      QTextBlockFormat format;
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      cursor.setBlockFormat(format);
    }
    cursor.insertMarkdown(text);
    first = false;
  }

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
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
