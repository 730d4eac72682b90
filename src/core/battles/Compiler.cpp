/*
 * Turns the text of a battle source into a checked battle and its encoded bytes. Compiler::Run
 * parses the text into statements and then goes over the same list in several passes, each picking
 * out the keywords it handles and adding to the shared battle and lookup tables. A Cursor walks
 * the words of one statement for them. Every fault goes through Compiler::Fail, which returns
 * false, and that result travels up and ends the run. The order of the passes matters, because
 * later ones use the map size, place names and record numbers left by earlier ones.
 */
#include "battles/Compiler.h"

#include <algorithm>
#include <set>

#include "battles/BattleCheck.h"
#include "battles/MessageCollector.h"
#include "battles/SetDefaults.h"
#include "battles/SourceNames.h"
#include "files/ScenarioFile.h"
#include "rules/HexGrid.h"
#include "state/Text.h"

namespace ov::src {

namespace {

// CheckKeywords refuses anything not listed here, so a new statement needs an entry as well as a
// pass that reads it. A pass ignores keywords it does not handle, so an entry alone would be
// accepted and do nothing.
const std::set<std::string, std::less<>> TopKeywords = {
    "battle", "sides",  "turns",   "symbols",   "tag",         "revision", "aux",   "checks",
    "description", "special", "tersym", "tersym-count", "map", "legend", "terrain", "place",
    "city",   "town",   "record",  "road",      "rail",        "river",    "bridge", "airfield",
    "fort",   "damage", "vp",      "label",     "hex",         "group",    "unit",   "hq"};

// These may appear once in a source; the rest, such as "special" or "place", can be repeated.
const std::set<std::string, std::less<>> SingleKeywords = {"battle", "sides", "turns", "symbols", "tag",
                                                           "revision", "aux", "checks", "description",
                                                           "tersym-count", "map", "legend", "terrain"};

}  // namespace

// ---- Cursor ----

bool Cursor::Fail(const std::string& text) { return C.Fail(S.Line, text); }

// Moves on only when the word matches, so callers can try one keyword after another. A quoted word
// never matches, which lets a name be spelled like a keyword.
bool Cursor::Take(std::string_view kw) {
  if (AtEnd() || Peek().Quoted || Peek().Text != kw) return false;
  ++I;
  return true;
}

bool Cursor::NextIsInt() const { return !AtEnd() && !Peek().Quoted && ParseInt(Peek().Text).has_value(); }

bool Cursor::Word(std::string& out, const std::string& what) {
  if (AtEnd()) return Fail("Expected " + what + " at the end of the line.");
  out = S.Words[I++].Text;
  return true;
}

// Leaves both the position and the output unchanged when it fails. The range is tested on the wide
// value before it is narrowed to 32 bits, so a huge number is reported and does not wrap round.
bool Cursor::Int(int64_t lo, int64_t hi, int32_t& out, const std::string& what) {
  if (AtEnd()) return Fail("Expected " + what + " at the end of the line.");
  const Token& t = S.Words[I];
  const auto v = t.Quoted ? std::nullopt : ParseInt(t.Text);
  if (!v) return Fail("Expected " + what + ", found " + Quoted(t.Text) + ".");
  if (*v < lo || *v > hi) {
    return Fail(what + " " + t.Text + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ").");
  }
  out = static_cast<int32_t>(*v);
  ++I;
  return true;
}

// The limit applies to the converted text, so a letter such as ü counts as one byte however many
// it took in the source.
bool Cursor::Text(size_t maxBytes, std::string& out, const std::string& what) {
  std::string word;
  if (!Word(word, what)) return false;
  const auto latin = ToLatin1(word);
  if (!latin) return Fail(what + " " + Quoted(word) + " has a character a battle file cannot hold (Latin-1 only).");
  if (latin->size() > maxBytes) {
    return Fail(what + " " + Quoted(word) + " is longer than " + std::to_string(maxBytes) + " bytes.");
  }
  out = *latin;
  return true;
}

// Reads a hex as "none" where allowed, a raw index, four digits, row and column with a dot, or a
// place with optional steps. A quoted word is always a place name, even if it looks like one of
// the other forms.
bool Cursor::Hex(int32_t& out, bool allowNone, const std::string& what) {
  if (AtEnd()) return Fail("Expected " + what + " at the end of the line.");
  const Token t = S.Words[I++];
  if (!C.MapMade()) return Fail("Hexes can be named only after the map statement.");
  const Game& g = C.G();
  const int32_t cols = g.Hdr.MapCols;
  const int32_t rows = g.Hdr.MapRows;
  auto onMap = [&](int64_t row, int64_t col) {
    if (row < 0 || row >= rows || col < 0 || col >= cols) {
      return Fail(what + " " + t.Text + " is off the map (" + std::to_string(cols) + " x " + std::to_string(rows) +
                  ").");
    }
    // On a map 40 columns wide, "0512" is row 5 and column 12, which gives 5 * 40 + 12 = 212.
    out = static_cast<int32_t>(row * cols + col);
    return true;
  };
  if (!t.Quoted) {
    const std::string& w = t.Text;
    if (w == "none" && allowNone) {
      out = NoHex;
      return true;
    }
    // A raw index is checked only for its number range, not against the map, so it can express
    // records that lie off the map. Lines, Features and RawHexes test ValidHex themselves.
    if (w.size() > 1 && w[0] == '@') {
      const auto v = ParseInt(w.substr(1));
      if (!v || *v < IntLo || *v > IntHi) return Fail("Bad raw hex index " + Quoted(w) + ".");
      out = static_cast<int32_t>(*v);
      return true;
    }
    // Two digits each reach only to 99; larger rows or columns need the dotted form, such as
    // 100.7.
    if (w.size() == 4 && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return onMap(std::stoi(w.substr(0, 2)), std::stoi(w.substr(2, 2)));
    }
    // If either part is not a number, the word goes on to be looked up as a place, so names with a
    // dot still work.
    if (const size_t dot = w.find('.'); dot != std::string::npos) {
      const auto r = ParseInt(w.substr(0, dot));
      const auto c = ParseInt(w.substr(dot + 1));
      if (r && c) return onMap(*r, *c);
    }
  }
  // A place, then '/' and directions to step to its neighbours.
  std::string name = t.Text;
  std::string steps;
  // In a quoted name a slash is part of the name, so steps can be given only after an unquoted
  // one.
  if (!t.Quoted) {
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
      steps = name.substr(slash + 1);
      name = name.substr(0, slash);
    }
  }
  // Place names are stored in Latin-1, so the word has to be converted before the lookup.
  const auto latin = ToLatin1(name);
  const auto hex = latin ? C.PlaceHex(*latin) : std::nullopt;
  if (!hex) return Fail("Unknown place " + Quoted(name) + " for " + what + ".");
  int32_t h = *hex;
  // Each digit is one step from the hex reached so far, and slashes only separate: "Warsaw/35" and
  // "Warsaw/3/5" both go 3, then 5. Every hex on the way must be on the map, not just the last.
  for (char c : steps) {
    if (c == '/') continue;
    if (c < '1' || c > '6') return Fail("Bad direction in " + Quoted(t.Text) + " (use 1..6, e.g. Warsaw/3).");
    const int32_t n = HexNeighbour(g, c - '0', h);
    if (n < 0) return Fail(what + " " + t.Text + " is off the map.");
    h = n;
  }
  out = h;
  return true;
}

