/*
 * Holds the run-wide record of beds, car seats, washing machine, open stations, tickets and outfit
 * tables, and lists its fields for scene data. Reflect splits that listing into groups, while
 * Awake and Start settle which copy survives and its starting gym. Bed and DollInCarSeat turn a
 * number into access to the matching separate fields, so callers change the record itself and not
 * a copy.
 */
#include "game/state/PERSISTENCE.h"

#include "engine/core/Singleton.h"
#include "engine/media/Animator.h"
#include "engine/render/Sprite.h"

// Each field is listed under the name scene files use, which is its name in the code.
#define DH_REFLECT(f) r.field(#f, f)

// A new field has to be added to one of these groups to be listed. The static instance, dollCount
// and propCount are in none of them, nor are the four toilet roll holder references.
void PERSISTENCE::Reflect(dh::Reflector& r) {
  ReflectInterfaceAndMachine(r);
  ReflectBedsAndCars(r);
  ReflectTables(r);
  ReflectStationFlags(r);
  ReflectLocationExtras(r);
  r.computed("currentGym", "at its start: basketball");
}

void PERSISTENCE::ReflectInterfaceAndMachine(dh::Reflector& r) {
  // The macro makes the listed name from the field's own spelling, so renaming a field also
  // changes the name that scene files must use.
  DH_REFLECT(Screen01);
  DH_REFLECT(Screen02);
  DH_REFLECT(FullScreenPanel);
  DH_REFLECT(LoadingCurtain);
  DH_REFLECT(PropsParent);
  DH_REFLECT(CDButton);
  DH_REFLECT(SceneChangeButton);
  DH_REFLECT(firstProp);
  DH_REFLECT(secondProp);
  DH_REFLECT(thirdProp);
  DH_REFLECT(fourthProp);
  DH_REFLECT(fifthProp);
  DH_REFLECT(slotsFilled);
  DH_REFLECT(WashingMachine);
}

// BedRecord holds references to the three fields of one bed, so a change made through it lands
// here: Set(12) on the record of bed 3 makes dollInBed03 12 and isOccupiedBed03 true. The record
// must not outlive this component, and callers have to test for an empty result before using it.
std::optional<PERSISTENCE::BedRecord> PERSISTENCE::Bed(int bedNumber) {
  switch (bedNumber) {
    case 1:
      return BedRecord{isOccupiedBed01, dollInBed01, transformBed01};
    case 2:
      return BedRecord{isOccupiedBed02, dollInBed02, transformBed02};
    case 3:
      return BedRecord{isOccupiedBed03, dollInBed03, transformBed03};
    case 4:
      return BedRecord{isOccupiedBed04, dollInBed04, transformBed04};
    case 5:
      return BedRecord{isOccupiedBed05, dollInBed05, transformBed05};
    case 6:
      return BedRecord{isOccupiedBed06, dollInBed06, transformBed06};
    case 7:
      return BedRecord{isOccupiedBed07, dollInBed07, transformBed07};
    case 8:
      return BedRecord{isOccupiedBed08, dollInBed08, transformBed08};
    case 9:
      return BedRecord{isOccupiedBed09, dollInBed09, transformBed09};
    default:
      return std::nullopt;
  }
}

int* PERSISTENCE::DollInCarSeat(int carSeat) {
  // The array has to hold kCarSeats entries in seat order; raising the constant without adding a
  // pointer would let the lookup read past the end.
  int* seats[] = {&dollInCarSeat01, &dollInCarSeat02, &dollInCarSeat03,
                  &dollInCarSeat04, &dollInCarSeat05, &dollInCarSeat06};
  // Seats count from 1 and the array from 0, so seat 1 gives seats[0] and seat 6 gives seats[5],
  // while 0 and 7 give null. The range is tested before the array is read.
  return carSeat >= 1 && carSeat <= kCarSeats ? seats[carSeat - 1] : nullptr;
}

