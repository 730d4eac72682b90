/*
 * Presents the outcome of a battle in a modal dialog with a picture and several lines of text. The
 * constructor builds the fixed frame with empty labels, and ShowScreen fills them from a finished
 * screen description, fits the size and blocks until the player closes the dialog. It works out no
 * result itself; the game reference is used only to load the picture.
 */
#include "VictoryDlg.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppFiles.h"
#include "Latin1.h"
#include "reports/Victory.h"

namespace app {

TVictory::TVictory(const ov::Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), G(g) {
  setObjectName("TVictory");
  setWindowTitle("Victory");
  auto* back = new QFrame(this);
  back->setObjectName("BackPnl");
  back->setStyleSheet("#BackPnl { background: black; }");
  FacTxtPnl = new QLabel(back);
  FacTxtPnl->setObjectName("FacTxtPnl");
  FacTxtPnl->setAlignment(Qt::AlignCenter);
  FacTxtPnl->setStyleSheet("color: red; font-family: Arial; font-weight: bold; font-size: 16pt;");
  auto* panel1 = new QFrame(back);
  panel1->setObjectName("Panel1");
  TrnImg = new QLabel(panel1);
  TrnImg->setObjectName("TrnImg");
  TrnImg->setFixedSize(120, 120);
  TrnImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* pictureRow = new QHBoxLayout(panel1);
  pictureRow->setContentsMargins(0, 0, 0, 0);
  pictureRow->addWidget(TrnImg, 0, Qt::AlignHCenter);
  VicPnl = new QLabel(back);
  VicPnl->setObjectName("VicPnl");
  VicPnl->setAlignment(Qt::AlignCenter);
  VicPnl->setStyleSheet("color: white; font-family: Arial; font-size: 14pt;");
  LvlPnl = new QLabel(back);
  LvlPnl->setObjectName("LvlPnl");
  LvlPnl->setAlignment(Qt::AlignCenter);
  LvlPnl->setStyleSheet("color: silver; font-family: Arial; font-size: 12pt;");
  NotePnl = new QLabel(back);
  NotePnl->setObjectName("NotePnl");
  NotePnl->setAlignment(Qt::AlignCenter);
  NotePnl->setWordWrap(true);
  NotePnl->setStyleSheet("color: #ff8000; font-family: Arial; font-size: 10pt;");
  NotePnl->hide();
  ExtBtn = new QPushButton("OK", back);
  ExtBtn->setObjectName("ExtBtn");
  // Makes Enter press the button, so the dialog can be left from the keyboard.
  ExtBtn->setDefault(true);
  auto* inner = new QVBoxLayout(back);
  inner->setContentsMargins(12, 12, 12, 12);
  inner->setSpacing(8);
  inner->addWidget(FacTxtPnl);
  inner->addWidget(panel1);
  inner->addWidget(VicPnl);
  inner->addWidget(LvlPnl);
  inner->addWidget(NotePnl);
  inner->addWidget(ExtBtn, 0, Qt::AlignHCenter);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(back);
  // Only the width has a lower limit; the height stays free to follow the texts.
  setMinimumWidth(320);
  connect(ExtBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TVictory::ShowScreen(const ov::VictoryScreen& s) {
  FacTxtPnl->setText(Latin1(s.Title));
  const QImage picture = LoadPicture(G, BmpsFolder, QString::fromStdString(s.Picture));
  // Cuts the top left 119 by 119 pixels to fit the label of 120 by 120, without scaling. If
  // loading failed, an empty pixmap clears a picture left from an earlier call.
  TrnImg->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.copy(0, 0, 119, 119)));
  VicPnl->setText(Latin1(s.WinnerText));
  LvlPnl->setText(Latin1(s.LevelText));
  NotePnl->setText(Latin1(s.Note));
  // Must be settled before adjustSize, since a hidden note doesn't count towards the size and a
  // visible one does.
  NotePnl->setVisible(!s.Note.empty());
  adjustSize();
  // Returns only after the dialog is closed, so the caller continues once the player has seen the
  // result.
  exec();
}

}  // namespace app
