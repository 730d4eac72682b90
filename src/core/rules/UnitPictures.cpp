/*
 * Keeps a unit's picture and class in step with its side, type and size. Pictures are matched by
 * name between the loaded symbol set and the default symbol plan, which supplies a picture's side
 * and look. The Fit functions change the unit record, and the others only look things up. When no
 * fitting picture is loaded, the old one stays.
 */
#include "rules/UnitPictures.h"

#include <optional>

#include "rules/UnitKinds.h"
#include "state/DefaultSymbols.h"
#include "state/Text.h"

namespace ov {

namespace {

using defsym::UnitLook;

constexpr int32_t LastGermanClass = 11;
constexpr int32_t ClassWehrmachtInfantry = 1, ClassWehrmachtArmor = 2, ClassWehrmachtSecurity = 3, ClassMarine = 9;
constexpr int32_t ClassSovietInfantry = 12, ClassSovietArmor = 13, ClassGuardsArmor = 15, ClassNKVD = 16,
                  ClassRiverine = 19;
constexpr int32_t ClassSSPolizei = 7;

// What the plan says of the set's picture symbol, found by its name.
std::optional<defsym::UnitSymbolInfo> PlanOf(const Game& g, int32_t symbol) {
  // Symbol numbers outside the loaded set have no plan, which callers see as side 0 or HQ size 0.
  if (symbol < 0 || symbol >= g.Sym.UnitSymInSet()) return std::nullopt;
  const std::string_view name = TextOf(g.Sym.UnitSymbols[static_cast<size_t>(symbol)].SymName);
  for (int32_t n = 0; n < defsym::UnitSymbolCount; ++n) {
    const defsym::UnitSymbolInfo info = defsym::DescribeUnitSymbol(n);
    // Unnamed plan entries are skipped, or a loaded symbol without a name would match one of them.
    if (!info.Name.empty() && info.Name == name) return info;
  }
  return std::nullopt;
}

// The set's symbol of side's counter look; -1 when the set has none.
int32_t LoadedSymbolOf(const Game& g, int32_t side, UnitLook look) {
  const int32_t planned = defsym::UnitSymbol(side, look);
  if (planned < 0) return -1;
  const std::string_view name = defsym::DescribeUnitSymbol(planned).Name;
  // The plan's number is not used as an index here, because the loaded set may hold the same
  // picture at another position.
  for (int32_t s = 0; s < g.Sym.UnitSymInSet(); ++s) {
    if (TextOf(g.Sym.UnitSymbols[static_cast<size_t>(s)].SymName) == name) return s;
  }
  return -1;
}

}  // namespace

int32_t PictureSide(const Game& g, int32_t symbol) {
  const auto plan = PlanOf(g, symbol);
  return plan ? plan->Side : 0;
}

int32_t ClassSide(int32_t unitClass) {
  if (unitClass < 1 || unitClass > UnitClassCount) return 0;
  // Classes 1 to 11 are German and those from 12 up to UnitClassCount are Soviet.
  return unitClass <= LastGermanClass ? SideGerman : SideSoviet;
}

int32_t ClassForSide(const UnitRec& u, int32_t side) {
  // A class already on the right side is kept, so finer distinctions are lost only on a change of
  // side. Class 15 becomes 2 for the German side, and changing back gives 13.
  if (ClassSide(u.UnitClass) == side) return u.UnitClass;
  const bool german = side == SideGerman;
  if (HasAirClass(u)) return german ? ClassLuftwaffe : ClassSovietAir;
  if (u.UnitClass == ClassMarine || u.UnitClass == ClassRiverine) return german ? ClassMarine : ClassRiverine;
  const UnitTypeInfo& type = TypeInfo(u.UnitType);
  // Tested before the security classes, so a security unit of an armoured motorised type becomes
  // armour.
  const bool armour = (type.Armour && type.Category == CatMotorised) || u.UnitClass == ClassWehrmachtArmor ||
                      u.UnitClass == ClassSovietArmor || u.UnitClass == ClassGuardsArmor;
  if (armour) return german ? ClassWehrmachtArmor : ClassSovietArmor;
  if (u.UnitClass == ClassWehrmachtSecurity || u.UnitClass == ClassSSPolizei || u.UnitClass == ClassNKVD) {
    return german ? ClassWehrmachtSecurity : ClassNKVD;
  }
  return german ? ClassWehrmachtInfantry : ClassSovietInfantry;
}

int32_t DefaultPictureOf(const Game& g, const UnitRec& u, int32_t side) {
  return LoadedSymbolOf(g, side, defsym::DefaultLookOfType(u.UnitType, u.UnitSize));
}

int32_t PictureForSide(const Game& g, const UnitRec& u, int32_t side) {
  // Tries the same look for the new side first, then the default for the unit's type and size,
  // then the first picture in the set's order that belongs to the side.
  if (const auto plan = PlanOf(g, u.Symbol)) {
    if (const int32_t same = LoadedSymbolOf(g, side, plan->Look); same >= 0) return same;
  }
  if (const int32_t byType = DefaultPictureOf(g, u, side); byType >= 0) return byType;
  for (int32_t entry : g.Sym.UnitSymOrder) {
    // Order entries are numbered from 1, so entry 5 means symbol 4.
    if (PictureSide(g, entry - 1) == side) return entry - 1;
  }
  return u.Symbol;
}

int32_t HQSizeOfLook(UnitLook look) {
  // The 0 for other looks doubles as the sign that a picture is not an HQ picture.
  switch (look) {
    case UnitLook::HqFront: return 2;
    case UnitLook::HqArmy: return 3;
    case UnitLook::HqCorps: return 4;
    case UnitLook::HqDivision: return 5;
    default: return 0;
  }
}

int32_t PictureHQSize(const Game& g, int32_t symbol) {
  const auto plan = PlanOf(g, symbol);
  return plan ? HQSizeOfLook(plan->Look) : 0;
}

bool HQSizeShown(int32_t pictureSize, int32_t size) {
  // Sizes are compared through the look they lead to, so two sizes that share an HQ look count as
  // the same.
  return defsym::DefaultLookOfType(TypeHQ, pictureSize) == defsym::DefaultLookOfType(TypeHQ, size);
}

void FitPictureToSide(const Game& g, UnitRec& u) {
  const int32_t pictureSide = PictureSide(g, u.Symbol);
  // A picture unknown to the plan has side 0 and is left alone, but the class below is still
  // fitted.
  if (pictureSide != 0 && pictureSide != u.Side) u.Symbol = PictureForSide(g, u, u.Side);
  u.UnitClass = ClassForSide(u, u.Side);
}

void FitPictureToType(const Game& g, UnitRec& u) {
  const bool hqPicture = PictureHQSize(g, u.Symbol) != 0;
  // Nothing to do when picture and type agree on being an HQ or not. Pictures outside the plan are
  // kept, as their kind is unknown.
  if (hqPicture == (u.UnitType == TypeHQ) || PictureSide(g, u.Symbol) == 0) return;
  if (const int32_t fitting = DefaultPictureOf(g, u, u.Side); fitting >= 0) u.Symbol = fitting;
}

void FitHQPictureToSize(const Game& g, UnitRec& u) {
  const int32_t shown = PictureHQSize(g, u.Symbol);
  if (shown == 0 || HQSizeShown(shown, u.UnitSize)) return;
  // The side comes from the picture and not from the unit, so a change of size does not change the
  // side shown.
  const int32_t side = PictureSide(g, u.Symbol);
  if (const int32_t fitting = LoadedSymbolOf(g, side, defsym::DefaultLookOfType(TypeHQ, u.UnitSize)); fitting >= 0) {
    u.Symbol = fitting;
  }
}

}  // namespace ov