void PERSISTENCE::ReflectBedsAndCars(dh::Reflector& r) {
  DH_REFLECT(isOccupiedBed01);
  DH_REFLECT(isOccupiedBed02);
  DH_REFLECT(isOccupiedBed03);
  DH_REFLECT(isOccupiedBed04);
  DH_REFLECT(isOccupiedBed05);
  DH_REFLECT(isOccupiedBed06);
  DH_REFLECT(isOccupiedBed07);
  DH_REFLECT(isOccupiedBed08);
  DH_REFLECT(isOccupiedBed09);
  DH_REFLECT(dollInBed01);
  DH_REFLECT(dollInBed02);
  DH_REFLECT(dollInBed03);
  DH_REFLECT(dollInBed04);
  DH_REFLECT(dollInBed05);
  DH_REFLECT(dollInBed06);
  DH_REFLECT(dollInBed07);
  DH_REFLECT(dollInBed08);
  DH_REFLECT(dollInBed09);
  DH_REFLECT(transformBed01);
  DH_REFLECT(transformBed02);
  DH_REFLECT(transformBed03);
  DH_REFLECT(transformBed04);
  DH_REFLECT(transformBed05);
  DH_REFLECT(transformBed06);
  DH_REFLECT(transformBed07);
  DH_REFLECT(transformBed08);
  DH_REFLECT(transformBed09);
  // These flags are separate from the dollInCarSeat numbers: writing through DollInCarSeat does
  // not change them.
  DH_REFLECT(isOccupiedCarSeatYellowLeft);
  DH_REFLECT(isOccupiedCarSeatYellowRight);
  DH_REFLECT(isOccupiedCarSeatRedLeft);
  DH_REFLECT(isOccupiedCarSeatRedRight);
  DH_REFLECT(dollInCarSeat01);
  DH_REFLECT(dollInCarSeat02);
  DH_REFLECT(dollInCarSeat03);
  DH_REFLECT(dollInCarSeat04);
  DH_REFLECT(dollInCarSeat05);
  DH_REFLECT(dollInCarSeat06);
  DH_REFLECT(carSeatLocation01);
  DH_REFLECT(carSeatLocation02);
  DH_REFLECT(carSeatLocation03);
  DH_REFLECT(carSeatLocation04);
  DH_REFLECT(carSeatLocation05);
  DH_REFLECT(carSeatLocation06);
}

// The holders of the current scene store themselves; only the sheet counts are scene data.
void PERSISTENCE::ReflectTables(dh::Reflector& r) {
  DH_REFLECT(sheetsLeftDownstairs01);
  DH_REFLECT(sheetsLeftDownstairs02);
  DH_REFLECT(sheetsLeftUpstairs01);
  DH_REFLECT(sheetsLeftUpstairs02);
  // The lists from here on, except the single crumpledOutfitSprite, are matched by position, so an
  // entry inserted into one of them without the others shifts its later costumes out of step.
  DH_REFLECT(furColours);
  DH_REFLECT(OutfitListForStandingOutfit);
  DH_REFLECT(OutfitListForSittingOutfit);
  // A std::vector<bool> packs its values and cannot give out a plain bool reference to an entry,
  // which a deque can.
  DH_REFLECT(showingFurBehindCostumes);
  DH_REFLECT(wearingCapeWithCostume);
  DH_REFLECT(OutfitListForCapes);
  DH_REFLECT(wearingCastCostume);
  DH_REFLECT(OutfitListForStraightArm);
  DH_REFLECT(OutfitListForBentArm);
  DH_REFLECT(foldedOutfitList);
  DH_REFLECT(unfoldedOutfitList);
  DH_REFLECT(crumpledOutfitColors);
  DH_REFLECT(crumpledOutfitSprite);
}

