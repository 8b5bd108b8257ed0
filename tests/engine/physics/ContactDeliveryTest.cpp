// Who hears a contact, and how handlers that change colliders mid-delivery are kept from
// disturbing the step.
#include <map>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace dh::test {
namespace {

using ContactDelivery = PhysicsScene;

TEST_F(ContactDelivery, ChildColliderIsHeardOnItsObjectAndOnTheBodysObject) {
  Box("floor", {0, -1}, {4, 1}, true, BodyKind::Static);
  GameObject* prop = Object("prop", {0, 5});
  AddBody(prop, BodyKind::Kinematic);
  AddBox(prop, {1, 1});
  GameObject* foot = Object("foot", {0, -0.5f}, prop);
  AddBox(foot, {0.5f, 0.1f});
  world.Awaken(prop);
  Step();
  prop->transform.SetPosition({0, 0, 0});  // the foot reaches the floor; the prop's own box does too
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter prop", "prop enter floor",  // the prop's own box: heard once
                            "floor enter foot", "foot enter floor", "prop enter floor"}));
}

// A body with two colliders hears a partner end once per collider; whether the body as a whole
// still touches the partner is answered at every end, as of the step just taken.
TEST_F(ContactDelivery, ABodyStillTouchesAPartnerWhileAnyOfItsCollidersDoes) {
  GameObject* bin = Box("bin", {0, 0}, {2, 2}, true, BodyKind::Static);
  Collider2D& area = *bin->GetComponent<BoxCollider2D>();
  GameObject* prop = Object("prop", {0, 5});
  Rigidbody2D* body = AddBody(prop, BodyKind::Kinematic);
  AddBox(prop, {1, 1});
  GameObject* foot = Object("foot", {0, -0.5f}, prop);
  AddBox(foot, {0.8f, 0.1f});
  world.Awaken(prop);
  std::vector<bool> touchingAtExit;
  prop->GetComponent<ContactRecorder>()->onExit = [&](Collider2D& other) {
    touchingAtExit.push_back(body->IsTouching(other));
  };
  Step();
  EXPECT_FALSE(body->IsTouching(area));
  prop->transform.SetPosition({0, 0.5f, 0});  // both inside
  Step();
  EXPECT_TRUE(body->IsTouching(area));
  prop->transform.SetPosition({0, -1.4f, 0});  // the foot below the bin, the box still over it
  Step();
  EXPECT_EQ(touchingAtExit, std::vector<bool>{true}) << "the foot left, the box has not";
  EXPECT_TRUE(body->IsTouching(area));
  prop->transform.SetPosition({0, -5, 0});
  Step();
  EXPECT_EQ(touchingAtExit, (std::vector<bool>{true, false}));
  EXPECT_FALSE(body->IsTouching(area));
  EXPECT_FALSE(body->IsTouching(*foot->GetComponent<BoxCollider2D>())) << "its own colliders never touch";
}

TEST_F(ContactDelivery, DisabledComponentsHearToo) {
  Box("floor", {0, 0}, {4, 1}, true, BodyKind::Static);
  GameObject* prop = Box("prop", {0, 0.5f});
  prop->GetComponent<ContactRecorder>()->SetEnabled(false);
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter prop", "prop enter floor"}));
}

TEST_F(ContactDelivery, OtherIsThePartnersCollider) {
  GameObject* floor = Box("floor", {0, 0}, {4, 1}, true, BodyKind::Static);
  GameObject* prop = Box("prop", {0, 0.5f});
  Collider2D* heard = nullptr;
  floor->GetComponent<ContactRecorder>()->onEnter = [&](Collider2D& other) { heard = &other; };
  Step();
  EXPECT_EQ(heard, prop->GetComponent<BoxCollider2D>());
}

// A prop resting on a floor with its foot: the prop hears stays only while told so, the foot only
// while the body is dynamic; begins and ends reach both whatever they hear of stays, and the
// floor, which hears stays always, keeps hearing them.
TEST_F(ContactDelivery, StaysGoOnlyToObjectsThatHearThemNow) {
  using Hearing = GameObject::StayHearing;
  Box("floor", {0, -1}, {4, 1}, true, BodyKind::Static);
  GameObject* prop = Object("prop", {0, 5});
  Rigidbody2D* body = AddBody(prop, BodyKind::Kinematic);
  AddBox(prop, {1, 1});
  GameObject* foot = Object("foot", {0, -0.5f}, prop);
  AddBox(foot, {0.5f, 0.1f});
  world.Awaken(prop);
  prop->SetHearsStays(Hearing::Never);
  foot->SetHearsStays(Hearing::WhileDynamic);
  Step();
  prop->transform.SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter prop", "prop enter floor", "floor enter foot", "foot enter floor",
                            "prop enter floor"}));
  Step();
  EXPECT_EQ(Take(), (Events{"floor stay prop", "floor stay foot"})) << "kinematic, nobody carried";
  body->SetKinematic(false);
  Step();
  // The foot's side speaks for the foot and for the body's object, as it always does.
  EXPECT_EQ(Take(), (Events{"floor stay prop", "floor stay foot", "foot stay floor", "prop stay floor"}));
  body->SetKinematic(true);
  prop->SetHearsStays(Hearing::Always);
  Step();
  // A side that hears speaks for both of its objects, as before.
  EXPECT_EQ(Take(), (Events{"floor stay prop", "prop stay floor", "floor stay foot", "foot stay floor",
                            "prop stay floor"}));
  prop->SetHearsStays(Hearing::Never);
  prop->transform.SetPosition({0, 5, 0});
  Step();
  EXPECT_EQ(Take(), (Events{"floor exit prop", "prop exit floor", "floor exit foot", "foot exit floor",
                            "prop exit floor"}));
}

