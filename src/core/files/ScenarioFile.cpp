/*
 * Turns scenario bytes into a Game and back, and puts a loaded scenario in the place of the
 * current one. LoadScenarioFile reads the bytes, fills a fresh Game through DecodeScenario and
 * finishes it with InitAfterScenarioRead; ReadScenario then lets AdoptScenario move the tables
 * over, so a failed load leaves the current game alone. WriteScenario sends the result of
 * EncodeScenario to disk. The items carry no names and are found by position alone, so decoder and
 * encoder must keep the same order, which the shared field lists help to ensure.
 */
#include "files/ScenarioFile.h"

#include <algorithm>
#include <array>
#include <utility>

#include "files/BundledBattles.h"
#include "files/DiskFiles.h"
#include "files/FileItems.h"
#include "files/ScenarioCheck.h"
#include "files/ScenarioInit.h"
#include "rules/HexStacks.h"

namespace ov {

namespace {

const char* const ScenarioChecksumError = "CheckSum Error in scenario definition file.";

// The unit values a scenario stores after the name, in file order.
constexpr UnitSlotPtr ScenarioUnitInts[] = {
    &UnitRec::Symbol, &UnitRec::EntryTurn, &UnitRec::ActTurn,   &UnitRec::DeactTurn, &UnitRec::Side,
    &UnitRec::Group,  &UnitRec::UnitType,  &UnitRec::UnitClass, &UnitRec::UnitSize,  &UnitRec::Spr,
    &UnitRec::Dmo,    &UnitRec::AR,        &UnitRec::AA,        &UnitRec::RF,        &UnitRec::LdrRtg,
    &UnitRec::IsHQ,   &UnitRec::AtkStr,    &UnitRec::DefStr,    &UnitRec::BaseMP,    &UnitRec::UnitVP,
    &UnitRec::Hex,
};

// The hex values a scenario stores, in file order (the city before the unit count).
template <class H>
auto StoredHexInts(H& h) {
  // Decoding writes through these pointers and encoding reads through them, H being HexRec or
  // const HexRec. HexBytes in DecodeScenario counts these 16 values, so a field added here must be
  // added there. The stored UnitCnt does not last: RebuildHexStacks counts the units again.
  return std::array{&h.TerPrime,    &h.TerLayer[0], &h.TerLayer[1], &h.TerLayer[2], &h.TerLayer[3], &h.TerLayer[4],
                    &h.TerLayer[5], &h.CityIdx,     &h.UnitCnt,     &h.MapTextIdx,  &h.Bridge,      &h.Fort,
                    &h.RailBridge,  &h.AirField,    &h.BombDmg,     &h.HexVP};
}

template <class C>
auto StoredCityInts(C& c) {
  return std::array{&c.CitySym,     &c.CityKind,    &c.CityHex,     &c.Festung,     &c.CityDmg,     &c.CitySideCount,
                    &c.CitySide[0], &c.CitySide[1], &c.CitySide[2], &c.CitySide[3], &c.CitySide[4], &c.CitySide[5]};
}

template <class T>
auto StoredTerSymInts(T& t) {
  return std::array{&t.TerType,    &t.TerSideCount, &t.TerSide[0], &t.TerSide[1],
                    &t.TerSide[2], &t.TerSide[3],   &t.TerSide[4], &t.TerSide[5]};
}

void ReadMapText(ItemReader& r, MapTextRec& t) {
  t.Hex = r.ReadFileInt();
  r.Txt25(t.Text);
  r.Txt25(t.FontName);
  // The colour takes all 32 bits. A value with the top bit set becomes negative here, and the cast
  // back in WriteMapText restores the same bits.
  t.Colour = static_cast<int32_t>(r.W32());
  for (uint8_t& b : t.LevelSize) b = r.Byte();
  for (uint8_t& b : t.LevelPos) b = r.Byte();
  t.TextStyle = r.Byte();
}

void WriteMapText(ItemWriter& w, const MapTextRec& t) {
  w.WriteFileInt(t.Hex);
  w.Txt25(t.Text);
  w.Txt25(t.FontName);
  w.W32(static_cast<uint32_t>(t.Colour));
  for (uint8_t b : t.LevelSize) w.Byte(b);
  for (uint8_t b : t.LevelPos) w.Byte(b);
  w.Byte(t.TextStyle);
}

}  // namespace

// Each count is checked as soon as it is read, because the loop that follows uses it to index a
// table. When this returns false, n may be partly filled and must be dropped.
bool DecodeScenario(std::span<const uint8_t> bytes, Game& n, Frontend& fe) {
  ItemReader r(bytes);
  // Once the file has ended every later value reads as 0, so the end is what to report.
  auto refuse = [&](const std::string& why) {
    // A file cut before the turn count would give 0 turns and a message about the range; r.Ok() is
    // false by then, so the checksum text is shown instead.
    fe.MessageBox("Warning", r.Ok() ? why : ScenarioChecksumError);
    return false;
  };
  auto countFits = [&](const std::string& what, int32_t count, int32_t capacity) {
    const std::string e = CountError(what, count, capacity);
    return e.empty() || refuse(e);
  };
  ScenarioHeader& h = n.Hdr;

  r.ReadFileInt();  // format version
  h.ScnTag = r.ReadFileInt();
  h.ScnRevision = r.ReadFileInt();
  r.Str(h.ScenarioName);
  h.MaxTurns = r.ReadFileInt();
  if (h.MaxTurns < 1 || h.MaxTurns > MaxTurnCount) {
    return refuse("Turn count " + std::to_string(h.MaxTurns) + " is out of range (1 to 300).");
  }
  n.UnitCount = r.ReadFileInt();
  n.ScnUnitCount = n.UnitCount;
  if (!countFits("Unit", n.UnitCount, MaxUnits)) return false;
  n.CityCount = r.ReadFileInt();
  if (!countFits("City", n.CityCount, MaxCities)) return false;
  h.ScnAux = r.ReadFileInt();
  r.Str(h.Side1Name);
  r.Str(h.Side2Name);
  for (auto& line : h.History) r.Str(line);

  n.GroupCount = r.ReadFileInt();
  // Groups are numbered from 1 and slot 0 is not used for one, so the table holds one group fewer
  // than MaxGroups.
  if (!countFits("Group", n.GroupCount, MaxGroups - 1)) return false;
  for (int32_t grp = 1; grp <= n.GroupCount; ++grp) {
    GroupRec& rec = n.Group(grp);
    r.Str(rec.Name);
    rec.GroupSide = r.ReadFileInt();
    rec.ParentGroup = r.ReadFileInt();
  }
  for (int32_t u = 1; u <= n.UnitCount; ++u) {
    UnitRec& rec = n.Unit(u);
    r.Str(rec.Name);
    for (UnitSlotPtr slot : ScenarioUnitInts) rec.*slot = r.ReadFileInt();
  }
  for (int32_t c = 1; c <= n.CityCount; ++c) {
    CityRec& rec = n.City(c);
    r.Str(rec.Name);
    for (int32_t* v : StoredCityInts(rec)) *v = r.ReadFileInt();
  }
  r.Str(h.SymSetName);
  r.Byte();  // reserved

  h.MapCols = r.ReadFileInt();
  h.MapRows = r.ReadFileInt();
  if (h.MapCols < 1 || h.MapCols > MaxMapSide || h.MapRows < 1 || h.MapRows > MaxMapSide) {
    return refuse("Map size " + std::to_string(h.MapCols) + " x " + std::to_string(h.MapRows) +
                  " is out of range (1 x 1 to 150 x 150).");
  }
  // Both sides are at most 150 here, so the product is at most 22500.
  h.HexCount = h.MapCols * h.MapRows;
  // A file too short to hold its hexes is known to be cut before the table is allocated.
  constexpr std::size_t HexBytes = 16 * 2, ItemsAfterHexes = (2 + SpecSymCount + 1) * 2;
  // This is the least that must still follow: 16 two-byte values per hex, then the map text count,
  // the terrain symbol count, the special symbols and the end marker. A map of 10 x 20 needs 200 x
  // 32 = 6400 bytes for its hexes alone. Map texts and terrain symbols are not counted, since
  // there may be none.
  if (bytes.size() - r.Position() < static_cast<std::size_t>(h.HexCount) * HexBytes + ItemsAfterHexes) {
    return refuse(ScenarioChecksumError);
  }
  if (!AllocHexTable(n, fe, h.HexCount)) return false;
  for (HexRec& hex : n.HexTable) {
    for (int32_t* v : StoredHexInts(hex)) *v = r.ReadFileInt();
  }

  n.MapTextCount = r.ReadFileInt();
  if (!countFits("Map text", n.MapTextCount, MaxMapTexts)) return false;
  for (int32_t t = 1; t <= n.MapTextCount; ++t) ReadMapText(r, n.MapText(t));

  n.TerSymCount = r.ReadFileInt();
  if (!countFits("Terrain symbol", n.TerSymCount, MaxTerSyms)) return false;
  for (int32_t s = 0; s < n.TerSymCount; ++s) {
    for (int32_t* v : StoredTerSymInts(n.TerSym(s))) *v = r.ReadFileInt();
  }
  for (int32_t& sym : h.SpecSym) sym = r.ReadFileInt();

  // Three things must hold: the marker stands where the items end, no read ran past the end, and
  // no bytes are left over. A wrong count earlier in the file shifts the items and usually shows
  // up here.
  if (r.ReadFileInt() != EndMarker || !r.Ok() || !r.AtEnd()) return refuse(ScenarioChecksumError);
  // References can only be checked once everything is read, because units name hexes and hexes
  // name map texts that come later in the file.
  if (const std::string e = ScenarioRefError(n); !e.empty()) return refuse(e);
  return true;
}

std::vector<uint8_t> EncodeScenario(const Game& g) {
  const ScenarioHeader& h = g.Hdr;
  ItemWriter w;
  w.WriteFileInt(h.FormatVersion);
  w.WriteFileInt(h.ScnTag);
  w.WriteFileInt(h.ScnRevision);
  w.Str(h.ScenarioName);
  w.WriteFileInt(h.MaxTurns);
  w.WriteFileInt(g.UnitCount);
  w.WriteFileInt(g.CityCount);
  w.WriteFileInt(h.ScnAux);
  w.Str(h.Side1Name);
  w.Str(h.Side2Name);
  for (const auto& line : h.History) w.Str(line);

  w.WriteFileInt(g.GroupCount);
  for (int32_t grp = 1; grp <= g.GroupCount; ++grp) {
    const GroupRec& rec = g.Group(grp);
    w.Str(rec.Name);
    w.WriteFileInt(rec.GroupSide);
    w.WriteFileInt(rec.ParentGroup);
  }
  for (int32_t u = 1; u <= g.UnitCount; ++u) {
    const UnitRec& rec = g.Unit(u);
    w.Str(rec.Name);
    for (UnitSlotPtr slot : ScenarioUnitInts) w.WriteFileInt(rec.*slot);
  }
  for (int32_t c = 1; c <= g.CityCount; ++c) {
    const CityRec& rec = g.City(c);
    w.Str(rec.Name);
    for (const int32_t* v : StoredCityInts(rec)) w.WriteFileInt(*v);
  }
  w.Str(h.SymSetName);
  // Fills the reserved byte that DecodeScenario skips. Without it every later item would be read
  // one byte off.
  w.Byte(0);

  w.WriteFileInt(h.MapCols);
  w.WriteFileInt(h.MapRows);
  // The hex count itself is not written. The reader works it out as MapCols x MapRows, so HexCount
  // must equal that product here.
  for (int32_t hex = 0; hex < h.HexCount; ++hex) {
    for (const int32_t* v : StoredHexInts(g.Hex(hex))) w.WriteFileInt(*v);
  }
  w.WriteFileInt(g.MapTextCount);
  for (int32_t t = 1; t <= g.MapTextCount; ++t) WriteMapText(w, g.MapText(t));
  w.WriteFileInt(g.TerSymCount);
  for (int32_t s = 0; s < g.TerSymCount; ++s) {
    for (const int32_t* v : StoredTerSymInts(g.TerSym(s))) w.WriteFileInt(*v);
  }
  for (int32_t sym : h.SpecSym) w.WriteFileInt(sym);
  w.WriteFileInt(EndMarker);
  return w.Take();
}

std::unique_ptr<Game> LoadScenarioFile(const std::string& path, Frontend& fe) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) {
    fe.MessageBox("Warning", "Could not open battle definition.");
    return nullptr;
  }
  // A file that does not end with the end marker was cut or damaged: known before a fresh
  // game is built for it.
  if (!EndsWithInt(*bytes, EndMarker)) {
    fe.MessageBox("Warning", ScenarioChecksumError);
    return nullptr;
  }
  auto fresh = std::make_unique<Game>();
  // The order matters: initialisation follows hex and group numbers, so it runs only after
  // decoding has checked them.
  if (!DecodeScenario(*bytes, *fresh, fe) || !InitAfterScenarioRead(*fresh, fe)) return nullptr;
  return fresh;
}

