#include "files/BattleLogFile.h"

#include <array>

#include "files/FileItems.h"

namespace ov {

namespace {

constexpr uint32_t LogMagic = 0x4F564C31;  // "OVL1"
constexpr uint32_t LogEnd = 0x454E444C;    // "ENDL"
constexpr size_t OrderInts = 4;
constexpr size_t MaxOrders = 4u << 20;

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

}  // namespace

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
  w.W32(LogMagic);
  w.W32(log.Seed);
  for (const int32_t* v : RuleFields(log.Rules)) w.W32(static_cast<uint32_t>(*v));
  WriteHash(w, log.StartHash);
  w.W32(static_cast<uint32_t>(log.Orders.size()));
  for (const Order& o : log.Orders) {
    for (int32_t v : {static_cast<int32_t>(o.Kind), o.Unit, o.Hex, o.Arg}) w.W32(static_cast<uint32_t>(v));
  }
  WriteHash(w, log.EndHash);
  w.W32(LogEnd);
  return w.Take();
}

std::optional<BattleLog> DecodeBattleLog(std::span<const uint8_t> bytes) {
  ItemReader r(bytes);
  if (r.W32() != LogMagic) return std::nullopt;
  BattleLog log;
  log.Seed = r.W32();
  for (int32_t* v : RuleFields(log.Rules)) *v = static_cast<int32_t>(r.W32());
  log.StartHash = ReadHash(r);
  const size_t count = r.W32();
  // The count must agree with the bytes that follow: a cut or padded file is refused
  // before anything is allocated for it.
  if (!r.Ok() || count > MaxOrders || bytes.size() - r.Position() != count * OrderInts * 4 + 12) return std::nullopt;
  log.Orders.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const auto kind = static_cast<int32_t>(r.W32());
    if (kind < FirstOrderKind || kind > LastOrderKind) return std::nullopt;
    Order o{static_cast<OrderKind>(kind)};
    o.Unit = static_cast<int32_t>(r.W32());
    o.Hex = static_cast<int32_t>(r.W32());
    o.Arg = static_cast<int32_t>(r.W32());
    log.Orders.push_back(o);
  }
  log.EndHash = ReadHash(r);
  if (r.W32() != LogEnd || !r.Ok() || !r.AtEnd()) return std::nullopt;
  return log;
}

}  // namespace ov