bool Cursor::TerrainSymbol(int32_t& out, bool allowNone, const std::string& what) {
  if (AtEnd()) return Fail("Expected " + what + " at the end of the line.");
  const Token& t = S.Words[I];
  if (!t.Quoted && allowNone && (t.Text == "-" || t.Text == "none")) {
    out = NoHex;
    ++I;
    return true;
  }
  // Int steps over the word itself, so this has to come before the increment below.
  if (!t.Quoted && ParseInt(t.Text)) return Int(IntLo, IntHi, out, what);
  ++I;
  // Names are known only for the default set; with any other set a symbol must be given by number.
  const auto sym = C.DefaultSet() ? DefaultTerrainSymbolByName(t.Text) : std::nullopt;
  if (!sym) return Fail("Unknown terrain symbol " + Quoted(t.Text) + " for " + what + ".");
  out = *sym;
  return true;
}

bool Cursor::UnitSymbol(int32_t& out, const std::string& what) {
  if (NextIsInt()) return Int(IntLo, IntHi, out, what);
  std::string name;
  if (!Word(name, what)) return false;
  const auto sym = C.DefaultSet() ? DefaultUnitSymbolByName(name) : std::nullopt;
  if (!sym) return Fail("Unknown unit symbol " + Quoted(name) + ".");
  out = *sym;
  return true;
}

