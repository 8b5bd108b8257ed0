#pragma once
// A prop is any loose item a finger can pick up that is not a doll. The controller owns its pick-up
// and release, records the trigger contacts that decide where a release goes, settles the prop on
// the surface its foot meets and keeps its draw order among all props. Kind-specific behaviour lives
// in further components on the prop; the controller reaches them through its kind flags and tags.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "game/core/EdgeScrollEvents.h"
#include "game/core/FrontOrder.h"
#include "game/props/PropData.h"

namespace dh {
class AudioSource;
class BoxCollider2D;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SortingGroup;
class SpriteRenderer;
struct Sprite;
}  // namespace dh

/// Lets a finger pick a prop up, carry it and drop it where it lands, is thrown away or is held.
class Prop_Controller : public dh::Component {
  DH_COMPONENT(Prop_Controller)
 public:
  using myDelegate01 = dh::Event<>;
  using myDelegate02 = dh::Event<>;
  using SortingGroupAdjustment = dh::Event<>;

  /// Raised each physics step while a carried prop touches the left or right screen edge.
  inline static dh::PerRun<myDelegate01> MoveCameraLeft;
  inline static dh::PerRun<myDelegate02> MoveCameraRight;
  /// Raised by a prop that has just taken the front-most draw order; every other prop steps back (they
  /// count the settles rather than listen, see FrontOrder.h).
  inline static dh::PerRun<SortingGroupAdjustment> OnPropSortingGroupIncrement;

  bool propRotates = false;
  dh::Vec3 rotationWhenSelected;  ///< Euler angles in degrees while carried
  int propIsOnLevel = 0;          ///< build index of the scene the prop belongs to
  dh::Ref<dh::GameObject> Props;  ///< the loose-prop parent
  dh::Ref<dh::GameObject> presentSlot;
  bool presentReceivedFromSanta = false;
  dh::Ref<dh::GameObject> myFoot;
  bool isChildedToDoll = false;
  bool isInStocking = false;
  bool isCandy = false;
  bool isToiletPaper = false;
  bool isKitchenPaper = false;
  bool isTray = false;
  bool isportion = false;
  bool isDish = false;
  bool isSliceOfPizza = false;
  bool isHalloweenCandy = false;
  bool isHalloweenPotion = false;
  bool isFoodTray = false;
  dh::Ref<dh::AudioSource> myAudioSource;
  int propID = 0;
  int currentLevel = 0;
  PropData propSavedState;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  dh::Ref<dh::Rigidbody2D> myRigidbody2D;
  dh::Ref<dh::SortingGroup> mySortingGroup;
  dh::Ref<dh::ParticleSystem> myParticleSystem;
  dh::Ref<dh::BoxCollider2D> myBoxCollider2D;
  bool scalesWhenSelected = true;
  float scaleFrom = 1;
  float scaleTo = 1.1f;
  float moveUpBy = -1;      ///< height offset between finger and carried prop
  dh::Vec3 moveUpByVector;  ///< what the touch router subtracts from the touch point
  dh::Vec3 newScale;
  dh::Vec3 OriginalScale;
  dh::Vec2 originalSize;
  dh::Vec2 originalOffset;
  bool ExpandWhenSelected = false;
  bool ExpandWhileHeld = false;
  std::shared_ptr<const dh::Sprite> ExpandedStateSprite;
  std::shared_ptr<const dh::Sprite> CompressedStateSprite;
  float xPosInPaw = -0.5f;
  float yPosInPaw = 0;
  dh::Vec3 heldPropOffsetVector;  ///< local position in a doll's paw
  float floorOffset = 0;          ///< height of the pivot above the floor line
  bool isSelected = false;
  bool collidingWithFloor = false;
  dh::Vec3 floorVector;
  dh::Deferred<int> FloorLayer{this};
  int FloorCollisionEnum = 0;  ///< FloorCollidesWith of the surface the foot touches
  dh::Deferred<int> myOrderInLayer{this};
  bool boolFlag = false;  ///< true only while this prop raises the draw-order event
  float CDX = 0;
  dh::Vec3 currentMousePositionInScreenSpace;
  dh::Vec3 currentMousePositionInWorldSpace;
  bool overLeftPaw = false;
  bool overRightPaw = false;
  bool overOpenBin = false;
  bool overDollHead = false;
  bool overDoll = false;  ///< touching a loose doll or a "PropMask" area: may not settle
  bool overPlate = false;
  dh::Deferred<bool> onPlate{this};  ///< keeps its depth on the plate while others settle
  bool overHiddenShelfDoor = false;
  int cupboardCount = 0;  ///< closed cupboard doors overlapping the prop; non-zero blocks settling
  bool overCD = false;
  bool overDollFace = false;
  bool overContainer = false;
  dh::Deferred<bool> inContainer{this};  ///< keeps its depth in the container while others settle
  bool overMachine = false;
  bool inMachine = false;
  bool overToilet = false;
  bool hasBeenReleased = false;
  float timeWhenReleased = 0;
  dh::Ref<dh::GameObject> leftPawObject;
  dh::Ref<dh::GameObject> rightPawObject;
  dh::Ref<dh::GameObject> binObject;
  dh::Ref<dh::GameObject> dollHeadObject;
  dh::Ref<dh::GameObject> dollObject;
  dh::Ref<dh::GameObject> dollFaceObject;
  dh::Ref<dh::GameObject> containerObject;
  dh::Ref<dh::GameObject> plateObject;
  dh::Ref<dh::GameObject> machineObject;
  dh::Ref<dh::GameObject> toiletObject;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// The object that moves for a component on one of a prop's parts: the object of the controller
  /// above the part, else the part's own.
  static dh::GameObject& PropObjectOf(dh::Component& part);
  /// Back under the loose-prop parent, lying about like every other prop.
  void ReturnToLooseProps();
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerStay2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// A finger picked the prop up.
  void OnTouchBegan();
  /// The finger let go.
  void OnTouchEnded();
  /// The touch router subtracts it from the touch point.
  dh::Vec3 LiftVector() const { return moveUpByVector; }
  /// Settles the prop on the surface its foot touches, if nothing forbids it.
  void SetFloorLayer(int CollisionMask);
  /// Whether SetFloorLayer would settle the prop on a surface that carries `CollisionMask` and that
  /// its foot touches: not carried, lying loose, and nothing forbidding it (a doll, a prop mask, a
  /// closed cupboard door).
  bool MaySettleOn(int CollisionMask) const;
  /// Let go and moved by gravity: neither carried nor resting.
  bool IsFalling() const;
  /// Draws the prop in front of every other prop; the others step back by one.
  void AdjustPropOrderInLayer();
  void ReducePositionInOrderInLayer();
  /// Applies the steps back owed for the props that came to the front since this one last looked.
  /// Runs by itself whenever the prop's order, depth or reflected fields are read or written.
  void ApplyDeferredChanges() override;

