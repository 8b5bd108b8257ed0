#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "game/core/GymConfiguration.h"

namespace dh {
class Animator;
struct Sprite;
}  // namespace dh

/// Keeps, for the whole run, what each scene must find again when the player comes back to it.
/// The first copy loaded survives every scene load; later copies destroy themselves. Other classes
/// read and write the fields directly through `instance`.
class PERSISTENCE : public dh::Component {
  DH_COMPONENT(PERSISTENCE)

  using SpriteRef = std::shared_ptr<const dh::Sprite>;

  inline static dh::PerRun<dh::Ref<PERSISTENCE>> instance;
  /// Dolls created so far this run; a settling doll takes it as its order in layer. Never lowered.
  inline static dh::PerRun<int> dollCount{0};
  /// Props created so far this run; a settling prop takes it as its order in layer. Never lowered.
  inline static dh::PerRun<int> propCount{0};

  // Run-wide interface objects.
  dh::Ref<dh::GameObject> Screen01, Screen02, FullScreenPanel;
  dh::Ref<dh::GameObject> LoadingCurtain;
  dh::Ref<dh::GameObject> PropsParent;  ///< parent of every prop a station creates
  dh::Ref<dh::GameObject> CDButton;
  dh::Ref<dh::GameObject> SceneChangeButton;

  // Washing machine contents.
  dh::Ref<dh::GameObject> firstProp, secondProp, thirdProp, fourthProp, fifthProp;
  int slotsFilled = 0;
  dh::Ref<dh::GameObject> WashingMachine;

  // Beds: occupancy, the occupant's dollID (0 = none), and the bed object of the current scene.
  bool isOccupiedBed01 = false, isOccupiedBed02 = false, isOccupiedBed03 = false;
  bool isOccupiedBed04 = false, isOccupiedBed05 = false, isOccupiedBed06 = false;
  bool isOccupiedBed07 = false, isOccupiedBed08 = false, isOccupiedBed09 = false;
  int dollInBed01 = 0, dollInBed02 = 0, dollInBed03 = 0, dollInBed04 = 0, dollInBed05 = 0;
  int dollInBed06 = 0, dollInBed07 = 0, dollInBed08 = 0, dollInBed09 = 0;
  dh::Ref<dh::GameObject> transformBed01, transformBed02, transformBed03, transformBed04, transformBed05;
  dh::Ref<dh::GameObject> transformBed06, transformBed07, transformBed08, transformBed09;

  // Car seats: the rider's dollID per seat (0 = none) and where a rider is placed after a load.
  bool isOccupiedCarSeatYellowLeft = false, isOccupiedCarSeatYellowRight = false;
  bool isOccupiedCarSeatRedLeft = false, isOccupiedCarSeatRedRight = false;
  int dollInCarSeat01 = 0, dollInCarSeat02 = 0, dollInCarSeat03 = 0;
  int dollInCarSeat04 = 0, dollInCarSeat05 = 0, dollInCarSeat06 = 0;
  dh::Vec2 carSeatLocation01, carSeatLocation02, carSeatLocation03;
  dh::Vec2 carSeatLocation04, carSeatLocation05, carSeatLocation06;

  // Toilet paper left on each holder, and the holder of the current scene.
  int sheetsLeftDownstairs01 = 0;  ///< holder downstairsLeft (2)
  int sheetsLeftDownstairs02 = 0;  ///< holder downstairsRight (3)
  int sheetsLeftUpstairs01 = 0;    ///< holder upstairsLeft (0)
  int sheetsLeftUpstairs02 = 0;    ///< holder upstairsRight (1)
  // Each an ENV_ToiletRollHolder, a fixture: a floor above the play state's, so kept as a component.
  dh::Ref<dh::Component> toiletRollHolderUpstairsLeft, toiletRollHolderUpstairsRight;
  dh::Ref<dh::Component> toiletRollHolderDownstairsLeft, toiletRollHolderDownstairsRight;

