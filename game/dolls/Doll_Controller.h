#pragma once
// A doll is an animal character that a finger picks up, carries and drops. The controller sits on
// the doll's root object (physics layer 12). While the doll is carried it records the trigger
// contacts it meets (floors through its foot, seats, beds, the drawer, masks, the screen edges);
// on release those records decide where it ends up. Settling on a floor gives the doll its floor's
// sorting layer and depth and the front-most order among all dolls (see FloorLevels.h).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "game/core/EdgeScrollEvents.h"
#include "game/core/FloorLevels.h"
#include "game/core/FrontOrder.h"
#include "game/core/OverlapCount.h"
#include "game/dolls/DollData.h"

namespace dh {
class AudioSource;
class BoxCollider2D;
class CapsuleCollider2D;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SortingGroup;
class SpriteRenderer;
struct Sprite;
}  // namespace dh

class CharacterDrawerSlotPart;
class CharacterDrawerTabPart;
class Doll_Body;
class Doll_Face;
class Doll_Head;
class Doll_Persistence;
class ENV_Seat;

/// Lets a finger pick a doll up and carry it; on release the doll settles, sits, sleeps or is stored.
class Doll_Controller : public dh::Component {
  DH_COMPONENT(Doll_Controller)
 public:
  DH_NESTED_ENUM(species, cat, kitten, BunnyAdult, BunnyChild)

  using myDelegate01 = dh::Event<>;
  using myDelegate02 = dh::Event<>;
  using SortingGroupAdjustment = dh::Event<>;

  /// Raised once per physics step while a carried doll touches the left or right screen edge.
  inline static dh::PerRun<myDelegate01> MoveCameraLeft;
  inline static dh::PerRun<myDelegate02> MoveCameraRight;
  /// Raised by a doll that has just taken the front-most order; every other doll steps back (they
  /// count the settles rather than listen, see FrontOrder.h).
  inline static dh::PerRun<SortingGroupAdjustment> OnDollSortingGroupIncrement;

