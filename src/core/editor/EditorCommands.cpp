/*
 * Turns editor commands into data and small changes to the scenario. ToolOf and
 * EditorCommandEnabled answer for a command without touching the game, while the setters check
 * their arguments before they write and report false when nothing changed. They record no undo
 * step themselves, so the caller notes the hex or tables in EditHistory beforehand. Saving goes
 * through SaveScenarioAs, which updates the scenario's path and dirty mark once the write has
 * succeeded.
 */
#include "editor/EditorCommands.h"

#include <algorithm>

#include "editor/ScenarioSource.h"
#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"

namespace ov {

std::optional<EditorTool> ToolOf(Cmd c) {
  switch (c) {
    case Cmd::PlacePrimaryTerrain:
      return EditorTool{ModePlacePrimary, "Place Primary Terrain"};
    case Cmd::PlaceSecondaryTerrain:
      return EditorTool{ModeAddSecondary, "Add/Modify Secondary Terrain"};
    case Cmd::FillPrimaryTerrain:
      return EditorTool{ModeFillPrimary, "Fill Primary Terrain"};
    case Cmd::AddAirFields:
      return EditorTool{ModeAirField, "Add/Remove Air Fields"};
    case Cmd::AddFortifications:
      return EditorTool{ModeFort, "Add/Remove Fortifications"};
    case Cmd::AddBombDamage:
      return EditorTool{ModeBombDamage, "Add/Remove Bomb/Demolitions Damage"};
    case Cmd::SetHexValue:
      return EditorTool{ModeHexValue, "Set/Remove Hex Value"};
    case Cmd::MapTextEdit:
      return EditorTool{ModeMapText, "Add/Modify Map Text"};
    case Cmd::AddCities:
      return EditorTool{ModeCities, "Cities"};
    case Cmd::AddBridges:
      return EditorTool{ModeBridges, "Add/Modify Bridges"};
    case Cmd::AddRailBridges:
      return EditorTool{ModeRailBridges, "Add/Modify Rail Bridges"};
    default:
      return std::nullopt;
  }
}

// An empty result means that this function has no say about the command, which differs from false,
// where the command is known and disabled.
std::optional<bool> EditorCommandEnabled(const Game& g, const EditHistory& h, Cmd c) {
  const bool editing = g.View.MapLoaded && g.View.EditorOn;
  switch (c) {
    case Cmd::EditorUndo:
      return editing && h.CanUndo();
    case Cmd::EditorRedo:
      return editing && h.CanRedo();
    case Cmd::ClearMode:
      return editing && g.View.EditorMode != 0;
    default:
      return std::nullopt;
  }
}

bool ToggleHexFlag(Game& g, int32_t mode, int32_t hex) {
  if (!g.ValidHex(hex)) return false;
  HexRec& h = g.Hex(hex);
  // The mode picks the field, and a mode without a flag leaves the pointer null. Any nonzero value
  // counts as set, so a stored 3 becomes 0 on the first click and 1 on the second.
  int32_t* flag = mode == ModeAirField     ? &h.AirField
                  : mode == ModeFort       ? &h.Fort
                  : mode == ModeBombDamage ? &h.BombDmg
                                           : nullptr;
  if (flag == nullptr) return false;
  *flag = *flag != 0 ? 0 : 1;
  return true;
}

bool SetHexValue(Game& g, int32_t hex, int32_t vp) {
  // Both ends are allowed: 0 and 200 are stored, while -1 and 201 are refused before the hex is
  // touched.
  if (!g.ValidHex(hex) || vp < 0 || vp > MaxHexVP) return false;
  g.Hex(hex).HexVP = vp;
  return true;
}

std::string HexValueLabel(int32_t vp) { return "Victory Points: " + std::to_string(vp); }

std::span<const SpecialMarker> SpecialMarkers() {
  // Static storage keeps the array alive after the return, since the span only points at it.
  static constexpr SpecialMarker Markers[] = {
      {1, "Hot Hex", true},
      {2, "Combat Hex", true},
      {3, "Legal Move", true},
      {4, "Bombing Target Overlay", true},
      {5, "-", false},
      {6, "-", false},
      {7, "Air Field", true},
      {8, "Map OverLay", true},
      {9, "Fortification", true},
      {10, "Air Support Overlay", true},
  };
  return Markers;
}

bool SetSpecialSymbol(Game& g, int entry, int32_t sym) {
  const auto markers = SpecialMarkers();
  // Looks for the entry number, not the position in the array. Entry 5 is found but not choosable
  // and entry 11 is not found, so both are refused, and the index into SpecSym below stays within
  // 1 to 10.
  const bool choosable = std::any_of(markers.begin(), markers.end(),
                                     [entry](const SpecialMarker& m) { return m.Entry == entry && m.Choosable; });
  if (!choosable || sym < 0 || sym >= MaxTerSyms) return false;
  g.Hdr.SpecSym[static_cast<size_t>(entry)] = sym;
  return true;
}

std::string UndoCaption(const EditHistory& h) { return h.CanUndo() ? "Undo " + h.UndoName() : "Undo"; }
std::string RedoCaption(const EditHistory& h) { return h.CanRedo() ? "Redo " + h.RedoName() : "Redo"; }

// A scenario that has no file yet has an empty ScnPath, and the call then returns false without
// writing or showing a message.
bool SaveScenario(Game& g, Frontend& fe) { return SaveScenarioAs(g, fe, g.ScnPath); }

bool SaveScenarioAs(Game& g, Frontend& fe, const std::string& path) {
  if (path.empty()) return false;
  // WriteScenario is given no path, so SavePath is set before it. ScnPath and ScenarioDirty wait
  // for its success: after a failed write the scenario still belongs to its old file and still
  // counts as changed.
  g.SavePath = path;
  if (!WriteScenario(g, fe)) return false;
  g.ScnPath = path;
  g.View.ScenarioDirty = false;
  // A battle in the making may be unfinished: it is saved, and what still fails is said.
  const std::string note = SaveCheckNote(CheckScenario(g));
  const std::string saved = "Scenario saved: " + FileNamePart(path);
  if (note.empty()) {
    fe.ShowStatus(saved, 0, false, 0);
  } else {
    fe.ShowStatus(saved + ". " + note, 4, true, 0);
  }
  return true;
}

}  // namespace ov
