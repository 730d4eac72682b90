#include "OVMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <utility>

#include "AboutMBld.h"
#include "ActionLog.h"
#include "AppFiles.h"
#include "CheckScenario.h"
#include "FileDialogs.h"
#include "JumpMap.h"
#include "Latin1.h"
#include "MapRenderer.h"
#include "MapWindow.h"
#include "ModalReturn.h"
#include "NewGame.h"
#include "OVMsgBox.h"
#include "PhotoShow.h"
#include "SelectTer.h"
#include "ProgramFolders.h"
#include "SOrders.h"
#include "SetDelay.h"
#include "Settings.h"
#include "SoundPlayer.h"
#include "Splash.h"
#include "Theme.h"
#include "HandOverWarningDlg.h"
#include "PBEMRpt.h"
#include "Stats.h"
#include "TrnMes.h"
#include "VictoryDlg.h"
#include "UntInHex.h"
#include "files/BattleFolders.h"
#include "files/BundledBattles.h"
#include "files/DiskFiles.h"
#include "files/SymbolSetFile.h"
#include "orders/TargetModes.h"
#include "reports/Messages.h"
#include "reports/StatusPanels.h"
#include "session/Autosave.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace app {

TOVMain::TOVMain(const Options& options) : Front(*this), Opts(options) {
  setObjectName("TOVMain");
  OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  FormCreate();
}

TOVMain::~TOVMain() = default;

void TOVMain::FormCreate() {
  setWindowTitle("Ordavin");
  if (Opts.AppDir.empty()) {
    const ProgramFolders found = FoldersFor(QCoreApplication::applicationDirPath());
    Battle.AppDir = found.AppDir.toStdString();
    Battle.UserDir = found.UserDir.toStdString();
  } else {
    Battle.AppDir = Opts.AppDir;
    Battle.UserDir = Opts.UserDir;
  }
  ov::InitStaticTables();
  Sound = std::make_unique<SoundPlayer>(G, SoundPlayer::AudioDeviceFound(), this);
  Map = std::make_unique<MapRenderer>(G);
  Map->Glyphs.Alpha3 = LoadPicture(G, BmpsFolder, "alpha3.bmp").convertToFormat(QImage::Format_RGB32);
  Map->Glyphs.Alpha4 = LoadPicture(G, BmpsFolder, "alpha4.bmp").convertToFormat(QImage::Format_RGB32);
  BuildMenus();
  BuildPanels();
  setMinimumSize(MinWindowWidth, MinWindowHeight);
  resize(986, 586 + menuBar()->sizeHint().height());

  // The keyboard comes back to the window as soon as a modal dialog closes.
  new ModalReturn(*this);
  // The dialogs live as long as the window.
  Splash = new TSplash(G, Front, this);
  MsgBox = new TOVMsgBox(Front, this);
  MsgBox->GoTo = [this](int32_t hex) { CenterOnHex(hex); };
  SetDelay = new TSetDelay(Battle, Front, this);
  TrnMes = new TTrnMes(G, Front, this);
  Victory = new TVictory(G, this);
  Stats = new TStats(G, Front, this);
  PBEMRpt = new TPBEMRpt(Front, this);
  HandOverWarning = new THandOverWarning(this);
  AboutMBld = new TAboutMBld(G, Front, this);
  connect(AboutMBld, &TAboutMBld::ManualRequested, this, &TOVMain::HelpClick);
  ActionLog = new TActionLog(this);
  JumpMap = new TJumpMap(G, this);
  NewGame = new TNewGame(Battle, Front, this);
  SOrders = new TSOrders(G, Front, this);
  UntInHex = new TUntInHex(G, this);
  BuildEditor();
  connect(UntInHex, &TUntInHex::Closed, this, [this] { ListHex = ov::NoHex; });
  connect(UntInHex, &TUntInHex::EntryClicked, this, &TOVMain::SelectFromUnitsInHex);

  Photos = new PhotoShow(Battle, Front, *MapWin, this);
  connect(Photos, &PhotoShow::CycleEnded, this, [this] {
    if (CurState == ov::WindowState::NoMap) ShowSplashPicture();
  });

  // Commands whose work is still to come are off from the start.
  for (int i = 0; i < ov::CmdCount; ++i) {
    if (!ov::CommandBuilt(static_cast<ov::Cmd>(i))) SetCommandEnabled(static_cast<ov::Cmd>(i), false);
  }
  ReplayTimer = new QTimer(this);
  connect(ReplayTimer, &QTimer::timeout, this, &TOVMain::ReplayStep);
  // Escape ends a replay whichever of the program's windows has the keyboard.
  ReplayEscape = new QShortcut(Qt::Key_Escape, this);
  ReplayEscape->setContext(Qt::ApplicationShortcut);
  ReplayEscape->setEnabled(false);
  connect(ReplayEscape, &QShortcut::activated, this, &TOVMain::EndReplay);
  // Ctrl+Z also answers when "Undo Move" is disabled: it says why. It is the program's key, so
  // it also works while a palette or list beside the map is the active window.
  auto* undo = new QShortcut(QKeySequence::Undo, this);
  undo->setContext(Qt::ApplicationShortcut);
  connect(undo, &QShortcut::activated, this, &TOVMain::UndoShortcut);

  MapWin->setCursor(Qt::PointingHandCursor);
  EnterNoMapState();
  ShowSplashPicture();
  SetProEditor(false);
  GeometryRestored = RestoreSettings(*this);
}

void TOVMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (Shown) return;
  Shown = true;
  // The start-up dialog runs once the window is on the screen.
  QTimer::singleShot(0, this, &TOVMain::FormShow);
}

void TOVMain::FormShow() {
  if (Opts.SplashDialog) Splash->exec();
  if (CurState == ov::WindowState::NoMap) SetCommandPanelOpen(false);
  LayOut();
  if (Opts.Photos) Photos->Start();
  if (Opts.OfferInterrupted) OfferInterruptedBattle();
}

void TOVMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Activated) {
    Activated = true;
    Front.PlaySoundNo(4, ov::SoundMode::Async);
  }
}

void TOVMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && Replaying()) {
    EndReplay();
    return;
  }
  if (event->key() == Qt::Key_Escape && Photos->Running()) {
    EndPhotoShow();
    return;
  }
  if (event->key() == Qt::Key_Escape && ov::IsTargetMode(G.View.EditorMode)) {
    LeaveTargetMode();
    return;
  }
  if (event->key() == Qt::Key_Escape && ListHex != ov::NoHex) {
    CloseUnitsInHex();
    return;
  }
  if (HexCursorKey(event)) return;
  if (SayWhyGreyed(event)) return;
  if (G.View.MapLoaded) {
    switch (event->key()) {
      case Qt::Key_Left: ScrollLeft(2); return;
      case Qt::Key_Right: ScrollRight(2); return;
      case Qt::Key_Up: ScrollUp(2); return;
      case Qt::Key_Down: ScrollDown(2); return;
      default: break;
    }
  }
  QMainWindow::keyPressEvent(event);
}

void TOVMain::closeEvent(QCloseEvent* event) {
  // Closed while work is under way: the work stops at its next safe point and the window
  // closes once it has (EndWork).
  if (WorkDepth > 0 || G.Play.AIPlaying != 0) {
    AbandonAsked = true;
    event->ignore();
    return;
  }
  // The work has stopped: the battle is asked about as it stands, as at any other time.
  const bool stopped = std::exchange(AbandonAsked, false);
  // A replay stops first (a received file's move passes): the question is about the battle in
  // play, and comes at once. What the new side-turn has to say waits for a player who stays.
  std::vector<std::function<void()>> held;
  if (Replaying()) {
    Closing = false;
    Front.HoldMessages(true);
    EndReplay();
    Front.HoldMessages(false);
    held = Front.TakeHeldMessages();
  }
  if (!OfferToSaveWork()) {
    Closing = false;
    event->ignore();
    for (const auto& show : held) show();
    // Staying: a computer's side-turn stopped for the question goes on.
    if (stopped) QTimer::singleShot(0, this, [this] { ResumeComputer(); });
    return;
  }
  Closing = true;
  // Left properly: nothing to resume at the next start.
  ov::ForgetInterruptedBattle(G);
  SaveSettings(*this);
  Photos->Stop();
  ActionLog->hide();
  CloseUnitsInHex();
  Battle.View.MapLoaded = false;
  event->accept();
}

std::string TOVMain::ChooseScenarioSavePath() {
  // A battle of the player's is offered its own file in its own folder. An untitled one, or one
  // named as a battle that came with the program, is offered its battle's name (numbered past
  // the program's) in the player's own folder: the program's may not be written.
  const bool fresh = G.ScnPath.empty() || ov::HasBundledBattleName(G, G.ScnPath);
  const std::string folder = fresh ? ov::OwnBattlesFolder(G) : ov::FolderPart(G.ScnPath);
  if (fresh) QDir().mkpath(QString::fromStdString(folder));
  const QString name = fresh ? Latin1(ov::OfferedScenarioFile(G, folder))
                             : QFileInfo(QString::fromStdString(G.ScnPath)).fileName();
  QString path = AskSaveFile(this, "Save Scenario As", QString::fromStdString(folder),
                             "Ordavin Scenario Files (*.scn)", name);
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += ".scn";
  return path.toStdString();
}

