#pragma once
// The commands of the main window's menus and command panel, by which the core enables
// and disables them.

namespace ov {

enum class Cmd {
  // File
  NewGame, SaveGame, SaveGameAs, LoadGame, LoadPBEMGame, Exit,
  // Command
  ResolveAttacks, CommandMode, BoardRail, LeaveRail, Demolitions, Engineering, EndTurn, UndoMove,
  // Standing Orders
  AdjustStandingOrders, AirAdjutant, GroundAdjutant, HoldUnits,
  // Battle
  WarRoom, TerrainObjectives, CityList, ReplaySideTurn,
  // Army
  BringToTop, LeadersToTop, HQsToTop, AirToTop, OrderOfBattle1, OrderOfBattle2, NextUnit, PrevUnit, NextUnitInHex,
  // Air Power
  AirCommand, AirSuperiority, AirGroundSupport, OperationalBombing, AirRecon, RelocateAirWing,
  // Display
  UnitDisplay, FormationDisplay, CSNetDisplay, CityDisplay, MapOverlay, MapText, VicObjDisplay, ZoomIn, ZoomOut,
  JumpMap, ActionLog, CenterUnit, AIDisplayLevel,
  // Preferences
  CommandPanel, DetailMove, MessageDelay, Sound, ProEditor,
  // Editor
  CreateScenario, EditScenario, SaveScenario, SaveScenarioAs, ScenarioSettings, EditorTerrain, PlacePrimaryTerrain,
  FillPrimaryTerrain, PlaceSecondaryTerrain, SetHexValue, AddCities, AddAirFields, AddBridges, AddRailBridges,
  AddFortifications, AddBombDamage, AdjustMapSize, EditorArmy, AddUnits, AddReinforcements, PlaceUnits,
  DeactivateUnits, SetOrganization, SpecialHexMarkers, MapTextEdit, ModifyUnits, MoveUnits, RemoveUnits, ClearMode,
  EditorUndo, EditorRedo, CheckScenario, ExportSource, ImportSource,
  // Help
  Help, About,
  // Battle, added later
  CombatResultsTable, BattleEvents,
  // Display, added later: the map's markers
  SupplyMarks, MovedMarks, AttackMarks, HoldMarks, BlownBridgeMarks, HQRadiusMarks,
  // Battle, added later
  TurnTrack,
  Count_
};

inline constexpr int CmdCount = static_cast<int>(Cmd::Count_);

}  // namespace ov
