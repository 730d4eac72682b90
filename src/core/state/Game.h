#pragma once
// One battle in memory: the scenario header and tables, the play state, the game
// settings and the view state. Rules are free functions over Game&.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/BattleRecord.h"
#include "state/Chronicle.h"
#include "state/MapMarkers.h"
#include "state/Random.h"
#include "state/Records.h"
#include "state/SearchScratch.h"
#include "state/SymbolSet.h"

namespace ov {

// Capacities of the tables.
inline constexpr int MaxUnits = 1986;          // records 1..1986
inline constexpr int MaxEditorUnits = 900;     // the unit editor refuses a 901st
inline constexpr int MaxCities = 300;
inline constexpr int MaxGroups = 250;          // entries 0..249
inline constexpr int MaxMapTexts = 50;
inline constexpr int MaxTerSyms = 500;
inline constexpr int MaxCycleUnits = 1000;     // per side
inline constexpr int MaxStack = 20;
inline constexpr int MaxMapSide = 150;         // the editor makes at most 150 x 150
inline constexpr int MaxTurnCount = 300;       // the editor allows at most 300 turns
inline constexpr int HistoryLines = 100;
inline constexpr int SpecSymCount = 25;
inline constexpr int ZoomLevels = 4;
inline constexpr int32_t NeverTurn = 999;      // an EntryTurn that never comes
inline constexpr int32_t FormatVersionValue = 100;
inline constexpr int32_t EndMarker = 60639;

enum UnitStatus : int32_t {
  StActive = 1, StRabble = 2, StDestroyed = 0, StReinforcement = -1, StAbsorbed = -2,
  StConsumed = -3, StWithdrawn = -8, StOutOfPlay = -9
};

enum Weather : int32_t { WxClear = 1, WxOvercast = 2, WxRain = 3, WxHeavyRain = 4 };

struct ScenarioHeader {
  int32_t FormatVersion = FormatVersionValue;
  int32_t ScnTag = 0;
  int32_t ScnRevision = 0;
  char ScenarioName[30] = {};
  int32_t MaxTurns = 0;
  int32_t ScnAux = 25;
  char Side1Name[50] = {};
  char Side2Name[50] = {};
  char History[HistoryLines][121] = {};
  char SymSetName[256] = {};
  int32_t MapCols = 0;
  int32_t MapRows = 0;
  int32_t HexCount = 0;
  std::array<int32_t, SpecSymCount> SpecSym{};
};

struct GameSettings {
  int32_t PBEMGame = 0;
  int32_t ComputerSide = 3;    // 1 or 2 the computer plays that side, 3 neither
  int32_t AIStyle = 1;         // 1 Balanced, 2 Aggressive, 3 Defensive
  int32_t VarFogOfWar = 2;     // 0 off, else 1..4
  int32_t VisAlways = 0;
  int32_t WeatherOn = 1;
  std::array<int32_t, 5> CSRadius{0, 10, 8, 6, 0};  // 1 German, 2 Soviet Front, 3 Soviet Army
  std::array<int32_t, 3> RuleValues{};               // stored with a game after the radii
  std::array<int32_t, 20> RuleFlags{};               // 0 HQ replacement, 1 compressed Soviet command
  int32_t MsgDelay = 2000;
  int32_t CombatMsgWait = 0;
  std::array<int32_t, 3> AttackThreshold{0, 8, 8};  // per side: the lowest odds column of automatic attacks
  std::array<int32_t, 3> AdvanceAfterCombat{0, 1, 1};  // per side: 1 Always, 0 Never
  bool operator==(const GameSettings&) const = default;
};

enum RuleFlag : int { RuleHQReplacement = 0, RuleCompressSovCmd = 1, RuleAirAdjutant = 10, RuleGroundAdjutant = 11 };

// A command applies to the movable units of the selected hex, or to the selected unit only.
enum CmdModes : int32_t { CmdStack = 1, CmdUnit = 2 };

struct PlayState {
  int32_t GameActive = 0;  // 1 while a battle is in progress
  int32_t CurTurn = 1;
  int32_t CurSide = 2;
  int32_t SelUnit = 0;
  int32_t SelUnitHex = NoHex;
  int32_t CmdMode = CmdStack;
  int32_t SelAtkStr = 0;    // attack strength of the selected stack; odds are shown only when non-zero
  int32_t UnitCyclePos = 0; // position in UnitCycle, shared by both sides
  int32_t Weather = WxClear;
  int32_t WarsawState = 0;
  // [side][0] capacity left this turn, [side][1] capacity the turn began with; index 0 unused.
  int32_t RailCapacity[3][3] = {};
  int32_t StatStepsLost[9][3] = {};  // [row][side]
  int32_t StatUnitsLost[9][3] = {};
  std::array<int32_t, 7> ScoreTable{};  // [1], [2]: VPTotal of each side (VictoryPointBalance)
  std::array<int32_t, 2> SavedExtra{};  // carried through saved games, no other use
  std::vector<int32_t> ReinfHexList;    // hexes where reinforcements arrived this side-turn, at most 24
  std::array<int32_t, 3> TurnStartVP{};      // [side]: VPTotal when the game turn began
  std::array<int32_t, 3> SideTurnStartVP{};  // [side]: VPTotal when the side-turn began
  std::array<int32_t, 3> AirRelocOK{};       // [side]: 1 while it may still relocate an air wing
  int32_t AirAdjUsed = 0;                    // the adjutants have run this side-turn
  int32_t GrndAdjUsed = 0;

