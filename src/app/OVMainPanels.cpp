// The main window's layout: the map area with its scroll bars, the command panel on the
// right, the status panel and the two message bars at the bottom.

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ActionLog.h"
#include "Latin1.h"
#include "MapWindow.h"
#include "OVMain.h"
#include "UntInHex.h"
#include "command/HexBar.h"
#include "mapview/MapGeometry.h"

namespace app {

using ov::Cmd;

namespace {

// The caller adds the label to a layout; the parent given here owns it. The width of 84 is only a
// floor, so a longer text can still ask the layout for more room.
QLabel* SmallPanel(const char* name, const QString& text, const QString& hint, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setToolTip(hint);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(84);
  return label;
}

QLabel* GroupLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("color: #c8a050; font-weight: bold;");
  return label;
}

}  // namespace

// Makes the button of one command and enters it in Buttons under the command's number, which is
// how Button(c) can hand it to the layout straight afterwards. The caller still has to place it in
// a grid. A click does nothing by itself but call RunCommand.
void TOVMain::AddButton(Cmd c, const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  // The length is passed along with the pointer, so the caption needs no terminating zero. The
  // blanks at its ends are trimmed off for the tip.
  const auto hint = ov::CommandCaption(c);
  button->setToolTip(QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())).trimmed());
  // The two columns share the panel's width whatever the captions.
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  button->setMinimumWidth(1);
  // A caption wider than its half of the panel gets a smaller font rather than losing letters.
  const int room = CommandPanelWidth / 2 - 14;
  QFont font = button->font();
  // Goes down half a point at a time, so from 9 points it tries 8.5, then 8, and so on. It stops
  // at 6 points or just below (6.25 ends at 5.75) even if the caption is still too wide. A font
  // sized in pixels reports -1 points and is left as it is.
  while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > 6.0) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  button->setFont(font);
  button->setFocusPolicy(Qt::NoFocus);
  Buttons[static_cast<size_t>(c)] = button;
  // The command is captured by value because the parameter is gone by the time a click comes.
  connect(button, &QToolButton::clicked, this, [this, c] { RunCommand(c); });
}

