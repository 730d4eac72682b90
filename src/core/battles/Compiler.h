#pragma once
// The battle source compiler's working state, shared by its parts: the header and
// statement dispatch (Compiler.cpp), the map (CompileMap.cpp) and the forces
// (CompileForces.cpp). Every step returns false after recording the first error.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battles/BattleSource.h"
#include "battles/HexLines.h"
#include "battles/SourceText.h"
#include "state/Game.h"

namespace ov::src {

// What an Int item of the file carries unchanged.
inline constexpr int64_t IntLo = -256;
inline constexpr int64_t IntHi = 65279;

// A name as the compiler's messages quote it.
inline std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Road, rail and river kinds in the order their layers are stacked in a hex.
enum LineIdx : int { LineMajorRiver, LineMinorRiver, LineMinorRoad, LineMajorRoad, LineLightRail, LineHeavyRail,
                     LineCount };

class Compiler;

// Reads the words of one statement from left to right.
class Cursor {
 public:
  Cursor(Compiler& c, const Stmt& s, size_t first = 1) : C(c), S(s), I(first) {}

  int Line() const { return S.Line; }
  bool AtEnd() const { return I >= S.Words.size(); }
  const Token& Peek() const { return S.Words[I]; }
  // Takes the next word when it is the unquoted keyword kw.
  bool Take(std::string_view kw);
  bool NextIsInt() const;

  bool Word(std::string& out, const std::string& what);
  bool Int(int64_t lo, int64_t hi, int32_t& out, const std::string& what);
  // A text of at most maxBytes bytes once in the battle's character set.
  bool Text(size_t maxBytes, std::string& out, const std::string& what);
  bool Hex(int32_t& out, bool allowNone, const std::string& what);
  bool TerrainSymbol(int32_t& out, bool allowNone, const std::string& what);
  bool UnitSymbol(int32_t& out, const std::string& what);
  // "1-3-6": hexside directions joined by '-'.
  bool Sides(std::array<int32_t, 6>& flags, const std::string& what);
  bool End();  // fails when words are left over
  bool Fail(const std::string& text);

 private:
  Compiler& C;
  const Stmt& S;
  size_t I;
};

struct LegendEntry {
  int32_t Prime = 0;
  std::vector<int32_t> Overlays;
};

struct GroupInfo {
  int32_t Depth = 0;
  int32_t DefaultClass = 0;
  int Line = 0;
};

class Compiler {
 public:
  explicit Compiler(std::string file) : File(std::move(file)) {}
  CompiledBattle Run(std::string_view text);

  bool Fail(int line, const std::string& text);
  const std::string& ErrorText() const { return Error; }

  // Lookups the cursor needs.
  std::optional<int32_t> PlaceHex(const std::string& latin1Name) const;
  bool DefaultSet() const { return UsesDefaultSet; }
  Game& G() { return *Battle; }
  bool MapMade() const { return MapDone; }

 private:
  friend class Cursor;

  // Compiler.cpp: header and dispatch.
  bool Header(const std::vector<Stmt>& all);
  bool HeaderStmt(const Stmt& s);
  bool Description(const Stmt& s);
  bool KnownKeyword(const std::string& kw) const;
  bool CheckKeywords(const std::vector<Stmt>& all, bool inGroup);
  bool Finish();

  // CompileMap.cpp.
  bool MapSize(const Stmt& s);
  bool Legend(const Stmt& s);
  bool TerrainRows(const Stmt& s);
  bool Places(const std::vector<Stmt>& all);
  bool Lines(const std::vector<Stmt>& all);
  bool Records(const std::vector<Stmt>& all);
  bool CityRecord(const Stmt& s);
  bool BridgeStmt(const Stmt& s);
  bool ChainBridges(const Stmt& s);
  // Bridges every road (or rail) and river crossing between a and b; the count made.
  int AddCrossing(bool rail, int32_t a, int32_t b, int line);
  bool Features(const std::vector<Stmt>& all);
  bool Labels(const std::vector<Stmt>& all);
  bool LabelOptions(Cursor& cur, MapTextRec& t);
  bool AddLabel(int line, int32_t hex, const std::string& text, Cursor& cur, bool city);
  bool Layers();
  bool LinkRecords();
  bool RawHexes(const std::vector<Stmt>& all);

  // CompileForces.cpp.
  bool NumberGroups(const std::vector<Stmt>& stmts, int32_t parent, int32_t side, int32_t depth,
                    int32_t classDefault);
  bool Units(const std::vector<Stmt>& stmts, int32_t group);
  bool UnitStmt(const Stmt& s, int32_t group);
  bool GroupRef(Cursor& cur, int32_t& out);
  bool CountStacks();

  std::string File;
  std::string Error;
  std::unique_ptr<Game> Battle = std::make_unique<Game>();

  bool UsesDefaultSet = true;
  bool ChecksOn = true;
  bool MapDone = false;
  std::map<std::string, int> Seen;  // single statements already given, with their line

  std::map<char, LegendEntry> LegendMap;
  std::vector<std::vector<int32_t>> Overlays;  // legend overlays by hex
  std::map<std::string, int32_t> PlaceHexes;   // Latin-1 name -> hex
  std::array<std::vector<unsigned>, LineCount> LineSides;
  std::array<std::vector<unsigned>, 2> BridgeSides;         // road, rail: bridged hexsides by hex
  std::array<std::map<int32_t, int32_t>, 2> BridgeRecord;   // road, rail: hex -> record
  std::vector<int> LayerLine;                               // by hex: the last statement adding a layer
  std::map<int, std::vector<int32_t>> ChainAtLine;          // the hexes of each road and rail statement

  std::vector<GroupInfo> Groups;        // by group number
  int32_t WalkGroup = 0;                // the group block the unit pass is in
  std::map<int32_t, int32_t> HQSizeOf;  // group -> the size of its HQ, once made
  std::map<std::string, std::vector<int32_t>> GroupsByName;
  std::vector<int> UnitLines;           // by unit number
  std::vector<int> CityLines;           // by record number
};

}  // namespace ov::src
