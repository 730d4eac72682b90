/*
 * Maps the unit slot numbers 7 to 63 to the UnitRec members that hold them, so that code working
 * in slots can reach a field through a member pointer.
 */
#include "state/Records.h"

namespace ov {

// Entry i stands for slot i + 7: entry 0 is Symbol, entry 5 is Hex (slot 12) and entry 56 is
// AIObjKind (slot 63). The order must follow UnitRec. Two swapped entries would still compile, and
// an entry left out at the end would become a null member pointer.
const UnitSlotPtr UnitIntSlots[UnitSlotCount - FirstUnitIntSlot] = {
    &UnitRec::Symbol,      &UnitRec::EntryTurn,   &UnitRec::ActTurn,     &UnitRec::DeactTurn,
    &UnitRec::Side,        &UnitRec::Hex,         &UnitRec::StartHex,    &UnitRec::CSSrc,
    &UnitRec::CSState,     &UnitRec::CSWarn,      &UnitRec::CSAux,       &UnitRec::UnitType,
    &UnitRec::UnitClass,   &UnitRec::Status,      &UnitRec::OnRail,      &UnitRec::RailMP,
    &UnitRec::UnitSize,    &UnitRec::Spr,         &UnitRec::AR,          &UnitRec::AA,
    &UnitRec::Dmo,         &UnitRec::ZocLost,     &UnitRec::AtkStr,      &UnitRec::DefStr,
    &UnitRec::BaseMP,      &UnitRec::MPAllow,     &UnitRec::Fatigue,     &UnitRec::MPLeft,
    &UnitRec::MoveState,   &UnitRec::EffLossTurn, &UnitRec::Attacked,    &UnitRec::CombatsTurn,
    &UnitRec::CombatsTotal,&UnitRec::Reserved40,  &UnitRec::IsHQ,        &UnitRec::LdrRtg,
    &UnitRec::Absorbed,    &UnitRec::UnitVP,      &UnitRec::Group,       &UnitRec::NoGroup,
    &UnitRec::Reserved47,  &UnitRec::RF,          &UnitRec::AirMission,  &UnitRec::AirReady,
    &UnitRec::AirTarget,   &UnitRec::AirMsnDone,  &UnitRec::VisLevel,    &UnitRec::VisFlag,
    &UnitRec::AITarget,    &UnitRec::Moved,       &UnitRec::Reserved57,  &UnitRec::Reserved58,
    &UnitRec::Reserved59,  &UnitRec::Reserved60,  &UnitRec::Reserved61,  &UnitRec::AIObjHex,
    &UnitRec::AIObjKind,
};

}  // namespace ov
