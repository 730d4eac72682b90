// Scenario file -> battle source. Everything is written out as the file holds it (with
// "checks off"), so that the source compiles back to the same bytes; what the compiler
// derives differently for a hex (layers, links, counts) follows as "hex" lines.

#include <algorithm>
#include <map>
#include <set>

#include "battles/BattleSource.h"
#include "battles/MessageCollector.h"
#include "battles/SetDefaults.h"
#include "battles/SourceNames.h"
#include "battles/SourceText.h"
#include "files/ScenarioFile.h"
#include "rules/HexGrid.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"
#include "state/Vocab.h"

namespace ov {

namespace {

std::string Num(int64_t v) { return std::to_string(v); }

// Collects the source text in Out, section by section, while reading the game through a reference,
// so the game must outlive the writer. HexFixes leaves Out alone and builds its own string,
// because it can only run once the text from Base has been compiled.
class Writer {
 public:
  explicit Writer(const Game& g) : G(g), DefaultSet(src::IsDefaultSet(TextOf(g.Hdr.SymSetName))) {}

  std::string Base();
  std::string HexFixes(const Game& compiled) const;

 private:
  std::string HexRef(int32_t hex) const;
  std::string TerrainSym(int32_t sym) const;
  void Header();
  void Map();
  void Records();
  void Labels();
  void Forces();
  void Line(const std::string& s) { Out += s + "\n"; }

