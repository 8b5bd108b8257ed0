// The dispatch table of the tap controller. Each row names its fixture class and operation; rows
// whose fixture lives on a higher floor, or is not built yet, find it through the hooks of
// InputHooks.h.
#include <array>

#include "game/dolls/ENV_Bathtub.h"
#include "game/fixtures/ENV_BowlingLane.h"
#include "game/fixtures/ENV_Door.h"
#include "game/fixtures/ENV_DoubleDoor.h"
#include "game/fixtures/ENV_DuckMachine.h"
#include "game/fixtures/ENV_Fireplace.h"
#include "game/fixtures/ENV_Grill.h"
#include "game/fixtures/ENV_Hob_Burners.h"
#include "game/fixtures/ENV_Lamp.h"
#include "game/fixtures/ENV_NumberCounter.h"
#include "game/fixtures/ENV_Printer.h"
#include "game/fixtures/ENV_Radio.h"
#include "game/fixtures/ENV_SE.h"
#include "game/fixtures/ENV_SlidingDoors.h"
#include "game/fixtures/ENV_TicketMachine.h"
#include "game/fixtures/ENV_ToiletRollHolder.h"
#include "game/fixtures/ENV_TriggerAnimation.h"
#include "game/fixtures/ENV_TriggerPE.h"
#include "game/fixtures/ENV_TriggerPEWithButton.h"
#include "game/fixtures/ENV_Window.h"
#include "game/fixtures/ENV_XmasTree.h"
#include "game/input/InputHooks.h"
#include "game/input/Tap_Controller.h"
#include "game/props/ENV_Bin.h"
#include "game/props/Prop_ShoppingBag.h"