  // The moving stack of the selection and the state of its reach search, by movement
  // class 0..6 (6 = rail; ClassPresent[0] counts the classes present).
  std::vector<int32_t> MovingList;      // at most 20 units, in stack order
  std::array<int32_t, 7> ClassPresent{};
  std::array<int32_t, 7> ClassMP{};     // the fewest movement points of each class
  int32_t GovClass = 0;                 // the class whose cost is shown and stored
  int32_t MoverAtk = 0;                 // summed attack strength of the moving units
  std::array<int32_t, 7> ClassMoveCost{};  // of the step MoveCost evaluated last
  bool RetreatMode = false;             // a retreat reach is being computed
  bool ForceMove = false;               // units out of command and supply are being moved
  std::vector<int32_t> RouteList;       // the last traced path or road route, at most 150 hexes

  // 0 while the player acts; the moving side while the computer plays it; that side + 100
  // while an adjutant acts for the player.
  int32_t AIPlaying = 0;
  // The style the computer plays with while it acts, when not the battle's own (AIStyle); 0
  // otherwise. Not part of the battle: each of its orders carries it.
  int32_t ActingStyle = 0;

  // The units of the combat being resolved, in list order; the losses shrink them.
  struct CombatListPair {
    std::vector<int32_t> Attackers;
    std::vector<int32_t> Defenders;
  } CombatLists;
  // The ranged-fire units that supported the last recorded odds; 0 = none.
  int32_t AttackSupportUnit = 0;
  int32_t DefenceSupportUnit = 0;
  // A leader lost with its unit whose report is still pending (message kind 21); 0 = none.
  int32_t LeaderLossUnit = 0;
  int32_t LeaderLossSide = 0;
  // The last ground combat as reported, and the events both sides may read.
  CombatAccount LastCombat;
  std::vector<BattleEvent> Events;
  // Every side-turn ended, oldest first. Like Events it is left out of the state hash and
  // rebuilt from the order log on load, so logs and saved games keep their hashes.
  std::vector<SideTurnMark> TurnHistory;
  std::vector<int32_t> HeldUnits;  // put on hold this side-turn, for the map's marker
};

struct ViewState {
  int32_t TopLeftHex = 0;
  int32_t ZoomIdx = 2;
  std::array<int32_t, ZoomLevels> SymCell{};
  std::array<int32_t, ZoomLevels> HexPixW{};
  std::array<int32_t, ZoomLevels> HexPixH{};
  bool HexGeometryReady = false;
  int32_t SelHex = NoHex;
  int32_t OddsHex = 0;  // the enemy hex whose odds the command bar shows, 0 = none
  int32_t SelSymbol = 0;
  bool EditorOn = false;
  int32_t EditorMode = 0;
  // While a map click chooses the target of an air mission, a repair or a relocation: the
  // hexes marked for it (the unit or HQ behind each mark, 0 unmarked) and the hex the
  // repair or relocation is ordered from.
  std::vector<int32_t> TargetMarks;
  int32_t TargetSource = NoHex;
  bool ScenarioDirty = false;
  bool MapLoaded = false;
  int32_t ShowReach = 1;                // 0 hides the reach marks while a move is carried out
  int32_t DetailMove = 1;               // 1 animates moves hex by hex
  // The map window in pixels and the whole hexes that fit it.
  int32_t MapWinW = 0;
  int32_t MapWinH = 0;
  int32_t VisCols = 0;
  int32_t VisRows = 0;
  // Display switches.
  int32_t UnitDisplay = 1;
  int32_t CityDisplay = 1;
  int32_t MapTextDisplay = 1;
  int32_t HexOverlay = 0;
  int32_t VicObjDisplay = 1;
  int32_t FormationDisplay = 1;  // marks are drawn only while exactly 1
  int32_t CSNetDisplay = 0;
  int32_t AIMarkDisplay = 0;     // the computer opponent's supply-net marks
  int32_t MapMarkers = AllMapMarkers;  // MapMarker bits of the markers shown
  int32_t SoundOn = 1;
  // While a replay shows the other side's moves: the side watching, which sees only what it
  // has sighted; 0 otherwise.
  int32_t ViewerSide = 0;
  // Hexes marked while attacks and air missions run; NoHex when unused.
  int32_t AtkMarkHex = NoHex;
  int32_t DefMarkHex = NoHex;
  int32_t TargetMarkHex = NoHex;
  int32_t AirMarkHex = NoHex;
  int32_t BombMarkHex = NoHex;
  int32_t ProgressPos = 0;       // the progress bar's position out of 100; 0 hidden
  int32_t AIZoom = 1;            // zoom level while the computer moves; the menu shows it + 1
  int32_t PlayerZoom = 2;        // the player's zoom level, restored when a human side-turn begins
  bool AIZoomShown = false;      // the computer's zoom level is in use
  bool operator==(const ViewState&) const = default;
};

struct Game {
  Game();

