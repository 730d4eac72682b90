/*
 * Pins down what the rest of the program takes for granted about its basic state: the slot at
 * which fields of the unit and hex records lie, the values a new Game starts with, how fixed-width
 * text fields are cut and read, and the order in which Random hands out numbers. The record tests
 * measure byte offsets from the start of a record, a slot being four bytes, so inserting or moving
 * a field shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "state/Game.h"
#include "state/Random.h"
#include "state/Text.h"

namespace ov {
namespace {

TEST(Records, UnitSlotMapCoversSlots7To63InOrder) {
  UnitRec u{};
  const char* base = reinterpret_cast<const char*>(&u);
  std::set<const void*> seen;
  // UnitIntSlots is indexed from 0 but describes slots from FirstUnitIntSlot on, so entry i must
  // point at the field (FirstUnitIntSlot + i) * 4 bytes into the record.
  for (int i = 0; i < UnitSlotCount - FirstUnitIntSlot; ++i) {
    const int32_t* p = &(u.*UnitIntSlots[i]);
    EXPECT_EQ(reinterpret_cast<const char*>(p) - base, (FirstUnitIntSlot + i) * 4) << "slot " << FirstUnitIntSlot + i;
    seen.insert(p);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(UnitSlotCount - FirstUnitIntSlot));
  EXPECT_EQ(reinterpret_cast<const char*>(&u.Hex) - base, 12 * 4);
  EXPECT_EQ(reinterpret_cast<const char*>(&u.UnitVP) - base, 44 * 4);
}

TEST(Records, HexSlotsLandWhereTheTablesSay) {
  HexRec h{};
  const char* base = reinterpret_cast<const char*>(&h);
  // Byte distance over 4 gives the slot; slots count from 0 at the start of the record.
  auto slot = [&](const int32_t* p) { return (reinterpret_cast<const char*>(p) - base) / 4; };
  EXPECT_EQ(slot(&h.UnitCnt), 7);
  EXPECT_EQ(slot(&h.HexVP), 15);
  EXPECT_EQ(slot(&h.StackUnit[1]), 20);
  // Nineteen slots after StackUnit[1], so the stack positions lie without gaps.
  EXPECT_EQ(slot(&h.StackUnit[20]), 39);
  EXPECT_EQ(slot(&h.FloodDir), 44);
  EXPECT_EQ(slot(&h.ClassCost[0]), 47);
  EXPECT_EQ(slot(&h.ZocSide), 56);
  EXPECT_EQ(slot(&h.CSNetMark[0]), 59);
  EXPECT_EQ(slot(&h.SideMark[1]), 72);
  EXPECT_EQ(slot(&h.FormationMark), 74);
}

TEST(Game, StartsWithTheProgramDefaults) {
  Game g;
  EXPECT_EQ(g.Hdr.FormatVersion, 100);
  EXPECT_EQ(TextOf(g.Hdr.SymSetName), "ov");
  EXPECT_EQ(g.View.ZoomIdx, 2);
  EXPECT_EQ(TextOf(g.GroupTable[0].Name), "Dynamic");
  EXPECT_EQ(g.GroupTable[0].ParentGroup, 0);
  EXPECT_EQ(g.Set.CSRadius[1], 10);
  EXPECT_EQ(g.Set.CSRadius[2], 8);
  EXPECT_EQ(g.Set.CSRadius[3], 6);
  EXPECT_EQ(g.Set.VarFogOfWar, 2);
  EXPECT_EQ(g.Set.RuleFlags[RuleHQReplacement], 1);
  EXPECT_EQ(g.Set.RuleFlags[RuleCompressSovCmd], 1);
  EXPECT_EQ(g.Set.MsgDelay, 2000);
  EXPECT_EQ(g.UnitTable.size(), static_cast<size_t>(MaxUnits + 1));
  for (int32_t s : g.Hdr.SpecSym) EXPECT_EQ(s, NoHex);
}

TEST(Text, FieldsKeepTheirNulAndTextsOfFullWidthReadWhole) {
  // Five bytes hold four characters and the NUL; longer text is cut, not refused.
  char field[5];
  SetText(field, "abcdefgh");
  EXPECT_EQ(TextOf(field), "abcd");
  EXPECT_EQ(field[4], '\0');
  SetText(field, "ab");
  EXPECT_EQ(TextOf(field), "ab");
  // No NUL here: TextOf has to stop at the end of the array.
  char full[4] = {'w', 'x', 'y', 'z'};
  EXPECT_EQ(TextOf(full), "wxyz");
}

TEST(Random, ScriptedValuesComeFirstThenTheSeededSequenceRepeats) {
  Random a(42), b(42);
  // The scripted numbers pass through Draw like drawn ones: 7 of 6 and 25 of 12 both leave a
  // remainder of 1, while Next returns 11 as it is.
  a.Script({7, 25, 11});
  EXPECT_EQ(a.Draw(6), 1);
  EXPECT_EQ(a.Draw(12), 1);
  EXPECT_EQ(a.Next(), 11);
  EXPECT_TRUE(a.ScriptEmpty());
  // b has no script, so equal values show that the three scripted ones used up nothing of a's
  // seeded sequence.
  for (int i = 0; i < 100; ++i) {
    const int32_t v = a.Next();
    EXPECT_EQ(v, b.Next());
    EXPECT_GE(v, 0);
  }
  EXPECT_EQ(a.Draw(0), 0);
}

}  // namespace
}  // namespace ov
