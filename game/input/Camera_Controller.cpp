/*
 * Moves the camera in three ways: small sideways steps when a doll or prop raises an edge event, a
 * timed glide up or down when the character drawer is toggled, and a jump to a fixed place after
 * some scene loads. The sideways steps are held by `leftScreenLimit` and `rightScreenLimit`, which
 * are worked out again after each load from the scene's limits and the screen's shape. The drawer
 * toggle only sets up the glide; FixedUpdate carries it out. The drawer's open state is shared
 * with the touch router and the edge colliders through SetDrawerOpen.
 */
#include "game/input/Camera_Controller.h"

#include <array>
#include <utility>

#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "game/core/EdgeLimits.h"
#include "game/dolls/Doll_Controller.h"
#include "game/input/InputHooks.h"
#include "game/input/Input_Controller.h"
#include "game/props/Prop_Controller.h"

void Camera_Controller::Reflect(dh::Reflector& r) {
  r.field("CarColour", CarColour);
  r.field("lastScene", lastScene);
  r.field("thisScene", thisScene);
  r.field("cameraPosScene01_Elevators", cameraPosScene01_Elevators);
  r.field("cameraPosScene01_RedCar", cameraPosScene01_RedCar);
  r.field("cameraPosScene01_YellowCar", cameraPosScene01_YellowCar);
  r.field("cameraPosScene02", cameraPosScene02);
  r.field("cameraPosScene03_Splash", cameraPosScene03_Splash);
  r.field("cameraPosScene03_Car", cameraPosScene03_Car);
  r.field("cameraPosScene04", cameraPosScene04);
  r.field("leftScreenCollider", leftScreenCollider);
  r.field("rightScreenCollider", rightScreenCollider);
  r.field("InputCollider", InputCollider);
  r.field("characterDrawerEND", characterDrawerEND);
  r.field("CD_startPosition", CD_startPosition);
  r.field("UIManager", UIManager);
  r.field("CharacterDrawer", CharacterDrawer);
  r.field("drawerIsOpen", drawerIsOpen);
  r.field("cameraPanSpeed", cameraPanSpeed);
  r.field("myAudioSource", myAudioSource);
  r.field("LeftEdgeBoundary4x3", LeftEdgeBoundary4x3);
  r.field("RightEdgeBoundary4x3", RightEdgeBoundary4x3);
  r.field("ScreenAspectRatio", ScreenAspectRatio);
  r.field("LeftEdgeBoundaryScene1", LeftEdgeBoundaryScene1);
  r.field("RightEdgeBoundaryScene1", RightEdgeBoundaryScene1);
  r.field("LeftEdgeBoundaryScene2", LeftEdgeBoundaryScene2);
  r.field("RightEdgeBoundaryScene2", RightEdgeBoundaryScene2);
  r.field("LeftEdgeBoundaryScene3", LeftEdgeBoundaryScene3);
  r.field("RightEdgeBoundaryScene3", RightEdgeBoundaryScene3);
  r.field("LeftEdgeBoundaryScene4", LeftEdgeBoundaryScene4);
  r.field("RightEdgeBoundaryScene4", RightEdgeBoundaryScene4);
  r.field("LeftEdgeBoundaryScene5", LeftEdgeBoundaryScene5);
  r.field("RightEdgeBoundaryScene5", RightEdgeBoundaryScene5);
  r.field("LeftEdgeBoundaryScene6", LeftEdgeBoundaryScene6);
  r.field("RightEdgeBoundaryScene6", RightEdgeBoundaryScene6);
  r.field("LeftEdgeBoundaryScene7", LeftEdgeBoundaryScene7);
  r.field("RightEdgeBoundaryScene7", RightEdgeBoundaryScene7);
  r.field("leftScreenLimit", leftScreenLimit);
  r.field("rightScreenLimit", rightScreenLimit);
  r.field("newLeftX", newLeftX);
  r.field("newRightX", newRightX);
  r.field("cameraIsMoving", cameraIsMoving);
  r.field("newCameraPosition", newCameraPosition);
  r.field("myCD", myCD);
  r.field("timeTakenDuringLerp", timeTakenDuringLerp);
  r.field("_isLerping", _isLerping);
  r.field("_startPosition", _startPosition);
  r.field("_endPosition", _endPosition);
  r.field("_timeStartedLerping", _timeStartedLerping);
  r.computed("myCD", "when it is created: the character drawer among its children");
  r.computed("CarColour", "when it is created: yellow");
  r.computed("ScreenAspectRatio", "when it is created: the screen's width over its height");
  r.computed("leftScreenLimit",
             "when it is created: and after every load, from the scene's limits and the screen's shape");
  r.computed("rightScreenLimit",
             "when it is created: and after every load, from the scene's limits and the screen's shape");
  r.computed("UIManager", "by the touch router when it is created");
  r.computed("LeftEdgeBoundary4x3", "after every load of build index N from 1 to 7: LeftEdgeBoundarySceneN");
  r.computed("RightEdgeBoundary4x3",
             "after every load of build index N from 1 to 7: RightEdgeBoundarySceneN");
  r.computed("thisScene", "after every load: the build index loaded");
  r.computed("lastScene", "after every load: the build index before it");
  r.method("OpenCharacterDrawer", &Camera_Controller::OpenCharacterDrawer);
  r.method("CloseCDInOneFrame", &Camera_Controller::CloseCDInOneFrame);
  r.method("MoveScreenCollidersUp", &Camera_Controller::MoveScreenCollidersUp);
  r.method("ResetCameraPosition", &Camera_Controller::ResetCameraPosition);
  r.method("MoveCameraLeftMethod", &Camera_Controller::MoveCameraLeftMethod);
  r.method("MoveCameraRightMethod", &Camera_Controller::MoveCameraRightMethod);
}

