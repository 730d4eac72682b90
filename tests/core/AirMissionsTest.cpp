// Air missions with scripted rolls: superiority and the air combat table, ground support,
// bombing, reconnaissance, relocation, and what the weather and the sky do to them.

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "orders/BattleStart.h"
#include "orders/Orders.h"
#include "orders/TargetModes.h"
#include "orders/TargetModes.h"
#include "rules/AirUnits.h"
#include "rules/HexGrid.h"
#include "rules/UnitKinds.h"
#include "rules/Visibility.h"
#include "session/OrderCommands.h"
#include "state/Text.h"
#include "state/Vocab.h"
#include "turn/AirMissions.h"

namespace ov {
namespace {

constexpr int32_t TypeMe109 = 28;  // superiority or ground support
constexpr int32_t TypeHe111 = 29;  // bombing
constexpr int32_t TypeYak3 = 39;   // superiority
constexpr int32_t TypeRecon = 48;

// German wings F (fighter), B (bomber) and R (recon) on the airfield at the left, a German
// unit H on a second airfield below and a German stack G; Soviet fighter y on its airfield
// at the right, Soviet stacks a and b, the Soviet stack cd beside G, a road between.
struct AirFixture {
  // B is kept after the build so that every test can look up letters in it. Columns count from 0:
  // the road is at (0, 2), open ground at (0, 5).
  MapBuilder B{R"(
    .$FBR  .G  .=  .a  .b  .   .$y
      .$H   .cd .=  .   .   .   .
  )"};
  Game G;
  RecordingFrontend Fe;
  AirFixture() {
    // Types and missions go into the builder before Build, which makes the game from them. F and y
    // both start on superiority, so y intercepts F unless a test gives it something else to do.
    B.Kind('F', TypeMe109).Kind('B', TypeHe111).Kind('R', TypeRecon).Kind('y', TypeYak3);
    for (char c : {'F', 'y'}) B.Set(c, [](UnitRec& u) { u.AirMission = MsnSuperiority; });
    B.Set('B', [](UnitRec& u) { u.AirMission = MsnBombing; });
    B.Set('R', [](UnitRec& u) { u.AirMission = MsnRecon; });
    G = B.Build();
    G.Hdr.MaxTurns = 10;
    G.Play.GameActive = 1;
    G.Play.CurSide = SideGerman;
    G.Set.ComputerSide = 3;
    G.Set.MsgDelay = 0;
    G.View.MapLoaded = true;
    for (int32_t n = 1; n <= G.UnitCount; ++n) G.Unit(n).AirReady = AirReadyToFly;
    // The flags for sides 1 and 2 start open, so the first relocation in a test is not refused as
    // the second of the side-turn.
    G.Play.AirRelocOK = {0, 1, 1};
    RecordFromHere(G, 3);
  }
  int32_t Unit(char c) const { return B.UnitNo(c); }
  // The hex of the picture, which stays the same when a wing relocates; U(c).Hex gives where it is
  // now.
  int32_t Hex(char c) const { return B.HexOf(c); }
  UnitRec& U(char c) { return G.Unit(Unit(c)); }
  // False when the order is refused. Tests that expect a refusal ask WhyNot instead and compare
  // its text.
  bool Give(const Order& o) { return Apply(G, Fe, o); }
  // Calling back() on an empty container is undefined, so a log with no lines reads as an empty
  // string and a comparison fails plainly.
  std::string LastLog() const { return Fe.Log.empty() ? std::string() : Fe.Log.back(); }
  bool Logged(const std::string& line) const {
    for (const std::string& l : Fe.Log) {
      if (l == line) return true;
    }
    return false;
  }
};

TEST(AirMissions, SuperiorityWithoutInterceptorAlwaysSucceeds) {
  AirFixture f;
  f.U('y').AirMission = MsnGroundSupport;  // no enemy fighter in the sky
  ASSERT_TRUE(f.Give({OrderKind::AirSuperiority}));
  EXPECT_EQ(f.U('F').AirReady, AirSuccess);
  EXPECT_TRUE(f.Logged("Air Superiority Missions: 1 Success Rate: 100% Losses: GER:0 SOV:0"));
  // Every hex in the fighter's radius is now German sky; the command has nothing left to fly.
  EXPECT_EQ(f.G.Hex(f.Hex('a')).AirSupSide, SideGerman);
  // F was the only wing on superiority and has now flown, so a second order finds nobody.
  EXPECT_EQ(WhyNot(f.G, {OrderKind::AirSuperiority}), "No air unit of the side to move is ready for that mission.");
}

TEST(AirMissions, AnInterceptorFightsOnceAndTheTableDecidesBothSides) {
  struct Case {
    int32_t Roll;
    // F's 3 against 3 uses column 3, 3 against 1 column 5, and 3 against 12, a quarter, column 1.
    int32_t EnemyStr;  // sets the column against F's 3
    int32_t OwnReady, EnemyReady;
    int32_t OwnLost, EnemyLost;
  };
  const Case cases[] = {
      {0, 3, AirAborted, AirSuccess, 1, 0},   // column 3, 11/0: F aborts and loses a step
      {3, 3, AirSuccess, AirAborted, 0, 0},   // 0/10: the interceptor aborts
      {5, 3, AirSuccess, AirAborted, 0, 1},   // 0/11: it also loses a step
      {1, 1, AirSuccess, AirAborted, 0, 0},   // column 5, 0/10
      {5, 1, AirSuccess, AirLost, 0, 1},      // column 5, 0/12 on a one-step wing: destroyed
      {0, 12, AirAborted, AirSuccess, 1, 0},  // column 1 (25%), 12/0
  };
  for (const Case& c : cases) {
    AirFixture f;
    f.U('y').AtkStr = f.U('y').DefStr = c.EnemyStr;
    f.G.Rng.Script({c.Roll});
    // Called directly, so the only scripted roll is the combat one. Through the order, as further
    // down, a roll for choosing the interceptor comes first.
    const AirCombatLosses l = AirCombat(f.G, f.Unit('F'), f.Unit('y'));
    const std::string name = "roll " + std::to_string(c.Roll) + " against " + std::to_string(c.EnemyStr);
    EXPECT_EQ(f.U('F').AirReady, c.OwnReady) << name;
    EXPECT_EQ(f.U('y').AirReady, c.EnemyReady) << name;
    EXPECT_EQ(l.Own, c.OwnLost) << name;
    EXPECT_EQ(l.Enemy, c.EnemyLost) << name;
    EXPECT_EQ(f.U('F').AtkStr, 3 - c.OwnLost) << name;
    if (c.EnemyReady == AirLost) {
      EXPECT_LE(f.U('y').Status, 0) << name;
    }
  }

  // Two German fighters against one Soviet: only the first meets it.
  AirFixture f;
  f.U('B').UnitType = TypeMe109;
  f.U('B').AirMission = MsnSuperiority;
  f.G.Rng.Script({0, 4});  // the interceptor chosen; roll 4 on column 3: 0/10
  // F meets y and turns it back; y is then aborted and no longer there to meet B, which succeeds
  // unopposed.
  ASSERT_TRUE(f.Give({OrderKind::AirSuperiority}));
  EXPECT_EQ(f.U('y').AirReady, AirAborted);
  EXPECT_EQ(f.U('F').AirReady, AirSuccess);
  EXPECT_EQ(f.U('B').AirReady, AirSuccess);
  EXPECT_TRUE(f.G.Rng.ScriptEmpty());
  EXPECT_TRUE(f.Logged("Air Superiority Missions: 2 Success Rate: 100% Losses: GER:0 SOV:0"));
}

TEST(AirMissions, HeavyRainGroundsEveryMissionCommand) {
  AirFixture f;
  f.G.Play.Weather = WxHeavyRain;
  for (int32_t n = 1; n <= f.G.UnitCount; ++n) f.G.Unit(n).AirReady = AirGrounded;
  for (Cmd c : {Cmd::AirSuperiority, Cmd::AirGroundSupport, Cmd::OperationalBombing, Cmd::AirRecon,
                Cmd::RelocateAirWing}) {
    // An empty optional would not equal one holding false, so the answer must be a definite no.
    EXPECT_EQ(PlayCommandEnabled(f.G, c), std::optional<bool>(false)) << static_cast<int>(c);
  }
  EXPECT_EQ(WhyNoMission(f.G, MsnSuperiority), "Heavy rain grounds every air unit.");
  // The air command dialog still opens, to look at the wings.
  EXPECT_EQ(PlayCommandEnabled(f.G, Cmd::AirCommand), std::optional<bool>(true));
}

// The sum has to pass 6, and most rows sit just beside that limit. With own sky and clear weather
// 6 + 1 = 7 succeeds and 5 + 1 = 6 does not. No sky and rain together take 3: 9 + 1 - 3 = 7, but 8
// + 1 - 3 = 6. In the flak rows 7 + 1 can spare one point and not two.
TEST(AirMissions, GroundSupportSucceedsAboveSixAfterWeatherSkyAndFlak) {
  struct Case {
    const char* Name;
    int32_t Weather;
    int32_t Sky;  // AirSupSide over the supported hex
    int32_t Flak; // Soviet anti-aircraft units beside it
    int32_t Roll; // rand() % 10 + 1
    bool Success;
  };
  // DefStr 3 adds 1.
  const Case cases[] = {
      {"own sky, clear, 6", WxClear, SideGerman, 0, 6, true},
      {"own sky, clear, 5", WxClear, SideGerman, 0, 5, false},
      {"no sky, rain, 9", WxRain, 0, 0, 9, true},
      {"no sky, rain, 8", WxRain, 0, 0, 8, false},
      {"enemy sky, clear, 8", WxClear, SideSoviet, 0, 8, true},
      {"enemy sky, overcast, 8", WxOvercast, SideSoviet, 0, 8, false},
      {"own sky, flak, 7", WxClear, SideGerman, 1, 7, true},
      {"own sky, two flak, 7", WxClear, SideGerman, 2, 7, false},
  };
  for (const Case& c : cases) {
    AirFixture f;
    f.U('F').AirMission = MsnGroundSupport;
    f.G.Play.Weather = c.Weather;
    const int32_t target = f.Hex('G');
    f.G.Hex(target).AirSupSide = c.Sky;
    if (c.Flak >= 1) f.U('c').AA = 1;
    if (c.Flak >= 2) f.U('d').AA = 1;
    // The script holds the raw value before the + 1, hence Roll - 1.
    std::vector<int32_t> script = {c.Roll - 1};
    if (c.Flak > 0 || c.Sky == SideSoviet) script.push_back(0);  // the loss test, passed
    f.G.Rng.Script(script);
    ASSERT_TRUE(f.Give({OrderKind::GroundSupport, 0, target})) << c.Name;
    EXPECT_TRUE(f.G.Rng.ScriptEmpty()) << c.Name << ": the loss test is rolled only under flak or enemy fighters";
    EXPECT_EQ(f.U('F').AirReady, c.Success ? AirSuccess : AirAborted) << c.Name;
    // The hex stores the number of the supporting wing; 0 means no support.
    EXPECT_EQ(f.G.Hex(target).AirSupport, c.Success ? f.Unit('F') : 0) << c.Name;
    const std::string line = "Air To Ground Support Hex: " + HexLabel(f.G, target) + " " +
                             std::string(TextOf(f.U('F').Name)) + " Results: " +
                             (c.Success ? "Successful" : "Aborted");
    EXPECT_EQ(f.LastLog(), line) << c.Name;
  }
}

TEST(AirMissions, GroundSupportTargetsOnlyOwnUnsupportedStacksInRange) {
  AirFixture f;
  f.U('F').AirMission = MsnGroundSupport;
  EXPECT_EQ(WhyNot(f.G, {OrderKind::GroundSupport, 0, f.Hex('a')}), "Ground support flies over own units only.");
  f.G.Hex(f.Hex('G')).AirSupport = f.Unit('F');
  EXPECT_EQ(WhyNot(f.G, {OrderKind::GroundSupport, 0, f.Hex('G')}), "That hex has air support already.");
  // The support set above is cleared again below, so that only the range, cut to nothing here, can
  // stand in the way.
  f.U('F').BaseMP = 0;
  f.G.Hex(f.Hex('G')).AirSupport = 0;
  EXPECT_EQ(WhyNot(f.G, {OrderKind::GroundSupport, 0, f.Hex('G')}), "That hex is out of range of the ready air units.");
}

// The bomber's roll with own sky, clear weather and DefStr 3 (+1): s = roll + 1.
struct BombCase {
  const char* Name;
  int32_t Roll;
  const char* Result;
  int32_t Ready;
};

// Here s is one more than the roll: 7 gives 8 and damages the road, 6 gives 7 and does nothing. A
// mission without effect leaves the bomber aborted, not successful.
TEST(AirMissions, BombingOnEmptyRoadDamagesInfrastructureOnce) {
  const BombCase cases[] = {
      {"s 8: one step", 7, "Infrastructure Damaged.", AirSuccess},
      {"s 7: no effect", 6, "None", AirAborted},
  };
  for (const BombCase& c : cases) {
    AirFixture f;
    const int32_t road = f.B.At(0, 2);
    f.G.Hex(road).AirSupSide = SideGerman;
    f.G.Rng.Script({c.Roll - 1});
    ASSERT_TRUE(f.Give({OrderKind::Bombing, 0, road})) << c.Name;
    EXPECT_EQ(f.LastLog(), "Operational Bombing Hex: " + HexLabel(f.G, road) + " " +
                               std::string(TextOf(f.U('B').Name)) + " Results: " + c.Result)
        << c.Name;
    EXPECT_EQ(f.U('B').AirReady, c.Ready) << c.Name;
  }
  // A damaged hex gains nothing more: the effect counts as none.
  AirFixture f;
  const int32_t road = f.B.At(0, 2);
  f.G.Hex(road).AirSupSide = SideGerman;
  f.G.Hex(road).BombDmg = 1;
  // Raw 9 is a roll of 10 and s 11, well above the 8 that damages a road; only the earlier damage
  // keeps the result at None.
  f.G.Rng.Script({9});
  ASSERT_TRUE(f.Give({OrderKind::Bombing, 0, road}));
  EXPECT_NE(f.LastLog().find(" Results: None"), std::string::npos) << f.LastLog();
  EXPECT_EQ(f.U('B').AirReady, AirAborted);
  // Nothing to bomb on open ground.
  EXPECT_EQ(WhyNoMissionTarget(f.G, MsnBombing, f.B.At(0, 5)), "There is nothing to bomb in that hex.");
  EXPECT_EQ(WhyNoMissionTarget(f.G, MsnBombing, f.Hex('G')), "That hex is held by own units.");
  // WhyNoMissionTarget judged the hexes above although B had flown; WhyNot for the whole order
  // also asks for a ready wing.
  EXPECT_EQ(WhyNot(f.G, {OrderKind::Bombing, 0, road}), "No air unit of the side to move is ready for that mission.");
}

// Without own sky s is roll + 1 - 1. The scale starts at 8 with one step; of a value of 3 the
// steps are 33, 66 and 100 percent, rounded down (2 * 100 / 3 = 66). Roll 7 is flown without
// effect, while roll 2 is below the 4 needed and turns back; both leave the wing aborted.
TEST(AirMissions, BombingStacksLosesStepsByTheEffectScale) {
  struct Case {
    int32_t Roll;
    int32_t Steps;  // lost by the stack a (3/3, value 3)
    const char* Result;
  };
  const Case cases[] = {
      {10, 3, "SOV Losses:100%"}, {9, 2, "SOV Losses:66%"}, {8, 1, "SOV Losses:33%"}, {7, 0, "None"},
      {2, 0, "Mission Aborted."},
  };
  for (const Case& c : cases) {
    AirFixture f;
    const int32_t hex = f.Hex('a');
    f.G.Hex(hex).AirSupSide = 0;  // nobody's sky: -1, so the roll is s
    std::vector<int32_t> script = {c.Roll - 1};
    for (int i = 0; i < c.Steps; ++i) script.push_back(0);  // which unit takes each step
    f.G.Rng.Script(script);
    ASSERT_TRUE(f.Give({OrderKind::Bombing, 0, hex})) << c.Roll;
    EXPECT_NE(f.LastLog().find(std::string(" Results: ") + c.Result), std::string::npos)
        << c.Roll << ": " << f.LastLog();
    EXPECT_EQ(f.U('B').AirReady, c.Steps > 0 ? AirSuccess : AirAborted) << c.Roll;
    // A mission turned back says why.
    if (c.Roll == 2) {
      EXPECT_NE(f.LastLog().find("4 needed without air superiority over the target (contested sky -1)."),
                std::string::npos)
          << f.LastLog();
    }
  }
}

TEST(AirMissions, CityDamageGrowsToThreeEvenWithoutOtherEffect) {
  MapBuilder b(R"(
    .$B  .  C  .
  )");
  b.Kind('B', TypeHe111).Set('B', [](UnitRec& u) {
    u.AirMission = MsnBombing;
    u.AirReady = AirReadyToFly;
  });
  Game g = b.Build();
  g.Play.GameActive = 1;
  g.Play.CurSide = SideGerman;
  g.Set.MsgDelay = 0;
  RecordFromHere(g, 1);
  RecordingFrontend fe;
  const int32_t city = b.At(0, 2);
  g.Hex(city).AirSupSide = SideGerman;
  // Damage 2 rises to 3 and damage 3 stays there, yet both report City Damaged. The damage counts
  // in s, giving 5 and 6, still under the 8 at which the other bombing tests see a first effect.
  for (int32_t damage : {2, 3}) {
    g.City(g.Hex(city).CityIdx).CityDmg = damage;
    // The first pass leaves B flown, so it has to be made ready again for the second.
    g.Unit(b.UnitNo('B')).AirReady = AirReadyToFly;
    g.Rng.Script({1});  // s = 2 + 1 + damage: no effect on the ground
    ASSERT_TRUE(Apply(g, fe, {OrderKind::Bombing, 0, city}));
    EXPECT_EQ(g.City(g.Hex(city).CityIdx).CityDmg, 3);
    EXPECT_NE(fe.Log.back().find(" Results: City Damaged"), std::string::npos) << fe.Log.back();
  }
}

TEST(AirMissions, ReconRevealsOnlyStacksSeenBelowLevelThree) {
  AirFixture f;
  // VisLevel falls as a unit is seen better. Only a, at 2, is both sighted and below 3; b, c and d
  // are at 3 and y is not sighted, so none of them is revealed.
  f.U('a').VisLevel = 2;
  f.U('b').VisLevel = 3;
  f.U('y').VisLevel = VisNotSighted;
  f.U('c').VisLevel = f.U('d').VisLevel = 3;
  f.U('a').VisFlag = f.U('b').VisFlag = f.U('y').VisFlag = 0;
  f.G.Rng.Script({5});  // one roll only: a's hex; r = 6 > 3
  ASSERT_TRUE(f.Give({OrderKind::Recon, 0, f.Hex('a')}));
  EXPECT_TRUE(f.G.Rng.ScriptEmpty());
  EXPECT_EQ(f.U('a').VisLevel, 1);
  EXPECT_EQ(f.U('a').VisFlag, 1);
  EXPECT_EQ(f.U('b').VisLevel, 3);
  EXPECT_EQ(f.U('y').VisLevel, VisNotSighted);
  EXPECT_EQ(f.U('R').AirReady, AirSuccess);
  EXPECT_EQ(f.LastLog(), "Air Reconn Mission: Enemy Units Detected");
}

TEST(AirMissions, RelocationOncePerSideTurnToAnOwnAirfieldInRange) {
  AirFixture f;
  const int32_t base = f.Hex('F');
  const int32_t field = f.Hex('H');
  EXPECT_EQ(WhyNoRelocation(f.G, base, f.Hex('y')), "That airfield is not held by own units.");
  // The airfield the wings stand on is left out, as is the Soviet one, so H's is the only entry.
  EXPECT_EQ(RelocationAirfields(f.G, base), std::vector<int32_t>{field});
  // The destination comes before the hex the wings leave.
  ASSERT_TRUE(f.Give({OrderKind::RelocateWing, 0, field, base}));
  for (char c : {'F', 'B', 'R'}) EXPECT_EQ(f.U(c).Hex, field) << c;
  // For the way back the two hexes change places; the refusal comes from the side's used-up
  // relocation, not from the wings.
  EXPECT_EQ(WhyNot(f.G, {OrderKind::RelocateWing, 0, base, field}), "Air wings have relocated already this side-turn.");
}

// The log names the wings that went and, for each that stayed, why.
TEST(AirMissions, ARelocationLogsTheWingsThatWentAndWhyTheOthersStayed) {
  AirFixture f;
  const int32_t base = f.Hex('F');
  const int32_t field = f.Hex('H');
  f.U('B').BaseMP = 1;  // Rng 0: too short even for the field next door
  f.U('R').AirReady = AirSuccess;
  ASSERT_TRUE(f.Give({OrderKind::RelocateWing, 0, field, base}));
  EXPECT_EQ(f.U('F').Hex, field);
  const auto name = [&f](char c) { return std::string(TextOf(f.U(c).Name)); };
  const std::string from = HexLabel(f.G, base);
  // First the wings that went, then one line per wing that stayed, B before R. HexDistance is one
  // less than the steps, so a neighbouring field is at distance 0 and needs Rng 1, which B with
  // Rng 0 misses.
  const std::vector<std::string> expected{
      "Air wings relocated from " + from + " to " + HexLabel(f.G, field) + ": " + name('F') + ".",
      name('B') + " stayed at " + from + ": out of range (Rng 0; " + HexLabel(f.G, field) + " needs Rng " +
          std::to_string(HexDistance(f.G, base, field) + 1) + ").",
      name('R') + " stayed at " + from + ": has flown this side-turn.",
  };
  // With fewer than three lines end() - 3 would point before the start of the log, so the test
  // stops here.
  ASSERT_GE(f.Fe.Log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(f.Fe.Log.end() - 3, f.Fe.Log.end()), expected);
}

// Greyed, "Relocate AirWing" says what it needs.
TEST(AirMissions, TheRelocationsReasonSaysWhatItNeeds) {
  const std::string select = "Select an airfield with an air wing that has not flown this side-turn.";
  struct Case {
    const char* Name;
    std::function<void(AirFixture&)> Setup;
    char From;
    // @H and @N stand for H's hex label and the Rng needed; both come from the game, which is not
    // built until the case runs.
    std::string Why;
  };
  const auto allWings = [](AirFixture& f, const std::function<void(UnitRec&)>& change) {
    for (char c : {'F', 'B', 'R'}) change(f.U(c));
  };
  // In heavy rain the wings are grounded as well, and rain is the reason given. Taking the
  // airfield from H's hex leaves y's as the only other one, and that is Soviet.
  const Case cases[] = {
      {"a stack without wings", [](AirFixture&) {}, 'G', select},
      {"every wing flown", [&](AirFixture& f) { allWings(f, [](UnitRec& u) { u.AirReady = AirSuccess; }); }, 'F',
       "The air wings here have flown this side-turn. " + select},
      {"heavy rain",
       [&](AirFixture& f) {
         f.G.Play.Weather = WxHeavyRain;
         allWings(f, [](UnitRec& u) { u.AirReady = AirGrounded; });
       },
       'F', "Heavy rain grounds every air unit."},
      {"out of range", [&](AirFixture& f) { allWings(f, [](UnitRec& u) { u.BaseMP = 1; }); }, 'F',
       "No other own airfield is in range of the wings here that have not flown (Rng 0): the nearest, @H, needs Rng "
       "@N."},
      {"no other airfield", [](AirFixture& f) { f.G.Hex(f.Hex('H')).AirField = 0; }, 'F',
       "No other airfield is held by own units."},
  };
  for (const Case& c : cases) {
    AirFixture f;
    c.Setup(f);
    std::string why = c.Why;
    if (const size_t at = why.find("@H"); at != std::string::npos) why.replace(at, 2, HexLabel(f.G, f.Hex('H')));
    if (const size_t at = why.find("@N"); at != std::string::npos) {
      why.replace(at, 2, std::to_string(HexDistance(f.G, f.Hex('F'), f.Hex('H')) + 1));
    }
    EXPECT_EQ(WhyNoTargetMode(f.G, ModeRelocate, f.Hex(c.From)), why) << c.Name;
  }
}

// F's type allows superiority and ground support but not bombing. Once it has flown, even a
// mission it could take is refused. In the order the unit comes second and the mission last.
TEST(AirMissions, MissionChangesOnlyForUnitsThatHaveNotFlown) {
  AirFixture f;
  ASSERT_TRUE(f.Give({OrderKind::AirMission, f.Unit('F'), 0, MsnGroundSupport}));
  EXPECT_EQ(f.U('F').AirMission, MsnGroundSupport);
  EXPECT_EQ(WhyNot(f.G, {OrderKind::AirMission, f.Unit('F'), 0, MsnBombing}), "That air unit cannot fly that mission.");
  f.U('F').AirReady = AirSuccess;
  EXPECT_EQ(WhyNot(f.G, {OrderKind::AirMission, f.Unit('F'), 0, MsnSuperiority}),
            "That air unit has flown already this side-turn.");
  EXPECT_EQ(WhyNot(f.G, {OrderKind::AirMission, f.Unit('y'), 0, MsnSuperiority}),
            "That is not an air unit of the side to move.");
}

TEST(AirMissions, TargetModesMarkTheRangeAndCloseWhenNothingIsLeftToFly) {
  AirFixture f;
  f.U('F').AirMission = MsnGroundSupport;
  f.G.Play.SelUnitHex = f.Hex('F');
  EnterTargetMode(f.G, ModeGroundSupport);
  // One mark per hex, holding the number of a wing that can fly there, so the hex number is the
  // index.
  ASSERT_EQ(f.G.View.TargetMarks.size(), static_cast<size_t>(f.G.Hdr.HexCount));
  EXPECT_EQ(f.G.View.TargetMarks[static_cast<size_t>(f.Hex('G'))], f.Unit('F'));
  EXPECT_EQ(TargetOrder(f.G, f.Hex('G')), (Order{OrderKind::GroundSupport, 0, f.Hex('G')}));
  f.G.Rng.Script({9});
  ASSERT_TRUE(f.Give(*TargetOrder(f.G, f.Hex('G'))));
  // Refreshing finds no wing left, returns false and leaves EditorMode at 0, so the mode closes
  // itself.
  EXPECT_FALSE(RefreshTargetMode(f.G)) << "the only ground-support wing has flown";
  EXPECT_EQ(f.G.View.EditorMode, 0);
}

}  // namespace
}  // namespace ov
