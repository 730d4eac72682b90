#include "Settings.h"

#include <QAction>
#include <QSettings>

#include "ActionLog.h"
#include "OVMain.h"
#include "command/CommandStates.h"
#include "files/GameFiles.h"
#include "state/Preferences.h"
#include "turn/TurnSequence.h"

namespace app {

namespace {

constexpr const char* PreferencesGroup = "Preferences/";
constexpr const char* WindowGeometry = "Window/Geometry";
constexpr const char* LogGeometry = "ActionLog/Geometry";
constexpr const char* LogKeptOpen = "ActionLog/KeptOpen";

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The menu captions that say a switch's state follow the values put in force.
void ShowSwitchCaptions(TOVMain& w) {
  const ov::ViewState& v = w.Game().View;
  const std::pair<ov::Cmd, int32_t> switches[] = {
      {ov::Cmd::Sound, v.SoundOn},          {ov::Cmd::UnitDisplay, v.UnitDisplay},
      {ov::Cmd::FormationDisplay, v.FormationDisplay}, {ov::Cmd::CSNetDisplay, v.CSNetDisplay},
      {ov::Cmd::CityDisplay, v.CityDisplay}, {ov::Cmd::MapOverlay, v.HexOverlay},
      {ov::Cmd::MapText, v.MapTextDisplay}, {ov::Cmd::VicObjDisplay, v.VicObjDisplay},
      {ov::Cmd::DetailMove, v.DetailMove}};
  for (const auto& [c, value] : switches) w.Action(c)->setText(FromUtf8(ov::ToggleCaption(c, value != 0)));
  w.Action(ov::Cmd::AIDisplayLevel)->setText(QString::fromStdString(ov::AIDisplayLevelCaption(w.Game())));
}

}  // namespace

QString SettingsPath(const ov::Game& g) { return QString::fromStdString(ov::UserFolder(g)) + "/Ordavin.conf"; }

bool RestoreSettings(TOVMain& w) {
  const QSettings s(SettingsPath(w.Game()), QSettings::IniFormat);
  for (const ov::PreferenceItem& item : ov::PreferenceItems()) {
    bool ok = false;
    const qlonglong value = s.value(QString(PreferencesGroup) + item.Key).toLongLong(&ok);
    if (ok) ov::SetPreference(w.Game(), item, value);
  }
  ShowSwitchCaptions(w);
  w.ActionLog->SetKeptOpen(s.value(LogKeptOpen, true).toBool());
  if (s.contains(LogGeometry)) w.ActionLog->RestorePlace(s.value(LogGeometry).toByteArray());
  return s.contains(WindowGeometry) && w.restoreGeometry(s.value(WindowGeometry).toByteArray());
}

void SaveSettings(TOVMain& w) {
  ov::Game& g = w.Game();
  if (g.View.MapLoaded && !g.View.AIZoomShown) g.View.PlayerZoom = g.View.ZoomIdx;
  QSettings s(SettingsPath(g), QSettings::IniFormat);
  for (const ov::PreferenceItem& item : ov::PreferenceItems()) {
    s.setValue(QString(PreferencesGroup) + item.Key, ov::PreferenceValue(g, item));
  }
  s.setValue(WindowGeometry, w.saveGeometry());
  s.setValue(LogKeptOpen, w.ActionLog->KeptOpen());
  if (w.ActionLog->Placed()) s.setValue(LogGeometry, w.ActionLog->saveGeometry());
  s.sync();
}

}  // namespace app