namespace {

using Route = Tap_Controller::Route;

// Looks on the tapped object alone. A missing fixture comes back as null, which Awake reports by
// flag and type name. Returning the common component type lets lookups for unrelated fixtures
// share the one function pointer type in Route::find.
template <class Fixture>
dh::Component* OnSelf(const dh::GameObject& object) {
  return dynamic_cast<dh::Component*>(object.GetComponent<Fixture>());
}

// The object itself first, then its nearest ancestor that has one.
template <class Fixture>
dh::Component* OnParent(const dh::GameObject& object) {
  return dynamic_cast<dh::Component*>(object.GetComponentInParent<Fixture>(true));
}

// The hook is a template argument, not a run-time one, so each use becomes a plain function with
// nothing captured and fits the same pointer type as OnSelf.
template <class Interface, const NamedHook<Interface>& hook>
dh::Component* HookOnSelf(const dh::GameObject& object) {
  // The hook interface need not derive from dh::Component, so the cast goes across to the
  // component side of the same object. The result is null if no hook was found or if its object is
  // not a component.
  return dynamic_cast<dh::Component*>(FindHookOnSelf(object, hook));
}

// Turns a member function into a plain function taking any component, the form Route::tap needs.
// The lookup gave up the fixture's own type, so the type named here must be one the row's lookup
// can produce; for hook rows that is the hook interface.
template <class Fixture, void (Fixture::*operation)()>
void Call(dh::Component& fixture) {
  // A component of another type fails the cast and the tap does nothing.
  if (auto* f = dynamic_cast<Fixture*>(&fixture)) (f->*operation)();
}

// The flag is used twice, as a member pointer and as text for the log. Fixture is used as text
// only, so it can name a class that is not declared here: the triggerTab row logs
// UI_CharacterDrawer_Tab but searches for DrawerTabHook. An argument with a comma between template
// parameters needs its own parentheses, or the preprocessor would split it in two.
#define DH_ROUTE(flag, Fixture, find, operation)            \
  Route {                                                   \
    &Tap_Controller::flag, #flag, #Fixture, find, operation \
  }

// Row order is behaviour, because Awake stops at the first flag that is set. An object with both
// triggerLamp and triggerRadio works only its lamp, and triggerTab wins over
// triggerStaircaseButton although it is declared after it. The triggerToiletPaper row has a null
// operation: its holder is found, but a tap calls nothing. The three UI_SceneChange rows share one
// lookup and differ only in the operation. A flag without a row, such as triggerPanel, selects
// nothing.
const std::array kRoutes = {
    DH_ROUTE(triggerAnimation, ENV_TriggerAnimation, OnSelf<ENV_TriggerAnimation>,
             (Call<ENV_TriggerAnimation, &ENV_TriggerAnimation::TriggerAnimation>)),
    DH_ROUTE(triggerLamp, ENV_Lamp, OnSelf<ENV_Lamp>, (Call<ENV_Lamp, &ENV_Lamp::FlipLampState>)),
    DH_ROUTE(triggerBin, ENV_Bin, OnSelf<ENV_Bin>, (Call<ENV_Bin, &ENV_Bin::FlipBinLid>)),
    DH_ROUTE(triggerDoor, ENV_Door, OnParent<ENV_Door>, (Call<ENV_Door, &ENV_Door::ActivateDoor>)),
    DH_ROUTE(triggerHob, ENV_Hob_Burners, OnSelf<ENV_Hob_Burners>,
             (Call<ENV_Hob_Burners, &ENV_Hob_Burners::ActivateBurners>)),
    DH_ROUTE(triggerTab, UI_CharacterDrawer_Tab, (HookOnSelf<DrawerTabHook, inputhook::kDrawerTab>),
             (Call<DrawerTabHook, &DrawerTabHook::ShowPanel>)),
    DH_ROUTE(triggerWindow, ENV_Window, OnSelf<ENV_Window>, (Call<ENV_Window, &ENV_Window::ActivateWindow>)),
    DH_ROUTE(triggerSE, ENV_SE, OnSelf<ENV_SE>, (Call<ENV_SE, &ENV_SE::ActivateSE>)),
    DH_ROUTE(triggerDoubleDoor, ENV_DoubleDoor, OnParent<ENV_DoubleDoor>,
             (Call<ENV_DoubleDoor, &ENV_DoubleDoor::ActivateDoubleDoor>)),
    DH_ROUTE(triggerBathtub, ENV_Bathtub, OnParent<ENV_Bathtub>,
             (Call<ENV_Bathtub, &ENV_Bathtub::ActivateBathtub>)),
    DH_ROUTE(triggerToiletPaper, ENV_ToiletRollHolder, OnParent<ENV_ToiletRollHolder>, nullptr),
    DH_ROUTE(triggerOpenBag, Prop_ShoppingBag, OnParent<Prop_ShoppingBag>,
             (Call<Prop_ShoppingBag, &Prop_ShoppingBag::RemoveItemsFromBag>)),
    DH_ROUTE(triggerXmasTree, ENV_XmasTree, OnSelf<ENV_XmasTree>,
             (Call<ENV_XmasTree, &ENV_XmasTree::SwitchOnXmasLights>)),
    DH_ROUTE(triggerFireplace, ENV_Fireplace, OnSelf<ENV_Fireplace>,
             (Call<ENV_Fireplace, &ENV_Fireplace::ActivateFlame>)),
    DH_ROUTE(triggerRadio, ENV_Radio, OnSelf<ENV_Radio>, (Call<ENV_Radio, &ENV_Radio::PlayRadio>)),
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
    DH_ROUTE(triggerPE, ENV_TriggerPE, OnSelf<ENV_TriggerPE>,
             (Call<ENV_TriggerPE, &ENV_TriggerPE::ActivatePE>)),
    DH_ROUTE(triggerTicketMachine, ENV_TicketMachine, OnSelf<ENV_TicketMachine>,
             (Call<ENV_TicketMachine, &ENV_TicketMachine::IssueTicket>)),
    DH_ROUTE(triggerNumberCounter, ENV_NumberCounter, OnSelf<ENV_NumberCounter>,
             (Call<ENV_NumberCounter, &ENV_NumberCounter::UpdateCounter>)),
    DH_ROUTE(triggerSlidingDoors, ENV_SlidingDoors, OnParent<ENV_SlidingDoors>,
             (Call<ENV_SlidingDoors, &ENV_SlidingDoors::ActivateDoors>)),
    DH_ROUTE(triggerPrinter, ENV_Printer, OnSelf<ENV_Printer>,
             (Call<ENV_Printer, &ENV_Printer::IssueDocument>)),
    DH_ROUTE(triggerGrill, ENV_Grill, OnSelf<ENV_Grill>, (Call<ENV_Grill, &ENV_Grill::FlipGrillState>)),
    DH_ROUTE(triggerDuckMachine, ENV_DuckMachine, OnSelf<ENV_DuckMachine>,
             (Call<ENV_DuckMachine, &ENV_DuckMachine::IssueDuck>)),
    DH_ROUTE(triggerBowlingLane, ENV_BowlingLane, OnSelf<ENV_BowlingLane>,
             (Call<ENV_BowlingLane, &ENV_BowlingLane::GoBowling>)),
    DH_ROUTE(triggerPEwithButton, ENV_TriggerPEWithButton, OnSelf<ENV_TriggerPEWithButton>,
             (Call<ENV_TriggerPEWithButton, &ENV_TriggerPEWithButton::ActivatePE>)),
};

#undef DH_ROUTE

}  // namespace

// Gives the rest of the class its only access to the table, which is private to this file. The
// span takes its length from the array, so an added row is picked up without a count to update.
std::span<const Tap_Controller::Route> Tap_Controller::Routes() {
  // The array has static storage, so the row address that Awake keeps in route_ stays valid for
  // the controller's whole life.
  return kRoutes;
}