class HandlerChanges : public PhysicsScene {
 protected:
  GameObject* floor = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  void SetUp() override {
    floor = Box("floor", {0, 0}, {6, 1}, true, BodyKind::Static);
    a = Box("a", {-2, 3});
    b = Box("b", {2, 3});
    Step();
    ASSERT_EQ(Take(), Events{});
  }
  void DropBoth() {
    a->transform.SetPosition({-2, 0.5f, 0});
    b->transform.SetPosition({2, 0.5f, 0});
  }
  ContactRecorder& Hears(GameObject* o) { return *o->GetComponent<ContactRecorder>(); }
};

// The begin of (floor, b) was found in the same step but is still queued when a handler switches
// b off: nobody heard it begin, so nobody hears it end, and the queued begin is dropped.
TEST_F(HandlerChanges, SwitchingOffAColliderDropsItsQueuedEvents) {
  Hears(floor).onEnter = [&](Collider2D& other) {
    if (&other.gameObject() == a) b->GetComponent<BoxCollider2D>()->SetEnabled(false);
  };
  DropBoth();
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter a", "a enter floor"}));
  Step();
  EXPECT_EQ(Take(), (Events{"floor stay a", "a stay floor"}));
}

TEST_F(HandlerChanges, SwitchingOffOwnColliderEndsForWhoeverHeardTheBegin) {
  Hears(floor).onEnter = [&](Collider2D&) { floor->GetComponent<BoxCollider2D>()->SetEnabled(false); };
  DropBoth();
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter a", "floor exit a"}));
}

TEST_F(HandlerChanges, DestroyingThePartnerStopsWhatItWouldStillHear) {
  Hears(floor).onEnter = [&](Collider2D& other) { world.Destroy(&other.gameObject()); };
  DropBoth();
  Step();
  // The destroys at the end of the frame end both contacts; the destroyed hear nothing.
  EXPECT_EQ(Take(), (Events{"floor enter a", "floor enter b", "floor exit a", "floor exit b"}));
}

TEST_F(HandlerChanges, MovesInAHandlerAreSeenByTheNextStep) {
  Hears(a).onEnter = [&](Collider2D&) {
    b->transform.SetPosition({9, 9, 0});  // b's begin was found already and still goes out
    a->transform.SetPosition({-2, 3, 0});
  };
  DropBoth();
  Step();
  EXPECT_EQ(Take(), (Events{"floor enter a", "a enter floor", "floor enter b", "b enter floor"}));
  Step();
  EXPECT_EQ(Take(), (Events{"floor exit a", "a exit floor", "floor exit b", "b exit floor"}));
}

TEST_F(HandlerChanges, ReparentingInAHandlerMovesTheColliderToTheNewBody) {
  GameObject* holder = Box("holder", {20, 0}, {1, 1}, true, BodyKind::Kinematic);
  GameObject* loose = Object("loose", {2, 0.5f});  // a static collider that a handler picks up
  AddBox(loose, {0.5f, 0.5f});
  world.Awaken(loose);
  Hears(floor).onEnter = [&](Collider2D& other) {
    if (&other.gameObject() == a) loose->SetParent(holder);
  };
  DropBoth();
  Step();
  Take();
  loose->transform.SetLocalPosition({0, 0, 0});
  Step();
  EXPECT_EQ(loose->GetComponent<BoxCollider2D>()->AttachedRigidbody(), holder->GetComponent<Rigidbody2D>());
  const Events seen = Take();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "loose enter holder"), 0) << "one body now";
}

// A body-less collider that touches a body is then reparented under another body: the old parties
// heard the begin, so they hear the end, and the new body's object hears the pair begin before it
// hears any stay.
TEST_F(HandlerChanges, AColliderThatComesUnderAnotherBodyEndsItsContactsAndBeginsThemAnew) {
  GameObject* holder = Box("holder", {20, 0}, {1, 1}, true, BodyKind::Kinematic);
  GameObject* loose = Object("loose", {-2, 3.5f});  // touches a, which waits above the floor
  AddBox(loose, {0.5f, 0.5f});
  world.Awaken(loose);
  Step();
  ASSERT_EQ(Take(), (Events{"a enter loose", "loose enter a"}));
  loose->SetParent(holder, true);  // stays where it is
  Step();
  EXPECT_EQ(Take(),
            (Events{"a exit loose", "loose exit a", "a enter loose", "loose enter a", "holder enter a"}));
  Step();
  EXPECT_EQ(Take(), (Events{"a stay loose", "loose stay a", "holder stay a"}));
}