  // Fur and outfit tables, indexed by costume index. (Lists of bools are deques so that scene data
  // can fill them entry by entry.)
  std::vector<dh::Color> furColours;
  std::vector<SpriteRef> OutfitListForStandingOutfit, OutfitListForSittingOutfit;
  std::deque<bool> showingFurBehindCostumes;
  std::deque<bool> wearingCapeWithCostume;
  std::vector<SpriteRef> OutfitListForCapes;
  std::deque<bool> wearingCastCostume;
  std::vector<SpriteRef> OutfitListForStraightArm, OutfitListForBentArm;
  std::vector<SpriteRef> foldedOutfitList, unfoldedOutfitList;
  std::vector<dh::Color> crumpledOutfitColors;
  SpriteRef crumpledOutfitSprite;

  // Station-open flags: set when a station opens, read when its scene is set up again.
  bool M01_SupermarketIsOpen_01 = false, M01_SupermarketIsOpen_02 = false;
  bool M01_SupermarketIsOpen_03 = false, M01_SupermarketIsOpen_04 = false;
  bool M01_KioskIsOpen_01 = false, M01_KioskIsOpen_02 = false;
  bool M01_KioskIsOpen_03 = false, M01_KioskIsOpen_04 = false;
  bool M02_ShopIsOpen_01 = false, M02_ShopIsOpen_02 = false, M02_ShopIsOpen_03 = false;
  bool M02_SalonIsOpen_01 = false, M02_SalonIsOpen_02 = false, M02_SalonIsOpen_03 = false;
  bool M03_HouseIsOpen = false;
  bool L01_KioskIsOpen_01 = false, L01_CoffeeShopIsOpen = false, L01_KioskIsOpen_02 = false;
  bool L02_CanteenIsOpen = false;
  bool L03_ShopCabinetIsOpen_01 = false, L03_ShopCabinetIsOpen_02 = false;
  bool L04_SushiBarIsOpen = false;
  bool officePartyActivated = false, xmasPartyActivated = false;
  bool birthdayPartyActivated = false;
  bool L01_CanteenIsOpen = false, L01_FlowerCabinetIsOpen = false, L01_GiftCabinetIsOpen = false;
  bool L02_FoodCabinetIsOpen01 = false, L02_PharmacyCabinetIsOpen01 = false;
  bool L02_PharmacyCabinetIsOpen02 = false, L02_LabCabinetIsOpen = false, L02_FoodCabinetIsOpen02 = false;
  bool L03_FoodCabinetIsOpen = false;
  bool LabCabinetIsOpen = false, SanCabinetIsOpen = false;
  bool TrophyCabinetIsOpen = false, SportEquipmentCabinetIsOpen = false, CanteenIsOpen = false;
  bool tennisShopOpen = false, poolShopOpen = false;

  // Location extras.
  gymConfiguration currentGym = gymConfiguration::basketball;
  dh::Ref<dh::Animator> frontDoorAnimator;  ///< stored by the school front door when created
  int ticketMachineCounter = 0;
  dh::Ref<dh::GameObject> firstTicket, secondTicket, thirdTicket, fourthTicket, fifthTicket, sixthTicket;
  int printerCounter = 0;
  dh::Ref<dh::GameObject> firstDoc, secondDoc, thirdDoc, fourthDoc, fifthDoc, sixthDoc;

  /// Bed record `bedNumber` (1 .. 9): whether a doll is recorded there, its dollID (0 when
  /// cleared), and the bed's object in the current scene.
  struct BedRecord {
    bool& isOccupied;
    int& dollInBed;
    dh::Ref<dh::GameObject>& transformBed;

    bool IsOccupiedBy(int dollID) const { return isOccupied && dollInBed == dollID; }
    void Set(int dollID) {
      dollInBed = dollID;
      isOccupied = true;
    }
    void Clear() {
      dollInBed = 0;
      isOccupied = false;
    }
  };
  /// The record of bed `bedNumber`, or nothing for a number outside 1 .. 9.
  std::optional<BedRecord> Bed(int bedNumber);
  /// The dollID recorded on car seat `carSeat` (1 .. 6), or null for another number.
  int* DollInCarSeat(int carSeat);
  static constexpr int kBeds = 9;
  static constexpr int kCarSeats = 6;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void Start() override;

 private:
  void ReflectInterfaceAndMachine(dh::Reflector& r);
  void ReflectBedsAndCars(dh::Reflector& r);
  void ReflectTables(dh::Reflector& r);
  void ReflectStationFlags(dh::Reflector& r);
  void ReflectLocationExtras(dh::Reflector& r);
};