// Characters at even positions must be digits from 1 to 6 and those between them dashes. "1-4"
// sets flags 0 and 3 and leaves the others at 0.
bool Cursor::Sides(std::array<int32_t, 6>& flags, const std::string& what) {
  std::string w;
  if (!Word(w, what)) return false;
  flags.fill(0);
  for (size_t i = 0; i < w.size(); ++i) {
    const char c = w[i];
    if (i % 2 == 1 ? c != '-' : (c < '1' || c > '6')) {
      return Fail("Expected " + what + " as directions joined by '-' (e.g. 1-4), found " + Quoted(w) + ".");
    }
    if (i % 2 == 0) flags[static_cast<size_t>(c - '1')] = 1;
  }
  return true;
}

bool Cursor::End() {
  if (AtEnd()) return true;
  return Fail("Unexpected " + Quoted(Peek().Text) + ".");
}

// ---- Compiler ----

bool Compiler::Fail(int line, const std::string& text) {
  if (Error.empty()) Error = File + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + text;
  return false;
}

std::optional<int32_t> Compiler::PlaceHex(const std::string& latin1Name) const {
  const auto it = PlaceHexes.find(latin1Name);
  if (it == PlaceHexes.end()) return std::nullopt;
  return it->second;
}

bool Compiler::KnownKeyword(const std::string& kw) const { return TopKeywords.count(kw) != 0; }

// Checks every statement before any is compiled and goes down into group blocks, where only groups
// and units may stand. Seen, filled here, later tells Header which required statements are
// present.
bool Compiler::CheckKeywords(const std::vector<Stmt>& all, bool inGroup) {
  for (const Stmt& s : all) {
    const std::string& kw = s.Keyword();
    if (s.Words[0].Quoted || !KnownKeyword(kw)) return Fail(s.Line, "Unknown statement " + Quoted(kw) + ".");
    if (inGroup && kw != "group" && kw != "unit" && kw != "hq") {
      return Fail(s.Line, "Only groups and units belong in a group block, not " + Quoted(kw) + ".");
    }
    if (!inGroup && SingleKeywords.count(kw) != 0) {
      if (const auto it = Seen.find(kw); it != Seen.end()) {
        return Fail(s.Line, Quoted(kw) + " is given twice (first on line " + std::to_string(it->second) + ").");
      }
      Seen[kw] = s.Line;
    }
    if (!CheckKeywords(s.Inner, true)) return false;
  }
  return true;
}

bool Compiler::Description(const Stmt& s) {
  ScenarioHeader& h = Battle->Hdr;
  size_t n = 0;
  for (const auto& [lineNo, raw] : s.Body) {
    std::string_view line = raw;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // The carriage return goes first, so an otherwise blank line from a file with Windows line
    // ends is still skipped.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.front() != '|') return Fail(lineNo, "Description lines begin with '|'.");
    line.remove_prefix(1);
    // Only one space after the bar is dropped, so deeper indentation survives. A line with just
    // the bar gives an empty line in the description.
    if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    const auto text = UnescapeLine(line);
    const auto latin = text ? ToLatin1(*text) : std::nullopt;
    if (!latin) return Fail(lineNo, "A description line has a bad escape or a character outside Latin-1.");
    if (latin->size() > 120) return Fail(lineNo, "A description line is longer than 120 characters.");
    if (n == HistoryLines) return Fail(lineNo, "The description has more than 100 lines.");
    SetText(h.History[n++], *latin);
  }
  return true;
}