// Handlers pull colliders out, destroy objects, move and reparent them at random while contacts
// are delivered. Whatever they do, each listener hears every pair as enter, stays, exit, and
// nothing once destroyed (the recorder checks that).
TEST(ContactDeliveryChaos, EveryPairHearsACoherentSequence) {
  World world(7);
  std::vector<std::string> log;
  // Weak references: destroying an object also frees its children at the end of the frame.
  std::vector<Ref<GameObject>> objects;
  Random& random = world.GetRandom();
  // Drawn one after the other: the order in which a call's arguments are evaluated is up to the
  // compiler, and the scene must be the same whichever builds it.
  auto position = [&] {
    const float x = random.Range(0, 8) * 0.5f;
    const float y = random.Range(0, 4) * 0.5f;
    return Vec3(x, y, 0);
  };
  for (int i = 0; i < 24; ++i) {
    GameObject* o = world.CreateObject("o" + std::to_string(i));
    o->transform.SetPosition(position());
    auto* recorder = o->AddComponent<ContactRecorder>();
    recorder->log = &log;
    if (i % 3) o->AddComponent<Rigidbody2D>()->isKinematic = i % 2;
    o->AddComponent<BoxCollider2D>()->isTrigger = i % 4 != 0;
    world.Awaken(o);
    objects.push_back(o);
  }
  for (const Ref<GameObject>& ref : objects) {
    GameObject* o = ref.Get();
    o->GetComponent<ContactRecorder>()->onStay = [&, o](Collider2D& other) {
      GameObject* victim = objects[random.Range(0, static_cast<int>(objects.size()))].Get();
      if (!victim || victim->IsDestroyed()) return;
      switch (random.Range(0, 12)) {
        case 0:
          victim->GetComponent<BoxCollider2D>()->SetEnabled(
              !victim->GetComponent<BoxCollider2D>()->enabled());
          break;
        case 1:
          victim->SetActive(!victim->ActiveSelf());
          break;
        case 2:
          if (random.Range(0, 4) == 0) world.Destroy(victim);
          break;
        case 3:
          victim->transform.SetPosition(position());
          break;
        case 4:
          if (!victim->IsChildOf(o) && !o->IsChildOf(victim))
            victim->SetParent(random.Range(0, 2) ? o : nullptr);
          break;
        case 5:
          if (auto* body = victim->GetComponent<Rigidbody2D>()) body->SetSimulated(!body->simulated);
          break;
        case 6:
          other.transform().SetLocalScale({random.Range(0, 2) * 1.0f, 1, 1});
          break;
        default:
          break;
      }
    };
  }
  for (int frame = 0; frame < 200; ++frame) {
    world.Frame(random.Range(0, 3) * 0.02);
    std::erase_if(objects, [](const Ref<GameObject>& o) { return !o || o->IsDestroyed(); });
    if (objects.empty()) break;
  }
  std::map<std::pair<std::string, std::string>, bool> touching;
  for (const std::string& line : log) {
    const auto first = line.find(' '), second = line.rfind(' ');
    const std::string listener = line.substr(0, first), phase = line.substr(first + 1, second - first - 1);
    const std::string other = line.substr(second + 1);
    bool& in = touching[{listener, other}];
    if (phase == "enter") {
      EXPECT_FALSE(in) << line;
      in = true;
    } else {
      EXPECT_TRUE(in) << line;
      if (phase == "exit") in = false;
    }
  }
  EXPECT_GT(log.size(), 100u) << "the scene kept touching";
}

// The same session gives the same events, in the same order, every time.
TEST(ContactDeliveryDeterminism, SameSessionSameEvents) {
  auto session = [] {
    World world(3);
    std::vector<std::string> log;
    std::vector<GameObject*> props;
    for (int i = 0; i < 30; ++i) {
      GameObject* o = world.CreateObject("p" + std::to_string(i));
      o->transform.SetPosition(
          {world.GetRandom().Range(0, 20) * 0.3f, world.GetRandom().Range(0, 10) * 0.3f, 0});
      o->AddComponent<ContactRecorder>()->log = &log;
      auto* body = o->AddComponent<Rigidbody2D>();
      body->isKinematic = i % 3 == 0;
      body->gravityScale = 0.5f;
      o->AddComponent<CircleCollider2D>()->isTrigger = true;
      world.Awaken(o);
      props.push_back(o);
    }
    for (int frame = 0; frame < 60; ++frame) {
      props[frame % props.size()]->transform.Translate({0.4f, 0.2f, 0});
      world.Frame(1.0 / 60);
    }
    return log;
  };
  const std::vector<std::string> first = session();
  EXPECT_GT(first.size(), 50u);
  EXPECT_EQ(session(), first);
}

}  // namespace
}  // namespace dh::test