  /// A straight move over `overTime` seconds of game time, one step per frame.
  dh::Routine MoveProp(dh::Vec3 source, dh::Vec3 target, float overTime, bool scaleProp = false,
                       float targetScale = 1);
  /// The small hop after settling: 0.1 up in 0.1 s and back down; x and depth stay as they are.
  dh::Routine BounceProp();
  /// Slides the prop down into the character drawer's region.
  dh::Routine OnDroppedOverCD();

  void ThrowPropInBin();
  void ThrowPropInToilet();
  void AddFoodToPlate();
  void AddPropToContainer();
  void AddPropToMachine();
  /// Since its last release began: thrown away, or taken by a paw, head, face, plate, container or
  /// machine.
  bool TakenOrGone() const;
  /// Puts the prop into the paw `newParent`, or lets it fall when the paw refuses it.
  void ChildPropToPaw(dh::GameObject* newParent);
  /// A copy made of a prop in the middle of its pick-up waits where the prop lay: not carried, at
  /// its resting scale and turn, on `layer` (or, when none is given, on any layer but "Selected").
  void WaitAsNewCopy(std::string_view layer = {});

  /// After a scene load: a trolley leaves its doll; a prop held by a doll (in a paw, or on a plate
  /// the doll carries) travels with it; any other prop is shown when it belongs to the new scene
  /// and hidden, keeping its place and flags, when it belongs to another (build indices 1 to 4).
  void SAMURAIkitty();
  /// Shown with its scene: its scale back, its box on, its body simulated.
  void ShowWithScene(int buildIndex);
  /// Hidden with its scene: scale 0, box off, body not simulated.
  void HideWithScene();

 private:
  static constexpr int kBonusLevel = 4;  ///< build index whose props keep their authored parent
  static constexpr float kHopHeight = 0.1f;
  static constexpr float kHopTime = 0.1f;
  static constexpr float kDrawerHeight = -7;  ///< below the play area, in the drawer's region
  static constexpr float kDrawerSlideTime = 0.2f;

  void ClearContactObjects();
  bool LetGoOfTrolley();
  bool CarriedOnADollsPlate() const;
  void RefreshTrolleyBoxes();
  void RefreshFestivePlateBox();
  bool LiesLoose() const;
  void MakeKinematic();
  void SetSortingLayer(std::string_view layer);
  void HearStaysOnlyWhenActing();
  void HearStaysWhileCarried();
  std::string_view SortingLayerName() const;
  void SetHeight(float y);
  dh::Routine MoveHeight(float from, float to, float overTime);
  void PlayOwnSound();
  void RestoreCollisionBox();
  void ShowSprite(const std::shared_ptr<const dh::Sprite>& sprite);
  void TintPanSteam(std::string_view layer);
  void PlayDisposalEffects(dh::GameObject& disposer);

  void LeavePresentSlot();
  void LeaveHolders();
  void PickUpHat();
  void PickUpKind();
  void ResolveDropTargets();
  bool OfferToPaw();
  void ReleaseHat();
  void ReleaseAccessory();
  void ReleaseKind(const std::string& tag);
  void ShowLookAfterRelease();
  bool MayBeHeld() const;
  void FaceOtherWayInRightPaw();

  void NoteWhatIsUnder(dh::GameObject& object);
  void NotePaw(dh::GameObject& arm);
  void ForgetWhatWasUnder(dh::GameObject& object);
  void LeaveWearer(dh::Ref<dh::GameObject>& wearer);

  void StepBack(uint64_t steps);

  inline static dh::PerRun<FrontOrder::Settles> settles_;
  dh::Ref<dh::GameObject> parentAtRelease_;  // what the prop lay in when the release began
  FrontOrder frontOrder_;
  EdgeScrollEvents edgeScroll_;
};
