#include "files/SavedGame.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "files/BattleFolders.h"
#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "files/HandOverFile.h"
#include "files/LoadSymbolSet.h"
#include "files/ScenarioCheck.h"
#include "files/ScenarioFile.h"
#include "files/ScenarioInit.h"
#include "files/SymbolSetFile.h"
#include "rules/HexTerrain.h"
#include "state/SupplySources.h"
#include "state/Vocab.h"

namespace ov {

namespace {

const char* const ChecksumError = "CheckSum Error in Saved Game File.";
constexpr std::size_t MaxNameBytes = 256;  // a scenario file name with its NUL

// The hex values a saved game stores, in file order.
template <class H>
auto SavedHexInts(H& h) {
  return std::array{&h.AirSupSide,   &h.AirSupport, &h.AirField,    &h.BombDmg,
                    &h.CSNetMark[0], &h.EngrWork,   &h.SideMark[0], &h.SideMark[1]};
}

// Everything after the hex values: rail capacity, loss statistics, command radii, rule
// values and flags, scores, the two carried values and the end marker, in Ints.
constexpr std::size_t TailInts = 9 + 2 * 27 + 5 + 3 + 20 + 7 + 2 + 1;

// The game values before the units, in file order.
template <class G>
auto SettingsInts(G& g) {
  return std::array{&g.Set.PBEMGame,  &g.Set.ComputerSide, &g.Set.AIStyle,    &g.Set.VarFogOfWar,
                    &g.Set.VisAlways, &g.Set.WeatherOn,    &g.Play.Weather,   &g.Play.CurTurn,
                    &g.Play.CurSide,  &g.Play.SelUnit,     &g.Play.SelUnitHex};
}

std::string SettingsError(const Game& g) {
  const GameSettings& s = g.Set;
  const PlayState& p = g.Play;
  auto bad = [](const char* what, int32_t v) {
    return "The saved game holds " + std::string(what) + " " + std::to_string(v) + ", which is out of range.";
  };
  if (s.ComputerSide < 1 || s.ComputerSide > 3) return bad("computer side", s.ComputerSide);
  if (s.AIStyle < 1 || s.AIStyle > 3) return bad("computer style", s.AIStyle);
  if (s.VarFogOfWar < 0 || s.VarFogOfWar > 4) return bad("fog of war", s.VarFogOfWar);
  if (p.Weather < WxClear || p.Weather > WxHeavyRain) return bad("weather", p.Weather);
  // Side 0: a battle saved after it ended.
  if (p.CurSide < 0 || p.CurSide > 2) return bad("side to move", p.CurSide);
  if (p.CurTurn < 1 || p.CurTurn > g.Hdr.MaxTurns + 1) return bad("turn", p.CurTurn);
  if (p.SelUnit < 0 || p.SelUnit > g.UnitCount) return bad("selected unit", p.SelUnit);
  if (p.SelUnitHex != NoHex && !g.ValidHex(p.SelUnitHex)) return bad("selected hex", p.SelUnitHex);
  return {};
}

// A command and supply source: none, an HQ, a supply edge, one of the special sources, or a
// Festung city.
bool KnownCSSource(const Game& g, int32_t src) {
  if (src == 0 || g.ValidUnit(src)) return true;
  if (src >= CSEdgeNorth && src <= CSEdgeWest) return true;
  if (src > CSFestungBase && src <= CSFestungBase + g.CityCount) return true;
  return src == CSCutOffSupplied || src == CSBorderHQ || src == CSBorderUnit || src == CSPartisanForest ||
         src == CSGrace;
}

// Unit values that only a game in progress holds, beyond the scenario's references.
std::string PlayRefError(const Game& g, int32_t n) {
  const UnitRec& u = g.Unit(n);
  if (!KnownCSSource(g, u.CSSrc)) {
    return "Unit " + std::to_string(n) + " draws command from source " + std::to_string(u.CSSrc) +
           ", which does not exist.";
  }
  if (u.AirMission < MsnNone || u.AirMission > MsnRelocate) {
    return "Unit " + std::to_string(n) + " flies air mission " + std::to_string(u.AirMission) +
           ", which does not exist.";
  }
  return UnitRefError(g, n);
}

// With compressed Soviet command the Soviet corps HQs are out of play.
void CompressSavedSovietCommand(Game& g) {
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    if (u.Side == 2 && u.IsHQ != 0 && u.UnitSize == 4) u.Status = StOutOfPlay;
  }
}

// Lays the saved values over the scenario loaded into n; false after its message.
bool DecodeSavedValues(ItemReader& r, std::span<const uint8_t> bytes, Game& n, Frontend& fe,
                       const std::string& scenario) {
  auto refuse = [&](const std::string& why) {
    fe.MessageBox("Warning", r.Ok() ? why : ChecksumError);
    return false;
  };
  for (int32_t* v : SettingsInts(n)) *v = r.ReadFileInt();
  const int32_t units = r.ReadFileInt();
  if (std::string e = CountError("Unit", units, MaxUnits); !e.empty()) return refuse(e);
  if (units < n.UnitCount) {
    return refuse("The saved game holds " + std::to_string(units) + " units, fewer than the " +
                  std::to_string(n.UnitCount) + " of its battle " + scenario + ".");
  }
  n.UnitCount = units;
  n.Play.WarsawState = r.ReadFileInt();
  for (int32_t u = 1; u <= n.UnitCount; ++u) {
    UnitRec& rec = n.Unit(u);
    r.Str(rec.Name);
    for (UnitSlotPtr slot : UnitIntSlots) rec.*slot = r.ReadFileInt();
  }
  // The cities and hexes carry no count: their number comes from the scenario, and the
  // file (which ends with its marker) must hold exactly that many.
  const std::size_t rest =
      2 * (static_cast<std::size_t>(n.CityCount) + 8 * static_cast<std::size_t>(n.Hdr.HexCount) + TailInts);
  if (r.Ok() && bytes.size() - r.Position() != rest) {
    return refuse("The saved game does not fit its battle " + scenario +
                  ": the battle's cities or map differ from the ones the game was saved with.");
  }
  for (int32_t c = 1; c <= n.CityCount; ++c) n.City(c).Festung = r.ReadFileInt();
  for (HexRec& h : n.HexTable) {
    for (int32_t* v : SavedHexInts(h)) *v = r.ReadFileInt();
  }
  for (auto& row : n.Play.RailCapacity) {
    for (int32_t& v : row) v = r.ReadFileInt();
  }
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 3; ++j) {
      n.Play.StatStepsLost[i][j] = r.ReadFileInt();
      n.Play.StatUnitsLost[i][j] = r.ReadFileInt();
    }
  }
  for (int32_t& v : n.Set.CSRadius) v = r.ReadFileInt();
  for (int32_t& v : n.Set.RuleValues) v = r.ReadFileInt();
  for (int32_t& v : n.Set.RuleFlags) v = r.ReadFileInt();
  for (int32_t& v : n.Play.ScoreTable) v = r.ReadFileInt();
  for (int32_t& v : n.Play.SavedExtra) v = r.ReadFileInt();
  if (r.ReadFileInt() != EndMarker || !r.Ok() || !r.AtEnd()) return refuse(ChecksumError);

  if (std::string e = SettingsError(n); !e.empty()) return refuse(e);
  for (int32_t u = 1; u <= n.UnitCount; ++u) {
    if (std::string e = PlayRefError(n, u); !e.empty()) return refuse(e);
  }
  return true;
}

