/*
 * Answers, from constant tables, how each menu command is captioned, whether it is built, whether
 * the editor menus offer it and what the window's state does to it. The functions are independent
 * lookups keyed by Cmd: they keep no state, need no call order and leave it to the caller to
 * combine their answers. A new command therefore has to be entered in each table that concerns it,
 * since a gap in one is not made good by another.
 */
#include "command/CommandStates.h"

#include <algorithm>
#include <array>
#include <span>

namespace ov {

namespace {

// Indexed by the numeric value of Cmd, so the order here must follow the enum exactly. One caption
// too many fails to compile, but one too few only leaves an empty view at the end, and a caption
// missing in the middle shifts every later one onto the wrong command. The "On" and "Off" in these
// texts are fixed; ToggleCaption supplies the text for an actual setting.
constexpr std::array<std::string_view, CmdCount> Captions = {
    "New Game", "Save Game", "Save Game As...", "Load Game", "Load PBEM Game", "Exit",
    "Resolve Attacks ", "Command Mode: Stack", "Board Rail System", "Leave Rail System", "Demolitions",
    "Engineering", "End Turn", "Undo Move",
    "Adjust Standing Orders", "Air Force Adjutant", "Ground Force Adjutant", "Hold Unit(s)",
    "War Room Statistics", "Terrain Objective Status", "Cities", "Replay Last Side-Turn",
    "Bring To Top", "Leaders", "HQs", "Air", "German Order of Battle", "Soviet Order of Battle", "Next Unit",
    "Previous Unit", "Next Unit In Hex",
    "Air Command", "Air Superiority", "Air To Ground Support", "Operational Bombing", "Air Reconnaissance",
    "Relocate AirWing",
    "Units: On", "Formation Display: On", "HQ C/S Net Display: Off", "Cities: On",
    "Map Overlay: Off", "Map Text: On", "Victory Objectives: On", "Zoom In", "Zoom Out", "Display Jump Map",
    "Toggle Action Log", "Center Unit On Map", "AI Display Level: 2",
    "Command Panel: On", "Detail Move: On", "Message Delay", "Sound: On", "Pro Editor: Off",
    "Create Scenario", "Edit Scenario", "Save Scenario", "Save Scenario As...", "Scenario Settings", "Terrain",
    "Place Primary Terrain", "Fill Primary Terrain", "Place Secondary Terrain", "Set Hex Value", "Add/Modify Cities",
    "Add/Remove Air Fields", "Add/Modify Bridges", "Add/Modify Rail Bridges", "Add/Remove Fortifications",
    "Add Bomb/Demo Damage", "Adjust Map Size", "Army", "Add/Modify Units", "Add/Modify Reinforcements ",
    "Move Units", "Deactivate Units", "Set Organization", "Modify Special Hex Markers", "Add/Modify Map Text",
    "Modify Units", "Move Units", "Remove Units", "Clear Mode", "Undo", "Redo", "Check Scenario",
    "Export Source...", "Import Source...",
    "Help", "About Ordavin",
    "Combat Results Table", "Events",
    "Supply Marks: On", "Moved Marks: On", "Attack Marks: On", "Hold Marks: On",
    "Blown Bridge Marks: On", "HQ Radius: On",
    "Turn Track",
};

// What each state does to a command.
enum Effect : char { Keep, On, Off, OnIfTitled };

// One command's effect in each window state. For example {SaveScenario, Off, OnIfTitled, Off}
// disables saving without a map and in play, and in the editor enables it only when the scenario
// has a title. Keep is the first enumerator, so a column left out of a row would mean Keep.
struct StateRow {
  Cmd Id;
  Effect NoMap, Editor, Game;
};

// Searched by Id, so the order of rows is free, but a second row for the same command would never
// be reached. A command without a row, such as Help or Sound, is left alone in every state.
constexpr StateRow Rows[] = {
    // The editor's commands.
    {Cmd::SaveScenario, Off, OnIfTitled, Off},
    {Cmd::SaveScenarioAs, Off, On, Off},
    {Cmd::ScenarioSettings, Off, On, Off},
    {Cmd::EditorTerrain, Off, On, Off},
    {Cmd::EditorArmy, Off, On, Off},
    {Cmd::SpecialHexMarkers, Off, On, Off},
    {Cmd::MapTextEdit, Off, On, Off},
    {Cmd::ModifyUnits, Off, On, Off},
    {Cmd::MoveUnits, Off, On, Off},
    {Cmd::RemoveUnits, Off, On, Off},
    {Cmd::PlacePrimaryTerrain, Off, On, Off},
    {Cmd::FillPrimaryTerrain, Off, On, Off},
    {Cmd::PlaceSecondaryTerrain, Off, On, Off},
    {Cmd::AdjustMapSize, Off, On, Off},
    {Cmd::AddAirFields, Off, On, Off},
    {Cmd::AddFortifications, Off, On, Off},
    {Cmd::AddBombDamage, Off, On, Off},
    {Cmd::SetHexValue, Off, On, Off},
    {Cmd::ClearMode, Off, Keep, Off},
    {Cmd::EditorUndo, Off, Keep, Off},
    {Cmd::EditorRedo, Off, Keep, Off},
    {Cmd::CheckScenario, Off, On, Off},
    {Cmd::ExportSource, Off, On, Off},
    {Cmd::ImportSource, Off, On, Off},
    {Cmd::AddCities, Off, On, Off},
    {Cmd::AddBridges, Off, On, Off},
    {Cmd::AddRailBridges, Off, On, Off},
    {Cmd::AddUnits, Off, On, Off},
    {Cmd::AddReinforcements, Off, On, Off},
    {Cmd::PlaceUnits, Off, On, Off},
    {Cmd::DeactivateUnits, Off, On, Off},
    {Cmd::SetOrganization, Off, On, Off},
    // Play only.
    {Cmd::ResolveAttacks, Off, Off, On},
    {Cmd::BoardRail, Off, Off, On},
    {Cmd::LeaveRail, Off, Off, On},
    {Cmd::Demolitions, Off, Off, On},
    {Cmd::Engineering, Off, Off, On},
    {Cmd::EndTurn, Off, Off, On},
    {Cmd::UndoMove, Off, Off, On},
    {Cmd::ReplaySideTurn, Off, Off, On},
    {Cmd::AdjustStandingOrders, Off, Off, On},
    {Cmd::NextUnit, Off, Off, On},
    {Cmd::PrevUnit, Off, Off, On},
    {Cmd::AirCommand, Off, Off, On},
    {Cmd::AirSuperiority, Off, Off, On},
    {Cmd::AirGroundSupport, Off, Off, On},
    {Cmd::OperationalBombing, Off, Off, On},
    {Cmd::AirRecon, Off, Off, On},
    {Cmd::RelocateAirWing, Off, Off, On},
    {Cmd::FormationDisplay, Off, Off, On},
    {Cmd::CSNetDisplay, Off, Off, On},
    // Any loaded map.
    {Cmd::CommandMode, Off, On, On},
    {Cmd::WarRoom, Off, On, On},
    {Cmd::TerrainObjectives, Off, On, On},
    {Cmd::CityList, Off, On, On},
    {Cmd::BringToTop, Off, On, On},
    {Cmd::LeadersToTop, Off, On, On},
    {Cmd::HQsToTop, Off, On, On},
    {Cmd::AirToTop, Off, On, On},
    {Cmd::OrderOfBattle1, Off, On, On},
    {Cmd::OrderOfBattle2, Off, On, On},
    {Cmd::NextUnitInHex, Off, On, On},
    {Cmd::UnitDisplay, Off, On, On},
    {Cmd::CityDisplay, Off, On, On},
    {Cmd::MapOverlay, Off, On, On},
    {Cmd::MapText, Off, On, On},
    {Cmd::ZoomIn, Off, On, On},
    {Cmd::ZoomOut, Off, On, On},
    {Cmd::JumpMap, Off, On, On},
    {Cmd::CenterUnit, Off, On, On},
    {Cmd::VicObjDisplay, Off, On, On},
    // Play preferences; the delay, detail and sound switches need no battle.
    {Cmd::AIDisplayLevel, Off, Off, On},
    {Cmd::DetailMove, On, Off, On},
    {Cmd::MessageDelay, On, Off, On},
    {Cmd::CommandPanel, Off, Off, On},
    // Battle commands that the turn sequence enables.
    {Cmd::AirAdjutant, Off, Off, Keep},
    {Cmd::GroundAdjutant, Off, Off, Keep},
    {Cmd::HoldUnits, Off, Off, Keep},
    {Cmd::SaveGame, Off, Off, Keep},
    {Cmd::SaveGameAs, Off, Off, Keep},
    {Cmd::CombatResultsTable, Off, Off, On},
    {Cmd::BattleEvents, Off, Off, On},
    {Cmd::SupplyMarks, Off, Off, On},
    {Cmd::MovedMarks, Off, Off, On},
    {Cmd::AttackMarks, Off, Off, On},
    {Cmd::HoldMarks, Off, Off, On},
    {Cmd::BlownBridgeMarks, Off, On, On},
    {Cmd::HQRadiusMarks, Off, Off, On},
    {Cmd::TurnTrack, Off, Off, On},
};

// The commands whose work exists.
constexpr Cmd Built[] = {
    Cmd::NewGame, Cmd::SaveGame, Cmd::SaveGameAs, Cmd::LoadGame, Cmd::LoadPBEMGame, Cmd::Exit,
    Cmd::ResolveAttacks, Cmd::CommandMode, Cmd::BoardRail, Cmd::LeaveRail, Cmd::Demolitions, Cmd::Engineering,
    Cmd::EndTurn, Cmd::UndoMove,
    Cmd::WarRoom, Cmd::ReplaySideTurn,
    Cmd::BringToTop, Cmd::LeadersToTop, Cmd::HQsToTop, Cmd::AirToTop, Cmd::NextUnit, Cmd::PrevUnit,
    Cmd::NextUnitInHex,
    Cmd::AirCommand, Cmd::AirSuperiority, Cmd::AirGroundSupport, Cmd::OperationalBombing, Cmd::AirRecon,
    Cmd::RelocateAirWing,
    Cmd::TerrainObjectives, Cmd::CityList, Cmd::OrderOfBattle1, Cmd::OrderOfBattle2,
    Cmd::UnitDisplay, Cmd::FormationDisplay, Cmd::CSNetDisplay, Cmd::CityDisplay, Cmd::MapOverlay, Cmd::MapText,
    Cmd::VicObjDisplay, Cmd::ZoomIn, Cmd::ZoomOut, Cmd::JumpMap, Cmd::ActionLog, Cmd::CenterUnit,
    Cmd::AIDisplayLevel,
    Cmd::CommandPanel, Cmd::DetailMove, Cmd::MessageDelay, Cmd::Sound, Cmd::ProEditor,
    Cmd::CreateScenario, Cmd::EditScenario, Cmd::SaveScenario, Cmd::SaveScenarioAs, Cmd::EditorTerrain,
    Cmd::PlacePrimaryTerrain, Cmd::FillPrimaryTerrain, Cmd::PlaceSecondaryTerrain, Cmd::AdjustMapSize, Cmd::ClearMode,
    Cmd::AddAirFields, Cmd::AddFortifications, Cmd::AddBombDamage, Cmd::SetHexValue, Cmd::ScenarioSettings, Cmd::SpecialHexMarkers,
    Cmd::EditorUndo, Cmd::EditorRedo, Cmd::CheckScenario, Cmd::ExportSource, Cmd::ImportSource,
    Cmd::AddCities, Cmd::AddBridges, Cmd::AddRailBridges, Cmd::MapTextEdit,
    Cmd::AddUnits, Cmd::AddReinforcements, Cmd::PlaceUnits, Cmd::DeactivateUnits, Cmd::SetOrganization,
    Cmd::ModifyUnits, Cmd::MoveUnits, Cmd::RemoveUnits, Cmd::EditorArmy,
    Cmd::Help, Cmd::About,
    Cmd::AdjustStandingOrders, Cmd::AirAdjutant, Cmd::GroundAdjutant, Cmd::HoldUnits,
    Cmd::CombatResultsTable, Cmd::BattleEvents,
    Cmd::SupplyMarks, Cmd::MovedMarks, Cmd::AttackMarks, Cmd::HoldMarks, Cmd::BlownBridgeMarks, Cmd::HQRadiusMarks,
    Cmd::TurnTrack,
};

// The commands of the Editor and Edit menus that the editor without its full tools offers.
constexpr Cmd PlainEditor[] = {
    Cmd::SaveScenario, Cmd::SaveScenarioAs, Cmd::CheckScenario, Cmd::ModifyUnits, Cmd::MoveUnits,
    Cmd::RemoveUnits,  Cmd::ClearMode,      Cmd::EditorUndo,    Cmd::EditorRedo,
};
// These three are also in PlainEditor: that list admits them to the plain editor, this one takes
// them out once the full tools are on. One missing here would be offered in both.
constexpr Cmd PlainOnly[] = {Cmd::ModifyUnits, Cmd::MoveUnits, Cmd::RemoveUnits};

// The span lets one search serve lists of different lengths.
bool InList(Cmd c, std::span<const Cmd> list) { return std::find(list.begin(), list.end(), c) != list.end(); }

}  // namespace

// ModifyUnits is offered only by the plain editor and PlaceUnits only with the full tools, while
// CheckScenario appears in both. The answer concerns the menu entry alone; whether it is enabled
// comes from StateEnables.
bool EditorMenuOffers(Cmd c, bool proEditor, WindowState state) {
  // The window state plays no part here, and any command outside PlainOnly passes, even Help. The
  // answer means something only for commands that belong to the editor's menus.
  if (proEditor) return !InList(c, PlainOnly);
  return state == WindowState::Editor && InList(c, PlainEditor);
}

// A command counts as built only when it is listed in Built; having a caption or a state row does
// not make it so.
bool CommandBuilt(Cmd c) {
  for (Cmd b : Built) {
    if (b == c) return true;
  }
  return false;
}

// The returned view points at a string literal, so it stays valid for the whole run. For a toggle
// this is the fixed table text, whatever the setting is now.
std::string_view CommandCaption(Cmd c) {
  const int i = static_cast<int>(c);
  // The range is tested on the signed value before the cast to size_t, which would turn a negative
  // number into a huge index.
  return i >= 0 && i < CmdCount ? Captions[static_cast<size_t>(i)] : std::string_view();
}

// Each pair repeats the wording of its entry in Captions, so rewording a toggle means changing
// both places. CSNetDisplay, for instance, reads "Off" in the table and becomes "HQ C/S Net
// Display: On" here when on is true.
std::string_view ToggleCaption(Cmd c, bool on) {
  switch (c) {
    case Cmd::UnitDisplay: return on ? "Units: On" : "Units: Off";
    case Cmd::CityDisplay: return on ? "Cities: On" : "Cities: Off";
    case Cmd::MapText: return on ? "Map Text: On" : "Map Text: Off";
    case Cmd::MapOverlay: return on ? "Map Overlay: On" : "Map Overlay: Off";
    case Cmd::FormationDisplay: return on ? "Formation Display: On" : "Formation Display: Off";
    case Cmd::CSNetDisplay: return on ? "HQ C/S Net Display: On" : "HQ C/S Net Display: Off";
    case Cmd::VicObjDisplay: return on ? "Victory Objectives: On" : "Victory Objectives: Off";
    case Cmd::DetailMove: return on ? "Detail Move: On" : "Detail Move: Off";
    case Cmd::CommandPanel: return on ? "Command Panel: On" : "Command Panel: Off";
    case Cmd::Sound: return on ? "Sound: On" : "Sound: Off";
    case Cmd::ProEditor: return on ? "Pro Editor: On" : "Pro Editor: Off";
    case Cmd::SupplyMarks: return on ? "Supply Marks: On" : "Supply Marks: Off";
    case Cmd::MovedMarks: return on ? "Moved Marks: On" : "Moved Marks: Off";
    case Cmd::AttackMarks: return on ? "Attack Marks: On" : "Attack Marks: Off";
    case Cmd::HoldMarks: return on ? "Hold Marks: On" : "Hold Marks: Off";
    case Cmd::BlownBridgeMarks: return on ? "Blown Bridge Marks: On" : "Blown Bridge Marks: Off";
    case Cmd::HQRadiusMarks: return on ? "HQ Radius: On" : "HQ Radius: Off";
    // Commands that are not two-way switches get an empty view, among them AIDisplayLevel and
    // MessageDelay.
    default: return {};
  }
}

// Three answers are possible: true enables, false disables, and nullopt means the window state
// does not decide. Test has_value() and the value separately, because an optional holding false
// still counts as true in a plain condition.
std::optional<bool> StateEnables(Cmd c, WindowState state, bool untitled) {
  for (const StateRow& r : Rows) {
    if (r.Id != c) continue;
    // Every state other than NoMap and Editor reads the Game column, so a state added to
    // WindowState would behave like play until it is handled here.
    const Effect e = state == WindowState::NoMap ? r.NoMap : state == WindowState::Editor ? r.Editor : r.Game;
    switch (e) {
      // SaveGame during play ends here, so the turn sequence's setting stands; without a map the
      // same command's row says Off and it gets false.
      case Keep: return std::nullopt;
      case On: return true;
      case Off: return false;
      // The only use of untitled: for an untitled scenario SaveScenario is off in the editor,
      // while SaveScenarioAs stays on.
      case OnIfTitled: return !untitled;
    }
  }
  // Reached when no row names the command, and gives the same answer as Keep.
  return std::nullopt;
}

}  // namespace ov
