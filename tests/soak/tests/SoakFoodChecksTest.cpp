// The food invariants must fail when a spot holds two waiting copies or a carried one, when a box
// holds two waiting slices or a taken slice is unlisted, or when a pan steams off a lit hob, or the
// soak proves nothing about them.
#include "../SoakFoodChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "game/props/Machine_Kitchen_Hob.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Candy.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Food_PizzaSlice.h"
#include "game/props/Prop_FryingPan.h"
#include "game/props/Prop_PizzaBox_Open.h"
#include "game/props/Prop_Tray.h"

namespace {

// A candy and a tray waiting on separate spots, an open box with one slice in it, and a pan with
// steam that is not yet on a hob. The slice is not in the prop list, which is allowed while it
// waits in its box.
struct FoodWorld {
  FoodWorld() {
    list = world.CreateObject("Props")->AddComponent<PERSIST_PROPS>();
    candy = Kind<Prop_Candy>("Candy", {1, 2, -10});
    tray = Kind<Prop_Tray>("Tray", {4, 2, -10});
    box = world.CreateObject("OpenPizzaBox")->AddComponent<Prop_PizzaBox_Open>();
    slice = world.CreateObject("Slice", &box->gameObject())->AddComponent<Prop_Food_PizzaSlice>();
    // The slice is tied to its box twice, by parent and by this field; the breach that unparents
    // it leaves the field, so the two disagree.
    slice->PizzaBox = &box->gameObject();
    hob = world.CreateObject("Hob")->AddComponent<Machine_Kitchen_Hob>();
    pan = world.CreateObject("Pan")->AddComponent<Prop_FryingPan>();
    steam = world.CreateObject("Steam", &pan->gameObject())->AddComponent<dh::ParticleSystem>();
    // A looping system does not run out by itself, so the steam plays until something stops it.
    steam->loop = true;
    // The candy and the tray are missing here because Kind has already woken them.
    world.Awaken({&list->gameObject(), &box->gameObject(), &hob->gameObject(), &pan->gameObject()});
    world.Frame(0.02);
  }

  template <class K>
  K* Kind(const std::string& name, dh::Vec3 at) {
    // The position is set and both components are added before the object wakes, so it wakes
    // complete and on its spot. Breaches use this too, to add a copy to a world that is already
    // running.
    dh::GameObject* o = world.CreateObject(name);
    o->transform.SetPosition(at);
    o->AddComponent<Prop_Controller>();
    K* kind = o->AddComponent<K>();
    world.Awaken(o);
    return kind;
  }

  /// The pan on the hob, its burners lit, as a pan hears it.
  void LightHobUnderPan() {
    // The call comes last, so that when the pan hears of the burners it already has its hob and
    // that hob is on.
    pan->isOverHob = true;
    pan->myHob = hob;
    hob->isOn = true;
    pan->ActivateBurners();
  }

  dh::World world;
  PERSIST_PROPS* list;
  Prop_Candy* candy;
  Prop_Tray* tray;
  Prop_PizzaBox_Open* box;
  Prop_Food_PizzaSlice* slice;
  Machine_Kitchen_Hob* hob;
  Prop_FryingPan* pan;
  dh::ParticleSystem* steam;
  soak::FoodChecks checks;
};

// Takes the world through allowed changes: steam over a lit hob, then a candy and a tray taken
// from their spots. None of them may be reported.
TEST(SoakFoodChecks, AWellKeptWorldPasses) {
  FoodWorld w;
  EXPECT_EQ(w.checks.Check(w.world), "");
  w.LightHobUnderPan();
  // Without this the next check could pass merely because no steam was playing.
  EXPECT_TRUE(w.steam->IsPlaying());
  EXPECT_EQ(w.checks.Check(w.world), "") << "a pan on a lit hob steams";
  w.candy->OnSelect();  // leaves a copy waiting on the spot; the candy taken waits no more
  w.tray->clonedTray = &w.tray->gameObject();
  w.tray->OnSelect();
  EXPECT_EQ(w.checks.Check(w.world), "");
}

struct Breach {
  const char* name;
  std::function<void(FoodWorld&)> breach;
  const char* says;
};

void PrintTo(const Breach& b, std::ostream* os) {
  *os << b.name;
}

class SoakFoodBreach : public ::testing::TestWithParam<Breach> {};

// A sound world first, then one breach with no frame after it, so nothing gets the chance to
// repair the state before the check.
TEST_P(SoakFoodBreach, IsNamed) {
  FoodWorld w;
  ASSERT_EQ(w.checks.Check(w.world), "");
  GetParam().breach(w);
  EXPECT_NE(w.checks.Check(w.world).find(GetParam().says), std::string::npos) << w.checks.Check(w.world);
}

// The slice breaches each change one thing: the first moves the slice out of its box while it
// still counts as waiting, the second marks it as taken though nobody has put it in the list.
INSTANTIATE_TEST_SUITE_P(
    Breaches, SoakFoodBreach,
    ::testing::Values(
        Breach{"SecondCandyWaitingOnTheSpot",
               [](FoodWorld& w) {
                 // Same x and y as the first candy but z -11 instead of -10, so this also requires
                 // that a difference in depth does not make a new spot.
                 w.Kind<Prop_Candy>("Candy2", {1, 2, -11});
               },
               "holds a second waiting copy"},
        Breach{"SecondTrayWaitingOnTheSpot",
               [](FoodWorld& w) {
                 w.Kind<Prop_Tray>("Tray2", {4, 2, -10});
               },
               "tray spot"},
        Breach{"WaitingCandyCarried",
               [](FoodWorld& w) { w.candy->gameObject().GetComponent<Prop_Controller>()->isSelected = true; },
               "is carried"},
        Breach{
            "TwoSlicesWaitingInABox",
            [](FoodWorld& w) {
              // Given the same parent and the same PizzaBox as the first slice, so that only the
              // number of waiting slices is wrong.
              auto* other =
                  w.world.CreateObject("Slice2", &w.box->gameObject())->AddComponent<Prop_Food_PizzaSlice>();
              other->PizzaBox = &w.box->gameObject();
              w.world.Awaken(&other->gameObject());
            },
            "holds two waiting slices"},
        Breach{"SliceWaitingOutsideItsBox", [](FoodWorld& w) { w.slice->gameObject().SetParent(nullptr); },
               "waits outside the pizza box"},
        Breach{"TakenSliceNotListed", [](FoodWorld& w) { w.slice->inPizzaBox = false; },
               "not in the prop list"},
        Breach{"PanSteamsOnAColdHob",
               [](FoodWorld& w) {
                 // The hob is lit first to get the steam playing; clearing the flag alone then
                 // leaves it playing over a cold hob.
                 w.LightHobUnderPan();
                 w.hob->isOn = false;  // switched off without telling the pans
               },
               "steams off a lit hob"},
        Breach{"PanSteamsOnNoHob", [](FoodWorld& w) { w.steam->Play(); }, "steams off a lit hob"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
