// The holding, wearing and eating invariants must fail when a paw, a head, a face or a meal is
// wrong, or the soak proves nothing about them.
#include "../SoakWearChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Face.h"
#include "game/dolls/Doll_Head.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Accessory.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Food.h"
#include "game/props/Prop_Hat.h"

namespace {

// A doll with a cup in its left paw, a hat on its head and glasses on its face, and an apple in
// the prop list.
struct WearWorld {
  // Builds everything under two roots, the prop list and the doll, and fills in the records of
  // paw, head and face so that each agrees with what hangs below it.
  WearWorld() {
    list = world.CreateObject("Props")->AddComponent<PERSIST_PROPS>();
    dh::GameObject* root = world.CreateObject("Doll");
    doll = root->AddComponent<Doll_Controller>();
    leftArm = world.CreateObject("LeftArm", root)->AddComponent<Doll_Arm>();
    leftArm->thisArm = Doll_Arm::side::left;
    // Left on its default side and empty; the breaches about an empty paw use this arm.
    rightArm = world.CreateObject("RightArm", root)->AddComponent<Doll_Arm>();
    head = world.CreateObject("Head", root)->AddComponent<Doll_Head>();
    face = world.CreateObject("Face", &head->gameObject())->AddComponent<Doll_Face>();
    cup = Prop("Cup", &leftArm->gameObject());
    hat = Prop("Hat", &head->gameObject());
    hat->AddComponent<Prop_Hat>();
    glasses = Prop("Glasses", &face->gameObject());
    glasses->AddComponent<Prop_Accessory>();
    apple = Prop("Apple", &list->gameObject());
    // The food component sits two levels below the listed apple, so the check has to search the
    // tree under a listed prop and still name the meal after the prop itself.
    world.CreateObject("Food", world.CreateObject("Fruit", apple))->AddComponent<Prop_Food>();
    list->allProps.emplace_back(apple);
    world.Awaken({&list->gameObject(), root});
    // Comes after Awaken and goes through the arm's own method, which brings the arm's and the
    // doll's flags in line. The hat and glasses records are simply written by hand.
    Hold(*leftArm, *cup);
    head->hatOnHead = hat;
    head->isWearingHat = true;
    face->glassesOnHead = glasses;
    face->isWearingGlasses = true;
    world.Frame(0.02);
  }

  dh::GameObject* Prop(const char* name, dh::GameObject* parent) {
    dh::GameObject* prop = world.CreateObject(name, parent);
    // Any parent but the prop list counts as part of the doll, so props made by a breach start
    // with the right flag.
    prop->AddComponent<Prop_Controller>()->isChildedToDoll = parent != &list->gameObject();
    return prop;
  }

  void Hold(Doll_Arm& arm, dh::GameObject& prop) {
    // The item is set before the status, so the arm never says it holds something while recording
    // nothing.
    arm.itemBeingHeld = &prop;
    arm.UpdateHoldingStatus(true);
  }

  // Only reports the meal. Putting the food away is left to the caller, which lets a breach do one
  // without the other.
  void Eat(const char* food) { world.GetAnalytics().Send("FoodEaten", {{"food type", std::string(food)}}); }

  dh::World world;
  PERSIST_PROPS* list;
  Doll_Controller* doll;
  Doll_Arm* leftArm;
  Doll_Arm* rightArm;
  Doll_Head* head;
  Doll_Face* face;
  dh::GameObject* cup;
  dh::GameObject* hat;
  dh::GameObject* glasses;
  dh::GameObject* apple;
  // Must be the same object throughout a test, since a meal is judged by what changed since its
  // last check.
  soak::WearChecks checks;
};

TEST(SoakWearChecks, AWellKeptWorldPassesAndAMealPutsItsFoodAway) {
  WearWorld w;
  // More than a test of the start: this check notes that the apple is active, without which its
  // being put away could not be seen later.
  ASSERT_EQ(w.checks.Check(w.world), "");
  // Switching off and reporting both fall between two checks, which stand for one frame.
  w.apple->SetActive(false);
  w.Eat("Apple");
  EXPECT_EQ(w.checks.Check(w.world), "");
}

struct Breach {
  const char* name;
  std::function<void(WearWorld&)> breach;
  const char* says;
};

class SoakWearBreach : public ::testing::TestWithParam<Breach> {};

TEST_P(SoakWearBreach, IsNamed) {
  WearWorld w;
  ASSERT_EQ(w.checks.Check(w.world), "");
  GetParam().breach(w);
  // Kept in a string because the checks remember what they have seen: a second call, made just for
  // the message, could judge the same meal differently.
  const std::string said = w.checks.Check(w.world);
  EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
}

// Lets GoogleTest print the case's name in place of its bytes.
void PrintTo(const Breach& b, std::ostream* os) {
  *os << b.name;
}

// Each breach changes one side of a pair and leaves the other. The hat loses its pointer but keeps
// its flag, while the glasses lose the flag and keep the pointer, so both halves of a record are
// tested. The added ball and crown count themselves with the doll, which leaves only their number
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Breaches, SoakWearBreach,
    ::testing::Values(
        Breach{"TwoPropsInOnePaw", [](WearWorld& w) { w.Prop("Ball", &w.leftArm->gameObject()); },
               "holds 2 props at once"},
        Breach{"PawCountsItselfFree", [](WearWorld& w) { w.leftArm->currentlyHoldingProp = false; },
               "counts itself free"},
        Breach{"PawRecordsAnotherItem", [](WearWorld& w) { w.leftArm->itemBeingHeld = w.apple; },
               "records another item"},
        Breach{"DollFlagNotSet", [](WearWorld& w) { w.doll->holdingPropInLeftPaw = false; },
               "flag for that paw is not set"},
        Breach{"EmptyPawSaysItHolds", [](WearWorld& w) { w.rightArm->currentlyHoldingProp = true; },
               "says it holds a prop but none is in it"},
        Breach{"DollSaysAnEmptyPawHolds", [](WearWorld& w) { w.doll->holdingPropInRightPaw = true; },
               "says its paw"},
        Breach{"HeldPropNotWithDoll",
               [](WearWorld& w) { w.cup->GetComponent<Prop_Controller>()->isChildedToDoll = false; },
               "does not count itself with a doll"},
        Breach{"SecondHat",
               [](WearWorld& w) { w.Prop("Crown", &w.head->gameObject())->AddComponent<Prop_Hat>(); },
               "wears 2 hats"},
        Breach{"HatNotRecorded", [](WearWorld& w) { w.head->hatOnHead = nullptr; },
               "does not record it as its hat"},
        Breach{"GlassesNotRecorded", [](WearWorld& w) { w.face->isWearingGlasses = false; },
               "which does not record it"},
        Breach{"MealLeavesItsFood", [](WearWorld& w) { w.Eat("Apple"); }, "no listed Apple was put away"},
        Breach{"EatenFoodLeavesTheList",
               [](WearWorld& w) {
                 // The apple is put away as in a good meal, but the list is emptied before the
                 // check, so the meal no longer names a listed food.
                 w.apple->SetActive(false);
                 w.list->allProps.clear();
                 w.Eat("Apple");
               },
               "no listed Apple was put away"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
