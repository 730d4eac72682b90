/*
 * Decides whether a received battle follows from the last file sent from here, and says what does
 * not fit. CheckHandOver runs its tests in a fixed order and returns at the first finding: the
 * record itself, its chain to the sent file, the secrets behind the dice, a second answer to the
 * same turn, then a replay of the orders compared with the saved game. The later tests rely on the
 * earlier ones, so the order matters. A finding carries a title and lines for the player; an empty
 * title means honest, and that result carries the rebuilt battle.
 */
#include "session/HandOverCheck.h"

#include <algorithm>
#include <memory>

#include "files/BattleLogFile.h"
#include "files/HandOverFile.h"
#include "files/SavedGame.h"
#include "files/SentFiles.h"
#include "frontend/SilentFrontend.h"
#include "orders/HandOver.h"
#include "orders/StateHash.h"
#include "rules/HexGrid.h"
#include "session/BattleLog.h"
#include "state/Text.h"

namespace ov {

namespace {

// A battle can differ in hundreds of values; Add keeps the first 12 lines and drops the rest
// without a word.
constexpr size_t MaxLines = 12;

const char* KindName(OrderKind k) {
  switch (k) {
    case OrderKind::SelectUnit: return "Select Unit";
    case OrderKind::SelectHex: return "Select Hex";
    case OrderKind::CommandMode: return "Command Mode";
    case OrderKind::NextUnit: return "Next Unit";
    case OrderKind::PrevUnit: return "Previous Unit";
    case OrderKind::NextUnitInHex: return "Next Unit In Hex";
    case OrderKind::BringToTop: return "Bring To Top";
    case OrderKind::Move: return "Move";
    case OrderKind::Attack: return "Attack";
    case OrderKind::ResolveAttacks: return "Resolve Attacks";
    case OrderKind::BoardRail: return "Board Rail";
    case OrderKind::LeaveRail: return "Leave Rail";
    case OrderKind::EndTurn: return "End Turn";
    default: return "Order";
  }
}

// index counts from 0 and the text from 1, so index 0 reads "Order 1". Unit and hex come from the
// record, so each is checked against g before its name is looked up.
std::string Describe(const Game& g, size_t index, const Order& o) {
  std::string s = "Order " + std::to_string(index + 1) + ": " + KindName(o.Kind);
  if (g.ValidUnit(o.Unit)) s += ", unit " + std::string(TextOf(g.Unit(o.Unit).Name));
  if ((o.Kind == OrderKind::Move || o.Kind == OrderKind::Attack || o.Kind == OrderKind::SelectHex) && g.ValidHex(o.Hex)) {
    s += ", hex " + HexLabel(g, o.Hex);
  }
  return s;
}

// The title must not be empty, since Honest() takes an empty one for a passed check. Rebuilt stays
// null, which tells the loader that there is no replayed battle to adopt.
HandOverCheck Found(const char* title, std::vector<std::string> lines = {}) { return {title, std::move(lines), nullptr}; }

void Add(std::vector<std::string>& lines, std::string line) {
  if (lines.size() < MaxLines) lines.push_back(std::move(line));
}

// Equal values add nothing. With 5 in the file and 3 by the orders, the line ends "attack strength
// 5 in the file, 3 by the orders".
void CompareValue(std::vector<std::string>& lines, const std::string& who, const char* what, int32_t inFile,
                  int32_t byOrders) {
  if (inFile == byOrders) return;
  Add(lines, who + ": " + what + " " + std::to_string(inFile) + " in the file, " + std::to_string(byOrders) +
                 " by the orders");
}

// h must be a valid hex. Cities count from 1, and the test against CityCount keeps a stray index
// from reaching City().
std::string HexName(const Game& g, int32_t h) {
  const int32_t city = g.Hex(h).CityIdx;
  std::string s = "Hex " + HexLabel(g, h);
  if (city > 0 && city <= g.CityCount) s += " (" + std::string(TextOf(g.City(city).Name)) + ")";
  return s;
}

// What differs between the battle in the file and the one its orders lead to.
std::vector<std::string> Differences(const Game& file, const Game& orders) {
  std::vector<std::string> lines;
  const PlayState& a = file.Play;
  const PlayState& b = orders.Play;
  CompareValue(lines, "The battle", "turn", a.CurTurn, b.CurTurn);
  CompareValue(lines, "The battle", "side to move", a.CurSide, b.CurSide);
  CompareValue(lines, "The battle", "weather", a.Weather, b.Weather);
  // The loop stops at the smaller count, so that both battles have each unit it reads. With 40
  // units in the file and 42 by the orders, units 1 to 40 are compared and the other two show up
  // in the count line alone.
  const int32_t units = std::min(file.UnitCount, orders.UnitCount);
  CompareValue(lines, "The battle", "unit count", file.UnitCount, orders.UnitCount);
  for (int32_t n = 1; n <= units; ++n) {
    const UnitRec& x = file.Unit(n);
    const UnitRec& y = orders.Unit(n);
    const std::string who = "Unit " + std::to_string(n) + " " + std::string(TextOf(y.Name));
    if (x.Hex != y.Hex) {
      // A unit may stand on no valid hex, so each side is tested before HexLabel is asked for its
      // name.
      Add(lines, who + ": at " + (file.ValidHex(x.Hex) ? "hex " + HexLabel(file, x.Hex) : "no hex") +
                     " in the file, " + (orders.ValidHex(y.Hex) ? "hex " + HexLabel(orders, y.Hex) : "no hex") +
                     " by the orders");
    }
    CompareValue(lines, who, "side", x.Side, y.Side);
    CompareValue(lines, who, "status", x.Status, y.Status);
    CompareValue(lines, who, "attack strength", x.AtkStr, y.AtkStr);
    CompareValue(lines, who, "defence strength", x.DefStr, y.DefStr);
    CompareValue(lines, who, "movement points", x.MPLeft, y.MPLeft);
  }
  // Hexes count from 0, while the units above and the cities below count from 1.
  for (int32_t h = 0; h < std::min(file.Hdr.HexCount, orders.Hdr.HexCount); ++h) {
    const HexRec& x = file.Hex(h);
    const HexRec& y = orders.Hex(h);
    CompareValue(lines, HexName(orders, h), "German mark", x.SideMark[0], y.SideMark[0]);
    CompareValue(lines, HexName(orders, h), "Soviet mark", x.SideMark[1], y.SideMark[1]);
    CompareValue(lines, HexName(orders, h), "bomb damage", x.BombDmg, y.BombDmg);
  }
  for (int32_t c = 1; c <= std::min(file.CityCount, orders.CityCount); ++c) {
    CompareValue(lines, "City " + std::string(TextOf(orders.City(c).Name)), "fortress", file.City(c).Festung,
                 orders.City(c).Festung);
  }
  for (int32_t s = 1; s <= 2; ++s) {
    CompareValue(lines, s == 1 ? "German" : "Soviet", "points", a.ScoreTable[static_cast<size_t>(s)],
                 b.ScoreTable[static_cast<size_t>(s)]);
    CompareValue(lines, s == 1 ? "German" : "Soviet", "units lost", a.StatUnitsLost[1][s], b.StatUnitsLost[1][s]);
  }
  // The caller comes here because the saved bytes differ. No line by now means that the difference
  // lies in a value not compared above, and the player still gets a reason.
  if (lines.empty()) lines.push_back("Other values of the saved game differ.");
  return lines;
}

// The chain: the file must extend the last file this machine sent in this battle.
HandOverCheck CheckChain(const Game& g, const BattleLog& log) {
  // The first file of a battle answers nothing.
  if (log.HandOvers.empty()) return {};
  // The first link's digest names the battle, and the files sent are looked up by it. The last
  // link names the file this one says it answers.
  const auto sent = LastSentFile(g, log.HandOvers.front().Digest);
  if (!sent) return Found(NoneSentTitle, {"The file names its battle by the first file " + ShortHex(log.HandOvers.front().Digest) + "."});
  const Digest mine = Sha256(*sent);
  const std::optional<BattleLog> mineLog = DecodeBattleLog(SplitHandOverFile(*sent).Log);
  if (!mineLog) return Found(OtherPredecessorTitle, {"The file you kept as sent cannot be read."});
  // When the file answers another one, the order counts choose the finding. If the file sent held
  // 120 orders, one with 120 or fewer is called older, and one with 121 or more was played from
  // another predecessor.
  if (log.HandOvers.back().Digest != mine) {
    const std::string counts = "It holds " + std::to_string(log.Orders.size()) + " orders; the file you sent held " +
                               std::to_string(mineLog->Orders.size()) + ".";
    if (log.Orders.size() <= mineLog->Orders.size()) return Found(OlderTitle, {counts});
    return Found(OtherPredecessorTitle, {"It was played from file " + ShortHex(log.HandOvers.back().Digest) +
                                         "; you sent file " + ShortHex(mine) + "."});
  }
  // The matching digest is only what the received file states about itself. Its earlier part is
  // therefore still compared, item by item, with the copy kept here, and the differences are
  // gathered into one finding.
  std::vector<std::string> lines;
  if (log.Seed != mineLog->Seed) Add(lines, "The battle's seed differs.");
  if (!(log.Rules == mineLog->Rules)) Add(lines, "The rule settings differ.");
  // The new side-turn must begin where the sent file ended. If that held 120 orders, the last link
  // must say 120 and the record must have at least 120, which also keeps the loop below inside
  // both lists.
  const size_t earlier = mineLog->Orders.size();
  if (log.HandOvers.back().OrderCount != earlier || log.Orders.size() < earlier) {
    Add(lines, "The side-turn begins after order " + std::to_string(log.HandOvers.back().OrderCount) +
                   "; the file you sent ended with order " + std::to_string(earlier) + ".");
  } else {
    for (size_t i = 0; i < earlier; ++i) {
      if (!(log.Orders[i] == mineLog->Orders[i])) Add(lines, Describe(g, i, mineLog->Orders[i]) + " was changed.");
    }
  }
  // An answer adds one link to those of the file it answers: a file sent with 3 links comes back
  // with 4, and the first 3 must be unchanged. The list is not empty here, so end() - 1 is valid.
  const std::vector<HandOverLink> before(log.HandOvers.begin(), log.HandOvers.end() - 1);
  if (before != mineLog->HandOvers) Add(lines, "The earlier hand-overs differ.");
  if (log.HandOvers.back().Commitment != mineLog->Commitment) {
    Add(lines, "The commitment to your next dice is not the one in the file you sent.");
  }
  if (log.OpponentWarnings != mineLog->Extras.HandOverWarnings) {
    Add(lines, "The file says you went on past " + std::to_string(log.OpponentWarnings) +
                   " hand-over warnings; the file you sent said " + std::to_string(mineLog->Extras.HandOverWarnings) + ".");
  }
  // Once the sent file has committed to a secret, the answer must commit to one too. If the sent
  // file had no commitment, none is asked for.
  if (!IsNone(mineLog->Commitment) && IsNone(log.Commitment)) {
    Add(lines, "The file commits its sender to no secret for his next dice, as the file you sent did.");
  }
  if (!lines.empty()) return Found(EarlierDifferTitle, std::move(lines));
  // This side's next dice follow from the secret it committed to; without it they cannot be drawn.
  if (!IsNone(mineLog->Commitment)) {
    // The secret is filed under the battle's first digest and the number of links. Hashing it
    // again shows that it is the one committed to and not merely one stored under that number.
    const auto number = static_cast<int32_t>(log.HandOvers.size());
    const std::optional<Digest> secret = SentSecret(g, log.HandOvers.front().Digest, number);
    if (!secret || Sha256(*secret) != mineLog->Commitment) {
      return Found(LostSecretTitle, {"It was kept with the files sent, in " + SentFolder(g, log.HandOvers.front().Digest) + "."});
    }
  }
  return {};
}

// Each side-turn's dice follow from the secret its player committed to in the file before the one
// it answered, or from the battle's seed where that file committed to none.
HandOverCheck CheckSecrets(const BattleLog& log) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < log.HandOvers.size(); ++i) {
    // A link's secret is held against the commitment of the link before it: link 2 opens what link
    // 1 committed to. Link 0 has none before it, so its commitment counts as none.
    const Digest& secret = log.HandOvers[i].Secret;
    const Digest committed = i == 0 ? Digest{} : log.HandOvers[i - 1].Commitment;
    // With no commitment the secret must be absent as well; with one, the secret's hash must equal
    // it.
    if (IsNone(committed) ? IsNone(secret) : Sha256(secret) == committed) continue;
    Add(lines, "The side-turn after hand-over " + std::to_string(i + 1) + (IsNone(committed) ? " names a secret nobody committed to." : " reveals a secret that does not match its commitment."));
  }
  if (!lines.empty()) return Found(SecretDiffersTitle, std::move(lines));
  return {};
}

}  // namespace

