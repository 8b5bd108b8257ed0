// Contacts across disabling, deactivation, destruction, simulation switches and body type changes.
#include "tests/engine/physics/PhysicsTestScene.h"

namespace dh::test {
namespace {

// Each test starts from a pair already in contact, a static trigger floor and a kinematic trigger
// prop, with the event list emptied by Take in SetUp, so a test reads only the events its own
// changes cause.
class ContactLifecycle : public PhysicsScene {
 protected:
  GameObject* floor = nullptr;
  GameObject* prop = nullptr;

  void SetUp() override {
    // The floor spans y -0.5 to 0.5 and the prop, 1 high around y 0.5, spans 0 to 1, so they
    // overlap by half a unit.
    floor = Box("floor", {0, 0}, {4, 1}, true, BodyKind::Static);
    prop = Box("prop", {0, 0.5f});
    // The first step gives the two enters and the second the two stays. If they do not come, the
    // fatal assert keeps the test body from running on a pair that never touched.
    Step(2);
    ASSERT_EQ(Take(), (Events{"floor enter prop", "prop enter floor", "floor stay prop", "prop stay floor"}));
  }
  // Looks the component up on each call and dereferences it unchecked, so call it only while the
  // prop still has its body.
  Rigidbody2D& PropBody() { return *prop->GetComponent<Rigidbody2D>(); }
  BoxCollider2D& PropBox() { return *prop->GetComponent<BoxCollider2D>(); }
};

// Each way of taking a party out ends the contact at once, before the next step, for whoever
// heard the begin and can still hear; bringing it back begins anew at the next step, not at once.
struct Removal {
  const char* name;
  // Both are given the prop. bringBack has to undo exactly what takeOut did, as the test expects
  // the same contact to form again.
  std::function<void(GameObject&prop)> takeOut, bringBack;
  // What Take must return right after takeOut, with no step in between.
  Events endedAtOnce;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const Removal& c, std::ostream* os) {
  *os << c.name;
}

// The inherited SetUp runs for each Removal, so each case begins with a touching pair of its own.
class ContactRemoval : public ContactLifecycle, public ::testing::WithParamInterface<Removal> {};

TEST_P(ContactRemoval, EndsAtOnceAndBeginsAnewAtTheNextStep) {
  const Removal& r = GetParam();
  r.takeOut(*prop);
  EXPECT_EQ(Take(), r.endedAtOnce);
  // A step while the prop is out must add neither a stay nor a second exit.
  Step();
  EXPECT_EQ(Take(), Events{});
  r.bringBack(*prop);
  EXPECT_EQ(Take(), Events{});
  Step();
  // Enters, not stays: the contact is a new one and does not resume the old.
  EXPECT_EQ(Take(), (Events{"floor enter prop", "prop enter floor"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ContactRemoval,
    ::testing::Values(Removal{"ColliderDisabled",
                              [](GameObject& p) { p.GetComponent<BoxCollider2D>()->SetEnabled(false); },
                              [](GameObject& p) { p.GetComponent<BoxCollider2D>()->SetEnabled(true); },
                              {"floor exit prop", "prop exit floor"}},
                      // A deactivated object is still live, so its own components hear the end too.
                      Removal{"ObjectDeactivated",
                              [](GameObject& p) { p.SetActive(false); },
                              [](GameObject& p) { p.SetActive(true); },
                              {"floor exit prop", "prop exit floor"}},
                      Removal{"BodyNotSimulated",
                              [](GameObject& p) { p.GetComponent<Rigidbody2D>()->SetSimulated(false); },
                              [](GameObject& p) { p.GetComponent<Rigidbody2D>()->SetSimulated(true); },
                              {"floor exit prop", "prop exit floor"}},
                      Removal{"BodyDisabled",
                              [](GameObject& p) { p.GetComponent<Rigidbody2D>()->SetEnabled(false); },
                              [](GameObject& p) { p.GetComponent<Rigidbody2D>()->SetEnabled(true); },
                              {"floor exit prop", "prop exit floor"}},
                      Removal{"ParentDeactivated",
                              [](GameObject& p) {
                                GameObject* holder = p.world().CreateObject("holder");
                                p.world().Awaken(holder);
                                p.SetParent(holder);
                                // Only the holder is switched off; the prop's own SetActive is not
                                // called, so the contact has to end through the state it inherits
                                // from its parent.
                                holder->SetActive(false);
                              },
                              [](GameObject& p) { p.Parent()->SetActive(true); },
                              {"floor exit prop", "prop exit floor"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Scale is a transform change, and the next step is what picks it up. That is why the first Take
// is empty here, unlike in the ContactRemoval cases, which end the contact at once.
TEST_F(ContactLifecycle, HiddenByScaleZeroEndsAtTheNextStep) {
  prop->transform.SetLocalScale({0, 0, 0});
  EXPECT_EQ(Take(), Events{});
  Step();
  EXPECT_EQ(Take(), (Events{"floor exit prop", "prop exit floor"}));
  // The point is the prop's centre, which would lie inside its box at scale 1.
  EXPECT_FALSE(PropBox().OverlapPoint({0, 0.5f}));
  prop->transform.SetLocalScale({1, 1, 1});
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter prop", "prop enter floor"}));
}

// Depth is not part of a 2D shape: a new z keeps the contact going, and a move across still ends it.
TEST_F(ContactLifecycle, NewDepthKeepsTheContactAndALaterMoveStillEndsIt) {
  prop->transform.SetPosition({0, 0.5f, -7});
  Step();
  EXPECT_EQ(Take(), (Events{"floor stay prop", "prop stay floor"}));
  // At x 10 the prop spans 9.5 to 10.5, clear of the floor's -2 to 2.
  prop->transform.SetPosition({10, 0.5f, -7});
  Step();
  EXPECT_EQ(Take(), (Events{"floor exit prop", "prop exit floor"}));
  prop->transform.SetPosition({0, 0.5f, -3});
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter prop", "prop enter floor"}));
}

TEST_F(ContactLifecycle, DestroyedObjectHearsNothingAndItsPartnerHearsTheEnd) {
  world.Destroy(prop);
  world.Frame(0.001);  // no physics step in this frame: the destroys at its end end the contact
  EXPECT_EQ(Take(), (Events{"floor exit prop"}));
  // Further steps must not bring a late stay or exit, and the count of 0 shows that the pair is
  // really gone and not just silent.
  Step(2);
  EXPECT_EQ(Take(), Events{});
  EXPECT_EQ(Physics().ContactCount(), 0u);
}

TEST_F(ContactLifecycle, DestroyedInAHandlerEndsBeforeTheNextStepOfTheSameFrame) {
  // The recorder logs an event before it runs the action, so "floor stay prop" is listed although
  // its handler destroys the prop. The prop then hears no stay of its own, the floor gets its exit
  // within the same frame, and the remaining steps add nothing.
  floor->GetComponent<ContactRecorder>()->onStay = [&](Collider2D& other) {
    world.Destroy(&other.gameObject());
  };
  world.Frame(3 * World::kFixedStep);  // three steps in one frame
  EXPECT_EQ(Take(), (Events{"floor stay prop", "floor exit prop"}));
}

TEST_F(ContactLifecycle, DestroyedColliderComponentEndsTheContact) {
  world.Destroy(&PropBox());
  Step();
  // The prop object lives on, so it hears that its collider's contact ended.
  EXPECT_EQ(Take(), (Events{"floor exit prop", "prop exit floor"}));
  // The end is reported once; a later step does not repeat it.
  Step();
  EXPECT_EQ(Take(), Events{});
}

TEST_F(ContactLifecycle, DestroyedBodyLeavesItsColliderStatic) {
  // Without its body the prop's collider counts as static, and two static colliders do not touch,
  // so the overlap with the floor ends though nothing moved.
  world.Destroy(&PropBody());
  Step();
  EXPECT_EQ(Take(), (Events{"floor exit prop", "prop exit floor"})) << "static against static";
  EXPECT_EQ(PropBox().AttachedRigidbody(), nullptr);
  // The kinematic visitor lies exactly on the prop and touches both it and the floor. This shows
  // that the prop's collider is still in physics, while floor and prop stay silent towards each
  // other.
  Box("visitor", {0, 0.5f});
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter visitor", "visitor enter floor", "prop enter visitor",
                            "visitor enter prop"}));
}

TEST_F(ContactLifecycle, SwitchingBetweenKinematicAndDynamicKeepsContacts) {
  PropBody().velocity = {0, 0};
  // AddBody left gravityScale at 0, so the prop does not fall during its dynamic step.
  PropBody().SetKinematic(false);
  Step();
  PropBody().velocity = {3, 3};
  PropBody().SetKinematic(true);
  Step();
  // One pair of stays for each of the two steps; an exit or enter in between would mean that a
  // switch had rebuilt the contact.
  EXPECT_EQ(Take(), (Events{"floor stay prop", "prop stay floor", "floor stay prop", "prop stay floor"}));
}

TEST_F(ContactLifecycle, MadeKinematicTheBodyStaysWhereItIsWithZeroVelocity) {
  PropBody().SetKinematic(false);
  // AddBody sets gravityScale to 0, so a test that needs a fall has to turn it on.
  PropBody().gravityScale = 1;
  Step(3);
  const Vec3 fallen = prop->transform.Position();
  // Without a real fall the position check at the end would pass for a body that never moved.
  ASSERT_LT(fallen.y, 0.5f);
  PropBody().SetKinematic(true);
  EXPECT_EQ(PropBody().velocity, (Vec2{0, 0}));
  Step(3);
  EXPECT_EQ(prop->transform.Position(), fallen);
}

TEST_F(ContactLifecycle, ChangedTwiceWithinAFrameOnlyTheLastStateCounts) {
  PropBox().SetEnabled(false);
  PropBox().SetEnabled(true);
  // The exits went out when the collider was disabled; enabling it again neither takes them back
  // nor begins a contact before the step.
  EXPECT_EQ(Take(), (Events{"floor exit prop", "prop exit floor"}));
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter prop", "prop enter floor"}));
}

TEST_F(ContactLifecycle, NotSimulatedBodyIsSeenByNoQueryAndTouchesNothing) {
  PropBody().SetSimulated(false);
  // Drops the exits caused by the switch, so that the last check sees only the visitor's events.
  Take();
  // The point y 0.9 is inside the prop's 0 to 1 but above the floor's top at 0.5, so the floor
  // cannot answer in its place.
  EXPECT_EQ(Physics().Pick({0, 0.9f}), nullptr);
  EXPECT_FALSE(PropBox().OverlapPoint({0, 0.9f}));
  Box("visitor", {0, 0.5f});
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter visitor", "visitor enter floor"}));
}

TEST_F(ContactLifecycle, SimulatedSetInSceneDataBeforeEnableKeepsTheBodyOut) {
  GameObject* hidden = Object("hidden", {0, 0.5f});
  Rigidbody2D* b = AddBody(hidden, BodyKind::Kinematic);
  // Written straight to the field before Awaken, as loaded data would be, so the body goes live
  // already out of physics. Once it is live, the test uses SetSimulated instead.
  b->simulated = false;
  AddBox(hidden, {1, 1});
  world.Awaken(hidden);
  Step();
  EXPECT_EQ(Take(), (Events{"floor stay prop", "prop stay floor"}));
  b->SetSimulated(true);
  Step();
  // Hidden overlaps both others, so one step begins two contacts, and their enters come before the
  // stays of the older pair.
  EXPECT_EQ(Take(), (Events{"floor enter hidden", "hidden enter floor", "prop enter hidden",
                            "hidden enter prop", "floor stay prop", "prop stay floor"}));
}

}  // namespace
}  // namespace dh::test