void Camera_Controller::Awake() {
  // The drawer is found through its hook interface but stored as a plain component, so
  // CloseCDInOneFrame has to cast it back to CharacterDrawerToggle.
  if (auto* drawer = FindHook(gameObject(), inputhook::kCharacterDrawer))
    myCD = dynamic_cast<dh::Component*>(drawer);
  // A copy that is not the first stops here and sets neither its limits nor its colour.
  if (!dh::KeepFirstInstance(this, instance)) return;
  CalculateEdgeBoundaries();
  CarColour = paintColour::yellow;
}

namespace {

using EdgeScroll = void (Camera_Controller::*)();

// The four class-wide edge events the camera answers, each with its scroll step.
std::array<std::pair<dh::Event<>*, EdgeScroll>, 4> EdgeEvents() {
  // The order matters: OnEnable and OnDisable each build this table anew and match it by index
  // with `edgeSubscriptions_`.
  return {{{&*Doll_Controller::MoveCameraLeft, &Camera_Controller::MoveCameraLeftMethod},
           {&*Doll_Controller::MoveCameraRight, &Camera_Controller::MoveCameraRightMethod},
           {&*Prop_Controller::MoveCameraLeft, &Camera_Controller::MoveCameraLeftMethod},
           {&*Prop_Controller::MoveCameraRight, &Camera_Controller::MoveCameraRightMethod}}};
}

}  // namespace

void Camera_Controller::OnEnable() {
  const auto events = EdgeEvents();
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Copied into a local because the lambda outlives `events`, which ends with this method.
    const EdgeScroll scroll = events[i].second;
    edgeSubscriptions_[i] = events[i].first->Subscribe([this, scroll] { (this->*scroll)(); });
  }
  sceneLoadedSubscription_ =
      world().Scenes().sceneLoaded.Subscribe([this](int index) { OnSceneLoaded(index); });
}

void Camera_Controller::OnDisable() {
  const auto events = EdgeEvents();
  // Each id belongs to the event at the same index, so the ids must go back in the order they were
  // taken.
  for (std::size_t i = 0; i < events.size(); ++i) events[i].first->Unsubscribe(edgeSubscriptions_[i]);
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoadedSubscription_);
}

// The test comes before the step, so one step may carry the camera up to one step past the limit.
void Camera_Controller::MoveCameraLeftMethod() {
  if (cameraIsMoving) return;
  newCameraPosition = transform().Position();
  // With a limit of -10 and a speed of 0.5, a camera at -9.9 still steps to -10.4; the next call
  // finds it past the limit and does nothing. A camera exactly on the limit does not move either.
  if (!(leftScreenLimit < newCameraPosition.x)) return;
  newCameraPosition.x -= cameraPanSpeed;
  transform().SetPosition(newCameraPosition);
}

