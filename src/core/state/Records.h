#pragma once
// The records of one battle. Every field is a signed 32-bit slot, in slot order, so
// that the file formats (which speak in slots) and the rules agree on one layout.

#include <cstdint>

namespace ov {

// No hex, off the map, an empty terrain layer or no target.
inline constexpr int32_t NoHex = 63000;

struct UnitRec {
  char Name[28];        // slots 0-6
  int32_t Symbol;       // 7
  int32_t EntryTurn;    // 8: 1 on the map from the start, 999 never
  int32_t ActTurn;      // 9
  int32_t DeactTurn;    // 10: MaxTurns+1 = never
  int32_t Side;         // 11
  int32_t Hex;          // 12
  int32_t StartHex;     // 13
  int32_t CSSrc;        // 14
  int32_t CSState;      // 15
  int32_t CSWarn;       // 16
  int32_t CSAux;        // 17
  int32_t UnitType;     // 18
  int32_t UnitClass;    // 19
  int32_t Status;       // 20
  int32_t OnRail;       // 21
  int32_t RailMP;       // 22
  int32_t UnitSize;     // 23
  int32_t Spr;          // 24
  int32_t AR;           // 25
  int32_t AA;           // 26
  int32_t Dmo;          // 27
  int32_t ZocLost;      // 28
  int32_t AtkStr;       // 29
  int32_t DefStr;       // 30
  int32_t BaseMP;       // 31
  int32_t MPAllow;      // 32
  int32_t Fatigue;      // 33
  int32_t MPLeft;       // 34
  int32_t MoveState;    // 35
  int32_t EffLossTurn;  // 36
  int32_t Attacked;     // 37
  int32_t CombatsTurn;  // 38
  int32_t CombatsTotal; // 39
  int32_t Reserved40;   // 40
  int32_t IsHQ;         // 41
  int32_t LdrRtg;       // 42
  int32_t Absorbed;     // 43
  int32_t UnitVP;       // 44
  int32_t Group;        // 45
  int32_t NoGroup;      // 46
  int32_t Reserved47;   // 47
  int32_t RF;           // 48
  int32_t AirMission;   // 49
  int32_t AirReady;     // 50
  int32_t AirTarget;    // 51
  int32_t AirMsnDone;   // 52
  int32_t VisLevel;     // 53
  int32_t VisFlag;      // 54
  int32_t AITarget;     // 55
  int32_t Moved;        // 56
  int32_t Reserved57;   // 57-61: reserved
  int32_t Reserved58;
  int32_t Reserved59;
  int32_t Reserved60;
  int32_t Reserved61;
  int32_t AIObjHex;     // 62
  int32_t AIObjKind;    // 63
};

struct HexRec {
  int32_t TerPrime;       // 0
  int32_t TerLayer[6];    // 1-6: secondary symbols, NoHex = empty layer
  int32_t UnitCnt;        // 7
  int32_t CityIdx;        // 8
  int32_t MapTextIdx;     // 9
  int32_t BombDmg;        // 10
  int32_t Bridge;         // 11
  int32_t Fort;           // 12
  int32_t RailBridge;     // 13
  int32_t AirField;       // 14
  int32_t HexVP;          // 15
  int32_t AirSupSide;     // 16
  int32_t AirSupport;     // 17
  int32_t AirRangeMark;   // 18
  // [0] is the reserved slot 19, so that stack entry k (1..20, top first) is StackUnit[k].
  int32_t StackUnit[21];  // 19-39
  int32_t Reserved40[4];  // 40-43
  int32_t FloodDir;       // 44
  int32_t FloodCost;      // 45
  int32_t PathMark;       // 46
  int32_t ClassCost[7];   // 47-53: indexed by movement class 0..6
  int32_t Reserved54[2];  // 54-55
  int32_t ZocSide;        // 56
  int32_t ZocStrGer;      // 57
  int32_t ZocStrSov;      // 58
  int32_t CSNetMark[12];  // 59-70: indexed by net level 0..11
  int32_t SideMark[2];    // 71-72: German, Soviet; use SideMarkOf
  int32_t EngrWork;       // 73
  int32_t FormationMark;  // 74
};

inline int32_t& SideMarkOf(HexRec& h, int side) { return h.SideMark[side == 1 ? 0 : 1]; }
inline int32_t SideMarkOf(const HexRec& h, int side) { return h.SideMark[side == 1 ? 0 : 1]; }

struct CityRec {
  char Name[28];
  int32_t CitySym;
  int32_t CityKind;       // 1 City, 2 Town, 3 road bridge, 4 rail bridge
  int32_t CityHex;
  int32_t Festung;
  int32_t CityDmg;
  int32_t CitySideCount;
  int32_t CitySide[6];    // hexside flags for directions 1..6
};

struct GroupRec {
  int32_t GroupSide;
  int32_t ParentGroup;    // itself or 0 = top of the tree
  char Name[28];
};

struct MapTextRec {
  int32_t Hex;
  char Text[25];
  char FontName[25];
  int32_t Colour;         // RGB, red in the low byte
  uint8_t LevelSize[4];   // font size in points per zoom level
  uint8_t LevelPos[4];    // placement 1..8 per zoom level
  uint8_t TextStyle;      // 16 bold, 32 italic, 64 underline
};

struct TerSymRec {
  int32_t TerType;
  int32_t TerSideCount;
  int32_t TerSide[6];     // hexside flags for directions 1..6
};

static_assert(sizeof(UnitRec) == 64 * 4, "UnitRec has 64 slots");
static_assert(sizeof(HexRec) == 75 * 4, "HexRec has 75 slots");
static_assert(sizeof(TerSymRec) == 8 * 4, "TerSymRec has 8 slots");

// The unit slots from 7 on, in slot order: the saved game stores exactly these.
inline constexpr int FirstUnitIntSlot = 7;
inline constexpr int UnitSlotCount = 64;
using UnitSlotPtr = int32_t UnitRec::*;
extern const UnitSlotPtr UnitIntSlots[UnitSlotCount - FirstUnitIntSlot];

}  // namespace ov
