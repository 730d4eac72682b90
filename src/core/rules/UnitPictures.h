#pragma once
// Which side a unit's picture and class belong to, and the HQ echelon a picture shows. The
// pictures of a loaded set are known by their names, those of the default set's plan; a set
// that names its pictures otherwise ties no picture to a side or an echelon.

#include <cstdint>

#include "state/DefaultSymbols.h"
#include "state/Game.h"

namespace ov {

// The side (1, 2) whose counter symbol is; 0 when the set does not say.
int32_t PictureSide(const Game& g, int32_t symbol);
// The side a unit class belongs to.
int32_t ClassSide(int32_t unitClass);

// A picture of side for u: the same counter on that side, else the counter of u's type and
// size, else the first of that side in the set's list; u's own when the set has none.
int32_t PictureForSide(const Game& g, const UnitRec& u, int32_t side);
// A class of side for u: the same kind (air, naval, armour) on that side, else its infantry.
int32_t ClassForSide(const UnitRec& u, int32_t side);

// The size an HQ picture shows (Front, Army, Corps, Division); 0 for any other picture.
int32_t PictureHQSize(const Game& g, int32_t symbol);
int32_t HQSizeOfLook(defsym::UnitLook look);
// Whether an HQ picture of echelon pictureSize shows a unit of size.
bool HQSizeShown(int32_t pictureSize, int32_t size);
// The counter of side that u's type and size get by default; -1 when the set has none.
int32_t DefaultPictureOf(const Game& g, const UnitRec& u, int32_t side);

// What every new or changed unit of the editor gets: a picture and class of its own side
// (kept when they are), an HQ picture for an HQ and none for another unit, and an HQ picture
// of its own echelon.
void FitPictureToSide(const Game& g, UnitRec& u);
void FitPictureToType(const Game& g, UnitRec& u);
void FitHQPictureToSize(const Game& g, UnitRec& u);

}  // namespace ov