  bool isBehindDoor = false;
  int nextDollColour = 0;  ///< index of the last laser colour taken
  dh::Color dollColour;    ///< the doll's own head colour
  bool isGlowing = false;
  bool isOnStaircase = false;  ///< settled on a staircase that leads to the other floor scene
  bool isOverFloorMask = false;
  bool isShopDoll = false;  ///< has no drawer slot and is never stored in the drawer
  bool isPushingTrolley = false;
  bool thisDollMovingCamera = false;
  bool collidingWithStaircase = false;
  int dollID = 0;  ///< index in PERSIST_DOLLS::allDolls
  bool dollDataLoaded = false;
  int currentLevel = 0;  ///< build index of the scene where the doll was last released
  int currentCostume = 0;
  DollData dollSavedState{this};
  species thisDoll = species::cat;
  bool isSelected = false;  ///< a finger holds the doll
  dh::Ref<dh::GameObject> myCharacterDrawerTab;
  dh::Ref<dh::GameObject> myCharacterDrawerSlot;
  bool overCharacterDrawer = false;
  bool myCDSlotActive = false;  ///< the doll's drawer tab is the one shown
  dh::Ref<CharacterDrawerSlotPart> myCDSlot_Component;
  dh::Ref<CharacterDrawerTabPart> myCDTab_Component;
  bool isInCD = false;
  bool scalesWhenSelected = true;
  float scaleTo = 1.3f;  ///< scale factor while held
  dh::Vec3 newScale;
  dh::Vec3 OriginalScale;  ///< local scale restored on release
  dh::Ref<dh::Rigidbody2D> myRigidbody2D;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  dh::Ref<dh::GameObject> myLeftArm;
  dh::Ref<dh::GameObject> myRightArm;
  dh::Ref<dh::GameObject> myFeet;
  dh::Ref<dh::GameObject> dollsArse;  ///< seat-contact object; seats and beds store it
  dh::Ref<Doll_Body> myBody;
  dh::Ref<Doll_Head> myHead;
  dh::Ref<Doll_Face> myFace;
  dh::Ref<dh::SortingGroup> mySortingGroup;
  dh::Ref<dh::ParticleSystem> myParticleSystem;
  dh::Ref<dh::Collider2D> myCollider2D;
  dh::Ref<Doll_Persistence> myDollPersistence;
  dh::Ref<dh::ParticleSystem> leftHandUnpurchased;
  dh::Ref<dh::ParticleSystem> rightHandUnpurchased;
  dh::Ref<dh::ParticleSystem> Sparkles;
  dh::Ref<dh::GameObject> trolleyFeet;
  dh::Ref<dh::CapsuleCollider2D> myPropMask;
  dh::Ref<dh::BoxCollider2D> myDollMask;
  bool overMask = false;  ///< touching a "DollMask" area: does not settle at all
  dh::Ref<dh::AudioSource> myAudioSource;
  bool collidingWithFloor = false;
  dh::Deferred<int> FloorLayer{this};  ///< level of the last floor the foot touched
  int FloorCollisionEnum = 0;          ///< collidesWith of that floor: 0 both, 1 dolls, 2 props
  dh::Deferred<int> myOrderInLayer{this};
  dh::Vec3 floorVector;   ///< world position of the last floor trigger the foot touched
  bool boolFlag = false;  ///< true only while this doll raises the order event
  dh::Vec3 offset;
  bool OnChair = false;
  dh::Ref<dh::GameObject> ChairTransform;  ///< last seat trigger entered; kept on exit
  dh::Vec2 chairLocation;
  bool inCar = false;
  int carSeatNumber = 0;
  bool OnBed = false;
  dh::Ref<dh::GameObject> BedTransform;  ///< last bed trigger entered; kept on exit
  int myBedNumber = 0;                   ///< bed the doll was last put into; 0 = none
  dh::Vec2 bedLocation;
  dh::Ref<dh::GameObject> myBlanket;
  dh::Deferred<bool> dollIsSleeping{this};  ///< asleep in a bed: keeps its order meanwhile
  int newBlanketColour = 0;
  int newBedDirection = 0;
  std::shared_ptr<const dh::Sprite> redBlanket;
  std::shared_ptr<const dh::Sprite> purpleBlanket;
  std::shared_ptr<const dh::Sprite> yellowBlanket;
  std::shared_ptr<const dh::Sprite> blueBlanket;
  std::shared_ptr<const dh::Sprite> pinkBlanket;
  std::shared_ptr<const dh::Sprite> greenBlanket;
  std::shared_ptr<const dh::Sprite> lilacBlanket;
  bool holdingPropInRightPaw = false;
  bool unpurchasedPropInRightPaw = false;
  bool holdingPropInLeftPaw = false;
  bool unpurchasedPropInLeftPaw = false;
  dh::Vec3 currentMousePositionInScreenSpace;
  dh::Vec3 currentMousePositionInWorldSpace;
  dh::Ref<dh::BoxCollider2D> CameraCollider;  ///< the camera's collider, handed over by PERSIST_DOLLS

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerStay2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// A finger picked the doll up.
  void OnTouchBegan();
  /// The finger let go.
  void OnTouchEnded();
  bool IsPushingTrolley() const { return isPushingTrolley; }
  /// Settles the doll on the floor its foot touches, if the floor and the doll's state allow it.
  void SetFloorLayer(int CollisionMask);
  /// Let go and moved by gravity: neither held nor resting.
  bool IsFalling() const;
  /// Whether SetFloorLayer would stand the doll on a floor of `level` that holds `CollisionMask`,
  /// given what the doll touches and does now.
  bool WouldSettleOn(int level, int CollisionMask) const;
  /// Draws the doll in front of every other doll; the others step back by one.
  void AdjustDollOrderInLayer();
  /// Steps back by one order (and one depth step) because another doll came to the front.
  void ReducePositionInOrderInLayer();
  /// Applies the steps back owed for the dolls that came to the front since this one last looked.
  /// Runs by itself whenever the doll's order, depth or reflected fields are read or written.
  void ApplyDeferredChanges() override;

  /// A straight move over `overTime` seconds of game time, optionally growing from 1 to
  /// `targetScale`; one step per frame.
  dh::Routine MoveDoll(dh::Vec3 source, dh::Vec3 target, float overTime, bool scaleDoll, float targetScale);

  // ---- the drawer and the trolley ----
  /// Released over the drawer and taken in: flies home to its slot (or, when its tab is not the one
  /// shown, to its tab, which sparkles, and out of sight below the slot), then reports itself home.
  dh::Routine ReturnDollToCD();
  /// Released over the drawer and refused: rises out of it in 0.2 s (to -4.5 while pushing the
  /// trolley, else -5) and then falls or stands as the floors take it.
  dh::Routine PushDollOutOfCD();
  /// Stops a flight into or out of the drawer (a finger took the doll); the camera's collider is
  /// switched back on if the flight had switched it off.
  void StopDrawerMoves();
  /// A scene load came: a flight home ends in the slot at once (reported home), a push-out stops.
  void LandDrawerMoves();
  /// Puts the doll at its slot's x, shown (1.4 below the slot) or hidden (13 below), at depth -35.
  void DollHiddenInCD(bool hideDoll);
  /// Reports the doll's slot as not holding it, on its tab.
  void UpdateDollOccupancyCD();
  /// The doll starts (true) or stops (false) pushing the trolley: its feet, masks, paws and floor
  /// layer change for it.
  void PushTrolley(bool trolleyBeingPushed);

