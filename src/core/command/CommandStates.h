#pragma once
// The commands of the main window's menus and command panel, their captions, and which of
// them each window state enables: plain data that the window applies to menu items and
// buttons alike.

#include <optional>
#include <string_view>

namespace ov {

enum class Cmd {
  // File
  NewGame, SaveGame, SaveGameAs, LoadGame, LoadPBEMGame, Exit,
  // Command
  ResolveAttacks, CommandMode, BoardRail, LeaveRail, Demolitions, Engineering, EndTurn,
  // Standing Orders
  AdjustStandingOrders, AirAdjutant, GroundAdjutant, HoldUnits,
  // Battle
  WarRoom, TerrainObjectives, CityList,
  // Army
  BringToTop, LeadersToTop, HQsToTop, AirToTop, OrderOfBattle1, OrderOfBattle2, NextUnit, PrevUnit, NextUnitInHex,
  // Air Power
  AirCommand, AirSuperiority, AirGroundSupport, OperationalBombing, AirRecon, RelocateAirWing,
  // Display
  UnitDisplay, FormationDisplay, CSNetDisplay, CityDisplay, MapOverlay, MapText, VicObjDisplay, ZoomIn, ZoomOut,
  JumpMap, ActionLog, CenterUnit, AIDisplayLevel,
  // Preferences
  CommandPanel, DetailMove, MessageDelay, Sound,
  // Editor
  CreateScenario, EditScenario, SaveScenario, SaveScenarioAs, ScenarioSettings, EditorTerrain, PlacePrimaryTerrain,
  FillPrimaryTerrain, PlaceSecondaryTerrain, SetHexValue, AddCities, AddAirFields, AddBridges, AddRailBridges,
  AddFortifications, AddBombDamage, AdjustMapSize, EditorArmy, AddUnits, AddReinforcements, PlaceUnits,
  DeactivateUnits, SetOrganization, SpecialHexMarkers, MapTextEdit, ModifyUnits, MoveUnits, RemoveUnits, ClearMode,
  // Help
  Help, About,
  Count_
};

inline constexpr int CmdCount = static_cast<int>(Cmd::Count_);

enum class WindowState { NoMap, Editor, Game };

// The caption a command has when the window is created.
std::string_view CommandCaption(Cmd c);

// The caption of a display or preference switch in its new state; empty for other commands.
std::string_view ToggleCaption(Cmd c, bool on);

// Whether entering state enables (true) or disables (false) the command and its button, or
// leaves it as it is (nothing). untitled: the scenario has no file yet.
std::optional<bool> StateEnables(Cmd c, WindowState state, bool untitled);

}  // namespace ov