// Counts move together with their tables, since loops over a table run up to its count. The loaded
// game gives up its tables and is of no further use to the caller.
void AdoptScenario(Game& g, Game&& loaded) {
  g.Hdr = loaded.Hdr;
  g.UnitTable = std::move(loaded.UnitTable);
  g.UnitCount = loaded.UnitCount;
  g.ScnUnitCount = loaded.ScnUnitCount;
  g.HexTable = std::move(loaded.HexTable);
  g.CityTable = std::move(loaded.CityTable);
  g.CityCount = loaded.CityCount;
  g.GroupTable = std::move(loaded.GroupTable);
  g.GroupCount = loaded.GroupCount;
  g.MapTextTable = std::move(loaded.MapTextTable);
  g.MapTextCount = loaded.MapTextCount;
  g.TerSymTable = std::move(loaded.TerSymTable);
  g.TerSymCount = loaded.TerSymCount;
  g.UnitCycle = std::move(loaded.UnitCycle);

  // The old corner may lie outside the new map if that is smaller, so the view goes back to hex 0.
  g.View.TopLeftHex = 0;
  // Whoever watched the battle this one replaces watches nothing of it.
  g.View.ViewerSide = 0;
  for (auto* table : {&g.Play.StatStepsLost, &g.Play.StatUnitsLost}) {
    for (auto& row : *table) std::fill(std::begin(row), std::end(row), 0);
  }
  g.Play.WarsawState = 0;
}

