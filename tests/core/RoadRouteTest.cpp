#include <gtest/gtest.h>

#include <vector>

#include "MapBuilder.h"
#include "RecordingFrontend.h"
#include "rules/RoadRoute.h"

namespace ov {
namespace {

TEST(RoadRoute, TheCheapestRoadRouteTracedBack) {
  // Two ways from A to B: straight along the minor road (2 + 2 + 1 = 5), or round by the
  // major road (4 steps of 1).
  MapBuilder b(R"(
    .   .=  .=  .=  .
      .=A .-  .-  .=B .
    .   .   .   .   .
  )");
  Game g = b.Build();
  RecordingFrontend fe;
  const int32_t from = b.HexOf('A');
  const int32_t to = b.HexOf('B');
  const int32_t n = RoadRoute(g, fe, from, to);
  const std::vector<int32_t> route = {to, b.At(0, 3), b.At(0, 2), b.At(0, 1), from};
  EXPECT_EQ(n, 5);
  EXPECT_EQ(g.Play.RouteList, route);
  EXPECT_EQ(g.Hex(to).PathMark, 4);
  EXPECT_EQ(g.Hex(b.At(0, 1)).PathMark, 1);
  EXPECT_EQ(g.Hex(b.At(1, 2)).PathMark, 0);  // off the route
  // The next route clears the last one's marks. Both ways cost 4; the trace takes the
  // first cheaper neighbour in direction order, up onto the major road.
  const std::vector<int32_t> second = {b.At(1, 2), b.At(0, 2), b.At(0, 1), from};
  EXPECT_EQ(RoadRoute(g, fe, from, b.At(1, 2)), 4);
  EXPECT_EQ(g.Play.RouteList, second);
  EXPECT_EQ(g.Hex(to).PathMark, 0);
  EXPECT_EQ(g.Hex(b.At(1, 2)).PathMark, 4);
  EXPECT_TRUE(fe.Boxes.empty());
}

TEST(RoadRoute, NoRouteOffTheRoadsOrBeyondTheLimit) {
  MapBuilder b(".=A  .=  .  .=B");
  Game g = b.Build();
  RecordingFrontend fe;
  EXPECT_EQ(RoadRoute(g, fe, b.HexOf('A'), b.HexOf('B')), 0);
  EXPECT_TRUE(g.Play.RouteList.empty());
  EXPECT_EQ(RoadRoute(g, fe, b.HexOf('A'), b.HexOf('A')), 1);

  // A road that winds through 160 hexes: found, but longer than a route may be.
  std::string row(160 * 3, ' ');
  for (int i = 0; i < 160; ++i) row[static_cast<size_t>(i * 3)] = '.', row[static_cast<size_t>(i * 3 + 1)] = '=';
  MapBuilder longRoad(row);
  Game l = longRoad.Build();
  EXPECT_EQ(RoadRoute(l, fe, longRoad.At(0, 0), longRoad.At(0, 148)), 149);
  EXPECT_EQ(RoadRoute(l, fe, longRoad.At(0, 0), longRoad.At(0, 149)), 150);
  EXPECT_EQ(RoadRoute(l, fe, longRoad.At(0, 0), longRoad.At(0, 150)), 0);
  EXPECT_TRUE(l.Play.RouteList.empty());
}

TEST(RoadRoute, RefusedWithoutAMap) {
  Game g;
  RecordingFrontend fe;
  EXPECT_EQ(RoadRoute(g, fe, 0, 1), 0);
  ASSERT_EQ(fe.Boxes.size(), 1u);
  EXPECT_EQ(fe.Boxes[0].Caption, "Error");
  EXPECT_EQ(fe.Boxes[0].Text, "ZEM Game System not properly initialized.");
}

}  // namespace
}  // namespace ov