HandOverCheck CheckHandOver(const Game& g, std::span<const uint8_t> file) {
  const HandOverParts parts = SplitHandOverFile(file);
  const std::optional<BattleLog> log = parts.Log.empty() ? std::nullopt : DecodeBattleLog(parts.Log);
  // A record that cannot be decoded is treated like one that is not there.
  if (!log) return Found(NoRecordTitle);
  if (!log->FromStart) return Found(NotFromStartTitle);
  if (HandOverCheck chain = CheckChain(g, *log); !chain.Honest()) return chain;
  if (HandOverCheck secrets = CheckSecrets(*log); !secrets.Honest()) return secrets;
  // An answer to a file that was answered already would take back the side-turn played from the first.
  if (!log->HandOvers.empty()) {
    // The file's own place in the battle: with 3 links inside, it is file 4. Receiving the same
    // file again gives the same digest and passes; another digest under that number is a finding.
    const auto number = static_cast<int32_t>(log->HandOvers.size()) + 1;
    const std::optional<Digest> earlier = ReceivedDigest(g, log->HandOvers.front().Digest, number);
    if (earlier && *earlier != Sha256(file)) {
      HandOverCheck c;
      c.Title = AlreadyAnsweredText + std::string("file ") + ShortHex(*earlier) + ".";
      c.Lines = {"This file, " + ShortHex(Sha256(file)) +
                 ", is a second answer to the file you sent; taking it takes back the side-turn played from the first."};
      return c;
    }
  }

  // The replay runs on a frontend of its own, so the player's window shows nothing of it, and g
  // stays as it was read.
  SilentFrontend silent;
  RebuildOutcome outcome;
  // An honest file's battle passes the move on at once: nothing of it will be taken back.
  std::unique_ptr<Game> n = RebuildFromLog(g, *log, silent, &outcome, false);
  if (outcome.StartDiffers) {
    return Found(StartDiffersTitle, {"Its scenario, rule settings or seed differ from those of the battle here."});
  }
  // Carried counts the orders carried out, so it is also the index of the refused one: after 57,
  // Orders[57] is described as "Order 58".
  if (!n) return Found(RefusedTitle, {Describe(g, outcome.Carried, log->Orders[outcome.Carried]) + " is refused."});
  if (!HandOverDue(*n)) return Found(NotEndedTitle);
  // Comparing the encoded bytes covers whatever the saved-game format stores, including values
  // that Differences has no line for.
  if (EncodeSavedGame(*n) != std::vector<uint8_t>(parts.SavedGame.begin(), parts.SavedGame.end())) {
    return Found(StateDiffersTitle, Differences(g, *n));
  }
  // The replay yields the extras to expect, except the warnings count, which no order produces; it
  // is copied from the record so that it cannot fail the comparison below.
  PlayExtras expected = ExtrasOf(*n);
  // The count of warnings played past is the players' note, not the battle's.
  expected.HandOverWarnings = log->Extras.HandOverWarnings;
  // Equal saved games are not enough: the record's extras, such as the number of dice draws, and
  // its end hash must match the replay too.
  if (StateHash(*n) != log->EndHash || !(expected == log->Extras)) {
    return Found(DiceDifferTitle, {"The dice were drawn " + std::to_string(n->Rng.Draws()) +
                                   " times by the orders; the file says " + std::to_string(log->Extras.RngDraws) + "."});
  }
  // The title stays empty, which makes the result honest. The replayed battle goes along, so the
  // loader can adopt it without a second replay.
  HandOverCheck honest;
  honest.Rebuilt = std::move(n);
  return honest;
}

}  // namespace ov
