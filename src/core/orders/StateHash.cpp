/*
 * Reduces a battle to one 64-bit number, so that a rebuilt battle can be compared with a saved
 * one. HashOf walks the tables, play state, rule settings and dice in a fixed order, and the Add
 * functions choose which fields count. Battle logs store these hashes, so a change of field, order
 * or type here makes ResumeBattleRecord reject older logs and start a new record.
 */
#include "orders/StateHash.h"

#include <cstring>
#include <type_traits>
#include <vector>

#include "orders/Snapshot.h"

namespace ov {

namespace {

// 64-bit FNV-1a: enough to tell battles apart; nothing here guards against tampering.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      Value ^= p[i];
      Value *= 1099511628211ULL;
    }
  }
  template <class T>
  void Add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&v, sizeof v);
  }
  template <class T>
  void AddAll(const std::vector<T>& v) {
    // The length goes in first, so that {1}, {2, 3} and {1, 2}, {3} hash differently when added
    // one after the other.
    Add(v.size());
    for (const T& x : v) Add(x);
  }
  uint64_t Value = 14695981039346656037ULL;
};

// Every field of a unit record is battle state; its name is hashed up to its end.
void AddUnit(Hasher& h, const UnitRec& u) {
  h.Bytes(u.Name, strnlen(u.Name, sizeof u.Name));
  // Takes everything from Symbol to the end of the record in one run, so a field added after
  // Symbol is hashed without a change here.
  h.Bytes(&u.Symbol, sizeof(UnitRec) - offsetof(UnitRec, Symbol));
}

// A hex without the marks of searches and displays (reach, paths, air range, formation).
void AddHex(Hasher& h, const HexRec& x) {
  h.Add(x.TerPrime);
  h.Add(x.TerLayer);
  h.Add(x.UnitCnt);
  h.Add(x.CityIdx);
  h.Add(x.MapTextIdx);
  h.Add(x.BombDmg);
  h.Add(x.Bridge);
  h.Add(x.Fort);
  h.Add(x.RailBridge);
  h.Add(x.AirField);
  h.Add(x.HexVP);
  h.Add(x.AirSupSide);
  h.Add(x.AirSupport);
  // Slots count from 1, and those above UnitCnt are skipped as leftovers: with UnitCnt 3, slots 1
  // to 3 count. Their order matters too.
  for (int32_t k = 1; k <= x.UnitCnt && k <= 20; ++k) h.Add(x.StackUnit[k]);
  h.Add(x.ZocSide);
  h.Add(x.ZocStrGer);
  h.Add(x.ZocStrSov);
  h.Add(x.CSNetMark);
  h.Add(x.SideMark);
  h.Add(x.EngrWork);
}

void AddCity(Hasher& h, const CityRec& c) {
  h.Bytes(c.Name, strnlen(c.Name, sizeof c.Name));
  h.Bytes(&c.CitySym, sizeof(CityRec) - offsetof(CityRec, CitySym));
}

// Fields are named one by one, so a new one in PlayState goes unnoticed until it is added here.
void AddPlay(Hasher& h, const PlayState& p) {
  h.Add(p.GameActive);
  h.Add(p.CurTurn);
  h.Add(p.CurSide);
  h.Add(p.Weather);
  h.Add(p.WarsawState);
  h.Add(p.RailCapacity);
  h.Add(p.StatStepsLost);
  h.Add(p.StatUnitsLost);
  h.Add(p.ScoreTable);
  h.Add(p.SavedExtra);
  h.AddAll(p.ReinfHexList);
  h.Add(p.TurnStartVP);
  h.Add(p.SideTurnStartVP);
  h.Add(p.AirRelocOK);
  h.Add(p.AirAdjUsed);
  h.Add(p.GrndAdjUsed);
  h.Add(p.AIPlaying);
  h.Add(p.LeaderLossUnit);
  h.Add(p.LeaderLossSide);
}

// The message delays stay out: they differ between players without changing the battle.
void AddRuleSettings(Hasher& h, const GameSettings& s) {
  h.Add(s.PBEMGame);
  h.Add(s.ComputerSide);
  h.Add(s.AIStyle);
  h.Add(s.VarFogOfWar);
  h.Add(s.VisAlways);
  h.Add(s.WeatherOn);
  h.Add(s.CSRadius);
  h.Add(s.RuleValues);
  h.Add(s.RuleFlags);
  h.Add(s.AttackThreshold);
  h.Add(s.AdvanceAfterCombat);
}

// A game and a kept state name their battle parts alike.
template <class Battle>
uint64_t HashOf(const Battle& b) {
  Hasher h;
  h.Add(b.UnitCount);
  for (int32_t n = 1; n <= b.UnitCount; ++n) AddUnit(h, b.UnitTable[static_cast<size_t>(n)]);
  h.Add(b.HexTable.size());
  for (const HexRec& x : b.HexTable) AddHex(h, x);
  h.Add(b.CityCount);
  for (int32_t c = 1; c <= b.CityCount; ++c) AddCity(h, b.CityTable[static_cast<size_t>(c)]);
  h.Add(b.GroupCount);
  // Groups run from 0 up to and including GroupCount, unlike units and cities, which start at 1;
  // MaxGroups bounds the index.
  for (int32_t n = 0; n <= b.GroupCount && n < MaxGroups; ++n) {
    const GroupRec& x = b.GroupTable[static_cast<size_t>(n)];
    h.Add(x.GroupSide);
    h.Add(x.ParentGroup);
    h.Bytes(x.Name, strnlen(x.Name, sizeof x.Name));
  }
  for (const auto& cycle : b.UnitCycle) h.AddAll(cycle);
  AddPlay(h, b.Play);
  AddRuleSettings(h, b.Set);
  h.Add(b.Rng.SeedValue());
  // Battles with equal tables still differ when their dice have been drawn a different number of
  // times.
  h.Add(b.Rng.Draws());
  h.Add(b.Rng.ScriptedLeft());
  return h.Value;
}

}  // namespace

uint64_t StateHash(const Game& g) { return HashOf(g); }

uint64_t StateHash(const BattleSnapshot& s) { return HashOf(s); }

}  // namespace ov