bool TOVMain::PhotoShowRunning() const { return Photos->Running(); }
void TOVMain::StopPhotoShow() { Photos->Stop(); }

void TOVMain::EnterNoMapState() {
  CurState = ov::WindowState::NoMap;
  Battle.View.MapLoaded = false;
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<ov::Cmd>(i);
    if (const auto on = ov::StateEnables(c, CurState, true)) SetCommandEnabled(c, *on);
  }
  if (SelectTer != nullptr) SelectTer->hide();
  if (CheckScn != nullptr) CheckScn->hide();
  RefreshEditorCommands();
  ShowEditorMenus();
  ScrollHorz->setEnabled(false);
  ScrollVert->setEnabled(false);
  VGmePnl->hide();
  ScrollHorz->hide();
  ScrollVert->hide();
  GPnlBtn->hide();
}

void TOVMain::ApplyModeMenus(bool editor) {
  CurState = editor ? ov::WindowState::Editor : ov::WindowState::Game;
  Battle.View.EditorOn = editor;
  // The log records play; the editor has nothing for it, and the next battle opens it again.
  if (editor) ActionLog->hide();
  const bool untitled = G.ScnPath.empty();
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<ov::Cmd>(i);
    if (const auto on = ov::StateEnables(c, CurState, untitled)) SetCommandEnabled(c, *on);
  }
  RefreshEditorCommands();
  ShowEditorMenus();
  VGmePnl->show();
  ScrollHorz->show();
  ScrollVert->show();
  GPnlBtn->show();
}

void TOVMain::ShowSplashPicture() {
  MapWin->ResetPicture();
  const QImage splash = LoadPicture(G, BmpsFolder, "splash.bmp");
  if (!splash.isNull()) {
    QImage& picture = MapWin->Picture();
    QPainter p(&picture);
    p.drawImage(std::max((picture.width() - splash.width()) / 2, 0),
                std::max((picture.height() - splash.height()) / 2, 0), splash);
  }
  MapWin->update();
  Battle.View.SelHex = ov::NoHex;
  HGmePnl->hide();
  SetStatus(QString(), 0);
}

void TOVMain::SetStatus(const QString& text, int kind) {
  if (const auto rgb = ov::StatusColour(kind)) StatusCol = QColor::fromRgb(*rgb);
  ComText->setStyleSheet(QStringLiteral("color: %1;").arg(StatusCol.name()));
  ComText->setText(text);
  ComText->repaint();
}

QString TOVMain::StatusText() const { return ComText->text(); }
QColor TOVMain::StatusColour() const { return StatusCol; }

void TOVMain::LogLine(const QString& text) { ActionLog->AddLine(text); }

void TOVMain::SetProgress(int position, int max) {
  Progress->setVisible(max > 0);
  if (max <= 0) return;
  Progress->setRange(0, max);
  Progress->setValue(std::clamp(position, 0, max));
}

void TOVMain::RefreshStatusPanels() {
  RefreshBattleWindows();
  TrnPnl->setText(QString::fromStdString(Replaying() ? ov::ReplayTurnPanelText(G) : ov::TurnPanelText(G)));
  ShowPanelText(*ScrPnl, ov::ScorePanel(G));
  ShowPanelText(*WthPnl, ov::WeatherPanel(G));
  ShowPanelText(*CmMdePnl, ov::CmdModePanel(G));
}

void TOVMain::ShowTurnMessage() {
  // The next side must not see the stack the previous one listed.
  CloseUnitsInHex();
  const ov::TurnMessage m = ov::TurnMessageFor(G);
  if (m.ResetLog) {
    if (m.KeepLog) LogLine(QString());
    else ActionLog->Clear();
    LogLine(QString::fromStdString(m.SideText));
    LogLine(QString::fromStdString(m.TurnText));
    LogLine(QString());
    for (const std::string& line : m.OutOfSupplyLines)
      LogLine(Latin1(line));
  }
  TrnMes->ShowMessage(m);
}

void TOVMain::AboutClick() {
  Photos->Stop();
  AboutMBld->exec();
}

}  // namespace app