// Builds the widgets from the outside in, then the grid that holds them, then the signals. The
// order matters in places: StsPnl must exist before BuildUnitPanel fills it, the command grid must
// be complete before the scroll area takes it, and SetCommandPanelOpen comes last because it uses
// the finished panel, its arrow button and the menu action of the command.
void TOVMain::BuildPanels() {
  auto* central = new QWidget(this);
  central->setObjectName("MapPanel");
  // The rule is tied to the object name so that only the central widget gets this background; a
  // rule without a selector would pass to its children too.
  central->setStyleSheet("#MapPanel { background: #3c4046; }");
  setCentralWidget(central);

  MapWin = new MapWindow(central);
  ScrollHorz = new QScrollBar(Qt::Horizontal, central);
  ScrollHorz->setObjectName("ScrollHorz");
  ScrollVert = new QScrollBar(Qt::Vertical, central);
  ScrollVert->setObjectName("ScrollVert");
  GPnlBtn = new QToolButton(central);
  GPnlBtn->setObjectName("GPnlBtn");
  GPnlBtn->setToolTip("Command Panel");
  GPnlBtn->setFocusPolicy(Qt::NoFocus);
  // This button shows an arrow and no caption, so it does not go through AddButton and is entered
  // in Buttons and connected by hand.
  Buttons[static_cast<size_t>(Cmd::CommandPanel)] = GPnlBtn;
  connect(GPnlBtn, &QToolButton::clicked, this, [this] { RunCommand(Cmd::CommandPanel); });

  // The command panel: the command buttons, the air command buttons, the adjutants, END TURN.
  VGmePnl = new QScrollArea(central);
  VGmePnl->setObjectName("VGmePnl");
  VGmePnl->setFrameShape(QFrame::NoFrame);
  VGmePnl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The content is stretched to the width of the area, so the two columns fit without a horizontal
  // bar; when the window is too low for all the buttons the area scrolls vertically.
  VGmePnl->setWidgetResizable(true);
  auto* buttons = new QWidget(VGmePnl);
  auto* grid = new QGridLayout(buttons);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(3);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  CommandLbl = GroupLabel("Command", buttons);
  CommandLbl->setObjectName("CommandLbl");
  int row = 0;
  grid->addWidget(CommandLbl, row++, 0, 1, 2);
  struct ButtonPair {
    Cmd Id;
    const char* Name;
    const char* Caption;
  };
  // Fills the two columns from left to right, starting at the current row, and moves the shared
  // row counter on. The first list has 15 commands and starts at row 1: it takes rows 1 to 8, the
  // last with one button, and leaves row at 9 for the next group's label.
  auto addPairs = [&](std::initializer_list<ButtonPair> pairs) {
    int col = 0;
    for (const ButtonPair& s : pairs) {
      AddButton(s.Id, s.Name, s.Caption, buttons);
      grid->addWidget(Button(s.Id), row, col);
      col = 1 - col;
      if (col == 0) ++row;
    }
    // After an odd number of buttons the last row is half full. It is closed here, or the next
    // group label, which spans both columns, would lie over its button.
    if (col == 1) ++row;
  };
  addPairs({{Cmd::ResolveAttacks, "SB_AtkRes", "Attack"},
            {Cmd::CommandMode, "SB_CmndMode", "Mode"},
            {Cmd::NextUnit, "SB_NextUnit", "Next"},
            {Cmd::PrevUnit, "SB_PrevUnit", "Previous"},
            {Cmd::NextUnitInHex, "SB_NextHexUnit", "In Hex"},
            {Cmd::CenterUnit, "SB_CenterUnit", "Center"},
            {Cmd::BoardRail, "SB_Entrain", "Board Rail"},
            {Cmd::LeaveRail, "SB_XTrain", "Leave Rail"},
            {Cmd::Demolitions, "SB_Demolitions", "Demolish"},
            {Cmd::Engineering, "SB_Engineering", "Engineers"},
            {Cmd::ZoomIn, "SB_ZoomIn", "Zoom In"},
            {Cmd::ZoomOut, "SB_ZoomOut", "Zoom Out"},
            {Cmd::JumpMap, "SB_Jump", "Jump Map"},
            {Cmd::MapOverlay, "SB_Overlay", "Hex Grid"},
            {Cmd::WarRoom, "SB_WarRoom", "War Room"}});
  // Replaces the tip that AddButton took from the command's caption, so it has to come after the
  // buttons are made.
  Button(Cmd::ResolveAttacks)->setToolTip("Resolve attacks at or above threshold");
  grid->addWidget(GroupLabel("Air Command", buttons), row++, 0, 1, 2);
  addPairs({{Cmd::AirCommand, "SB_AirCom", "Air Com"},
            {Cmd::AirSuperiority, "SB_AirSuper", "Superiority"},
            {Cmd::AirGroundSupport, "SB_ATGSup", "Support"},
            {Cmd::OperationalBombing, "SB_OpBomb", "Op Bombing"},
            {Cmd::AirRecon, "SB_AirRecon", "Recon"}});
  grid->addWidget(GroupLabel("Adjutants", buttons), row++, 0, 1, 2);
  addPairs({{Cmd::AirAdjutant, "SB_AirAdj", "Air Force"},
            {Cmd::GroundAdjutant, "SB_GrndAdj", "Ground Force"},
            {Cmd::HoldUnits, "SB_HldAdj", "Hold "}});
  // An empty row that takes all the spare height and so pushes END TURN to the bottom of the
  // panel. With the groups above it is row 16, and the button gets row 17.
  grid->setRowStretch(row++, 1);
  AddButton(Cmd::EndTurn, "SB_XTurn", "END TURN", buttons);
  Button(Cmd::EndTurn)->setMinimumHeight(34);
  Button(Cmd::EndTurn)->setStyleSheet("font-weight: bold;");
  grid->addWidget(Button(Cmd::EndTurn), row, 0, 1, 2);
  // The layout must be in place before the scroll area is given the widget. From here on the area
  // owns it, and VGmePnl->widget() returns it, which the event filter below and
  // SetCommandPanelOpen rely on.
  VGmePnl->setWidget(buttons);
  VGmePnl->setFixedWidth(CommandPanelWidth);
  // The arrow keys belong to the map: nothing around it takes the keyboard focus on a click.
  VGmePnl->setFocusPolicy(Qt::NoFocus);
  ScrollHorz->setFocusPolicy(Qt::NoFocus);
  ScrollVert->setFocusPolicy(Qt::NoFocus);

  // The status panel: the unit panel and the score, turn, weather and mode panels.
  HGmePnl = new QFrame(central);
  HGmePnl->setObjectName("HGmePnl");
  HGmePnl->setFrameShape(QFrame::StyledPanel);
  auto* status = new QHBoxLayout(HGmePnl);
  status->setContentsMargins(4, 4, 4, 4);
  StsPnl = new QFrame(HGmePnl);
  StsPnl->setObjectName("StsPnl");
  StsPnl->setMinimumHeight(56);
  BuildUnitPanel();
  // Only the unit panel stretches; the four small panels keep the width they ask for.
  status->addWidget(StsPnl, 1);
  auto* small = new QGridLayout;
  small->setSpacing(2);
  ScrPnl = SmallPanel("ScrPnl", "Score:-", "Score", HGmePnl);
  TrnPnl = SmallPanel("TrnPnl", "Turn: --/--", "Turn", HGmePnl);
  WthPnl = SmallPanel("WthPnl", "Clear", "The weather of this game turn; rain and heavy rain shorten how far units see",
                      HGmePnl);
  // The weather's own text has no caption of its own, so it gets one beside it.
  auto* weather = new QHBoxLayout;
  weather->setSpacing(3);
  auto* weatherCaption = new QLabel("Weather:", HGmePnl);
  weatherCaption->setObjectName("WthLbl");
  weatherCaption->setToolTip(WthPnl->toolTip());
  weather->addWidget(weatherCaption);
  weather->addWidget(WthPnl, 1);
  CmMdePnl = SmallPanel("CmMdePnl", "Mode:Stack", "Command Mode", HGmePnl);
  small->addWidget(ScrPnl, 0, 0);
  small->addWidget(TrnPnl, 0, 1);
  small->addLayout(weather, 1, 0);
  small->addWidget(CmMdePnl, 1, 1);
  status->addLayout(small);

  // The command bar with the progress bar, and the hex information bar.
  ComBar = new QFrame(central);
  ComBar->setObjectName("ComBar");
  ComBar->setFrameShape(QFrame::StyledPanel);
  auto* com = new QHBoxLayout(ComBar);
  com->setContentsMargins(6, 1, 6, 1);
  ComText = new QLabel(ComBar);
  ComText->setObjectName("ComText");
  ComText->setMinimumWidth(1);
  // With the width hint ignored, a long message is cut off at the edge instead of forcing the
  // window wider. InfoBar is set up the same way.
  ComText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  Progress = new QProgressBar(ComBar);
  Progress->setObjectName("Progress");
  Progress->setMaximumWidth(180);
  Progress->setTextVisible(false);
  Progress->hide();
  // What the computer does while it acts for a side, beside the command bar's messages.
  ComputerProgress = new QLabel(ComBar);
  ComputerProgress->setObjectName("ComputerProgress");
  ComputerProgress->setStyleSheet("color: #ffd75e;");
  ComputerProgress->hide();
  com->addWidget(ComText, 1);
  com->addWidget(ComputerProgress);
  com->addWidget(Progress);
  InfoBar = new QLabel(central);
  InfoBar->setObjectName("InfoBar");
  InfoBar->setToolTip(Latin1(ov::HexBarLegend()));
  InfoBar->setFrameShape(QFrame::StyledPanel);
  InfoBar->setMinimumWidth(1);
  InfoBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  InfoBar->setContentsMargins(6, 1, 6, 1);
  // Both bars get a fixed height from one line of ComText. Showing the progress bar or the
  // computer's label therefore cannot make a bar taller, which would take height from the map and
  // start a new LayOut.
  for (QWidget* bar : {static_cast<QWidget*>(ComBar), static_cast<QWidget*>(InfoBar)}) {
    bar->setFixedHeight(ComText->sizeHint().height() + 6);
  }

  auto* layout = new QGridLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(MapWin, 0, 0);
  layout->addWidget(ScrollVert, 0, 1);
  layout->addWidget(ScrollHorz, 1, 0);
  layout->addWidget(GPnlBtn, 1, 1);
  layout->addWidget(HGmePnl, 2, 0, 1, 2);
  layout->addWidget(ComBar, 3, 0, 1, 2);
  layout->addWidget(InfoBar, 4, 0, 1, 2);
  // Spans all five rows, so the command panel stands beside the map and the bars below it alike.
  layout->addWidget(VGmePnl, 0, 2, 5, 1);
  // Only the map's column and row stretch, so whatever the window gains or loses in size goes to
  // the map.
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(0, 1);
  // The button fills the corner between the scroll bars, so it takes its width from one and its
  // height from the other.
  GPnlBtn->setFixedSize(ScrollVert->sizeHint().width(), ScrollHorz->sizeHint().height());

  // Every new size of the map window leads to LayOut, also one caused by opening or closing the
  // command panel. Once the window is closing, the map is no longer laid out.
  connect(MapWin, &MapWindow::Resized, this, [this] {
    if (!Closing) LayOut();
  });
  connect(MapWin, &MapWindow::Wheel, this, &TOVMain::MapWheel);
  connect(MapWin, &MapWindow::MouseMovedTo, this, &TOVMain::MapMouseMove);
  connect(MapWin, &MapWindow::MousePressed, this, &TOVMain::MapMouseDown);
  // Without tracking, Qt reports mouse moves over a widget only while a button is held. For the
  // command panel it is the widget inside the scroll area that is watched, not the area itself.
  for (QWidget* panel : {static_cast<QWidget*>(HGmePnl), VGmePnl->widget()}) {
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
  }
  // Qt sends valueChanged for a value set by code as well as for a drag, so ScrollBarMoved has to
  // cope with both.
  connect(ScrollHorz, &QScrollBar::valueChanged, this, [this](int v) { ScrollBarMoved(true, v); });
  connect(ScrollVert, &QScrollBar::valueChanged, this, [this](int v) { ScrollBarMoved(false, v); });
  SetCommandPanelOpen(true);
}