  ScenarioHeader Hdr;

  // Tables. Units, cities, groups and labels count from 1 (0 = none); hexes and terrain symbols from 0.
  std::vector<UnitRec> UnitTable;        // 0..MaxUnits
  int32_t UnitCount = 0;
  int32_t ScnUnitCount = 0;
  std::vector<HexRec> HexTable;          // 0..HexCount-1
  std::vector<CityRec> CityTable;        // 0..MaxCities
  int32_t CityCount = 0;
  std::vector<GroupRec> GroupTable;      // 0..MaxGroups-1, entry 0 = no group
  int32_t GroupCount = 0;
  std::vector<MapTextRec> MapTextTable;  // 0..MaxMapTexts
  int32_t MapTextCount = 0;
  std::vector<TerSymRec> TerSymTable;    // 0..MaxTerSyms-1
  int32_t TerSymCount = 0;
  // Next/previous-unit order per side: [side][0] is the count, entries 1..count.
  std::array<std::vector<int32_t>, 3> UnitCycle;

  // The loaded symbol set's description (its sheets are the window's).
  SymbolSet Sym;

  GameSettings Set;
  PlayState Play;
  ViewState View;
  Random Rng;
  BattleRecord Record;   // the orders of the battle in play, its seed and the states kept for undo and replay
  SearchScratch Search;  // working memory of the movement searches

  std::string AppDir = ".";   // the program's folder: the bundled battles, pictures, sounds
  std::string UserDir;        // the player's saved games, "games.lst" and settings; empty: AppDir
  std::string ScnPath;
  std::string SavePath;
  std::string SavedGamePath;  // the file "Save Game" writes and a game load reads
  bool GameTitled = false;    // SavedGamePath names this game's file (after a load or a save)
  uint64_t SavedBattle = 0;   // BattleFingerprint when the battle was last saved, loaded or begun
  // Hand-over files this program's player went on with past a warning: counted here from what
  // was shown, never taken from the opponent's file.
  int32_t HandOverWarnings = 0;
  int32_t OpponentWarnings = 0;  // the opponent's own count, as its last file claims it
  std::string TakenWarning;      // the finding of the last warning played past here

  UnitRec& Unit(int32_t n) { return UnitTable[static_cast<size_t>(n)]; }
  const UnitRec& Unit(int32_t n) const { return UnitTable[static_cast<size_t>(n)]; }
  HexRec& Hex(int32_t h) { return HexTable[static_cast<size_t>(h)]; }
  const HexRec& Hex(int32_t h) const { return HexTable[static_cast<size_t>(h)]; }
  CityRec& City(int32_t c) { return CityTable[static_cast<size_t>(c)]; }
  const CityRec& City(int32_t c) const { return CityTable[static_cast<size_t>(c)]; }
  GroupRec& Group(int32_t n) { return GroupTable[static_cast<size_t>(n)]; }
  const GroupRec& Group(int32_t n) const { return GroupTable[static_cast<size_t>(n)]; }
  MapTextRec& MapText(int32_t n) { return MapTextTable[static_cast<size_t>(n)]; }
  const MapTextRec& MapText(int32_t n) const { return MapTextTable[static_cast<size_t>(n)]; }
  TerSymRec& TerSym(int32_t n) { return TerSymTable[static_cast<size_t>(n)]; }
  const TerSymRec& TerSym(int32_t n) const { return TerSymTable[static_cast<size_t>(n)]; }
  bool ValidHex(int32_t h) const { return h >= 0 && h < Hdr.HexCount; }
  bool ValidUnit(int32_t n) const { return n >= 1 && n <= UnitCount; }
};

// Entry 0 of the group table: the "Dynamic" non-group.
void ResetGroupZero(Game& g);

}  // namespace ov
