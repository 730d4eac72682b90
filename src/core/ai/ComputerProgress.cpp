/*
 * Builds the progress line from the side's name in the battle header, the phase and an optional
 * count, and passes it to the frontend together with the bare numbers.
 */
#include "ai/ComputerProgress.h"

#include "rules/UnitKinds.h"
#include "state/Text.h"

namespace ov {

std::string ComputerProgressText(const Game& g, const std::string& phase, int done, int total) {
  std::string text(TextOf(g.Play.CurSide == SideGerman ? g.Hdr.Side1Name : g.Hdr.Side2Name));
  text += " " + phase;
  if (total > 0) text += ": " + std::to_string(done) + " of " + std::to_string(total);
  return text;
}

void ShowComputerProgress(const Game& g, Frontend& fe, const std::string& phase, int done, int total) {
  fe.ShowComputerProgress(ComputerProgressText(g, phase, done, total), done, total);
}

}  // namespace ov
