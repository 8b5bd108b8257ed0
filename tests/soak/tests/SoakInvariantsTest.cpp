// The soak's invariants must fail when the world breaks them, or the soak proves nothing.
#include "../SoakInvariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../SoakWorld.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"

namespace {

// A camera over a 20-unit floor, one doll standing on it, one prop beside it and an open bin at
// x = 6; all kinematic, so nothing moves unless a test moves it.
struct SmallWorld {
  SmallWorld() {
    dh::GameObject* camera = world.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform.SetPosition({0, 0, -100});
    camera->AddComponent<dh::Camera>();
    dh::GameObject* floor = world.CreateObject("Floor");
    floor->transform.SetPosition({0, -2, 0});
    floor->AddComponent<dh::BoxCollider2D>()->size = {20, 0.3f};
    bin = world.CreateObject("Bin");
    bin->tag = std::string(Tag::kBin);
    bin->transform.SetPosition({6, -1.3f, 0});
    bin->AddComponent<dh::CircleCollider2D>()->radius = 0.8f;
    dh::GameObject* dolls = world.CreateObject("Dolls");
    doll = Body(world.CreateObject("Kitty", dolls), {-3, -1.1f, -11});
    doll->AddComponent<Doll_Controller>();
    dolls->AddComponent<PERSIST_DOLLS>()->allDolls = {doll};
    dh::GameObject* props = world.CreateObject("Props");
    prop = Body(world.CreateObject("Cup", props), {2, -1.6f, -3});
    prop->AddComponent<Prop_Controller>();
    props->AddComponent<PERSIST_PROPS>()->allProps = {prop};
    world.Awaken({camera, floor, bin, dolls, props});
  }
  static dh::GameObject* Body(dh::GameObject* o, dh::Vec3 at) {
    o->transform.SetPosition(at);
    o->AddComponent<dh::Rigidbody2D>()->isKinematic = true;
    o->AddComponent<dh::BoxCollider2D>()->size = {0.8f, 0.8f};
    return o;
  }
  std::string Frame() {
    world.Frame();
    return invariants.Check();
  }

  dh::World world;
  soak::LoadWatch loads{world};
  soak::SoakInvariants invariants{world, loads};
  dh::GameObject *bin, *doll, *prop;
};

TEST(SoakInvariants, QuietPlayKeepsEveryInvariant) {
  SmallWorld w;
  for (int i = 0; i < 10; ++i) ASSERT_EQ(w.Frame(), "");
  w.doll->GetComponent<Doll_Controller>()->isSelected = true;  // a held doll may go anywhere
  w.doll->transform.SetPosition({300, 0, -3});
  EXPECT_EQ(w.Frame(), "");
}

TEST(SoakInvariants, EachBrokenInvariantIsNamed) {
  struct Case {
    const char* what;
    void (*breakIt)(SmallWorld&);
    const char* expected;
  };
  const Case cases[] = {
      {"doll destroyed", [](SmallWorld& w) { w.world.Destroy(w.doll); },
       "doll 0 of the doll list no longer exists"},
      {"doll loose far off",
       [](SmallWorld& w) {
         w.doll->transform.SetPosition({200, -1.1f, -11});
       },
       "is loose outside every scene played"},
      {"doll marked for the drawer, loose far below",
       [](SmallWorld& w) {
         auto* c = w.doll->GetComponent<Doll_Controller>();
         c->isInCD = c->overCharacterDrawer = true;  // as a doll the drawer pushed back out
         w.doll->transform.SetPosition({-3, -40, -11});
       },
       "is loose outside every scene played"},
      {"doll switched off", [](SmallWorld& w) { w.doll->SetActive(false); },
       "is switched off but not held, seated, in bed, in a car or in the drawer"},
      {"prop destroyed", [](SmallWorld& w) { w.world.Destroy(w.prop); },
       "prop 0 of the prop list no longer exists"},
      {"prop switched off on the floor", [](SmallWorld& w) { w.prop->SetActive(false); },
       "was switched off away from any bin, toilet or face"},
      {"position not a number",
       [](SmallWorld& w) {
         w.bin->transform.SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
       },
       "Bin has a position, rotation or scale that is not a number"},
      {"object lost in space",
       [](SmallWorld& w) {
         w.bin->transform.SetPosition({0, 2e4f, 0});
       },
       "Bin is lost far away"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    ASSERT_EQ(w.Frame(), "");
    c.breakIt(w);
    const std::string broken = w.Frame();
    EXPECT_NE(broken.find(c.expected), std::string::npos) << broken;
  }
}

// Hidden below its slot, a doll at home lies out of every view; the drawer checks hold it there.
TEST(SoakInvariants, ADollLyingInItsOwnSlotMayRestOutOfSight) {
  SmallWorld w;
  ASSERT_EQ(w.Frame(), "");
  dh::GameObject* slot = w.world.CreateObject("Slot");
  slot->transform.SetPosition({-3, -27, 0});
  w.world.Awaken(slot);
  w.doll->GetComponent<Doll_Controller>()->myCharacterDrawerSlot = slot;
  w.doll->SetParent(slot, false);
  w.doll->transform.SetLocalPosition({0, -13, -35});
  EXPECT_EQ(w.Frame(), "");
}

TEST(SoakInvariants, PropSwitchedOffOverTheBinIsThrownAway) {
  SmallWorld w;
  ASSERT_EQ(w.Frame(), "");
  w.prop->transform.SetPosition({6, -1, -3});
  w.prop->SetActive(false);
  EXPECT_EQ(w.Frame(), "");
  EXPECT_EQ(w.invariants.Reached().propsSwitchedOff, 1);
}

// A doll or prop falling past every floor is lost to the child: the soak fails on it at once,
// while it is still falling.
TEST(SoakInvariants, FallingPastEveryFloorFails) {
  SmallWorld w;
  ASSERT_EQ(w.Frame(), "");
  w.doll->GetComponent<dh::Rigidbody2D>()->isKinematic = false;
  w.doll->transform.SetPosition({-3, -30, -11});
  EXPECT_NE(w.Frame().find("Dolls/Kitty fell past every floor and keeps falling, at "), std::string::npos);
}

}  // namespace
