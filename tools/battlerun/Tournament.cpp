#include "Tournament.h"

#include <cstdio>
#include <map>

#include "Battle.h"

namespace ov {

namespace {

constexpr int32_t Players[] = {1, 2, 3, PlayerRandom};

// The outcomes of one pairing (German player, Soviet player) on one battle, by game.
using Pairing = std::vector<BattleOutcome>;
using Table = std::map<std::pair<int32_t, int32_t>, Pairing>;

void PrintTable(const std::string& title, const Table& table) {
  std::printf("\n%s\n", title.c_str());
  std::printf("%-11s %-11s %6s %7s %7s %6s %9s %9s\n", "German", "Soviet", "games", "German", "Soviet", "draws",
              "German %", "Soviet %");
  for (const auto& [players, games] : table) {
    int wins[3] = {0, 0, 0};
    int draws = 0;
    double share[3] = {0, 0, 0};
    for (const BattleOutcome& r : games) {
      if (r.Points[1] == r.Points[2]) ++draws;
      else ++wins[r.Points[1] > r.Points[2] ? 1 : 2];
      for (int32_t side : {1, 2}) share[side] += PointShare(r, side);
    }
    const double n = games.empty() ? 1.0 : static_cast<double>(games.size());
    std::printf("%-11s %-11s %6zu %7d %7d %6d %9.1f %9.1f\n", PlayerName(players.first), PlayerName(players.second),
                games.size(), wins[1], wins[2], draws, share[1] / n, share[2] / n);
  }
}

double MeanShare(const Pairing& games, int32_t side) {
  double sum = 0;
  for (const BattleOutcome& r : games) sum += PointShare(r, side);
  return games.empty() ? 0.0 : sum / static_cast<double>(games.size());
}

// Each style, on each side, against the yardstick: in how many battles its share beats the
// mean share the yardstick gets on that side against itself on that battle; beside it, game by
// game (same battle and seed), its share and its points against the yardstick's against itself.
// A share cannot beat a yardstick that holds every point already, so the mean is the measure.
void PrintMeasure(const std::vector<std::string>& battles, const std::vector<Table>& tables) {
  std::printf("\nEach style against the random-orders yardstick: battles in which its share (or points) on a side\n"
              "beats the yardstick's on that side against itself: its mean share on that battle; the same\n"
              "battle and seed by share and by points\n");
  std::printf("%-11s %-7s %7s %16s %16s %16s\n", "style", "side", "games", "mean share", "same seed share",
              "same seed points");
  for (int32_t style : {1, 2, 3}) {
    for (int32_t side : {1, 2}) {
      int games = 0;
      int beatMean = 0;
      int beatSeed = 0;
      int beatPoints = 0;
      for (size_t b = 0; b < battles.size(); ++b) {
        const Table& t = tables[b];
        const Pairing& against = t.at(side == 1 ? std::pair{style, PlayerRandom} : std::pair{PlayerRandom, style});
        const Pairing& itself = t.at({PlayerRandom, PlayerRandom});
        const double mean = MeanShare(itself, side);
        for (size_t k = 0; k < against.size() && k < itself.size(); ++k) {
          ++games;
          const double s = PointShare(against[k], side);
          beatMean += s > mean ? 1 : 0;
          beatSeed += s > PointShare(itself[k], side) ? 1 : 0;
          beatPoints += against[k].Points[side] > itself[k].Points[side] ? 1 : 0;
        }
      }
      const double n = games == 0 ? 1.0 : games;
      std::printf("%-11s %-7s %7d %8d %6.1f%% %8d %6.1f%% %8d %6.1f%%\n", PlayerName(style),
                  side == 1 ? "German" : "Soviet", games, beatMean, 100.0 * beatMean / n, beatSeed,
                  100.0 * beatSeed / n, beatPoints, 100.0 * beatPoints / n);
    }
  }
}

}  // namespace

bool PlayTournament(const TournamentSetup& t) {
  bool whole = true;
  std::vector<Table> tables(t.Battles.size());
  Table all;
  for (size_t b = 0; b < t.Battles.size(); ++b) {
    for (int32_t german : Players) {
      for (int32_t soviet : Players) {
        for (int k = 0; k < t.Games; ++k) {
          BattleSetup s;
          s.Path = t.Battles[b];
          s.Seed = t.Seed + static_cast<uint32_t>(k);
          s.Players[1] = german;
          s.Players[2] = soviet;
          s.PrintHashes = false;
          const BattleOutcome r = PlayBattle(s);
          whole = whole && r.Whole;
          tables[b][{german, soviet}].push_back(r);
          all[{german, soviet}].push_back(r);
        }
      }
    }
    std::fflush(stdout);
  }
  for (size_t b = 0; b < t.Battles.size(); ++b) PrintTable(t.Battles[b], tables[b]);
  if (t.Battles.size() > 1) PrintTable("All battles", all);
  PrintMeasure(t.Battles, tables);
  return whole;
}

}  // namespace ov