// Handles one header statement and then insists that the line is used up. Other statements return
// true untouched, since Header passes in the whole list.
bool Compiler::HeaderStmt(const Stmt& s) {
  ScenarioHeader& h = Battle->Hdr;
  Cursor cur(*this, s);
  const std::string& kw = s.Keyword();
  std::string text;
  if (kw == "battle") {
    if (!cur.Text(29, text, "the battle name")) return false;
    SetText(h.ScenarioName, text);
  } else if (kw == "sides") {
    std::string second;
    if (!cur.Text(49, text, "the German side's name") || !cur.Text(49, second, "the Soviet side's name")) return false;
    SetText(h.Side1Name, text);
    SetText(h.Side2Name, second);
  } else if (kw == "turns") {
    if (!cur.Int(1, 300, h.MaxTurns, "the number of turns")) return false;
  } else if (kw == "tag") {
    if (!cur.Int(IntLo, IntHi, h.ScnTag, "the tag")) return false;
  } else if (kw == "revision") {
    if (!cur.Int(IntLo, IntHi, h.ScnRevision, "the revision")) return false;
  } else if (kw == "aux") {
    if (!cur.Int(IntLo, IntHi, h.ScnAux, "the auxiliary value")) return false;
  } else if (kw == "checks") {
    if (cur.Take("on")) {
      ChecksOn = true;
    } else if (cur.Take("off")) {
      ChecksOn = false;
    } else {
      return cur.Fail("Expected \"on\" or \"off\" after \"checks\".");
    }
  } else if (kw == "description") {
    return Description(s);
  } else if (kw == "special") {
    int32_t n = 0;
    // The entry number is read and checked first; the || makes sure that it is in range before it
    // is used as an index.
    if (!cur.Int(0, SpecSymCount - 1, n, "the special symbol entry") ||
        !cur.TerrainSymbol(h.SpecSym[static_cast<size_t>(n)], true, "the special symbol")) {
      return false;
    }
  } else if (kw == "tersym-count") {
    if (!cur.Int(0, MaxTerSyms, Battle->TerSymCount, "the number of terrain symbols")) return false;
  } else if (kw == "tersym") {
    int32_t n = 0;
    if (!cur.Int(0, MaxTerSyms - 1, n, "the terrain symbol number")) return false;
    TerSymRec& r = Battle->TerSym(n);
    if (!cur.Int(IntLo, IntHi, r.TerType, "the terrain type") ||
        !cur.Int(IntLo, IntHi, r.TerSideCount, "the hexside count")) {
      return false;
    }
    for (int32_t& side : r.TerSide) {
      if (!cur.Int(IntLo, IntHi, side, "a hexside flag")) return false;
    }
  } else {
    return true;  // not a header statement
  }
  return cur.End();
}

// Works in three rounds: the symbol set, the header statements, then the map parts. The defaults
// depend on the set, so "symbols" counts even if it stands last in the source.
bool Compiler::Header(const std::vector<Stmt>& all) {
  ScenarioHeader& h = Battle->Hdr;
  SetText(h.Side1Name, "German");
  SetText(h.Side2Name, "Soviet");
  // The symbol set decides the defaults of the rest.
  for (const Stmt& s : all) {
    if (s.Keyword() != "symbols") continue;
    Cursor cur(*this, s);
    std::string name;
    if (!cur.Text(255, name, "the symbol set name") || !cur.End()) return false;
    SetText(h.SymSetName, name);
  }
  UsesDefaultSet = IsDefaultSet(TextOf(h.SymSetName));
  // The whole default tables are loaded before the statements, so "special" and "tersym" change
  // single entries and leave the others as they were.
  h.SpecSym = DefaultSpecSym(UsesDefaultSet);
  Battle->TerSymCount = DefaultTerSymCount(UsesDefaultSet);
  for (int32_t n = 0; n < Battle->TerSymCount; ++n) {
    Battle->TerSym(n) = DefaultTerSym(UsesDefaultSet, n);
  }
  for (const Stmt& s : all) {
    if (!HeaderStmt(s)) return false;
  }
  if (!Seen.count("battle")) return Fail(0, "The battle has no name (\"battle\").");
  if (!Seen.count("turns")) return Fail(0, "The number of turns is missing (\"turns\").");
  if (!Seen.count("map")) return Fail(0, "The map size is missing (\"map\").");
  // Fixes the order whatever the source does: the map loads the default legend, the legend changes
  // it, and the terrain rows look their keys up in the result.
  for (const char* kw : {"map", "legend", "terrain"}) {
    for (const Stmt& s : all) {
      if (s.Keyword() != kw) continue;
      if (std::string_view(kw) == "map" && !MapSize(s)) return false;
      if (std::string_view(kw) == "legend" && !Legend(s)) return false;
      if (std::string_view(kw) == "terrain" && !TerrainRows(s)) return false;
    }
  }
  return true;
}

