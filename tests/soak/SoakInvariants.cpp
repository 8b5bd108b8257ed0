#include "SoakInvariants.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "SoakFixtureChecks.h"
#include "SoakWorld.h"
#include "engine/core/World.h"
#include "engine/media/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/ENV_Bed.h"
#include "game/dolls/ENV_Seat.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/input/Input_Controller.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_DeliveryBox.h"
#include "game/props/Prop_GroceryBag.h"
#include "game/props/Prop_KitchenPaper_Roll.h"
#include "game/props/Prop_PizzaBox_Closed.h"
#include "game/props/Prop_ShoppingBag.h"
#include "game/props/Prop_Toiletry.h"
#include "game/state/PERSISTENCE.h"
#include "game/ui/Character_Drawer.h"
#include "game/ui/UI_CharacterDrawer_Slot.h"
#include "game/ui/UI_CharacterDrawer_Tab.h"

namespace soak {

namespace {

bool Finite(dh::Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string Describe(dh::Vec3 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

// The object and its path of parents, for messages: "Props/Cup".
std::string NameOf(const dh::GameObject& object) {
  std::string name = object.name;
  for (const dh::GameObject* o = object.Parent(); o; o = o->Parent()) name = o->name + "/" + name;
  return name;
}

dh::Bounds2D Union(dh::Bounds2D a, dh::Bounds2D b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool Overlap(const dh::Bounds2D& a, const dh::Bounds2D& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Let go of and moving under gravity: a dynamic body that no finger holds.
bool Falling(const dh::GameObject& object) {
  const dh::Rigidbody2D* body = object.GetComponent<dh::Rigidbody2D>();
  if (!body || body->isKinematic) return false;
  if (const auto* doll = object.GetComponent<Doll_Controller>(); doll && doll->isSelected) return false;
  if (const auto* prop = object.GetComponent<Prop_Controller>(); prop && prop->isSelected) return false;
  return true;
}

bool TaggedAsDisposer(const dh::GameObject& object) {
  for (const dh::GameObject* o = &object; o; o = o->Parent())
    if (o->tag == Tag::kBin || o->tag == Tag::kToilet || o->tag == Tag::kDollFace) return true;
  return false;
}

// ---- draw order: each item's path of sort keys, outermost sorting group first, itself last ----

struct SortStep {
  const void* unit;  // the group, or the item itself
  int layer, order;
  float depth;
};

std::vector<SortStep> SortPath(const dh::DrawItem& item, const dh::SortingLayers& layers) {
  std::vector<SortStep> path{{&item, item.layerIndex, item.order, item.depth}};
  for (const dh::GameObject* o = item.object; o; o = o->Parent()) {
    for (const dh::SortingGroup* g : o->GetComponents<dh::SortingGroup>()) {
      if (!g->IsActiveAndEnabled()) continue;
      path.push_back({g, layers.Index(g->sortingLayerName), g->sortingOrder, o->transform.Position().z});
      break;
    }
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// Whether b is drawn behind a, which the list says comes first.
bool DrawnBehind(const SortStep& b, const SortStep& a) {
  if (b.layer != a.layer) return b.layer < a.layer;
  if (b.order != a.order) return b.order < a.order;
  return b.depth > a.depth;
}

std::string ItemName(const dh::DrawItem& item) {
  return item.object ? NameOf(*item.object) : "an item of no object";
}

}  // namespace

SoakInvariants::SoakInvariants(dh::World& world, const LoadWatch& loads) : world_(world), loads_(loads) {}

std::string SoakInvariants::Check() {
  const bool loaded = loads_.Count() != loadsSeen_;
  GrowSceneBounds(loaded);
  std::string broken = CheckObjects();
  if (broken.empty()) broken = CheckFalls();
  if (broken.empty()) broken = CheckDolls();
  if (broken.empty()) broken = CheckSeatsAndBeds();
  if (broken.empty()) broken = CheckProps();
  if (broken.empty()) broken = CheckDrawList();
  if (broken.empty() && loaded) broken = CheckDollsAfterLoad();
  if (broken.empty() && loaded) broken = CheckPropsAfterLoad();
  if (broken.empty()) broken = CheckSceneChangeEnds();
  if (broken.empty()) broken = CheckDrawer();
  if (broken.empty()) broken = CheckTrolleys();
  if (broken.empty()) broken = CheckFixtures(world_);
  if (broken.empty()) broken = containers_.Check(world_);
  if (broken.empty()) broken = food_.Check(world_);
  if (broken.empty()) broken = wear_.Check(world_);
  loadsSeen_ = loads_.Count();
  return broken;
}

std::vector<std::string> SoakInvariants::TakeKnownFaults() {
  return std::exchange(knownFaults_, {});
}

// A released doll or prop must come to rest: one that falls on below every scene played is lost
// to the child, whatever way it got there.
std::string SoakInvariants::CheckFalls() const {
  if (!haveBounds_) return {};
  std::vector<dh::GameObject*> candidates;
  if (PERSIST_PROPS* props = PERSIST_PROPS::instance->Get())
    for (const auto& p : props->allProps) candidates.push_back(p.Get());
  if (PERSIST_DOLLS* dolls = PERSIST_DOLLS::instance->Get())
    for (const auto& d : dolls->allDolls) candidates.push_back(d.Get());
  for (const dh::GameObject* o : candidates) {
    if (!o || !IsPlayable(*o) || !Falling(*o)) continue;
    if (o->transform.Position().y > scenes_.min.y - kSceneMargin) continue;
    return NameOf(*o) + " fell past every floor and keeps falling, at " + Describe(o->transform.Position());
  }
  return {};
}

std::string SoakInvariants::CheckObjects() const {
  for (const auto& object : world_.Objects()) {
    if (object->IsDestroyed()) continue;
    const dh::Transform& t = object->transform;
    const dh::Vec3 p = t.Position();
    if (!Finite(p) || !std::isfinite(t.Rotation()) || !Finite(t.LossyScale()))
      return NameOf(*object) + " has a position, rotation or scale that is not a number: position " +
             Describe(p) + ", scale " + Describe(t.LossyScale());
    if (std::abs(p.x) > kFarAway || std::abs(p.y) > kFarAway || std::abs(p.z) > kFarAway)
      return NameOf(*object) + " is lost far away at " + Describe(p);
  }
  return {};
}

// Fixtures count from each load on (the ones a scene starts with); the camera's view every frame.
void SoakInvariants::GrowSceneBounds(bool withFixtures) {
  auto grow = [this](dh::Bounds2D b) {
    scenes_ = haveBounds_ ? Union(scenes_, b) : b;
    haveBounds_ = true;
  };
  if (const dh::Camera* camera = dh::Camera::Main(world_)) {
    const dh::Vec2 c = camera->transform().Position().xy();
    const dh::Vec2 half{camera->HalfWidth(), camera->orthographicSize};
    grow({c - half, c + half});
  }
  if (!withFixtures) return;
  for (const dh::Collider2D* c : world_.FindObjectsOfType<dh::Collider2D>())
    if (KindOf(c->gameObject()) == ObjectKind::Fixture) grow(c->Bounds());
}

bool SoakInvariants::InsideScenes(const dh::GameObject& object) const {
  if (!haveBounds_) return true;
  const dh::Vec2 p = object.transform.Position().xy();
  return p.x >= scenes_.min.x - kSceneMargin && p.x <= scenes_.max.x + kSceneMargin &&
         p.y >= scenes_.min.y - kSceneMargin && p.y <= scenes_.max.y + kSceneMargin;
}

namespace {

// Lying in its own drawer slot, put there by a finger or parked by a load; CheckDrawer holds it to
// its place there. A doll only marked for the drawer (one the drawer pushed back out keeps isInCD,
// one touching its drop area overCharacterDrawer) is loose and answers to every other check.
bool InItsSlot(const Doll_Controller& doll) {
  const dh::GameObject* slot = doll.myCharacterDrawerSlot.Get();
  return slot && doll.gameObject().Parent() == slot;
}

}  // namespace

std::string SoakInvariants::CheckDolls() {
  PERSIST_DOLLS* list = PERSIST_DOLLS::instance->Get();
  if (!list) return sawDollList_ ? "the doll list is gone" : "";
  sawDollList_ = true;
  bool anyHeld = false;
  for (std::size_t i = 0; i < list->allDolls.size(); ++i) {
    const dh::GameObject* doll = list->allDolls[i].Get();
    const std::string which = "doll " + std::to_string(i) + " of the doll list";
    if (!doll) return which + " no longer exists";
    const Doll_Controller* c = doll->GetComponent<Doll_Controller>();
    if (!c) return which + " (" + NameOf(*doll) + ") has no Doll_Controller";
    anyHeld = anyHeld || c->isSelected;
    if (c->isSelected || c->OnChair || c->OnBed || c->inCar || InItsSlot(*c)) continue;
    if (!doll->ActiveInHierarchy())
      return which + " (" + NameOf(*doll) +
             ") is switched off but not held, seated, in bed, in a car or in the drawer";
    if (!InsideScenes(*doll))
      return which + " (" + NameOf(*doll) + ") is loose outside every scene played, at " +
             Describe(doll->transform.Position());
  }
  reach_.dollFrames += anyHeld;
  return {};
}

// A doll of the list whose seat contact is `arse`, or none.
const Doll_Controller* DollWithSeatContact(const PERSIST_DOLLS& list, const dh::GameObject* arse) {
  for (const auto& d : list.allDolls)
    if (const Doll_Controller* c = d ? d->GetComponent<Doll_Controller>() : nullptr;
        c && c->dollsArse.Get() == arse)
      return c;
  return nullptr;
}

constexpr float kCarryDepth = -3;  // where the touch router holds what it carries

// Some finger holds the doll: a second finger on a doll another finger let go keeps carrying it.
bool HeldByAFinger(dh::World& world, const dh::GameObject& doll) {
  for (const Input_Controller* router : world.FindObjectsOfType<Input_Controller>())
    for (const auto& held : router->touchedObjects)
      if (held.Get() == &doll) return true;
  return false;
}

// An occupied seat holds one doll of the list, seated (or lifted off it and not yet out of its
// trigger); an occupied bed one asleep in it (or gliding in); no doll is named by two of them; and
// each bed of the scene agrees with its record in the play state.
std::string SoakInvariants::CheckSeatsAndBeds() {
  const PERSIST_DOLLS* list = PERSIST_DOLLS::instance->Get();
  if (!list) return {};
  std::vector<const dh::GameObject*> named;
  auto nameOnce = [&](const dh::GameObject* arse, const std::string& where) -> std::string {
    if (std::find(named.begin(), named.end(), arse) != named.end())
      return NameOf(*arse) + " is named by a second seat or bed, " + where;
    named.push_back(arse);
    return {};
  };
  for (const ENV_Seat* seat : world_.FindObjectsOfType<ENV_Seat>()) {
    if (!seat->isOccupied) continue;
    const std::string where = "seat " + NameOf(seat->gameObject());
    const Doll_Controller* doll =
        seat->dollInChair ? DollWithSeatContact(*list, seat->dollInChair.Get()) : nullptr;
    if (!doll) return where + " is marked taken by no doll of the doll list";
    const Doll_Body* body = doll->myBody.Get();
    const dh::Vec2 at = doll->transform().Position().xy();
    const bool onIt =
        std::abs(at.x - seat->seatPosition.x) < 0.01f && std::abs(at.y - seat->seatPosition.y) < 0.01f;
    // A doll whose finger was lost (a canceled touch) hangs at the carry depth: still carried.
    const bool hanging = doll->transform().Position().z == kCarryDepth;
    const bool held = doll->isSelected || hanging || HeldByAFinger(world_, doll->gameObject());
    if (!held && !(onIt && (!body || body->isSitting))) {
      // A finger still on a doll that another let go takes it over, so nothing carries a doll off
      // its seat unnoticed: a seat left taken by a doll elsewhere is lost to every other doll.
      return where + " stays marked taken by " + NameOf(doll->gameObject()) +
             ", which is neither on it nor held";
    }
    if (std::string twice = nameOnce(seat->dollInChair.Get(), where); !twice.empty()) return twice;
  }
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  for (const ENV_Bed* bed : world_.FindObjectsOfType<ENV_Bed>()) {
    const std::string where = "bed " + NameOf(bed->gameObject());
    const auto record = state ? state->Bed(bed->bedNumber) : std::nullopt;
    if (record && record->isOccupied != bed->isOccupied)
      return where + (bed->isOccupied ? " is taken but its play-state record is free"
                                      : " is free but its play-state record is taken");
    if (!bed->isOccupied) continue;
    const Doll_Controller* doll = bed->dollInBed ? DollWithSeatContact(*list, bed->dollInBed.Get()) : nullptr;
    if (!doll) return where + " is marked taken by no doll of the doll list";
    const bool inIt =
        doll->dollIsSleeping || (doll->BedTransform.Get() == &bed->gameObject() && doll->mySortingGroup &&
                                 doll->mySortingGroup->sortingLayerName == SortingLayer::kHiddenDoll);
    if (!inIt) return where + " is marked taken by " + NameOf(doll->gameObject()) + ", which is not in it";
    if (record && record->dollInBed != doll->dollID)
      return where + "'s play-state record names doll " + std::to_string(record->dollInBed) + ", not " +
             std::to_string(doll->dollID) + " in it";
    if (std::string twice = nameOnce(bed->dollInBed.Get(), where); !twice.empty()) return twice;
  }
  return {};
}

bool SoakInvariants::OverDisposer(const dh::GameObject& prop) const {
  if (const Prop_Controller* c = prop.GetComponent<Prop_Controller>()) {
    if ((c->overOpenBin && c->binObject) || (c->overToilet && c->toiletObject) || c->overDollFace)
      return true;
  }
  // Every collider of the prop's tree counts: contacts of its foot are the prop's contacts too.
  const std::vector<dh::Collider2D*> own = prop.GetComponentsInChildren<dh::Collider2D>(true);
  for (const dh::Collider2D* other : world_.FindObjectsOfType<dh::Collider2D>()) {
    if (!TaggedAsDisposer(other->gameObject())) continue;
    for (const dh::Collider2D* mine : own)
      if (Overlap(mine->Bounds(), other->Bounds())) return true;
  }
  return false;
}

// Props that play itself switches off: a tapped shopping bag once its items are out, a box or bag
// from the door once it has let out what it held, a spare roll let go over the empty holder it
// refills. (A school bag is a grocery bag.)
static bool GoesByDesign(const dh::GameObject& prop) {
  if (prop.GetComponentInChildren<Prop_ShoppingBag>(true)) return true;
  if (const auto* box = prop.GetComponentInChildren<Prop_DeliveryBox>(true)) return bool(box->newGift);
  if (const auto* bag = prop.GetComponentInChildren<Prop_GroceryBag>(true)) return bool(bag->newGift01);
  if (const auto* box = prop.GetComponentInChildren<Prop_PizzaBox_Closed>(true)) return box->isOpened;
  if (const auto* roll = prop.GetComponentInChildren<Prop_KitchenPaper_Roll>(true))
    return roll->isOverEmptyKitchenRollHolder;
  if (const auto* roll = prop.GetComponentInChildren<Prop_Toiletry>(true))
    return roll->isOverEmptyToiletRollHolder;
  return false;
}

int SoakInvariants::EatingEvents() const {
  int n = 0;
  for (const auto& e : world_.GetAnalytics().Memory().Events())
    if (e.name == "FoodEaten" || e.name == "DrinkFinished") ++n;
  return n;
}

std::string SoakInvariants::CheckProps() {
  PERSIST_PROPS* list = PERSIST_PROPS::instance->Get();
  if (!list) return sawPropList_ ? "the prop list is gone" : "";
  sawPropList_ = true;
  const bool loaded = loads_.Count() != loadsSeen_;
  const int eating = EatingEvents();
  const bool ateThisFrame = eating != eatingEvents_;
  eatingEvents_ = eating;
  std::vector<PropSeen> now(list->allProps.size());
  bool anyHeld = false;
  for (std::size_t i = 0; i < list->allProps.size(); ++i) {
    const dh::GameObject* prop = list->allProps[i].Get();
    const PropSeen* before = i < props_.size() ? &props_[i] : nullptr;
    const std::string which = "prop " + std::to_string(i) + " of the prop list";
    if (!prop) {
      // A prop that stayed with its scene (it never took the run-wide parent) goes with it.
      if (loaded && before && before->object && !before->kept) continue;
      return which + " no longer exists";
    }
    if (!prop->GetComponent<Prop_Controller>())
      return which + " (" + NameOf(*prop) + ") has no Prop_Controller";
    PropSeen& seen = now[i];
    seen = {prop, prop->ActiveSelf(), prop->KeptAcrossLoads(), false};
    const bool switchedOff = before && before->object == prop && before->active && !seen.active;
    // Only a carried prop can be dropped into a disposer, so only carried ones are looked at
    // (the frame before a drop as well as the frame of it: the drop may end the contact).
    const bool held = prop->GetComponent<Prop_Controller>()->isSelected;
    anyHeld = anyHeld || held;
    reach_.propsSwitchedOff += switchedOff;
    seen.overDisposer = (held || switchedOff) && OverDisposer(*prop);
    if (switchedOff && !seen.overDisposer && !before->overDisposer && !ateThisFrame && !GoesByDesign(*prop))
      return which + " (" + NameOf(*prop) + ") was switched off away from any bin, toilet or face, at " +
             Describe(prop->transform.Position());
  }
  props_ = std::move(now);
  reach_.propFrames += anyHeld;
  return {};
}

std::string SoakInvariants::CheckDrawList() const {
  const dh::DrawList& list = world_.System<dh::RenderSystem>().LastDrawList();
  const dh::SortingLayers& layers = world_.System<dh::SortingLayers>();
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const bool image = list.items[i].kind == dh::DrawKind::Image;
    if (image != (i >= list.worldCount))
      return "draw item " + std::to_string(i) + " (" + ItemName(list.items[i]) +
             ") is on the wrong side of the interface";
  }
  std::vector<SortStep> previous;
  for (std::size_t i = 0; i < list.worldCount; ++i) {
    std::vector<SortStep> path = SortPath(list.items[i], layers);
    std::size_t level = 0;
    while (level < previous.size() && level < path.size() && previous[level].unit == path[level].unit)
      ++level;
    if (i > 0 && level < previous.size() && level < path.size() && DrawnBehind(path[level], previous[level]))
      return "the draw list is out of order: " + ItemName(list.items[i]) + " is drawn after " +
             ItemName(list.items[i - 1]) + " but sorts behind it";
    previous = std::move(path);
  }
  return {};
}

namespace {

constexpr int kBonusLevel = 4;

bool IsMainScene(int buildIndex) {
  return buildIndex >= 1 && buildIndex <= kBonusLevel;
}

// Whether a prop of `level` belongs to another main scene than `shown`, so that the load hid it.
bool OfAnotherScene(int shown, int level) {
  if (shown == kBonusLevel) return true;
  return level >= 1 && level <= 6 && level != shown;
}

}  // namespace

std::string SoakInvariants::CheckDollsAfterLoad() const {
  const int shown = world_.Scenes().ActiveSceneIndex();
  const PERSIST_DOLLS* list = PERSIST_DOLLS::instance->Get();
  if (!list || !IsMainScene(shown)) return {};
  for (std::size_t i = 0; i < list->allDolls.size(); ++i) {
    const dh::GameObject* doll = list->allDolls[i].Get();
    const Doll_Controller* c = doll ? doll->GetComponent<Doll_Controller>() : nullptr;
    if (!c || c->isSelected) continue;
    const dh::GameObject* parent = doll->Parent();
    const dh::GameObject* slot = c->myCharacterDrawerSlot.Get();
    // A build without drawer slots parks its dolls where they are.
    const bool parked = c->overCharacterDrawer && (!slot || parent == slot);
    const bool loose = !parent || parent == &list->gameObject();
    const std::string which = "after the load of scene " + std::to_string(shown) + ", doll " +
                              std::to_string(i) + " (" + NameOf(*doll) + ")";
    if (!parked && !loose) return which + " is neither loose in the scene nor parked in its own slot";
    const bool carriedOver = c->myDollPersistence.Get() != nullptr;
    if (shown == kBonusLevel && carriedOver && !parked) return which + " is not parked in the drawer";
  }
  return {};
}

std::string SoakInvariants::CheckPropsAfterLoad() const {
  const int shown = world_.Scenes().ActiveSceneIndex();
  const PERSIST_PROPS* list = PERSIST_PROPS::instance->Get();
  if (!list || !IsMainScene(shown)) return {};
  for (std::size_t i = 0; i < list->allProps.size(); ++i) {
    const dh::GameObject* prop = list->allProps[i].Get();
    const Prop_Controller* c = prop ? prop->GetComponent<Prop_Controller>() : nullptr;
    if (!c || c->isChildedToDoll || c->isSelected || !OfAnotherScene(shown, c->propIsOnLevel)) continue;
    const dh::BoxCollider2D* box = c->myBoxCollider2D.Get();
    const dh::Rigidbody2D* body = c->myRigidbody2D.Get();
    if (prop->transform.LocalScale() != dh::Vec3(0, 0, 0) || (box && box->enabled()) ||
        (body && body->simulated))
      return "after the load of scene " + std::to_string(shown) + ", prop " + std::to_string(i) + " (" +
             NameOf(*prop) + ") of scene " + std::to_string(c->propIsOnLevel) + " is not hidden and inert";
  }
  return {};
}

std::string SoakInvariants::CheckSceneChangeEnds() {
  const double now = world_.Time().Now();
  const PERSISTENCE* state = PERSISTENCE::instance->Get();
  const dh::GameObject* curtain = state ? state->LoadingCurtain.Get() : nullptr;
  const bool curtainShown = curtain && curtain->ActiveSelf();
  const bool paused = world_.System<dh::Audio>().IsPaused();
  auto since = [now](double& start, bool on) {
    if (!on) start = -1;
    if (on && start < 0) start = now;
    return on ? now - start : 0;
  };
  if (since(curtainSince_, curtainShown) > kLongestChange)
    return "the loading curtain has been shown for more than " + std::to_string(kLongestChange) + " s";
  if (since(pausedSince_, paused) > kLongestChange)
    return "sound has been paused for more than " + std::to_string(kLongestChange) + " s";
  return {};
}

std::string SoakInvariants::CheckDrawer() const {
  const auto drawers = world_.FindObjectsOfType<Character_Drawer>();
  const bool open = !drawers.empty() && drawers.front()->isOpen;
  for (const UI_CharacterDrawer_Slot* slot : world_.FindObjectsOfType<UI_CharacterDrawer_Slot>()) {
    const dh::Vec3 at = slot->transform().Position();
    int shown = 0;
    for (const dh::GameObject* child : slot->gameObject().Children()) {
      const Doll_Controller* doll = child->GetComponent<Doll_Controller>();
      if (!doll || doll->isSelected) continue;
      const std::string which = NameOf(*child) + " in " + NameOf(slot->gameObject());
      if (doll->myCharacterDrawerSlot.Get() != &slot->gameObject())
        return which + " lies in another doll's slot";
      const bool showing = std::abs(doll->transform().Position().y - (at.y - 1.4f)) < 0.01f;
      shown += showing;
      const auto* tab = doll->myCharacterDrawerTab
                            ? doll->myCharacterDrawerTab->GetComponent<UI_CharacterDrawer_Tab>()
                            : nullptr;
      if (open && tab && showing != (tab->isActiveTab || slot->IsLockedOnTab(tab->tabNumber)))
        return which + (showing ? " shows while its tab is not shown" : " is hidden while its tab is shown");
    }
    if (shown > 1) return NameOf(slot->gameObject()) + " shows " + std::to_string(shown) + " dolls";
  }
  return {};
}

std::string SoakInvariants::CheckTrolleys() const {
  for (const Doll_Controller* doll : world_.FindObjectsOfType<Doll_Controller>()) {
    bool riding = false;
    for (const dh::GameObject* child : doll->gameObject().Children())
      riding = riding || child->tag == Tag::kTrolley;
    if (riding != doll->isPushingTrolley)
      return NameOf(doll->gameObject()) +
             (riding ? " carries a trolley it does not push" : " pushes no trolley");
  }
  return {};
}

}  // namespace soak