// A closed panel is not hidden but narrowed to one pixel with its content hidden. The map gets the
// width set free, and its resize then runs LayOut. The arrow points the way the panel will move at
// the next click, and the menu item's text follows the same state.
void TOVMain::SetCommandPanelOpen(bool open) {
  PanelOpen = open;
  VGmePnl->setFixedWidth(open ? CommandPanelWidth : 1);
  VGmePnl->widget()->setVisible(open);
  GPnlBtn->setArrowType(open ? Qt::RightArrow : Qt::LeftArrow);
  const auto caption = ov::ToggleCaption(Cmd::CommandPanel, open);
  Action(Cmd::CommandPanel)->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

// Fits everything to the map window's present size. What was placed or drawn for the old size goes
// first. Then AllocMap takes the new size, and only after it are the scroll bars set and the map
// drawn. The action log is moved last, against the new map area. Without a loaded map there is
// nothing to scroll, and the splash picture is shown.
void TOVMain::LayOut() {
  JumpPlaced = false;
  CloseUnitsInHex();
  MapWin->ResetPicture();
  if (G.View.MapLoaded) {
    ov::AllocMap(Battle, MapWin->width(), MapWin->height());
    UpdateScrollBars();
    DisplayMap();
    ActionLog->KeepWithin(MapAreaOnScreen());
  } else {
    ShowSplashPicture();
  }
}

}  // namespace app