void Camera_Controller::MoveCameraRightMethod() {
  newCameraPosition = transform().Position();
  // The mirror of the left step: with a limit of 10 and a speed of 0.5, a camera at 9.9 goes to
  // 10.4 and then stops.
  if (!(rightScreenLimit > newCameraPosition.x)) return;
  newCameraPosition.x += cameraPanSpeed;
  transform().SetPosition(newCameraPosition);
}

// A glide always starts from the nominal height of the state being left, even when the previous
// glide has not finished: pressing twice quickly jumps to that height at once.
void Camera_Controller::OpenCharacterDrawer() {
  if (dh::AudioSource* sound = myAudioSource.Get()) sound->Play();
  const float x = transform().Position().x;
  // Despite the method's name this is a toggle: called with the drawer open, it glides back to
  // height 0.
  const bool opening = !drawerIsOpen;
  _startPosition = {x, opening ? 0 : kDrawerOpenY, kCameraZ};
  _endPosition = {x, opening ? kDrawerOpenY : 0, kCameraZ};
  // The state changes at the start of the glide, not at its end, so the router and the edge
  // colliders already follow the new state while the camera is moving. `opening` was read
  // beforehand because this call overwrites `drawerIsOpen`.
  SetDrawerOpen(opening);
  // Start and end are the same point, so the glide holds the drawer object at the camera's x and
  // height 0 while only the camera changes height.
  CD_startPosition = characterDrawerEND = {x, 0, 0};
  _isLerping = true;
  // FixedUpdate measures progress from this moment, so a new press restarts the full duration.
  _timeStartedLerping = static_cast<float>(world().Time().Now());
}

// Advances the glide by elapsed time rather than by a fixed amount per step. With a duration of
// 0.5, a step 0.25 after the start gives t = 0.5 and puts the camera halfway.
void Camera_Controller::FixedUpdate() {
  if (!_isLerping) return;
  const float elapsed = static_cast<float>(world().Time().Now()) - _timeStartedLerping;
  // A glide of no length (bad scene data) ends at once instead of dividing by zero.
  const float t = timeTakenDuringLerp > 0 ? elapsed / timeTakenDuringLerp : 1;
  // A step rarely falls exactly on the end: 0.6 elapsed of 0.5 gives t = 1.2, which is cut to 1 so
  // the camera stops at the end position.
  const float clamped = dh::Clamp(t, 0, 1);
  // Both ends share one x, so each step of the glide also puts the camera back at the x it had
  // when the drawer was toggled.
  transform().SetPosition(dh::Lerp(_startPosition, _endPosition, clamped));
  characterDrawerEND = {_startPosition.x, 0, 0};
  if (dh::GameObject* drawer = CharacterDrawer.Get())
    drawer->transform.SetPosition(dh::Lerp(CD_startPosition, characterDrawerEND, clamped));
  // Tested after the move, so the last step still places the camera at the end before the glide is
  // switched off.
  if (t >= 1) _isLerping = false;
}

void Camera_Controller::CloseCDInOneFrame() {
  // Only closes: a toggle here would open tabs that were already closed and leave them out of step
  // with the camera.
  if (auto* drawer = dynamic_cast<CharacterDrawerToggle*>(myCD.Get())) drawer->CloseCharacterDrawer();
  // Only height and depth are set; x is kept so the view does not jump sideways.
  transform().SetPosition({transform().Position().x, 0, kCameraZ});
  if (dh::GameObject* drawer = CharacterDrawer.Get()) drawer->transform.SetPosition({0, 0, 0});
  SetDrawerOpen(false);
}

// Opening and closing both pass through here, which keeps the camera's flag, the router's copy and
// the edge colliders in agreement. Setting `drawerIsOpen` alone would leave the other two behind.
void Camera_Controller::SetDrawerOpen(bool open) {
  drawerIsOpen = open;
  if (Input_Controller* router = UIManager.Get()) router->drawerOpen = open;
  MoveScreenCollidersUp(open);
}

