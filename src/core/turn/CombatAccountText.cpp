/*
 * Turns a finished CombatAccount into the report's lines: odds, column shifts, die, table result
 * and retreats. Small helpers each word one piece, and the same code ranges drive both the short
 * cell codes and the retreat sentences: 10 to 19 is a retreat, with the excess over 10 as steps
 * lost.
 */
#include "turn/CombatAccountText.h"

#include "rules/CombatOdds.h"
#include "rules/UnitKinds.h"
#include "turn/CombatReport.h"

namespace ov {

namespace {

constexpr int32_t AccountRetreatCode = 10;
constexpr int32_t AccountRetreatCodeEnd = 20;
constexpr int32_t DestroyedCode = 100;

// Only values above zero need a sign added: 2 gives +2, 0 gives 0, -1 gives -1.
std::string Signed(int32_t v) { return (v > 0 ? "+" : "") + std::to_string(v); }

std::string TermsText(const std::vector<CombatTerm>& terms) {
  if (terms.empty()) return "none";
  std::string out;
  for (const CombatTerm& t : terms) {
    if (!out.empty()) out += ", ";
    out += t.Cause + " " + Signed(t.Value);
  }
  return out;
}

std::string Plural(int32_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What became of one side's retreat result; empty when the result had none.
std::string RetreatText(int32_t side, int32_t code, int32_t steps, int32_t hexes, bool destroyed) {
  // A destroyed list gets no retreat line even when its code is a retreat.
  if (code < AccountRetreatCode || code >= AccountRetreatCodeEnd || destroyed) return {};
  const std::string who = SideAdjective(side) + "s";
  if (hexes == 0) return who + " could not retreat";
  std::string text = who + " retreat " + Plural(hexes, "hex", "hexes");
  // Code 12 asks for 2 steps; 3 steps lost means the retreat fell short.
  if (steps > code - AccountRetreatCode) text += ", falling short: one step more";
  return text;
}

}  // namespace

std::string ResultCodeText(int32_t code) {
  // For example 0 gives -, 2 gives 2, 10 gives R, 12 gives R2 and 100 gives E.
  if (code <= 0) return "-";
  if (code >= DestroyedCode) return "E";
  if (code == AccountRetreatCode) return "R";
  if (code > AccountRetreatCode && code < AccountRetreatCodeEnd) return "R" + std::to_string(code - AccountRetreatCode);
  return std::to_string(code);
}

std::string CombatCellText(int32_t atkCode, int32_t defCode) {
  return ResultCodeText(atkCode) + "/" + ResultCodeText(defCode);
}

std::vector<std::string> CombatAccountLines(const CombatAccount& a) {
  if (!a.Fought) return {};
  const int32_t defSide = OtherSide(a.AtkSide);
  std::string odds = "Odds: attack " + std::to_string(a.AtkStrength) + " against defence " +
                     std::to_string(a.DefStrength);
  if (a.HalvedDefenders > 0) {
    odds += " (" + Plural(a.HalvedDefenders, "defender", "defenders") + " out of command and supply at half strength)";
  }
  // RatioColumn is the column before the shifts; Column, in the next line of the report, is after
  // them.
  odds += ": " + OddsText(a.RatioColumn);
  std::vector<std::string> lines = {
      odds,
      "Column shifts: " + TermsText(a.ColumnShifts) + "; fought at " + OddsText(a.Column),
      "Die: " + std::to_string(a.Die) + "; modifiers: " + TermsText(a.DieShifts) + "; row " + std::to_string(a.Row),
      "Result: " + CombatCellText(a.AtkCode, a.DefCode) + " (attacker/defender; a number is steps lost, R retreat, "
                                                         "E eliminated)",
  };
  for (const std::string& r : {RetreatText(a.AtkSide, a.AtkCode, a.AtkSteps, a.AtkRetreat, a.AtkDestroyed),
                               RetreatText(defSide, a.DefCode, a.DefSteps, a.DefRetreat, a.DefDestroyed)}) {
    // Empty texts, from a side with no retreat to tell of, leave no blank line.
    if (!r.empty()) lines.push_back(r);
  }
  return lines;
}

}  // namespace ov
