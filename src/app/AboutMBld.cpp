/*
 * Builds the dialog once in the constructor and fills in what can change each time it is shown:
 * the picture, the version text and the battle seed. One dialog can therefore serve several
 * battles. It only reads the game and plays sounds through the front end, and it holds both by
 * reference, so both must outlive it. A click on the manual link is passed on as a signal, and
 * opening the manual is left to whoever is connected.
 */
#include "AboutMBld.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AppFiles.h"
#include "Manual.h"
#include "frontend/Frontend.h"
#include "state/Game.h"

namespace app {

namespace {
constexpr const char* Credits =
    "Ordavin: operations on the Eastern Front, summer 1944.\n\n"
    "Design and programming: the Ordavin team.\n"
    "Maps, counters, pictures and sounds are made for this game.\n\n"
    "Thanks to everyone who played the early battles and reported what they found.";
}  // namespace

// The two literals are joined by the compiler, so ORDAVIN_VERSION has to be defined as a quoted
// string.
QString VersionText() { return QStringLiteral("Version " ORDAVIN_VERSION); }

TAboutMBld::TAboutMBld(const ov::Game& g, ov::Frontend& fe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), G(g), Fe(fe) {
  setObjectName("TAboutMBld");
  setWindowTitle("About Ordavin");
  auto* name = new QLabel("Ordavin", this);
  name->setObjectName("AboutLbl");
  name->setStyleSheet("font-size: 28pt; font-weight: bold;");
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  // The fixed size keeps the layout the same when there is no picture, and matches the box that
  // showEvent scales into.
  Image1->setFixedSize(120, 120);
  Label6 = new QLabel(this);
  Label6->setObjectName("Label6");
  EdtLbl = new QLabel(this);
  EdtLbl->setObjectName("EdtLbl");
  Memo1 = new QPlainTextEdit(Credits, this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setMinimumSize(300, 110);
  Label2 = new QLabel(QStringLiteral("<a href=\"manual\">%1</a>: the player's manual").arg(ManualFile), this);
  Label2->setObjectName("Label2");
  Label2->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // With this off, Qt emits linkActivated instead of opening the address itself. The link's target
  // is only a word, not an address that could be opened.
  Label2->setOpenExternalLinks(false);
  connect(Label2, &QLabel::linkActivated, this, &TAboutMBld::ManualRequested);
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] {
    Fe.PlaySoundNo(1, ov::SoundMode::Async);
    accept();
  });
  auto* grid = new QGridLayout(this);
  // The picture spans the three rows that hold the name, the version and the seed.
  grid->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(name, 0, 1);
  grid->addWidget(Label6, 1, 1);
  grid->addWidget(EdtLbl, 2, 1);
  grid->addWidget(Memo1, 3, 0, 1, 2);
  grid->addWidget(Label2, 4, 0, 1, 2);
  grid->addWidget(Button1, 5, 1, Qt::AlignRight);
}

void TAboutMBld::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A null picture clears the label. Otherwise the longer side becomes 120 and the shape is kept:
  // 240 by 180 turns into 120 by 90.
  const QImage picture = LoadPicture(G, BmpsFolder, "zem.bmp");
  Image1->setPixmap(picture.isNull() ? QPixmap()
                                     : QPixmap::fromImage(picture.scaled(120, 120, Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation)));
  Label6->setText(VersionText());
  // The seed a battle's dice were drawn from: with its orders it replays the battle.
  if (G.View.MapLoaded && !G.View.EditorOn) {
    EdtLbl->setText(QStringLiteral("Battle seed: %1").arg(G.Record.Seed));
  } else {
    // The label may still hold the seed from an earlier showing.
    EdtLbl->clear();
  }
  Fe.PlaySoundNo(19, ov::SoundMode::Async);
}

}  // namespace app
