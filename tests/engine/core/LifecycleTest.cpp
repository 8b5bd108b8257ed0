/*
 * Pins down when components receive their lifecycle calls and how active and enabled states
 * combine. Probes write each call to a journal under their label; tests set up a tree, empty the
 * journal, act, and compare the lines. The toggle cases run short series of operations on one
 * small tree and also check that OnEnable and OnDisable balance. The final test covers component
 * searches, which follow the same notion of being active.
 */
#include <gtest/gtest.h>

#include "TestProbe.h"

namespace dh::test {
namespace {

using Lines = std::vector<std::string>;

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, AwakeRunsForWholeTreeBeforeAnyOnEnable) {
  GameObject* a = Make("a");
  GameObject* b = Make("b", a);
  Make("c", b);
  Make("d", a);
  // Switching b off before waking keeps OnEnable from b and from c below it, yet both still get
  // Awake.
  b->SetActive(false);

  world.Awaken(a);

  EXPECT_EQ(TakeJournal(), (Lines{"a.Awake", "b.Awake", "c.Awake", "d.Awake", "a.OnEnable", "d.OnEnable"}));
  EXPECT_TRUE(a->IsLive());
}

TEST_F(LifecycleTest, AwakenOfSeveralRootsAwakensAllBeforeEnablingAny) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  world.Awaken(std::vector<GameObject*>{a, b});
  // Both roots are awoken before either is enabled, so an OnEnable in one can rely on Awake having
  // run in the other.
  EXPECT_EQ(TakeJournal(), (Lines{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  world.Awaken(a);  // already live: nothing runs twice
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdate) {
  GameObject* a = Make("a");
  world.Awaken(a);
  TakeJournal();

  // With a physics step of 0.02, this frame has none, and Start still comes before Update. The
  // next 0.01 completes a step, which runs without a second Start.
  world.Frame(0.01);  // no physics step yet
  EXPECT_EQ(TakeJournal(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
  world.Frame(0.01);  // reaches the first physics step
  EXPECT_EQ(TakeJournal(), (Lines{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, StartWaitsUntilComponentIsActiveAndEnabled) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  b->SetActive(false);
  world.Awaken(std::vector<GameObject*>{a, b});
  // Both probes are now held back for different reasons: a by its component, b by its object. The
  // OnEnable and OnDisable already written for a are dropped with the journal.
  ProbeOf(a).SetEnabled(false);
  TakeJournal();

  // Start is postponed, not lost: nothing runs in these frames, and both Starts appear once the
  // probes are enabled.
  world.Frames(3, 0.001);
  EXPECT_TRUE(TakeJournal().empty());

  ProbeOf(a).SetEnabled(true);
  b->SetActive(true);
  world.Frame(0.001);
  // The OnEnable lines were written by the two calls above, outside the frame. The clock stands at
  // 0.004, too early for FixedUpdate.
  EXPECT_EQ(TakeJournal(), (Lines{"a.OnEnable", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update",
                                  "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedToLiveObjectIsAwokenAtOnceAndStartsNextFrame) {
  GameObject* a = Make("a");
  world.Awaken(a);
  world.Frame(0.001);
  ProbeOf(a).actions["Update"] = [](Probe& p) {
    // The count stops the action from adding another probe in the second frame.
    if (p.gameObject().GetComponents<Probe>().size() == 1)
      p.gameObject().AddComponent<Probe>()->label = "added";
  };
  TakeJournal();

  world.Frame(0.001);
  // "added" got its label after Awake and OnEnable ran inside AddComponent.
  EXPECT_EQ(TakeJournal(), (Lines{"a.Update", "probe.Awake", "probe.OnEnable", "a.LateUpdate"}));
  world.Frame(0.001);
  // The new probe's Start precedes the Updates of the whole frame, even that of the older probe.
  EXPECT_EQ(TakeJournal(),
            (Lines{"added.Start", "a.Update", "added.Update", "a.LateUpdate", "added.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedToInactiveLiveObjectIsEnabledOnActivation) {
  GameObject* a = Make("a");
  a->SetActive(false);
  world.Awaken(a);
  TakeJournal();

  // Awake does not wait for the object to be active; OnEnable does, and then comes after that of
  // the component already present.
  a->AddComponent<Probe>();
  EXPECT_EQ(TakeJournal(), (Lines{"probe.Awake"}));
  a->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"a.OnEnable", "probe.OnEnable"}));
}

// A component made without MakeComponent does not know its hooks; it must still be called.
TEST_F(LifecycleTest, ComponentPassedAsPointerStillGetsItsPerFrameHooks) {
  // Made with CreateObject so that the raw probe is the only one writing to the journal.
  GameObject* a = world.CreateObject("a");
  auto* p = static_cast<Probe*>(a->AddComponent(std::make_unique<Probe>()));
  p->label = "raw";
  world.Awaken(a);
  TakeJournal();
  // Long enough for one physics step, so all four per-frame hooks have to show up.
  world.Frame(0.02);
  EXPECT_EQ(TakeJournal(), (Lines{"raw.Start", "raw.FixedUpdate", "raw.Update", "raw.LateUpdate"}));
}

// ---- enabling and disabling: a table of operations on a parent P with a child C ----

struct Tree {
  GameObject* p;
  GameObject* c;
  GameObject* q;  // a second root, inactive
};

struct ToggleCase {
  const char* name;
  friend void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }
  std::function<void(Tree&)> act;
  Lines expected;
  // The child's final state with its ancestors taken into account; it can be false while the
  // child's own flag is on.
  bool childActiveInHierarchy;
};

class ToggleTest : public CoreTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, CallbacksPairAndHierarchyFlagFollows) {
  Tree t{Make("P"), nullptr, Make("Q")};
  t.c = Make("C", t.p);
  // Off before waking, so this root writes no OnEnable and can serve as an inactive new parent.
  t.q->SetActive(false);
  world.Awaken(std::vector<GameObject*>{t.p, t.q});
  TakeJournal();

  GetParam().act(t);

  // Taken once and kept, because taking the journal empties it and the lines are needed twice
  // below.
  Lines got = TakeJournal();
  EXPECT_EQ(got, GetParam().expected);
  EXPECT_EQ(t.c->ActiveInHierarchy(), GetParam().childActiveInHierarchy);
  // Pairing: after the operations each probe has had one more OnEnable than OnDisable exactly
  // when it is active and enabled, counting the OnEnable of creation.
  for (GameObject* o : {t.p, t.c}) {
    const std::string label = o->name;
    // Starts at 1 for the OnEnable written while waking, which was dropped with the setup.
    // DeactivateParent then brings P to 1 - 1 = 0, matching a probe that is not active.
    int balance = 1;
    for (const auto& line : got) {
      // A comparison counts as 1 or 0, so a line changes the balance only if it matches this label
      // and call.
      balance += line == label + ".OnEnable";
      balance -= line == label + ".OnDisable";
    }
    EXPECT_EQ(balance, ProbeOf(o).IsActiveAndEnabled() ? 1 : 0) << label;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Core, ToggleTest,
    ::testing::Values(
        ToggleCase{"DeactivateParent",
                   [](Tree& t) { t.p->SetActive(false); },
                   {"P.OnDisable", "C.OnDisable"},
                   false},
        ToggleCase{"ReactivateParent",
                   [](Tree& t) {
                     t.p->SetActive(false);
                     t.p->SetActive(true);
                   },
                   {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"},
                   true},
        ToggleCase{"ChildThenParent",
                   [](Tree& t) {
                     t.c->SetActive(false);
                     t.p->SetActive(false);
                     // Turning the parent on again does not enable the child, whose own flag is
                     // still off.
                     t.p->SetActive(true);
                   },
                   {"C.OnDisable", "P.OnDisable", "P.OnEnable"},
                   false},
        ToggleCase{"ChildToggledUnderInactiveParent",
                   [](Tree& t) {
                     t.p->SetActive(false);
                     // Nothing is written for these two calls: under an inactive parent the
                     // child's own flag changes, but its effective state does not.
                     t.c->SetActive(false);
                     t.c->SetActive(true);
                     t.p->SetActive(true);
                   },
                   {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"},
                   true},
        ToggleCase{"SameValueTwice",
                   [](Tree& t) {
                     t.c->SetActive(false);
                     // Repeating the present value has no effect, so the four calls write two
                     // lines.
                     t.c->SetActive(false);
                     t.c->SetActive(true);
                     t.c->SetActive(true);
                   },
                   {"C.OnDisable", "C.OnEnable"},
                   true},
        ToggleCase{"DisabledComponentIgnoresActivation",
                   [](Tree& t) {
                     ProbeOf(t.c).SetEnabled(false);
                     // The child's probe is already disabled and gets no second OnDisable here,
                     // nor an OnEnable when the parent returns. It is enabled again only by its
                     // own SetEnabled(true).
                     t.p->SetActive(false);
                     t.p->SetActive(true);
                     ProbeOf(t.c).SetEnabled(true);
                   },
                   {"C.OnDisable", "P.OnDisable", "P.OnEnable", "C.OnEnable"},
                   true},
        ToggleCase{"ComponentEnabledWhileObjectInactive",
                   [](Tree& t) {
                     t.c->SetActive(false);
                     ProbeOf(t.c).SetEnabled(false);
                     // The component's flag is on again, but the object is inactive, so no
                     // OnEnable follows.
                     ProbeOf(t.c).SetEnabled(true);
                   },
                   {"C.OnDisable"},
                   false},
        ToggleCase{"ReparentUnderInactiveRoot", [](Tree& t) { t.c->SetParent(t.q); }, {"C.OnDisable"}, false},
        ToggleCase{"ReparentBackToRoot",
                   [](Tree& t) {
                     t.c->SetParent(t.q);
                     // A null parent makes the child a root again; free of the inactive parent, it
                     // is enabled at once.
                     t.c->SetParent(nullptr);
                   },
                   {"C.OnDisable", "C.OnEnable"},
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- finding components ----

class Other : public Component {
  DH_COMPONENT(Other)
};

TEST_F(LifecycleTest, ComponentSearchIsDepthFirstSelfFirstAndSkipsInactiveUnlessAsked) {
  GameObject* root = Make("root");
  GameObject* a = Make("a", root);
  GameObject* a1 = Make("a1", a);
  GameObject* b = Make("b", root);
  // Takes a1 out of the default searches as well, although its own flag stays on.
  a->SetActive(false);
  world.Awaken(root);

  EXPECT_EQ(root->GetComponentInChildren<Probe>(), &ProbeOf(root));
  auto labels = [](const std::vector<Probe*>& found) {
    Lines out;
    for (Probe* p : found) out.push_back(p->label);
    return out;
  };
  EXPECT_EQ(labels(root->GetComponentsInChildren<Probe>()), (Lines{"root", "b"}));
  // The order is parent, then its whole subtree, then the next sibling: a1 comes before b.
  EXPECT_EQ(labels(root->GetComponentsInChildren<Probe>(true)), (Lines{"root", "a", "a1", "b"}));

  // The upward search begins at the object itself and passes over inactive ones until it reaches
  // the root.
  EXPECT_EQ(a1->GetComponentInParent<Probe>(), &ProbeOf(root));  // a1 and a are inactive
  EXPECT_EQ(a1->GetComponentInParent<Probe>(true), &ProbeOf(a1));
  EXPECT_EQ(b->GetComponentInParent<Other>(), nullptr);

  // The one component of this type sits on an inactive object, so searches find it only when asked
  // to include those.
  a1->AddComponent<Other>();
  EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Other>(true), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Other>(), nullptr);
  EXPECT_NE(world.FindObjectOfType<Other>(true), nullptr);
  // Counts root and b; a and a1 are skipped. Lookup by name skips inactive objects too.
  EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 2u);
  EXPECT_EQ(world.Find("b"), b);
  EXPECT_EQ(world.Find("a"), nullptr);
}

}  // namespace
}  // namespace dh::test