// The edge colliders sit a little higher on the camera while the drawer is open.
void Camera_Controller::MoveScreenCollidersUp(bool moveUp) {
  // The offset is set outright, not added to, so repeated calls with the same value do not push
  // the colliders further up. Any offset they had before, sideways too, is replaced.
  const dh::Vec2 offset{0, moveUp ? kScreenColliderRise : 0};
  for (dh::BoxCollider2D* edge : {leftScreenCollider.Get(), rightScreenCollider.Get()})
    if (edge) edge->offset = offset;
}

// Moves the camera only; the drawer state and the limits stay as they are.
void Camera_Controller::ResetCameraPosition() {
  transform().SetPosition({0, 0, kCameraZ});
}

// Reads the 4x3 limits and writes the result to separate fields, so it can run again after every
// load without adjusting an already adjusted value.
void Camera_Controller::CalculateEdgeBoundaries() {
  ScreenAspectRatio = world().System<dh::Screen>().Aspect();
  const EdgeLimits limits =
      EdgeLimits::ForAspectRatio(LeftEdgeBoundary4x3, RightEdgeBoundary4x3, ScreenAspectRatio);
  leftScreenLimit = limits.left;
  rightScreenLimit = limits.right;
}

void Camera_Controller::OnSceneLoaded(int buildIndex) {
  // Must come before `thisScene` is overwritten, since PlaceAfterLoad needs the scene just left.
  // Going from 1 to 3 gives lastScene 1 and thisScene 3, and so the car position.
  lastScene = thisScene;
  thisScene = buildIndex;
  // Has to run before CalculateEdgeBoundaries, which reads the 4x3 limits chosen here.
  UseSceneLimits(buildIndex);
  PlaceAfterLoad(buildIndex);
  CalculateEdgeBoundaries();
}

void Camera_Controller::UseSceneLimits(int buildIndex) {
  const float lefts[] = {LeftEdgeBoundaryScene1, LeftEdgeBoundaryScene2, LeftEdgeBoundaryScene3,
                         LeftEdgeBoundaryScene4, LeftEdgeBoundaryScene5, LeftEdgeBoundaryScene6,
                         LeftEdgeBoundaryScene7};
  const float rights[] = {RightEdgeBoundaryScene1, RightEdgeBoundaryScene2, RightEdgeBoundaryScene3,
                          RightEdgeBoundaryScene4, RightEdgeBoundaryScene5, RightEdgeBoundaryScene6,
                          RightEdgeBoundaryScene7};
  // Guards the array access below: index 3 reads element 2, while index 0 or 8 has no element and
  // keeps the limits of the scene before.
  if (buildIndex < 1 || buildIndex > 7) return;
  LeftEdgeBoundary4x3 = lefts[buildIndex - 1];
  RightEdgeBoundary4x3 = rights[buildIndex - 1];
}

// Where the camera stands on arrival depends on the scene left: the lifts, a car, the start.
void Camera_Controller::PlaceAfterLoad(int buildIndex) {
  // Stays null when no rule matches, as for scene 5 or for scene 3 reached from scene 2; the
  // camera then keeps its position.
  const dh::Vec3* target = nullptr;
  // Scene 1 can be entered by several ways, so the scene left picks the spot. Loading 1 again from
  // 1 matches neither rule and leaves the camera where it is.
  if (buildIndex == 1 && (lastScene == 2 || lastScene == 4)) target = &cameraPosScene01_Elevators;
  if (buildIndex == 1 && lastScene == 3)
    target = CarColour == paintColour::yellow ? &cameraPosScene01_YellowCar : &cameraPosScene01_RedCar;
  // Scenes 2 and 4 have one arrival place each, whatever scene came before.
  if (buildIndex == 2) target = &cameraPosScene02;
  if (buildIndex == 3 && lastScene == 1) target = &cameraPosScene03_Car;
  if (buildIndex == 3 && lastScene == 0) target = &cameraPosScene03_Splash;
  if (buildIndex == 4) target = &cameraPosScene04;
  if (target) transform().SetPosition(*target);
}
