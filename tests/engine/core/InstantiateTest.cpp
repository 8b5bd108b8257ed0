/*
 * Clones a small object tree and checks what the copy takes over, what it points to and which
 * lifecycle calls it receives. The fixture builds and wakes the tree, with references that lead
 * inside it, outside it and to nothing, then empties the journal. The tests instantiate that tree
 * and compare the clone with the original, whose state must not change. The pose cases reuse the
 * fixture to place clones with and without a parent.
 */
#include <gtest/gtest.h>

#include "TestProbe.h"

namespace dh::test {
namespace {

using Lines = std::vector<std::string>;

// A plain struct with its own Reflect, used to check that cloning also retargets a reference
// nested inside a field.
struct Slot {
  int count = 0;
  Ref<GameObject> occupant;
  void Reflect(Reflector& r) {
    r.field("count", count);
    r.field("occupant", occupant);
  }
};

/// Holds references into its own tree and out of it, to check how cloning retargets them.
class Holder : public Component {
  DH_COMPONENT(Holder)
  int number = 0;
  std::string text;
  Ref<GameObject> inside;
  Ref<Probe> insideProbe;
  Ref<GameObject> outside;
  std::vector<Ref<GameObject>> list;
  Slot slot;
  // Left out of Reflect on purpose: the original holds 99, while a clone must show the default 0.
  int notReflected = 0;

  // Decides what a clone receives: a field not listed here keeps its default value in the copy.
  void Reflect(Reflector& r) override {
    r.field("number", number);
    r.field("text", text);
    r.field("inside", inside);
    r.field("insideProbe", insideProbe);
    r.field("outside", outside);
    r.field("list", list);
    r.field("slot", slot);
  }
};

class InstantiateTest : public CoreTest {
 protected:
  void SetUp() override {
    outsider = Make("outsider");
    original = Make("t");
    original->tag = "Prop";
    original->layer = 17;
    original->transform.SetLocalPosition({1, 2, 3});
    original->transform.SetLocalRotation(10);
    original->transform.SetLocalScale({2, 2, 1});
    inner = Make("k", original);
    // Inactive before the tree goes live, so this child gets Awake but no OnEnable, both here and
    // in a clone.
    Make("off", original)->SetActive(false);
    holder = original->AddComponent<Holder>();
    holder->number = 7;
    holder->text = "seven";
    holder->inside = inner;
    holder->insideProbe = &ProbeOf(inner);
    holder->outside = outsider;
    // Mixes an internal, an external and an empty reference, so that the handling of each entry
    // can be checked separately.
    holder->list = {inner, outsider, nullptr};
    holder->slot = {3, inner};
    holder->notReflected = 99;
    // The original is live before any test clones it; the journal is then emptied so that later
    // lines come from the test's own actions.
    world.Awaken(std::vector<GameObject*>{outsider, original});
    TakeJournal();
  }
  GameObject* outsider = nullptr;
  GameObject* original = nullptr;
  GameObject* inner = nullptr;
  Holder* holder = nullptr;
};

TEST_F(InstantiateTest, CopiesReflectedFieldsAndPointsInternalReferencesIntoTheClone) {
  GameObject* clone = world.Instantiate(*original);
  ASSERT_NE(clone, original);
  GameObject* cloneInner = clone->FindChild("k");
  ASSERT_NE(cloneInner, nullptr);
  ASSERT_NE(cloneInner, inner);
  Holder* h = clone->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);

  EXPECT_EQ(h->number, 7);
  EXPECT_EQ(h->text, "seven");
  // References to objects inside the copied tree must lead to their counterparts in the clone;
  // those to the outsider stay as they are, and null stays null.
  EXPECT_EQ(h->inside.Get(), cloneInner);
  EXPECT_EQ(h->insideProbe.Get(), &ProbeOf(cloneInner));
  EXPECT_EQ(h->outside.Get(), outsider);
  ASSERT_EQ(h->list.size(), 3u);
  EXPECT_EQ(h->list[0].Get(), cloneInner);
  EXPECT_EQ(h->list[1].Get(), outsider);
  EXPECT_EQ(h->list[2].Get(), nullptr);
  EXPECT_EQ(h->slot.count, 3);
  EXPECT_EQ(h->slot.occupant.Get(), cloneInner);
  EXPECT_EQ(h->notReflected, 0);
  EXPECT_EQ(clone->name, "t");
  EXPECT_EQ(clone->tag, "Prop");
  EXPECT_EQ(clone->layer, 17);
  EXPECT_FALSE(clone->FindChild("off")->ActiveSelf());