// Makes the last check of the finished battle. With checks on, the battle rules are applied; with
// checks off, it is enough that the encoded file decodes again.
bool Compiler::Finish() {
  Game& g = *Battle;
  if (g.UnitCount > (ChecksOn ? MaxEditorUnits : MaxUnits)) {
    return Fail(UnitLines.back(), "More than " + std::to_string(ChecksOn ? MaxEditorUnits : MaxUnits) + " units.");
  }
  if (!ChecksOn) {
    // Unchecked values still have to make a file that reads back.
    MessageCollector fe;
    Game back;
    if (!DecodeScenario(EncodeScenario(g), back, fe)) {
      return Fail(0, "The battle file would not read back: " + (fe.Messages.empty() ? std::string() : fe.Messages.front()));
    }
    return true;
  }
  const BattleProblems problems = CheckCompiledBattle(g);
  if (problems.empty()) return true;
  // Only the first problem is reported. Its line comes from the unit, else the city, the group or
  // the hex; index 0 in the first three is a filler, so a number must be above 0 to count.
  const BattleProblem& p = problems.front();
  int line = 0;
  if (p.Unit > 0 && static_cast<size_t>(p.Unit) < UnitLines.size()) line = UnitLines[static_cast<size_t>(p.Unit)];
  else if (p.City > 0 && static_cast<size_t>(p.City) < CityLines.size()) line = CityLines[static_cast<size_t>(p.City)];
  else if (p.Group > 0 && static_cast<size_t>(p.Group) < Groups.size()) line = Groups[static_cast<size_t>(p.Group)].Line;
  else if (g.ValidHex(p.Hex)) line = LayerLine[static_cast<size_t>(p.Hex)];
  return Fail(line, p.Text);
}

CompiledBattle Compiler::Run(std::string_view text) {
  CompiledBattle out;
  SourceError err;
  const auto stmts = ParseStatements(text, err);
  if (!stmts) {
    Fail(err.Line, err.Text);
  } else {
    // Units, city records and groups are numbered from 1, so these fillers at index 0 let a number
    // be used directly as an index.
    UnitLines.push_back(0);
    CityLines.push_back(0);
    Groups.emplace_back();
    // The && chain stops at the first pass that fails. Places must come before anything that names
    // a hex, Lines before the bridges in Records, and RawHexes after CountStacks so that its
    // values stand.
    const bool ok = CheckKeywords(*stmts, false) && Header(*stmts) && Places(*stmts) && Lines(*stmts) &&
                    Records(*stmts) && LinkRecords() && Features(*stmts) && Labels(*stmts) && Layers() &&
                    NumberGroups(*stmts, 0, 0, 0, 0) && Units(*stmts, 0) && CountStacks() && RawHexes(*stmts) &&
                    Finish();
    if (ok) {
      // Encoding has to happen before the next line gives the battle away.
      out.Bytes = EncodeScenario(*Battle);
      out.Battle = std::move(Battle);
      return out;
    }
  }
  out.Error = Error;
  return out;
}

}  // namespace ov::src

namespace ov {

// Each call gets a compiler of its own, so nothing carries over from one source to the next. The
// file name is used in error messages.
CompiledBattle CompileBattleSource(std::string_view source, const std::string& fileName) {
  return src::Compiler(fileName).Run(source);
}

}  // namespace ov
