/*
 * Checks what the new-map dialog asked for and turns it into a scenario. CreateScenario refuses a
 * bad choice first, then fills the header of a separate Game, stages the symbol set, and has
 * InitEmptyMap build the hexes from that header. Adopting the new battle and the staged set into g
 * comes last, after every step that can fail.
 */
#include "editor/NewMap.h"

#include <algorithm>
#include <utility>

#include "battles/SetDefaults.h"
#include "battles/SourceNames.h"
#include "files/LoadSymbolSet.h"
#include "files/ScenarioFile.h"
#include "files/TerrainDef.h"
#include "reports/Messages.h"
#include "reports/WindowCaption.h"
#include "rules/HexStacks.h"
#include "state/Text.h"

namespace ov {

namespace {

bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// A tag that tells scenarios apart without the clock: the same name gives the same file.
int32_t TagOf(const std::string& name) {
  // The sum is kept unsigned because overflow wraps there by definition; the last step drops the
  // top bit, so a tag is never negative.
  uint32_t h = 2166136261u;
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  return static_cast<int32_t>(h & 0x7FFFFFFF);
}

}  // namespace

int32_t NewMapTurns(int32_t maxTurns) { return maxTurns == 0 ? 30 : maxTurns; }

// A map of 14 columns leaves 10 to play on; a side of less than 4 shows 0 instead of a negative
// count.
std::string PlayableAreaText(int32_t cols, int32_t rows) {
  constexpr int32_t Frame = 4;  // two rings on each side
  return "Playable: " + std::to_string(std::max(cols - Frame, 0)) + " cols x " + std::to_string(std::max(rows - Frame, 0)) +
         " rows inside the off-map frame";
}

int NewMapRefusal(const NewMapChoice& c) {
  if (Blank(c.Name)) return MsgScenarioName;
  if (Blank(c.Side1) || Blank(c.Side2)) return MsgFactionNames;
  return 0;
}

std::string NewMapRangeError(const NewMapChoice& c) {
  auto range = [](const char* what, int32_t v, int32_t lo, int32_t hi) {
    return v < lo || v > hi
               ? std::string(what) + " must lie between " + std::to_string(lo) + " and " + std::to_string(hi) + "."
               : std::string();
  };
  // A value within its limits gives an empty string, so the first non-empty one is the error. Rows
  // are reported before columns and columns before turns, one fault at a time.
  for (const std::string& e :
       {range("The rows", c.Rows, MinMapSide, MaxMapSide), range("The columns", c.Cols, MinMapSide, MaxMapSide),
        range("The turns", c.Turns, MinTurnCount, MaxTurnCount)}) {
    if (!e.empty()) return e;
  }
  return {};
}

// Reads MapCols, MapRows and SymSetName, so these header fields must be set beforehand. On false
// the game is half prepared and has to be thrown away, as CreateScenario does.
bool InitEmptyMap(Game& g, Frontend& fe) {
  g.Hdr.HexCount = g.Hdr.MapCols * g.Hdr.MapRows;
  if (!AllocHexTable(g, fe, g.Hdr.HexCount)) return false;
  for (HexRec& h : g.HexTable) {
    h.TerPrime = 0;
    for (int32_t& layer : h.TerLayer) layer = NoHex;
  }
  g.MapTextCount = 0;
  g.View.TopLeftHex = 0;
  g.View.ZoomIdx = 0;
  g.GroupCount = 0;
  ResetGroupZero(g);
  g.UnitCount = 0;
  g.ScnUnitCount = 0;
  g.CityCount = 0;
  const bool defaultSet = src::IsDefaultSet(TextOf(g.Hdr.SymSetName));
  g.Hdr.SpecSym = src::DefaultSpecSym(defaultSet);
  g.TerSymCount = 0;
  // Emptied before the definition is read, so that a set other than the default starts with no
  // classification left from earlier use.
  std::fill(g.TerSymTable.begin(), g.TerSymTable.end(), TerSymRec{});
  if (defaultSet) ReadTerrainDef(g, fe);
  return true;
}

bool CreateScenario(Game& g, Frontend& fe, const NewMapChoice& c) {
  if (const int kind = NewMapRefusal(c)) {
    ShowGameMsgBox(fe, MsgModeOk, kind, "");
    return false;
  }
  if (const std::string e = NewMapRangeError(c); !e.empty()) {
    fe.MessageBox("Warning", e);
    return false;
  }
  // The new battle is built aside and takes the old one's place only when it is whole.
  Game fresh;
  fresh.AppDir = g.AppDir;
  ScenarioHeader& h = fresh.Hdr;
  SetText(h.SymSetName, TextOf(g.Hdr.SymSetName));
  SetText(h.ScenarioName, c.Name.substr(0, NewMapNameChars));
  SetText(h.Side1Name, c.Side1.substr(0, NewMapNameChars));
  SetText(h.Side2Name, c.Side2.substr(0, NewMapNameChars));
  for (size_t i = 0; i < c.History.size() && i < HistoryLines; ++i) SetText(h.History[i], c.History[i]);
  h.MaxTurns = c.Turns;
  h.MapCols = c.Cols;
  h.MapRows = c.Rows;
  h.ScnAux = 25;
  h.ScnRevision = 0;
  // Taken from the whole name, not the cut one, so characters past the limit still count towards
  // the tag.
  h.ScnTag = TagOf(c.Name);
  // A new battle has no folder yet: the set is the program's, as it will be when it is reopened.
  std::optional<StagedSymbolSet> set = StageSymbolSet(g, fe, std::string(TextOf(h.SymSetName)), std::string());
  if (!set) return false;
  if (!InitEmptyMap(fresh, fe)) {
    // The staged set goes with the failed battle; g still holds its old scenario here.
    fe.DiscardSymbolSheets();
    return false;
  }
  AdoptScenario(g, std::move(fresh));
  set->Set.SetMasked = 1;
  AdoptSymbolSet(g, fe, std::move(*set));
  // With no path the battle counts as untitled. The selection below is cleared as well, since its
  // numbers belonged to the battle just replaced.
  g.ScnPath.clear();
  g.Play.GameActive = 0;
  g.Play.SelUnit = 0;
  g.Play.SelUnitHex = NoHex;
  g.View.SelHex = NoHex;
  g.View.ScenarioDirty = true;
  g.View.MapLoaded = true;
  g.View.EditorOn = true;
  g.View.EditorMode = 0;
  fe.SetCaption(WindowCaption(g));
  fe.ShowLoadedMap(true);
  fe.CommandsChanged();
  return true;
}

}  // namespace ov
