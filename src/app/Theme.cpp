/*
 * Sets the colours of the whole application and of single panel labels. ApplyDarkTheme installs a
 * style and one palette for all widgets, while ShowPanelText changes the palette of just the label
 * it is given, with the colour that PanelShade picks.
 */
#include "Theme.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>

namespace app {

void ApplyDarkTheme(QApplication& application) {
  application.setStyle(QStyleFactory::create("Fusion"));
  const QColor charcoal(0x2b, 0x2e, 0x33);
  const QColor slate(0x3a, 0x40, 0x48);
  const QColor deep(0x1e, 0x21, 0x25);
  const QColor text(0xe6, 0xe8, 0xeb);
  const QColor dim(0x80, 0x86, 0x8e);
  QPalette p;
  p.setColor(QPalette::Window, charcoal);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, deep);
  p.setColor(QPalette::AlternateBase, charcoal);
  p.setColor(QPalette::ToolTipBase, slate);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, slate);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Highlight, QColor(0x4a, 0x6f, 0x8f));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(0x7f, 0xb2, 0xe6));
  // The calls above, which name no colour group, set a role for all groups at once. The disabled
  // shades must therefore come after them, or they would be overwritten with the normal ones.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, dim);
  }
  p.setColor(QPalette::Disabled, QPalette::Button, charcoal);
  application.setPalette(p);
}

}  // namespace app

namespace app {

QColor PanelShade(ov::PanelColour colour) {
  switch (colour) {
    case ov::PanelColour::Lime: return QColor(0, 255, 0);
    case ov::PanelColour::Silver: return QColor(192, 192, 192);
    case ov::PanelColour::Grey: return QColor(128, 128, 128);
    case ov::PanelColour::Red: return QColor(255, 0, 0);
    case ov::PanelColour::Yellow: return QColor(255, 255, 0);
    case ov::PanelColour::Azure: return QColor(0, 128, 255);
    case ov::PanelColour::White: break;
  }
  // White leaves the switch by break and ends here, as does a value outside the enumeration, so
  // there is a readable colour in each case.
  return QColor(255, 255, 255);
}

void ShowPanelText(QLabel& label, const ov::PanelText& text) {
  label.setText(QString::fromStdString(text.Text));
  // Works on a copy of the label's palette, so its other roles stay as they were.
  QPalette p = label.palette();
  p.setColor(QPalette::WindowText, PanelShade(text.Colour));
  label.setPalette(p);
}

}  // namespace app
