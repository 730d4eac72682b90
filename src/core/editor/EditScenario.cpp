#include "editor/EditScenario.h"

#include "files/DiskFiles.h"
#include "files/ScenarioFile.h"
#include "frontend/SilentFrontend.h"
#include "rules/Visibility.h"
#include "session/OpenScenario.h"

namespace ov {

bool OpenScenarioForEditing(Game& g, Frontend& fe, const std::string& path) {
  if (!OpenScenario(g, fe, path, false)) return false;
  // A file keeps no sightings; the designer sees every unit.
  RevealAllUnits(g);
  const auto bytes = ReadWholeFile(path);
  SilentFrontend quiet;
  Game stored;
  // The file was read a moment ago; should it have changed since, the derived values stay.
  if (bytes && DecodeScenario(*bytes, stored, quiet)) KeepStoredUnitValues(g, stored);
  return true;
}

void KeepStoredUnitValues(Game& g, const Game& stored) {
  if (stored.UnitCount != g.UnitCount) return;
  for (int32_t n = 1; n <= g.UnitCount; ++n) {
    UnitRec& u = g.Unit(n);
    const UnitRec& s = stored.Unit(n);
    u.ActTurn = s.ActTurn;
    u.DeactTurn = s.DeactTurn;
    u.Dmo = s.Dmo;
    u.BaseMP = s.BaseMP;
    u.MPAllow = u.MPLeft = s.BaseMP;
    u.UnitVP = s.UnitVP;
  }
}

}  // namespace ov