// The rule flags as saved: entries 10 and 11 hold whether the adjutants have acted this side-turn.
std::array<int32_t, 20> SavedRuleFlags(const Game& g) {
  std::array<int32_t, 20> flags = g.Set.RuleFlags;
  flags[RuleAirAdjutant] = g.Play.AirAdjUsed;
  flags[RuleGroundAdjutant] = g.Play.GrndAdjUsed;
  return flags;
}

// Takes the loaded game's tables, settings and play values into g.
void AdoptSavedGame(Game& g, Game&& loaded) {
  const GameSettings s = loaded.Set;
  const PlayState p = loaded.Play;
  AdoptScenario(g, std::move(loaded));
  g.Set.PBEMGame = s.PBEMGame;
  g.Set.ComputerSide = s.ComputerSide;
  g.Set.AIStyle = s.AIStyle;
  g.Set.VarFogOfWar = s.VarFogOfWar;
  g.Set.VisAlways = s.VisAlways;
  g.Set.WeatherOn = s.WeatherOn;
  g.Set.CSRadius = s.CSRadius;
  g.Set.RuleValues = s.RuleValues;
  g.Set.RuleFlags = s.RuleFlags;
  // The adjutants' use of this side-turn travels in two of the rule-flag entries.
  g.Play.AirAdjUsed = s.RuleFlags[RuleAirAdjutant] != 0 ? 1 : 0;
  g.Play.GrndAdjUsed = s.RuleFlags[RuleGroundAdjutant] != 0 ? 1 : 0;
  g.Set.RuleFlags[RuleAirAdjutant] = g.Set.RuleFlags[RuleGroundAdjutant] = 0;
  g.Play.Weather = p.Weather;
  g.Play.CurTurn = p.CurTurn;
  g.Play.CurSide = p.CurSide;
  g.Play.SelUnit = p.SelUnit;
  g.Play.SelUnitHex = p.SelUnitHex;
  g.Play.WarsawState = p.WarsawState;
  std::copy(&p.RailCapacity[0][0], &p.RailCapacity[0][0] + 9, &g.Play.RailCapacity[0][0]);
  std::copy(&p.StatStepsLost[0][0], &p.StatStepsLost[0][0] + 27, &g.Play.StatStepsLost[0][0]);
  std::copy(&p.StatUnitsLost[0][0], &p.StatUnitsLost[0][0] + 27, &g.Play.StatUnitsLost[0][0]);
  g.Play.ScoreTable = p.ScoreTable;
  g.Play.SavedExtra = p.SavedExtra;
}

}  // namespace