bool ReadScenario(Game& g, Frontend& fe) {
  std::unique_ptr<Game> loaded = LoadScenarioFile(g.ScnPath, fe);
  if (!loaded) return false;
  // Reached only with a complete, initialised scenario, which is why a failure above leaves g as
  // it was.
  AdoptScenario(g, std::move(*loaded));
  return true;
}

bool WriteScenario(Game& g, Frontend& fe) {
  // Tested before anything in g changes, so a refusal leaves the revision and the symbol count
  // alone.
  if (HasBundledBattleName(g, g.SavePath)) {
    fe.MessageBox("Warning", BundledBattleRefusal);
    return false;
  }
  // With no symbols in the set, the count that came with the scenario is kept. Otherwise the set
  // decides, capped at what the table can hold.
  if (g.Sym.TerSymInSet() > 0) g.TerSymCount = std::min(g.Sym.TerSymInSet(), MaxTerSyms);
  // The revision has to rise before encoding, because EncodeScenario writes it as held. If the
  // write fails it is taken back: 7 becomes 8, then 7 again.
  ++g.Hdr.ScnRevision;
  if (!WriteFileAtomic(g.SavePath, EncodeScenario(g))) {
    --g.Hdr.ScnRevision;
    fe.MessageBox("Warning", "Could not open selected file.");
    return false;
  }
  return true;
}

}  // namespace ov
