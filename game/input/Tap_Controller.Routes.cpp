// The dispatch table of the tap controller. Each row names its fixture class and operation; rows
// whose fixture lives on a higher floor find it through the hooks of InputHooks.h.
#include <array>

#include "game/core/BagUnpacking.h"
#include "game/dolls/ENV_Bathtub.h"
#include "game/input/InputHooks.h"
#include "game/input/Tap_Controller.h"
#include "game/props/ENV_Bin.h"

namespace {

using Route = Tap_Controller::Route;

template <class Fixture>
dh::Component* OnSelf(const dh::GameObject& object) {
  return dynamic_cast<dh::Component*>(object.GetComponent<Fixture>());
}

// The object itself first, then its nearest ancestor that has one.
template <class Fixture>
dh::Component* OnParent(const dh::GameObject& object) {
  return dynamic_cast<dh::Component*>(object.GetComponentInParent<Fixture>(true));
}

template <class Interface, const NamedHook<Interface>& hook>
dh::Component* HookOnSelf(const dh::GameObject& object) {
  return dynamic_cast<dh::Component*>(FindHookOnSelf(object, hook));
}

template <class Fixture, void (Fixture::*operation)()>
void Call(dh::Component& fixture) {
  if (auto* f = dynamic_cast<Fixture*>(&fixture)) (f->*operation)();
}

dh::Component* NotYetBuilt(const dh::GameObject&) {
  return nullptr;
}

#define DH_ROUTE(flag, Fixture, find, operation)            \
  Route {                                                   \
    &Tap_Controller::flag, #flag, #Fixture, find, operation \
  }

const std::array kRoutes = {
    DH_ROUTE(triggerAnimation, ENV_TriggerAnimation, NotYetBuilt, nullptr),
    DH_ROUTE(triggerLamp, ENV_Lamp, NotYetBuilt, nullptr),
    DH_ROUTE(triggerBin, ENV_Bin, OnSelf<ENV_Bin>, (Call<ENV_Bin, &ENV_Bin::FlipBinLid>)),
    DH_ROUTE(triggerDoor, ENV_Door, NotYetBuilt, nullptr),
    DH_ROUTE(triggerHob, ENV_Hob_Burners, NotYetBuilt, nullptr),
    DH_ROUTE(triggerTab, UI_CharacterDrawer_Tab, (HookOnSelf<DrawerTabHook, inputhook::kDrawerTab>),
             (Call<DrawerTabHook, &DrawerTabHook::ShowPanel>)),
    DH_ROUTE(triggerWindow, ENV_Window, NotYetBuilt, nullptr),
    DH_ROUTE(triggerSE, ENV_SE, NotYetBuilt, nullptr),
    DH_ROUTE(triggerDoubleDoor, ENV_DoubleDoor, NotYetBuilt, nullptr),
    DH_ROUTE(triggerBathtub, ENV_Bathtub, OnParent<ENV_Bathtub>,
             (Call<ENV_Bathtub, &ENV_Bathtub::ActivateBathtub>)),
    DH_ROUTE(triggerToiletPaper, ENV_ToiletRollHolder, NotYetBuilt, nullptr),
    DH_ROUTE(triggerOpenBag, Prop_ShoppingBag, OnParent<BagUnpacking>,
             (Call<BagUnpacking, &BagUnpacking::RemoveItemsFromBag>)),
    DH_ROUTE(triggerXmasTree, ENV_XmasTree, NotYetBuilt, nullptr),
    DH_ROUTE(triggerFireplace, ENV_Fireplace, NotYetBuilt, nullptr),
    DH_ROUTE(triggerRadio, ENV_Radio, NotYetBuilt, nullptr),
    DH_ROUTE(triggerXmasPresent, XMAS_Present, (HookOnSelf<GiftHook, inputhook::kGift>),
             (Call<GiftHook, &GiftHook::UnWrapGift>)),
    DH_ROUTE(triggerXmasServingDish, XMAS_Dinner_CoveredDish,
             (HookOnSelf<CoveredDishHook, inputhook::kCoveredDish>),
             (Call<CoveredDishHook, &CoveredDishHook::UncoverDish>)),
    DH_ROUTE(triggerStaircaseButton, UI_SceneChange, (HookOnSelf<SceneChangeHook, inputhook::kSceneChange>),
             (Call<SceneChangeHook, &SceneChangeHook::ChangeScene>)),
    DH_ROUTE(triggerElevator, UI_SceneChange, (HookOnSelf<SceneChangeHook, inputhook::kSceneChange>),
             (Call<SceneChangeHook, &SceneChangeHook::ChangeSceneWithElevator>)),
    DH_ROUTE(triggerElevatorWithNumber, UI_SceneChange,
             (HookOnSelf<SceneChangeHook, inputhook::kSceneChange>),
             (Call<SceneChangeHook, &SceneChangeHook::ChangeSceneWithElevator_FloorNumbers>)),
    DH_ROUTE(triggerPE, ENV_TriggerPE, NotYetBuilt, nullptr),
    DH_ROUTE(triggerTicketMachine, ENV_TicketMachine, NotYetBuilt, nullptr),
    DH_ROUTE(triggerNumberCounter, ENV_NumberCounter, NotYetBuilt, nullptr),
    DH_ROUTE(triggerSlidingDoors, ENV_SlidingDoors, NotYetBuilt, nullptr),
    DH_ROUTE(triggerPrinter, ENV_Printer, NotYetBuilt, nullptr),
    DH_ROUTE(triggerGrill, ENV_Grill, NotYetBuilt, nullptr),
    DH_ROUTE(triggerDuckMachine, ENV_DuckMachine, NotYetBuilt, nullptr),
    DH_ROUTE(triggerBowlingLane, ENV_BowlingLane, NotYetBuilt, nullptr),
    DH_ROUTE(triggerPEwithButton, ENV_TriggerPEWithButton, NotYetBuilt, nullptr),
};

#undef DH_ROUTE

}  // namespace

std::span<const Tap_Controller::Route> Tap_Controller::Routes() {
  return kRoutes;
}
