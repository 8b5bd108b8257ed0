// What a prop does after a scene load: shown with the scene it belongs to, hidden with the others,
// or left alone while a doll holds it.
#include "game/props/Prop_Controller.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/props/PropHooks.h"
#include "game/props/Shop_Trolley.h"
#include "game/state/PERSISTENCE.h"

namespace {

enum class SceneVerdict { Show, Hide, Leave };

constexpr int kGroundFloor = 1;
constexpr int kBonusLevel = 4;
constexpr int kLastLevelWithProps = 6;  // a prop of level 1 .. 6 is hidden by the other main scenes

// Scenes 1 to 3 show their own props and hide those of the other levels 1 to 6; the bonus level
// hides every prop; the other locations' scenes leave props as they are.
SceneVerdict VerdictFor(int buildIndex, int propIsOnLevel) {
  if (buildIndex == kBonusLevel) return SceneVerdict::Hide;
  if (buildIndex < kGroundFloor || buildIndex > 3) return SceneVerdict::Leave;
  if (propIsOnLevel == buildIndex) return SceneVerdict::Show;
  if (propIsOnLevel >= 1 && propIsOnLevel <= kLastLevelWithProps) return SceneVerdict::Hide;
  return SceneVerdict::Leave;
}

bool HasOwnComponentNamed(const dh::GameObject& object, std::string_view typeName) {
  for (const auto& c : object.Components())
    if (c->IsAlive() && c->TypeName() == typeName) return true;
  return false;
}

// Switching a box off and on makes the physics report afresh what it touches in the new scene.
void Refresh(dh::BoxCollider2D* box) {
  if (!box) return;
  box->SetEnabled(false);
  box->SetEnabled(true);
}

}  // namespace

void Prop_Controller::SAMURAIkitty() {
  if (LetGoOfTrolley()) {
    // The trolley is loose again: decided by the table like any other prop.
  } else if (onPlate && CarriedOnADollsPlate()) {
    isChildedToDoll = true;
  }
  if (isChildedToDoll) return;
  const int buildIndex = world().Scenes().ActiveSceneIndex();
  switch (VerdictFor(buildIndex, propIsOnLevel)) {
    case SceneVerdict::Show:
      ShowWithScene(buildIndex);
      break;
    case SceneVerdict::Hide:
      HideWithScene();
      break;
    case SceneVerdict::Leave:
      break;
  }
}

// A trolley never stays with a doll across a scene load.
bool Prop_Controller::LetGoOfTrolley() {
  auto* trolley = GetComponentInChildren<Shop_Trolley>();
  if (!trolley) return false;
  isChildedToDoll = false;
  gameObject().SetParent(Props.Get(), true);
  overDoll = false;
  trolley->DetachFromDoll();
  return true;
}

// The plate's topmost ancestor is what carries it across the load: the doll list, the camera (the
// drawer) or a doll.
bool Prop_Controller::CarriedOnADollsPlate() const {
  const dh::GameObject* top = &gameObject();
  while (top->Parent()) top = top->Parent();
  return top->GetComponent<PERSIST_DOLLS>() || top->GetComponent<Doll_Controller>() ||
         HasOwnComponentNamed(*top, prophook::kCamera.typeName);
}

void Prop_Controller::ShowWithScene(int buildIndex) {
  transform().SetLocalScale(OriginalScale);
  if (dh::BoxCollider2D* box = myBoxCollider2D.Get()) box->SetEnabled(true);
  if (dh::Rigidbody2D* body = myRigidbody2D.Get()) body->SetSimulated(true);
  cupboardCount = 0;
  if (isFoodTray)
    if (auto* tray = FindHook(gameObject(), prophook::kFoodTray)) tray->RepositionFoodProps();
  if (buildIndex != kGroundFloor) return;
  if (inMachine)
    if (PERSISTENCE* state = PERSISTENCE::instance->Get()) machineObject = state->WashingMachine;
  if (GetComponentInChildren<Shop_Trolley>()) RefreshTrolleyBoxes();
  RefreshFestivePlateBox();
}

void Prop_Controller::HideWithScene() {
  transform().SetLocalScale({0, 0, 0});
  if (dh::BoxCollider2D* box = myBoxCollider2D.Get()) box->SetEnabled(false);
  if (dh::Rigidbody2D* body = myRigidbody2D.Get()) body->SetSimulated(false);
}

void Prop_Controller::RefreshTrolleyBoxes() {
  if (const dh::SortingGroup* group = mySortingGroup.Get())
    Refresh(group->gameObject().GetComponent<dh::BoxCollider2D>());
  if (const dh::SpriteRenderer* sprite = mySpriteRenderer.Get())
    Refresh(sprite->gameObject().GetComponent<dh::BoxCollider2D>());
}

void Prop_Controller::RefreshFestivePlateBox() {
  for (dh::Component* c : gameObject().GetComponentsInChildren<dh::Component>())
    if (c->TypeName() == prophook::kXmasPlate.typeName) {
      Refresh(c->gameObject().GetComponent<dh::BoxCollider2D>());
      return;
    }
}