std::vector<uint8_t> EncodeSavedGame(const Game& g) {
  ItemWriter w;
  w.Byte(1);
  w.StrBytes(FileNamePart(g.ScnPath));
  for (const int32_t* v : SettingsInts(g)) w.WriteFileInt(*v);
  w.WriteFileInt(g.UnitCount);
  w.WriteFileInt(g.Play.WarsawState);
  for (int32_t u = 1; u <= g.UnitCount; ++u) {
    const UnitRec& rec = g.Unit(u);
    w.Str(rec.Name);
    for (UnitSlotPtr slot : UnitIntSlots) w.WriteFileInt(rec.*slot);
  }
  for (int32_t c = 1; c <= g.CityCount; ++c) w.WriteFileInt(g.City(c).Festung);
  for (const HexRec& h : g.HexTable) {
    for (const int32_t* v : SavedHexInts(h)) w.WriteFileInt(*v);
  }
  for (const auto& row : g.Play.RailCapacity) {
    for (int32_t v : row) w.WriteFileInt(v);
  }
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 3; ++j) {
      w.WriteFileInt(g.Play.StatStepsLost[i][j]);
      w.WriteFileInt(g.Play.StatUnitsLost[i][j]);
    }
  }
  for (int32_t v : g.Set.CSRadius) w.WriteFileInt(v);
  for (int32_t v : g.Set.RuleValues) w.WriteFileInt(v);
  for (int32_t v : SavedRuleFlags(g)) w.WriteFileInt(v);
  for (int32_t v : g.Play.ScoreTable) w.WriteFileInt(v);
  for (int32_t v : g.Play.SavedExtra) w.WriteFileInt(v);
  w.WriteFileInt(EndMarker);
  return w.Take();
}

bool WriteSavedGame(const Game& g, Frontend& fe) {
  if (!WriteFileAtomic(g.SavedGamePath, EncodeSavedGame(g))) {
    fe.MessageBox("Warning", "Could not write save game file!");
    return false;
  }
  return true;
}

std::optional<std::string> SavedGameScenario(std::span<const uint8_t> bytes, Frontend& fe) {
  ItemReader r(bytes);
  r.Byte();  // format
  std::string name(r.ReadStr(MaxNameBytes));
  if (!r.Ok()) {
    fe.MessageBox("Warning", ChecksumError);
    return std::nullopt;
  }
  if (!IsPlainFileName(name)) {
    fe.MessageBox("Warning", "The saved game names its battle as \"" + name +
                                 "\"; only a file name in the folder Battles is accepted.");
    return std::nullopt;
  }
  return name;
}

bool LaySavedGameOver(std::span<const uint8_t> bytes, Game& n, Frontend& fe) {
  ItemReader r(bytes);
  r.Byte();
  const std::string name(r.ReadStr(MaxNameBytes));
  if (!DecodeSavedValues(r, bytes, n, fe, name)) return false;
  if (n.Set.RuleFlags[RuleCompressSovCmd] != 0) CompressSavedSovietCommand(n);
  if (!RebuildHexStacks(n, fe, true)) return false;
  for (int32_t u = 1; u <= n.UnitCount; ++u) {
    UnitRec& rec = n.Unit(u);
    if (rec.Status == StActive && !HexHasRail(n, rec.Hex)) rec.OnRail = 0;
  }
  return true;
}

bool ReadSavedGame(Game& g, Frontend& fe) {
  const auto file = ReadWholeFile(g.SavedGamePath);
  if (!file) {
    fe.MessageBox("Warning", "Could not open selected file.");
    return false;
  }
  // A hand-over file is a saved game with the battle's log after it.
  const std::span<const uint8_t> bytes = SplitHandOverFile(*file).SavedGame;
  // A file that does not end with the end marker was cut or damaged: known before the
  // scenario is read for it.
  if (!EndsWithInt(bytes, EndMarker)) {
    fe.MessageBox("Warning", ChecksumError);
    return false;
  }
  const std::optional<std::string> name = SavedGameScenario(bytes, fe);
  if (!name) return false;
  const std::string scnPath = FindBattleFile(g, *name);
  std::unique_ptr<Game> loaded = LoadScenarioFile(scnPath, fe);
  if (!loaded) return false;
  std::optional<StagedSymbolSet> set = StageSymbolSet(g, fe, std::string(TextOf(loaded->Hdr.SymSetName)), scnPath);
  if (!set) return false;
  if (!LaySavedGameOver(bytes, *loaded, fe)) {
    fe.DiscardSymbolSheets();
    return false;
  }
  AdoptSavedGame(g, std::move(*loaded));
  g.ScnPath = scnPath;
  AdoptSymbolSet(g, fe, std::move(*set));
  return true;
}

}  // namespace ov