void PERSISTENCE::ReflectStationFlags(dh::Reflector& r) {
  // Each flag is an independent bool, and several names differ only in their prefix or number, so
  // a mistyped one may still compile and act on another station.
  DH_REFLECT(M01_SupermarketIsOpen_01);
  DH_REFLECT(M01_SupermarketIsOpen_02);
  DH_REFLECT(M01_SupermarketIsOpen_03);
  DH_REFLECT(M01_SupermarketIsOpen_04);
  DH_REFLECT(M01_KioskIsOpen_01);
  DH_REFLECT(M01_KioskIsOpen_02);
  DH_REFLECT(M01_KioskIsOpen_03);
  DH_REFLECT(M01_KioskIsOpen_04);
  DH_REFLECT(M02_ShopIsOpen_01);
  DH_REFLECT(M02_ShopIsOpen_02);
  DH_REFLECT(M02_ShopIsOpen_03);
  DH_REFLECT(M02_SalonIsOpen_01);
  DH_REFLECT(M02_SalonIsOpen_02);
  DH_REFLECT(M02_SalonIsOpen_03);
  DH_REFLECT(M03_HouseIsOpen);
  DH_REFLECT(L01_KioskIsOpen_01);
  DH_REFLECT(L01_CoffeeShopIsOpen);
  DH_REFLECT(L01_KioskIsOpen_02);
  DH_REFLECT(L02_CanteenIsOpen);
  DH_REFLECT(L03_ShopCabinetIsOpen_01);
  DH_REFLECT(L03_ShopCabinetIsOpen_02);
  DH_REFLECT(L04_SushiBarIsOpen);
  DH_REFLECT(officePartyActivated);
  DH_REFLECT(xmasPartyActivated);
  DH_REFLECT(birthdayPartyActivated);
  DH_REFLECT(L01_CanteenIsOpen);
  DH_REFLECT(L01_FlowerCabinetIsOpen);
  DH_REFLECT(L01_GiftCabinetIsOpen);
  DH_REFLECT(L02_FoodCabinetIsOpen01);
  DH_REFLECT(L02_PharmacyCabinetIsOpen01);
  DH_REFLECT(L02_PharmacyCabinetIsOpen02);
  DH_REFLECT(L02_LabCabinetIsOpen);
  DH_REFLECT(L02_FoodCabinetIsOpen02);
  DH_REFLECT(L03_FoodCabinetIsOpen);
  DH_REFLECT(LabCabinetIsOpen);
  DH_REFLECT(SanCabinetIsOpen);
  DH_REFLECT(TrophyCabinetIsOpen);
  DH_REFLECT(SportEquipmentCabinetIsOpen);
  // CanteenIsOpen, L01_CanteenIsOpen and L02_CanteenIsOpen are three different flags; the same
  // goes for LabCabinetIsOpen and L02_LabCabinetIsOpen.
  DH_REFLECT(CanteenIsOpen);
  DH_REFLECT(tennisShopOpen);
  DH_REFLECT(poolShopOpen);
}

void PERSISTENCE::ReflectLocationExtras(dh::Reflector& r) {
  DH_REFLECT(currentGym);
  DH_REFLECT(frontDoorAnimator);
  DH_REFLECT(ticketMachineCounter);
  DH_REFLECT(firstTicket);
  DH_REFLECT(secondTicket);
  DH_REFLECT(thirdTicket);
  DH_REFLECT(fourthTicket);
  DH_REFLECT(fifthTicket);
  DH_REFLECT(sixthTicket);
  DH_REFLECT(printerCounter);
  DH_REFLECT(firstDoc);
  DH_REFLECT(secondDoc);
  DH_REFLECT(thirdDoc);
  DH_REFLECT(fourthDoc);
  DH_REFLECT(fifthDoc);
  DH_REFLECT(sixthDoc);
}

#undef DH_REFLECT

void PERSISTENCE::Awake() {
  // Has to run in Awake, ahead of Start, so that a duplicate is gone before it is started and
  // instance keeps naming the first copy.
  dh::KeepFirstInstance(this, instance);
}

// Only the surviving copy gets here: a later copy destroyed itself in Awake and is never started.
void PERSISTENCE::Start() {
  // Replaces whatever value scene data gave currentGym, which is why Reflect also marks the field
  // as computed.
  currentGym = gymConfiguration::basketball;
}
