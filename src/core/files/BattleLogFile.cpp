#include "files/BattleLogFile.h"

#include <algorithm>
#include <array>

#include "files/FileItems.h"

namespace ov {

namespace {

constexpr uint32_t LogMagicV1 = 0x4F564C31;  // "OVL1": orders only
constexpr uint32_t LogMagicV2 = 0x4F564C32;  // "OVL2": the player's orders only
constexpr uint32_t LogMagicV3 = 0x4F564C33;  // "OVL3": the computer's orders too, with who gave each
                                             // and the dice drawn before it
constexpr uint32_t LogMagic = 0x4F564C34;    // "OVL4": as the third, with the hand-overs' committed
                                             // secrets; its flags say whether the computer's orders are in it
constexpr uint32_t FlagFromStart = 1;
constexpr uint32_t FlagComputerLogged = 2;
constexpr uint32_t LogEnd = 0x454E444C;    // "ENDL"
constexpr size_t OrderIntsV2 = 4;
constexpr size_t OrderInts = 8;
// An adjutant's orders are marked with its side + this (the rules' AdjutantFlag).
constexpr int32_t AdjutantMark = 100;
constexpr int32_t MaxOrderStyle = 3;
constexpr size_t MaxOrders = 4u << 20;
constexpr size_t MaxHandOvers = 2 * MaxTurnCount + 2;
constexpr size_t MaxReinfHexes = 24;
// A draw count a real battle never reaches: restoring the dice skips this many at most.
constexpr uint64_t MaxRngDraws = 1u << 24;
constexpr size_t MaxWarningText = 400;

template <class S>
auto RuleFields(S& s) {
  std::array<decltype(&s.PBEMGame), 6 + 5 + 3 + 20 + 3 + 3> f{&s.PBEMGame, &s.ComputerSide, &s.AIStyle,
                                                               &s.VarFogOfWar, &s.VisAlways, &s.WeatherOn};
  size_t i = 6;
  for (auto& v : s.CSRadius) f[i++] = &v;
  for (auto& v : s.RuleValues) f[i++] = &v;
  for (auto& v : s.RuleFlags) f[i++] = &v;
  for (auto& v : s.AttackThreshold) f[i++] = &v;
  for (auto& v : s.AdvanceAfterCombat) f[i++] = &v;
  return f;
}

void WriteHash(ItemWriter& w, uint64_t h) {
  w.W32(static_cast<uint32_t>(h));
  w.W32(static_cast<uint32_t>(h >> 32));
}

uint64_t ReadHash(ItemReader& r) {
  const uint64_t low = r.W32();
  return low | static_cast<uint64_t>(r.W32()) << 32;
}

void WriteDigest(ItemWriter& w, const Digest& d) {
  for (uint8_t b : d) w.Byte(b);
}

Digest ReadDigest(ItemReader& r) {
  Digest d{};
  for (uint8_t& b : d) b = r.Byte();
  return d;
}

void WriteInts(ItemWriter& w, const std::array<int32_t, 3>& v) {
  for (int32_t x : v) w.W32(static_cast<uint32_t>(x));
}

void ReadInts(ItemReader& r, std::array<int32_t, 3>& v) {
  for (int32_t& x : v) x = static_cast<int32_t>(r.W32());
}

void WriteExtras(ItemWriter& w, const PlayExtras& x) {
  for (int32_t v : {x.AirAdjUsed, x.GrndAdjUsed, x.CmdMode, x.UnitCyclePos}) w.W32(static_cast<uint32_t>(v));
  for (const auto* a : {&x.TurnStartVP, &x.SideTurnStartVP, &x.AirRelocOK, &x.AttackThreshold, &x.AdvanceAfterCombat}) {
    WriteInts(w, *a);
  }
  w.W32(static_cast<uint32_t>(x.ReinfHexList.size()));
  for (int32_t h : x.ReinfHexList) w.W32(static_cast<uint32_t>(h));
  w.W32(x.RngSeed);
  WriteHash(w, x.RngDraws);
  w.W32(x.RecordSeed);
  w.W32(static_cast<uint32_t>(x.HandOverWarnings));
}

bool ReadExtras(ItemReader& r, PlayExtras& x) {
  for (int32_t* v : {&x.AirAdjUsed, &x.GrndAdjUsed, &x.CmdMode, &x.UnitCyclePos}) *v = static_cast<int32_t>(r.W32());
  for (auto* a : {&x.TurnStartVP, &x.SideTurnStartVP, &x.AirRelocOK, &x.AttackThreshold, &x.AdvanceAfterCombat}) {
    ReadInts(r, *a);
  }
  const size_t hexes = r.W32();
  if (!r.Ok() || hexes > MaxReinfHexes) return false;
  for (size_t i = 0; i < hexes; ++i) x.ReinfHexList.push_back(static_cast<int32_t>(r.W32()));
  x.RngSeed = r.W32();
  x.RngDraws = ReadHash(r);
  x.RecordSeed = r.W32();
  x.HandOverWarnings = static_cast<int32_t>(r.W32());
  return r.Ok();
}

// The player (with no style), or the computer for a side, itself or as its adjutant.
bool KnownGiver(const Order& o) {
  if (o.By == 0) return o.Style == 0 && o.Draws == 0;
  const int32_t side = o.By % AdjutantMark;
  return (side == 1 || side == 2) && (o.By / AdjutantMark == 0 || o.By / AdjutantMark == 1);
}

// A log is written in the second form, which an older program reads too, unless the computer
// plays a side or has given orders: a battle logged without the computer's orders goes on in the
// form it began with, and a hand-over file between two players is the same file it always was
// (its digest seeds the next side-turn's dice).
bool NeedsThirdForm(const BattleLog& log) {
  if (!log.ComputerLogged) return false;
  if (log.Rules.ComputerSide == 1 || log.Rules.ComputerSide == 2) return true;
  return std::any_of(log.Orders.begin(), log.Orders.end(), [](const Order& o) { return o.By != 0; });
}

// The fourth form only when the dice were committed: until then a file is the one an older
// program writes and reads.
bool NeedsFourthForm(const BattleLog& log) {
  return !IsNone(log.Commitment) || log.OpponentWarnings != 0 || !log.TakenWarning.empty() || std::any_of(log.HandOvers.begin(), log.HandOvers.end(), [](const HandOverLink& l) {
           return !IsNone(l.Commitment) || !IsNone(l.Secret);
         });
}

bool InRange(const std::array<int32_t, 3>& v, int32_t lo, int32_t hi) {
  return v[1] >= lo && v[1] <= hi && v[2] >= lo && v[2] <= hi;
}

}  // namespace

PlayExtras ExtrasOf(const Game& g) {
  const PlayState& p = g.Play;
  PlayExtras x;
  x.AirAdjUsed = p.AirAdjUsed;
  x.GrndAdjUsed = p.GrndAdjUsed;
  x.CmdMode = p.CmdMode;
  x.UnitCyclePos = p.UnitCyclePos;
  x.TurnStartVP = p.TurnStartVP;
  x.SideTurnStartVP = p.SideTurnStartVP;
  x.AirRelocOK = p.AirRelocOK;
  x.AttackThreshold = g.Set.AttackThreshold;
  x.AdvanceAfterCombat = g.Set.AdvanceAfterCombat;
  x.ReinfHexList = p.ReinfHexList;
  x.RngSeed = g.Rng.SeedValue();
  x.RngDraws = g.Rng.Draws();
  x.RecordSeed = g.Record.Seed;
  x.HandOverWarnings = g.HandOverWarnings;
  return x;
}

bool ApplyExtras(Game& g, const PlayExtras& x) {
  const bool flags = (x.AirAdjUsed == 0 || x.AirAdjUsed == 1) && (x.GrndAdjUsed == 0 || x.GrndAdjUsed == 1) &&
                     InRange(x.AirRelocOK, 0, 1) && InRange(x.AdvanceAfterCombat, 0, 1);
  const bool values = (x.CmdMode == CmdStack || x.CmdMode == CmdUnit) && x.UnitCyclePos >= 0 &&
                      x.UnitCyclePos <= MaxCycleUnits && InRange(x.AttackThreshold, 1, 15) &&
                      x.RngDraws <= MaxRngDraws && x.HandOverWarnings >= 0;
  const bool hexes = std::all_of(x.ReinfHexList.begin(), x.ReinfHexList.end(), [&](int32_t h) { return g.ValidHex(h); });
  if (!flags || !values || !hexes) return false;
  PlayState& p = g.Play;
  p.AirAdjUsed = x.AirAdjUsed;
  p.GrndAdjUsed = x.GrndAdjUsed;
  p.CmdMode = x.CmdMode;
  p.UnitCyclePos = x.UnitCyclePos;
  p.TurnStartVP = x.TurnStartVP;
  p.SideTurnStartVP = x.SideTurnStartVP;
  p.AirRelocOK = x.AirRelocOK;
  g.Set.AttackThreshold = x.AttackThreshold;
  g.Set.AdvanceAfterCombat = x.AdvanceAfterCombat;
  p.ReinfHexList = x.ReinfHexList;
  g.Rng.Seed(x.RngSeed);
  g.Rng.Discard(x.RngDraws);
  g.Record.Seed = x.RecordSeed;
  g.HandOverWarnings = x.HandOverWarnings;
  return true;
}

std::string BattleLogPath(const std::string& savedGamePath) {
  const size_t slash = savedGamePath.find_last_of('/');
  const size_t dot = savedGamePath.find_last_of('.');
  const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (extension ? savedGamePath.substr(0, dot) : savedGamePath) + ".ovl";
}

void CopyRuleSettings(GameSettings& to, const GameSettings& from) {
  const auto src = RuleFields(from);
  const auto dst = RuleFields(to);
  for (size_t i = 0; i < src.size(); ++i) *dst[i] = *src[i];
}

std::vector<uint8_t> EncodeBattleLog(const BattleLog& log) {
  ItemWriter w;
  const bool v4 = NeedsFourthForm(log);
  const bool v3 = v4 || NeedsThirdForm(log);
  w.W32(v4 ? LogMagic : v3 ? LogMagicV3 : LogMagicV2);
  w.W32((log.FromStart ? FlagFromStart : 0) | (v4 && log.ComputerLogged ? FlagComputerLogged : 0));
  w.W32(log.Seed);
  for (const int32_t* v : RuleFields(log.Rules)) w.W32(static_cast<uint32_t>(*v));
  WriteHash(w, log.StartHash);
  w.W32(static_cast<uint32_t>(log.Orders.size()));
  for (const Order& o : log.Orders) {
    for (int32_t v : {static_cast<int32_t>(o.Kind), o.Unit, o.Hex, o.Arg}) w.W32(static_cast<uint32_t>(v));
    if (v3) {
      w.W32(static_cast<uint32_t>(o.By));
      w.W32(static_cast<uint32_t>(o.Style));
      WriteHash(w, o.Draws);
    }
  }
  w.W32(static_cast<uint32_t>(log.HandOvers.size()));
  for (const HandOverLink& l : log.HandOvers) {
    w.W32(static_cast<uint32_t>(l.OrderCount));
    WriteDigest(w, l.Digest);
    if (v4) {
      WriteDigest(w, l.Commitment);
      WriteDigest(w, l.Secret);
    }
  }
  if (v4) {
    WriteDigest(w, log.Commitment);
    w.W32(static_cast<uint32_t>(log.OpponentWarnings));
    w.StrBytes(std::string_view(log.TakenWarning).substr(0, MaxWarningText - 1));
  }
  WriteHash(w, log.EndHash);
  WriteDigest(w, log.GameDigest);
  WriteExtras(w, log.Extras);
  w.W32(LogEnd);
  return w.Take();
}

std::optional<BattleLog> DecodeBattleLog(std::span<const uint8_t> bytes) {
  ItemReader r(bytes);
  const uint32_t magic = r.W32();
  if (magic != LogMagic && magic != LogMagicV3 && magic != LogMagicV2 && magic != LogMagicV1) return std::nullopt;
  const bool v2 = magic != LogMagicV1;
  const bool v4 = magic == LogMagic;
  const bool v3 = v4 || magic == LogMagicV3;
  const size_t orderInts = v3 ? OrderInts : OrderIntsV2;
  BattleLog log;
  log.ComputerLogged = v3;
  if (v2) {
    const uint32_t flags = r.W32();
    if (flags > (v4 ? FlagFromStart | FlagComputerLogged : FlagFromStart)) return std::nullopt;
    log.FromStart = (flags & FlagFromStart) != 0;
    if (v4) log.ComputerLogged = (flags & FlagComputerLogged) != 0;
  }
  log.Seed = r.W32();
  for (int32_t* v : RuleFields(log.Rules)) *v = static_cast<int32_t>(r.W32());
  log.StartHash = ReadHash(r);
  const size_t count = r.W32();
  // The count must agree with the bytes that follow: a cut or padded file is refused
  // before anything is allocated for it.
  if (!r.Ok() || count > MaxOrders || bytes.size() - r.Position() < count * orderInts * 4 + 12) return std::nullopt;
  if (!v2 && bytes.size() - r.Position() != count * orderInts * 4 + 12) return std::nullopt;
  log.Orders.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const auto kind = static_cast<int32_t>(r.W32());
    if (kind < FirstOrderKind || kind > LastOrderKind) return std::nullopt;
    Order o{static_cast<OrderKind>(kind)};
    o.Unit = static_cast<int32_t>(r.W32());
    o.Hex = static_cast<int32_t>(r.W32());
    o.Arg = static_cast<int32_t>(r.W32());
    if (v3) {
      o.By = static_cast<int32_t>(r.W32());
      o.Style = static_cast<int32_t>(r.W32());
      o.Draws = ReadHash(r);
      if (!KnownGiver(o) || o.Draws > MaxRngDraws || o.Style < 0 || o.Style > MaxOrderStyle) return std::nullopt;
    }
    log.Orders.push_back(o);
  }
  if (v2) {
    const size_t links = r.W32();
    if (!r.Ok() || links > MaxHandOvers) return std::nullopt;
    for (size_t i = 0; i < links; ++i) {
      HandOverLink l;
      l.OrderCount = r.W32();
      l.Digest = ReadDigest(r);
      if (v4) {
        l.Commitment = ReadDigest(r);
        l.Secret = ReadDigest(r);
      }
      // In order, each after an order of the log.
      const size_t after = log.HandOvers.empty() ? 0 : log.HandOvers.back().OrderCount;
      if (l.OrderCount <= after || l.OrderCount > log.Orders.size()) return std::nullopt;
      log.HandOvers.push_back(l);
    }
  }
  if (v4) {
    log.Commitment = ReadDigest(r);
    log.OpponentWarnings = static_cast<int32_t>(r.W32());
    if (log.OpponentWarnings < 0) return std::nullopt;
    log.TakenWarning = r.ReadStr(MaxWarningText);
  }
  // The program writes the third and fourth forms only when the one before cannot hold the log.
  if (v4 ? !NeedsFourthForm(log) : v3 && !NeedsThirdForm(log)) return std::nullopt;
  log.EndHash = ReadHash(r);
  if (v2) {
    log.GameDigest = ReadDigest(r);
    if (!ReadExtras(r, log.Extras)) return std::nullopt;
  }
  if (r.W32() != LogEnd || !r.Ok() || !r.AtEnd()) return std::nullopt;
  return log;
}

}  // namespace ov