  // ---- scene changes ----
  /// Parks the doll in its drawer slot because the place where it was left is not part of the
  /// scene now shown; a sleeper wakes (its bed record stays).
  void DollInCDOnSceneChange();
  /// Stops pushing the trolley, and the trolley goes back among the loose props.
  void LetGoOfTrolley();

  /// On release over a seat (`chairTransform`, the seat trigger last entered): sits on it when it is
  /// free or already this doll's; released elsewhere, frees the seat if it was this doll's.
  void CheckIfDollIsSeated(bool overChairCollider, dh::GameObject* chairTransform);
  /// On release over a bed, and before the doll's first frame: goes to bed when it is free; released
  /// elsewhere, frees the bed if it was this doll's.
  void CheckIfDollIsSleeping(bool overBedCollider, dh::GameObject* bedTransform);
  /// Puts the doll into the bed (true), gliding there and turning on its side, or takes it out and
  /// wakes it (false).
  void PutDollToBed(bool putToBed, dh::GameObject* bedTransform);
  /// The sleeping look again after a scene load, where the carry-over has put the doll.
  void ResetDollInBed();
  /// Clears the bed record that names this doll, if any.
  void RemoveDollFromBed();
  /// Whether a bed record of the play state names this doll as its sleeper.
  bool NamedByABedRecord() const;
  /// The doll is out of its car: clears the car flags and the car seat that names it.
  void RemoveDollFromCar();
  void RemoveDollFromChair();
  /// Glides into a bed over `overTime` seconds, turning to `targetRotation` degrees, and is tucked in
  /// at the end; the doll's collider is off on the way.
  dh::Routine MoveAndRotateDoll(dh::Vec3 source, dh::Vec3 target, float overTime, float targetRotation);

  void ChangeFurColour(dh::Color newColour);
  void ChangeFaceColour(dh::Color newColour);
  void ChangeFaceColourBack();
  /// Records what a paw holds; `pawSide` is right = 0, left = 1.
  void UpdateHeldPropStatus(int pawSide, bool isHoldingProp, bool propIsUnpurchased);

 private:
  struct DrawerMove {
    dh::RoutineHandle routine;
    bool cameraColliderOff = false;
    std::optional<bool> homeToItsSlot;  // a flight home is under way, to the slot (true) or the tab
  };
  void StartDrawerMove(dh::Routine move);
  void DecideOverTheDrawer();
  void SetCameraColliderOn(bool on);
  void ArriveHome(bool flewToItsSlot);
  struct BedMove {
    dh::RoutineHandle routine;
    dh::Vec3 target;
    float rotation = 0;
  };
  bool SeatedOnItsSeat() const;
  void TakeSeat(ENV_Seat& seat);
  void LeaveOtherSeat(const ENV_Seat& seat);
  void LeaveSeatBehind();
  void FinishBedMove();
  void ArriveInBed(dh::Vec3 target, float rotation);
  void TuckIn();
  void WakeUp();
  void RecordRestingPlace();
  void SettleOnLevel(const FloorLevels::DollFloor& floor, float height);
  bool MayStandOn(FloorLevels::DollLevelKind kind) const;
  void SettleWith(const std::string& sortingLayer, float depthBase, float heightOffset);
  void RecordFloorCheck();
  void LetFall();
  void HoldStill();
  std::string SortingLayerName() const;
  void SetSortingLayerName(const std::string& name);
  void PlaySound();
  void WakeInTheDrawer();

  void StepBack(uint64_t steps);

  inline static dh::PerRun<FrontOrder::Settles> settles_;
  FrontOrder frontOrder_;
  BedMove bedMove_;
  DrawerMove drawerMove_;
  dh::Ref<ENV_Seat> lastSeat_;  // the seat this doll last sat on
  bool seatTakenNow_ = false;   // the release in progress seated the doll
  EdgeScrollEvents edgeScroll_;
  OverlapCount furnitureTouched_;  // seat and bed triggers, by how many of the doll's colliders touch each
};
