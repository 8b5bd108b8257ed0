// The container and box invariants must fail when a slot count, a full flag, a parent or the prop
// list is wrong, or when packaging outstays its second, or the soak proves nothing about them.
#include "../SoakContainerChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "game/props/MACHINE_Container.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Container.h"
#include "game/props/Prop_DeliveryBox.h"

namespace {

// A basket with one apple in it, an empty drum and parcel, a prop list, and a loose pear that is
// in neither a container nor the list. The breaches spoil this state one rule at a time.
struct ContainerWorld {
  ContainerWorld() {
    list = world.CreateObject("Props")->AddComponent<PERSIST_PROPS>();
    basket = world.CreateObject("Basket")->AddComponent<Prop_Container>();
    drum = world.CreateObject("Drum")->AddComponent<MACHINE_Container>();
    box = world.CreateObject("Parcel")->AddComponent<Prop_DeliveryBox>();
    apple = world.CreateObject("Apple");
    pear = world.CreateObject("Pear");
    world.Awaken(
        {&list->gameObject(), &basket->gameObject(), &drum->gameObject(), &box->gameObject(), apple, pear});
    // The basket's own method fills slot, count and parent together, so the starting world breaks
    // no rule.
    basket->AddProp(apple);
    world.Frame(0.02);
  }

  dh::World world;
  PERSIST_PROPS* list;
  Prop_Container* basket;
  MACHINE_Container* drum;
  Prop_DeliveryBox* box;
  dh::GameObject* apple;
  dh::GameObject* pear;
  // One object serves every check of a test, because the packaging rule has to remember when it
  // first saw the present.
  soak::ContainerChecks checks;
};

TEST(SoakContainerChecks, AWellKeptWorldPasses) {
  ContainerWorld w;
  EXPECT_EQ(w.checks.Check(w.world), "");
}

struct Breach {
  const char* name;
  std::function<void(ContainerWorld&)> breach;
  // A part of the sentence that Check must return, so object names around it may change freely.
  const char* says;
};

class SoakContainerBreach : public ::testing::TestWithParam<Breach> {};

// The check before the breach shows that the world starts sound, so the sentence found afterwards
// comes from the breach and not from the fixture.
TEST_P(SoakContainerBreach, IsNamed) {
  ContainerWorld w;
  ASSERT_EQ(w.checks.Check(w.world), "");
  GetParam().breach(w);
  EXPECT_NE(w.checks.Check(w.world).find(GetParam().says), std::string::npos) << w.checks.Check(w.world);
}

// GoogleTest finds this by argument lookup and prints the case by name instead of as raw bytes.
void PrintTo(const Breach& b, std::ostream* os) {
  *os << b.name;
}

INSTANTIATE_TEST_SUITE_P(
    Breaches, SoakContainerBreach,
    ::testing::Values(
        Breach{"CountBeyondSlots", [](ContainerWorld& w) { w.basket->slotsFilled = 11; }, "holds 11 props"},
        Breach{"FullWithOne", [](ContainerWorld& w) { w.basket->containerIsFull = true; }, "says it is full"},
        Breach{"SlotAboveCount", [](ContainerWorld& w) { w.basket->secondProp = w.pear; }, "above its count"},
        Breach{"NotItsChild", [](ContainerWorld& w) { w.apple->SetParent(nullptr); }, "is not its child"},
        Breach{"InTwoContainers",
               [](ContainerWorld& w) {
                 // The apple stays in the basket's first slot while this container records it too.
                 // The count is set to 1 along with the slot, since a slot above its count would
                 // be a breach of its own.
                 auto* other = w.world.CreateObject("Box")->AddComponent<Prop_Container>();
                 other->firstProp = w.apple;
                 other->slotsFilled = 1;
                 w.world.Awaken(&other->gameObject());
               },
               "lies in two containers"},
        Breach{"PresentNotListed", [](ContainerWorld& w) { w.box->newGift = w.pear; },
               "not in the prop list"},
        Breach{"PackagingOutstaysItsSecond",
               [](ContainerWorld& w) {
                 // Listed first, so that the present keeps the list rule and only its time is
                 // wrong.
                 w.list->allProps.emplace_back(w.pear);
                 w.box->newGift = w.pear;
                 w.checks.Check(w.world);  // the opening is seen
                 // 70 frames of 0.02 s make 1.4 s, past the one second that packaging may stay.
                 w.world.Frames(70, 0.02);
               },
               "still there"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