  const Game& G;
  const bool DefaultSet;
  std::string Out;
};

// Chooses the form by what can be written: "none" for NoHex, "@" and the raw number for an index
// outside the map, the usual label while row and column are both below 100, otherwise row and
// column with a dot. Row 104, column 7 becomes "104.7".
std::string Writer::HexRef(int32_t hex) const {
  if (hex == NoHex) return "none";
  if (!G.ValidHex(hex)) return "@" + Num(hex);
  const RowCol rc = HexRowCol(G, hex);
  if (rc.Row < 100 && rc.Col < 100) return HexLabel(G, hex);
  return Num(rc.Row) + "." + Num(rc.Col);
}

// NoHex becomes "-". Names are used only with the default set, and a symbol without a name there
// still goes out as its number, so no value is lost.
std::string Writer::TerrainSym(int32_t sym) const {
  if (sym == NoHex) return "-";
  if (DefaultSet) {
    if (const auto name = src::DefaultTerrainSymbolName(sym)) return src::Quote(*name);
  }
  return Num(sym);
}

void Writer::Header() {
  const ScenarioHeader& h = G.Hdr;
  Line("# Written from a scenario file: every value as the file holds it.");
  Line("battle " + src::Quote(TextOf(h.ScenarioName)));
  Line("sides " + src::Quote(TextOf(h.Side1Name)) + " " + src::Quote(TextOf(h.Side2Name)));
  Line("turns " + Num(h.MaxTurns));
  Line("symbols " + src::Quote(TextOf(h.SymSetName)));
  Line("tag " + Num(h.ScnTag));
  Line("revision " + Num(h.ScnRevision));
  Line("aux " + Num(h.ScnAux));
  Line("checks off");
  // Finds the last history line with text. Empty lines after it are dropped, while empty ones
  // before it are kept as a bare "|" so that later lines hold their position.
  int last = -1;
  for (int i = 0; i < HistoryLines; ++i) {
    if (!TextOf(h.History[i]).empty()) last = i;
  }
  if (last >= 0) {
    Line("description");
    for (int i = 0; i <= last; ++i) {
      std::string text = src::EscapeLine(TextOf(h.History[i]));
      // A blank at the end would not survive an editor that trims lines.
      if (!text.empty() && text.back() == ' ') text.replace(text.size() - 1, 1, "\\x20");
      Line(text.empty() ? "|" : "| " + text);
    }
    Line("end");
  }
  const auto defaultMarkers = src::DefaultSpecSym(DefaultSet);
  for (int i = 0; i < SpecSymCount; ++i) {
    if (h.SpecSym[static_cast<size_t>(i)] != defaultMarkers[static_cast<size_t>(i)]) {
      Line("special " + Num(i) + " " + TerrainSym(h.SpecSym[static_cast<size_t>(i)]));
    }
  }
  if (G.TerSymCount != src::DefaultTerSymCount(DefaultSet)) Line("tersym-count " + Num(G.TerSymCount));
  for (int32_t n = 0; n < G.TerSymCount; ++n) {
    const TerSymRec& r = G.TerSym(n);
    const TerSymRec d = src::DefaultTerSym(DefaultSet, n);
    // Compares eight consecutive values starting at TerType with the default record, so this
    // depends on the order of the fields in TerSymRec. Entries equal to the default are not
    // written.
    if (std::equal(&r.TerType, &r.TerType + 8, &d.TerType)) continue;
    std::string line = "tersym " + Num(n) + " " + Num(r.TerType) + " " + Num(r.TerSideCount);
    for (int32_t s : r.TerSide) line += " " + Num(s);
    Line(line);
  }
}

void Writer::Map() {
  const int32_t cols = G.Hdr.MapCols;
  Line("map " + Num(cols) + " " + Num(G.Hdr.MapRows));
  // Known ground keeps its usual key; any other ground takes a free character.
  std::map<int32_t, char> keyOf;
  std::set<char> used;
  // When two keys stand for the same symbol, emplace keeps the first for writing, but both go into
  // used so that neither is handed to other ground.
  for (const auto& [key, sym] : src::DefaultLegend(DefaultSet)) {
    keyOf.emplace(sym, key);
    used.insert(key);
  }
  const std::string pool =
      "ABCDEGHIJKLMNOPQRSTUVWXYZabcdegijklnopqtuvxyz0123456789!$%&'()*+-/:;<=>?@[]^_`{|}";
  size_t next = 0;
  // A set gives each ground one legend line, in rising symbol order, however many hexes carry it.
  std::set<int32_t> primes;
  for (const HexRec& h : G.HexTable) primes.insert(h.TerPrime);
  Line("legend");
  for (int32_t sym : primes) {
    auto it = keyOf.find(sym);
    if (it == keyOf.end()) {
      while (next < pool.size() && used.count(pool[next]) != 0) ++next;
      // This ground stays out of keyOf, so its hexes get the fallback key in the rows below, and
      // HexFixes later writes their real ground as "prime".
      if (next == pool.size()) continue;  // out of keys: the hex lines below give the ground
      it = keyOf.emplace(sym, pool[next]).first;
      used.insert(pool[next]);
    }
    // NoHex is written as its number here, not as the "-" that TerrainSym would return.
    Line(std::string(1, it->second) + " " + (sym == NoHex ? Num(sym) : TerrainSym(sym)));
  }
  Line("end");
  Line("terrain");
  // The key of the lowest symbol number, since the map is sorted by symbol. It only fills the
  // place of ground without a key, so that every row still has one character per column.
  const char fallback = keyOf.begin()->second;
  for (int32_t row = 0; row < G.Hdr.MapRows; ++row) {
    // Odd rows start with a blank to show their shift of half a hex to the east.
    std::string text = row % 2 == 1 ? " " : "";
    for (int32_t col = 0; col < cols; ++col) {
      const auto it = keyOf.find(G.Hex(row * cols + col).TerPrime);
      text += col > 0 ? " " : "";
      text += it == keyOf.end() ? fallback : it->second;
    }
    Line(text);
  }
  Line("end");
  // Flags and values of the hexes that the usual statements express.
  std::vector<std::pair<const char*, int32_t HexRec::*>> flags = {
      {"airfield", &HexRec::AirField}, {"fort", &HexRec::Fort}, {"damage", &HexRec::BombDmg}};
  for (const auto& [kw, field] : flags) {
    std::string line;
    for (int32_t hex = 0; hex < G.Hdr.HexCount; ++hex) {
      // These statements stand for the value 1 alone. A hex with any other non-zero value is
      // skipped here and is left to the comparison in HexFixes, which covers the same three
      // fields.
      if (G.Hex(hex).*field != 1) continue;
      // Long lists are split into several statements with the same keyword. The length is tested
      // before adding, so a line can run a little past 100 characters.
      if (line.size() > 100) {
        Line(kw + line);
        line.clear();
      }
      line += " " + HexRef(hex);
    }
    if (!line.empty()) Line(kw + line);
  }
  for (int32_t hex = 0; hex < G.Hdr.HexCount; ++hex) {
    if (G.Hex(hex).HexVP > 0) Line("vp " + HexRef(hex) + " " + Num(G.Hex(hex).HexVP));
  }
}

void Writer::Records() {
  // Cities and towns on the map with a name of their own read as such; anything else as a record.
  std::map<std::string, int> names;
  for (int32_t c = 1; c <= G.CityCount; ++c) {
    const CityRec& r = G.City(c);
    // Counts how often each name occurs among the cities and towns on the map. Two towns with one
    // name both get the count 2, and both are then written as records.
    if ((r.CityKind == 1 || r.CityKind == 2) && G.ValidHex(r.CityHex)) ++names[std::string(TextOf(r.Name))];
  }
  for (int32_t c = 1; c <= G.CityCount; ++c) {
    const CityRec& r = G.City(c);
    const std::string name(TextOf(r.Name));
    // The plain form needs a unique name; the "record" form carries the kind as a number and so
    // can hold any kind. Both are written in one pass, which keeps the records in number order.
    const bool plain = (r.CityKind == 1 || r.CityKind == 2) && G.ValidHex(r.CityHex) && names[name] == 1;
    std::string line = plain ? std::string(r.CityKind == 1 ? "city " : "town ") : "record " + Num(r.CityKind) + " ";
    line += src::Quote(name) + " " + HexRef(r.CityHex);
    // A festung symbol takes precedence over the city or town one. The symbol may be left out only
    // for a plain entry of the default set that has exactly this value.
    const int32_t defaultSym = r.Festung != 0 ? defsym::SymFestungCity : r.CityKind == 1 ? defsym::SymCity : defsym::SymTown;
    if (!plain || !DefaultSet || r.CitySym != defaultSym) line += " symbol " + TerrainSym(r.CitySym);
    if (r.Festung == 1) line += " festung";
    else if (r.Festung != 0) line += " set Festung " + Num(r.Festung);
    if (r.CityDmg != 0) line += " damaged " + Num(r.CityDmg);
    std::string sides;
    int32_t ones = 0;
    for (int32_t d = 1; d <= 6; ++d) {
      // Side flags of 1 are joined into a list, and other non-zero values are set one by one.
      // Flags 1,0,1,0,0,2 give "set CitySide6 2" and "sides 1-3"; ones is then 2, so a stored
      // count of 3 adds "set CitySideCount 3".
      const int32_t f = r.CitySide[d - 1];
      if (f == 1) {
        sides += (sides.empty() ? "" : "-") + Num(d);
        ++ones;
      } else if (f != 0) {
        line += " set CitySide" + Num(d) + " " + Num(f);
      }
    }
    if (!sides.empty()) line += " sides " + sides;
    if (r.CitySideCount != ones) line += " set CitySideCount " + Num(r.CitySideCount);
    Line(line);
  }
}

void Writer::Labels() {
  for (int32_t t = 1; t <= G.MapTextCount; ++t) {
    const MapTextRec& r = G.MapText(t);
    std::string line = "label " + src::Quote(TextOf(r.Text)) + " " + HexRef(r.Hex) + " size";
    for (uint8_t s : r.LevelSize) line += " " + Num(s);
    line += " pos";
    for (uint8_t p : r.LevelPos) line += " " + Num(p);
    // The cast keeps a colour with its top bit set from being written as a negative number: -1
    // becomes 4294967295.
    line += " style " + Num(r.TextStyle) + " colour " + Num(static_cast<uint32_t>(r.Colour)) + " font " +
            src::Quote(TextOf(r.FontName));
    Line(line);
  }
}

void Writer::Forces() {
  // Each group is an empty block with its side and parent given by number, so nesting is not shown
  // by blocks. Groups come before the units, which refer to them by number.
  for (int32_t grp = 1; grp <= G.GroupCount; ++grp) {
    const GroupRec& r = G.Group(grp);
    Line("group " + src::Quote(TextOf(r.Name)) + " side " + Num(r.GroupSide) + " parent " + Num(r.ParentGroup));
    Line("end");
  }
  for (int32_t n = 1; n <= G.UnitCount; ++n) {
    const UnitRec& u = G.Unit(n);
    // A type without a name is written as its number.
    const std::string_view type = TypeInfo(u.UnitType).Name;
    std::string line = "unit " + src::Quote(TextOf(u.Name)) + " " + (type.empty() ? Num(u.UnitType) : src::Quote(type)) +
                       " " + Num(u.AtkStr) + "-" + Num(u.DefStr) + " side " + Num(u.Side) + " group " + Num(u.Group) +
                       " at " + HexRef(u.Hex) + " size " + Num(u.UnitSize) + " class " + Num(u.UnitClass) + " mp " +
                       Num(u.BaseMP) + " symbol " + Num(u.Symbol) + " enter " + Num(u.EntryTurn) + " act " +
                       Num(u.ActTurn) + " deact " + Num(u.DeactTurn);
    if (u.LdrRtg != 0) line += " leader " + Num(u.LdrRtg);
    if (u.RF != 0) line += " rf " + Num(u.RF);
    if (u.UnitVP != 1) line += " vp " + Num(u.UnitVP);
    // For these three, 1 is written as the bare keyword, 0 is left out, and any other value needs
    // the "set" form to survive.
    for (const auto& [kw, field, value] : {std::tuple{"sapper", "Spr", u.Spr}, std::tuple{"ar", "AR", u.AR},
                                           std::tuple{"aa", "AA", u.AA}}) {
      if (value == 1) line += std::string(" ") + kw;
      else if (value != 0) line += std::string(" set ") + field + " " + Num(value);
    }
    // The usual value of Dmo is 1 for these two combinations of side, class and type and 0 for the
    // rest; only a unit that departs from it gets a "set".
    const bool charges = (u.Side == 1 && u.UnitClass == 1 && u.UnitType == 2) || (u.UnitClass == 17 && u.UnitType == 38);
    if (u.Dmo != (charges ? 1 : 0)) line += " set Dmo " + Num(u.Dmo);
    if (u.IsHQ != (u.UnitType == 1 ? 1 : 0)) line += " set IsHQ " + Num(u.IsHQ);
    Line(line);
  }
}

// Appends to Out and returns a copy, so a second call on the same writer would give the whole text
// twice.
std::string Writer::Base() {
  Header();
  Map();
  Records();
  Labels();
  Forces();
  return Out;
}

// Compares each hex with the compiled result and writes only the fields that differ, using the
// wanted value: 3 units where the compiler counted 2 gives "units 3". Both games are indexed by
// the same hex numbers, so their maps must have the same size.
std::string Writer::HexFixes(const Game& compiled) const {
  std::string out;
  const std::pair<const char*, int32_t HexRec::*> fields[] = {
      {"units", &HexRec::UnitCnt},       {"city", &HexRec::CityIdx},   {"label", &HexRec::MapTextIdx},
      {"damage", &HexRec::BombDmg},      {"bridge", &HexRec::Bridge},  {"fort", &HexRec::Fort},
      {"railbridge", &HexRec::RailBridge}, {"airfield", &HexRec::AirField}, {"vp", &HexRec::HexVP}};
  for (int32_t hex = 0; hex < G.Hdr.HexCount; ++hex) {
    const HexRec& want = G.Hex(hex);
    const HexRec& got = compiled.Hex(hex);
    std::string line;
    if (want.TerPrime != got.TerPrime) {
      line += " prime " + (want.TerPrime == NoHex ? Num(want.TerPrime) : TerrainSym(want.TerPrime));
    }
    // One differing layer is enough to write the whole stack, since the layers are given by
    // position.
    if (!std::equal(std::begin(want.TerLayer), std::end(want.TerLayer), got.TerLayer)) {
      line += " layers";
      for (int32_t layer : want.TerLayer) line += " " + TerrainSym(layer);
    }
    for (const auto& [name, field] : fields) {
      if (want.*field != got.*field) line += std::string(" ") + name + " " + Num(want.*field);
    }
    if (!line.empty()) out += "hex " + HexRef(hex) + line + "\n";
  }
  return out;
}

}  // namespace

// Works in two passes: the base text is compiled to learn what the compiler derives, the hex lines
// correct the differences, and the full text is compiled again as proof. Any failure returns an
// empty string with the reason in error.
std::string DecompileScenario(std::span<const uint8_t> bytes, std::string& error) {
  MessageCollector fe;
  Game g;
  if (!DecodeScenario(bytes, g, fe)) {
    error = fe.Messages.empty() ? "Not a scenario file." : fe.Messages.front();
    return {};
  }
  Writer w(g);
  const std::string base = w.Base();
  const CompiledBattle first = CompileBattleSource(base, "(written source)");
  if (!first.Battle) {
    error = "The written source does not compile: " + first.Error;
    return {};
  }
  std::string source = base + w.HexFixes(*first.Battle);
  const CompiledBattle full = CompileBattleSource(source, "(written source)");
  // The bytes are compared with a fresh encoding of the decoded game, not with the input span.
  if (!full.Battle || full.Bytes != EncodeScenario(g)) {
    error = "The written source does not give back the same file" + (full.Error.empty() ? "." : ": " + full.Error);
    return {};
  }
  return source;
}

}  // namespace ov
