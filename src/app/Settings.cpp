/*
 * Saves preferences, computer pace and window places to an INI file and puts them back in force.
 * Restoring writes the values into the game first and then compares them with a copy of the
 * earlier view state, so that only the menu captions of changed switches are rewritten. Both
 * directions walk the same list of preference items and use the same key names, which keeps the
 * file readable by the code that wrote it.
 */
#include "Settings.h"

#include <QAction>
#include <QSettings>

#include "ActionLog.h"
#include "OVMain.h"
#include "command/CommandStates.h"
#include "files/GameFolders.h"
#include "state/ComputerPace.h"
#include "state/Preferences.h"
#include "turn/MapMarks.h"
#include "turn/TurnSequence.h"

namespace app {

namespace {

constexpr const char* PreferencesGroup = "Preferences/";
constexpr const char* WindowGeometry = "Window/Geometry";
constexpr const char* LogGeometry = "ActionLog/Geometry";
constexpr const char* LogKeptOpen = "ActionLog/KeptOpen";

// The length is passed along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The menu captions of the switches the settings changed follow the new values; the others keep
// their designer captions.
void ShowSwitchCaptions(TOVMain& w, const ov::ViewState& before) {
  const ov::ViewState& v = w.Game().View;
  // Each command is paired with a pointer to its view field, so one loop can read the same switch
  // from the old and the new state.
  for (const auto& [c, flag] :
       {std::pair{ov::Cmd::Sound, &ov::ViewState::SoundOn}, std::pair{ov::Cmd::UnitDisplay, &ov::ViewState::UnitDisplay},
        std::pair{ov::Cmd::FormationDisplay, &ov::ViewState::FormationDisplay},
        std::pair{ov::Cmd::CSNetDisplay, &ov::ViewState::CSNetDisplay},
        std::pair{ov::Cmd::CityDisplay, &ov::ViewState::CityDisplay},
        std::pair{ov::Cmd::MapOverlay, &ov::ViewState::HexOverlay},
        std::pair{ov::Cmd::MapText, &ov::ViewState::MapTextDisplay},
        std::pair{ov::Cmd::VicObjDisplay, &ov::ViewState::VicObjDisplay},
        std::pair{ov::Cmd::DetailMove, &ov::ViewState::DetailMove}}) {
    if (v.*flag != before.*flag) w.Action(c)->setText(FromUtf8(ov::ToggleCaption(c, v.*flag != 0)));
  }
  for (int i = 0; i < ov::CmdCount; ++i) {
    const auto c = static_cast<ov::Cmd>(i);
    const int32_t marker = ov::MarkerOfCommand(c);
    // Zero means that the command has no map marker. For the others only its own bit is compared:
    // if marker is 4, a change from 1 to 5 counts and a change from 4 to 6 does not.
    if (marker != 0 && (v.MapMarkers & marker) != (before.MapMarkers & marker)) {
      w.Action(c)->setText(FromUtf8(ov::ToggleCaption(c, (v.MapMarkers & marker) != 0)));
    }
  }
  if (v.AIZoom != before.AIZoom) {
    w.Action(ov::Cmd::AIDisplayLevel)->setText(QString::fromStdString(ov::AIDisplayLevelCaption(w.Game())));
  }
}

}  // namespace

QString SettingsPath(const ov::Game& g) { return QString::fromStdString(ov::UserFolder(g)) + "/Ordavin.conf"; }

bool RestoreSettings(TOVMain& w) {
  const QSettings s(SettingsPath(w.Game()), QSettings::IniFormat);
  // A full copy, taken before the first preference is applied; a reference would show no
  // differences afterwards.
  const ov::ViewState before = w.Game().View;
  for (const ov::PreferenceItem& item : ov::PreferenceItems()) {
    bool ok = false;
    const qlonglong value = s.value(QString(PreferencesGroup) + item.Key).toLongLong(&ok);
    // A missing or non-numeric entry leaves ok false, and the game keeps the value it already has.
    if (ok) ov::SetPreference(w.Game(), item, value);
  }
  ShowSwitchCaptions(w, before);
  bool paceRead = false;
  // A failed conversion yields 0, which could pass for a real pace, so paceRead must be true as
  // well. It is set by the call in the initializer and tested only after that.
  if (const auto pace = ov::ComputerPaceOf(s.value(QString(PreferencesGroup) + ov::ComputerPaceKey).toLongLong(&paceRead));
      paceRead && pace) {
    w.SetComputerPace(*pace);
  }
  w.ActionLog->SetKeptOpen(s.value(LogKeptOpen, true).toBool());
  if (s.contains(LogGeometry)) w.ActionLog->RestorePlace(s.value(LogGeometry).toByteArray());
  // Returns false both when no geometry was saved and when the window does not accept the saved
  // bytes.
  return s.contains(WindowGeometry) && w.restoreGeometry(s.value(WindowGeometry).toByteArray());
}

void SaveSettings(TOVMain& w) {
  ov::Game& g = w.Game();
  // The zoom on screen becomes the player's saved zoom only if a map is loaded and the AI zoom is
  // not showing. Otherwise PlayerZoom keeps its earlier value. This must come before the
  // preferences are written.
  if (g.View.MapLoaded && !g.View.AIZoomShown) g.View.PlayerZoom = g.View.ZoomIdx;
  QSettings s(SettingsPath(g), QSettings::IniFormat);
  for (const ov::PreferenceItem& item : ov::PreferenceItems()) {
    s.setValue(QString(PreferencesGroup) + item.Key, ov::PreferenceValue(g, item));
  }
  s.setValue(QString(PreferencesGroup) + ov::ComputerPaceKey, static_cast<int>(w.ComputerPace()));
  s.setValue(WindowGeometry, w.saveGeometry());
  s.setValue(LogKeptOpen, w.ActionLog->KeptOpen());
  // A log window that was not placed writes nothing, so a place saved in an earlier run stays in
  // the file.
  if (w.ActionLog->Placed()) s.setValue(LogGeometry, w.ActionLog->saveGeometry());
  s.sync();
}

}  // namespace app