  // Writing to the clone must leave the original alone, which shows that the two share no field
  // storage.
  h->number = 8;
  EXPECT_EQ(holder->number, 7);
  EXPECT_EQ(holder->inside.Get(), inner);
}

TEST_F(InstantiateTest, CloneIsAwokenThenEnabledAndStartsInItsFirstFrame) {
  world.Instantiate(*original);
  // Awake reaches the whole tree, the inactive child included, before the first OnEnable. No Start
  // appears, because no frame has run.
  EXPECT_EQ(TakeJournal(), (Lines{"t.Awake", "k.Awake", "off.Awake", "t.OnEnable", "k.OnEnable"}));

  GameObject* closed = Make("closed");
  closed->SetActive(false);
  world.Awaken(closed);
  TakeJournal();
  // Under an inactive parent the clone is awoken but not enabled, although its own root is active.
  world.Instantiate(*original, closed);
  EXPECT_EQ(TakeJournal(), (Lines{"t.Awake", "k.Awake", "off.Awake"}));
}

TEST_F(InstantiateTest, DisabledComponentStaysDisabledInTheClone) {
  ProbeOf(inner).SetEnabled(false);
  TakeJournal();
  GameObject* clone = world.Instantiate(*original);
  EXPECT_FALSE(ProbeOf(clone->FindChild("k")).enabled());
  // The probe of k is awoken like the others, but its disabled state is copied before enabling, so
  // it gets no OnEnable.
  EXPECT_EQ(TakeJournal(), (Lines{"t.Awake", "k.Awake", "off.Awake", "t.OnEnable"}));
}

TEST_F(InstantiateTest, TemplateThatNeverWentLiveCanBeCloned) {
  GameObject* templ = Make("templ");
  GameObject* clone = world.Instantiate(*templ);
  EXPECT_TRUE(clone->IsLive());
  EXPECT_FALSE(templ->IsLive());
  // The one Awake and one OnEnable come from the clone, whose probe carries the template's label;
  // the template itself stays asleep.
  EXPECT_EQ(TakeJournal(), (Lines{"templ.Awake", "templ.OnEnable"}));
}

struct PoseCase {
  const char* name;
  friend void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }
  bool underParent;
  bool withPose;
  // World values, also for a clone under a parent; the test reads Position and Rotation, not the
  // local ones.
  Vec3 expectedWorld;
  float expectedRotation;
};

class InstantiatePoseTest : public InstantiateTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(InstantiatePoseTest, PoseAndPlace) {
  const PoseCase& c = GetParam();
  GameObject* parent = world.CreateObject("parent");
  parent->transform.SetPosition({10, 0, 0});
  parent->transform.SetRotation(90);
  world.Awaken(parent);

  GameObject* p = c.underParent ? parent : nullptr;
  // Without a pose the clone keeps the original's local values, so a parent moves and turns it. A
  // given pose is in world space and gives the same result with or without a parent.
  GameObject* clone =
      c.withPose ? world.Instantiate(*original, Vec3{4, 5, 6}, 30, p) : world.Instantiate(*original, p);

  EXPECT_EQ(clone->Parent(), p);
  if (p) {
    // A new clone is added after the parent's existing children.
    EXPECT_EQ(parent->Children().back(), clone);
  }
  Vec3 at = clone->transform.Position();
  EXPECT_NEAR(at.x, c.expectedWorld.x, 1e-4);
  EXPECT_NEAR(at.y, c.expectedWorld.y, 1e-4);
  EXPECT_NEAR(at.z, c.expectedWorld.z, 1e-4);
  EXPECT_NEAR(clone->transform.Rotation(), c.expectedRotation, 1e-4);
  EXPECT_EQ(clone->transform.LocalScale(), (Vec3{2, 2, 1}));
  // The child keeps its place relative to the clone's root.
  Vec3 innerAt = clone->FindChild("k")->transform.Position();
  // The child was given no offset of its own, so its world x and y must equal those of the clone's
  // root.
  EXPECT_NEAR(innerAt.x, at.x, 1e-4);
  EXPECT_NEAR(innerAt.y, at.y, 1e-4);
}

// For ParentKeepsLocalPose, turning (1, 2) by 90 degrees gives (-2, 1); adding (10, 0) gives (8,
// 1). The height 3 is unchanged, and the rotations add up to 10 + 90 = 100.
INSTANTIATE_TEST_SUITE_P(Core, InstantiatePoseTest,
                         ::testing::Values(PoseCase{"RootKeepsLocalPose", false, false, {1, 2, 3}, 10},
                                           PoseCase{"RootAtPose", false, true, {4, 5, 6}, 30},
                                           // Local (1, 2) under a parent at (10, 0) turned 90 degrees.
                                           PoseCase{"ParentKeepsLocalPose", true, false, {8, 1, 3}, 100},
                                           PoseCase{"ParentAtWorldPose", true, true, {4, 5, 6}, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dh::test
