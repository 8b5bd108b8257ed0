#include "game/dolls/PERSIST_Doll_01.h"

#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Controller.h"

namespace {

constexpr int kGroundFloor = 1;
constexpr int kUpperFloor = 2;
constexpr float kStairsDepth = -3;
// Depth keeps scale 1: a depth scale of 0 would put the doll's parts at its own depth, and a touch
// would pick a part instead of the doll.
constexpr float kDepthScale = 1;

struct StairShift {
  int level;
  float dx, y;
};

// Where a doll standing on a staircase arrives on the other floor: its x moves by dx and it stands
// at y on the staircase there.
constexpr StairShift kDownToGroundFloor[] = {{54, -7.82f, 0.56f}, {55, -8.42f, -0.39f}, {56, -9.05f, -1.53f}};
constexpr StairShift kUpToUpperFloor[] = {{54, 7.82f, -1.34f}, {55, 8.42f, -1.86f}, {56, 9.05f, -2.34f}};

}  // namespace

void PERSIST_Doll_01::Reflect(dh::Reflector& r) {
  r.field("dollIsOnLevel", dollIsOnLevel);
  r.field("lastPosition", lastPosition);
  r.field("hiddenPosition", hiddenPosition);
  r.field("MyDoll", MyDoll);
  r.computed("lastPosition", "when it is created: its own position");
}

void PERSIST_Doll_01::Awake() {
  lastPosition = transform().Position();
  KeepInstance();
}

bool PERSIST_Doll_01::KeepInstance() {
  return dh::KeepFirstInstance(this, instance);
}

void PERSIST_Doll_01::OnEnable() {
  if (subscribed_) return;
  sceneLoadedSubscription_ =
      world().Scenes().sceneLoaded.Subscribe(*this, [this](int index) { OnSceneLoaded(index); });
  subscribed_ = true;
}

void PERSIST_Doll_01::OnDisable() {
  if (!subscribed_) return;
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoadedSubscription_);
  subscribed_ = false;
}

// A doll that also carries the general carry-over record is put in its place, car or drawer slot
// by that record; this component then only walks it over the stairs. Both acting on one doll would
// park it twice and later put it back at its drawer place.
void PERSIST_Doll_01::OnSceneLoaded(int buildIndex) {
  Doll_Controller* doll = MyDoll.Get();
  if (!doll) return;
  doll->LandDrawerMoves();
  dollIsOnLevel = doll->currentLevel;
  const bool general = doll->myDollPersistence.Get() != nullptr;
  if (doll->overCharacterDrawer) {
    if (!general) FromTheDrawer(*doll, buildIndex);
  } else if (doll->isOnStaircase) {
    WalkOverTheStairs(*doll, buildIndex);
  } else if (!general) {
    OnItsFloor(*doll, buildIndex);
  }
}

// Out of the drawer on its own floor; a sleeper is tucked in again wherever a bed record still
// names it (it woke when it was parked), and one still over a bed is drawn as hidden in it.
void PERSIST_Doll_01::FromTheDrawer(Doll_Controller& doll, int build) {
  const bool onAFloor = build == kGroundFloor || build == kUpperFloor;
  if (onAFloor && dollIsOnLevel == build && !doll.isInCD) {
    Restore(doll);
    if (doll.NamedByABedRecord() || (build == kUpperFloor && doll.OnBed)) doll.ResetDollInBed();
    if (doll.OnBed)
      if (dh::SortingGroup* group = doll.mySortingGroup.Get())
        group->sortingLayerName = std::string(SortingLayer::kHiddenDoll);
  } else if ((build == kGroundFloor && dollIsOnLevel == kUpperFloor) ||
             (build == kUpperFloor && dollIsOnLevel == kGroundFloor)) {
    Park(doll);
  }
}

void PERSIST_Doll_01::WalkOverTheStairs(Doll_Controller& doll, int build) {
  dollIsOnLevel = build;
  const auto* shifts = build == kGroundFloor  ? kDownToGroundFloor
                       : build == kUpperFloor ? kUpToUpperFloor
                                              : nullptr;
  if (!shifts) return;
  for (int i = 0; i < 3; ++i) {
    if (shifts[i].level != doll.FloorLayer) continue;
    const dh::Vec3 at = doll.transform().Position();
    doll.transform().SetPosition({at.x + shifts[i].dx, shifts[i].y, kStairsDepth});
    return;
  }
}

void PERSIST_Doll_01::OnItsFloor(Doll_Controller& doll, int build) {
  if (build != kGroundFloor && build != kUpperFloor) return;
  const int other = build == kGroundFloor ? kUpperFloor : kGroundFloor;
  if (dollIsOnLevel == build)
    Place(doll);
  else if (dollIsOnLevel == other)
    Park(doll);
}

void PERSIST_Doll_01::Restore(Doll_Controller& doll) {
  doll.gameObject().SetParent(nullptr, true);
  doll.transform().SetPosition(lastPosition);
  doll.transform().SetLocalScale({1, 1, kDepthScale});
  doll.overCharacterDrawer = false;
  if (doll.OnChair)
    if (Doll_Body* body = doll.myBody.Get()) body->DollHasBeenSeated(true);
}

// This component keeps no sorting layer: the doll keeps the one it has.
void PERSIST_Doll_01::Place(Doll_Controller& doll) {
  doll.transform().SetPosition(lastPosition);
  doll.transform().SetLocalScale({1, 1, kDepthScale});
}

void PERSIST_Doll_01::Park(Doll_Controller& doll) {
  lastPosition = doll.transform().Position();
  doll.DollInCDOnSceneChange();
}
