/*
 * Pins down the two steps of destroying: from the call on, references and searches treat the
 * object and its children as gone, while OnDisable, OnDestroy and the freeing wait for the end of
 * the frame. The fixture brings three objects live and empties the journal, so a test sees just
 * the callbacks that its own calls and frames cause. Until that frame ends the raw pointers stay
 * usable; afterwards only a Ref may be asked.
 */
#include <gtest/gtest.h>

#include "TestProbe.h"

namespace dh::test {
namespace {

using Lines = std::vector<std::string>;

class DestroyTest : public CoreTest {
 protected:
  // A "killer" that destroys `victim` (with a child) during its Update, and a bystander.
  void SetUp() override {
    killer = Make("killer");
    victim = Make("victim");
    child = Make("child", victim);
    // The child is not passed here: it goes live along with its parent.
    world.Awaken(std::vector<GameObject*>{killer, victim});
    world.Frame(0.001);
    TakeJournal();
  }
  GameObject* killer = nullptr;
  GameObject* victim = nullptr;
  GameObject* child = nullptr;
};

TEST_F(DestroyTest, ReferencesReadNullFromTheCallOn) {
  Ref<GameObject> victimRef = victim;
  Ref<GameObject> childRef = child;
  Ref<Probe> probeRef = &ProbeOf(child);
  Ref<Component> baseRef = probeRef;
  ASSERT_TRUE(victimRef && childRef && probeRef && baseRef);

  world.Destroy(victim);

  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(probeRef.Get(), nullptr);
  EXPECT_EQ(baseRef.Get(), nullptr);
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_EQ(world.Find("child"), nullptr);
  // The one probe left is the killer's; those of the victim and its child no longer count, though
  // neither has been freed yet.
  EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_TRUE(TakeJournal().empty()) << "goodbye callbacks wait for the end of the frame";
}

// Tokens are made when first asked for: a first reference taken after the call must read null too.
TEST_F(DestroyTest, ReferencesFirstTakenAfterTheCallReadNull) {
  Probe* probe = &ProbeOf(child);
  world.Destroy(victim);

  EXPECT_FALSE(Ref<GameObject>(victim));
  EXPECT_FALSE(Ref<GameObject>(child));
  EXPECT_EQ(Ref<Probe>(probe).Get(), nullptr);
  EXPECT_FALSE(victim->IsAlive());
  EXPECT_TRUE(killer->IsAlive());
  EXPECT_TRUE(Ref<GameObject>(killer));
}

// References copied, moved and reassigned keep reading null after the object's memory is gone.
TEST_F(DestroyTest, CopiesOfReferencesOutliveTheFreedObject) {
  Ref<Probe> original = &ProbeOf(child);
  Ref<Probe> copy = original;
  Ref<Probe> moved = std::move(copy);
  Ref<Component> widened = moved;
  Ref<GameObject> reassigned = killer;
  reassigned = victim;

  world.Destroy(victim);
  world.Frame(0.001);  // frees the victim and its child

  EXPECT_EQ(original.Get(), nullptr);
  EXPECT_EQ(moved.Get(), nullptr);
  EXPECT_EQ(widened.Get(), nullptr);
  EXPECT_FALSE(reassigned);
  // A reference that went null is not spent: it can be pointed at a live object again.
  reassigned = killer;
  EXPECT_EQ(reassigned.Get(), killer);
}

TEST_F(DestroyTest, GoodbyeCallbacksRunAtEndOfFrameAndNothingElse) {
  Ref<GameObject> target = victim;
  // The killer updates before the victim, so the victim and child miss their Update and LateUpdate
  // in this very frame. The action runs again in the second frame, where the captured Ref reads
  // null and Destroy does nothing; a captured raw pointer would dangle by then.
  ProbeOf(killer).actions["Update"] = [this, target](Probe&) { world.Destroy(target.Get()); };
  const std::size_t before = world.Objects().size();

  world.Frame(0.001);

  // The goodbyes go through the tree twice, parent before child: first OnDisable for both objects,
  // then OnDestroy for both.
  EXPECT_EQ(TakeJournal(), (Lines{"killer.Update", "killer.LateUpdate", "victim.OnDisable", "child.OnDisable",
                                  "victim.OnDestroy", "child.OnDestroy"}));
  EXPECT_EQ(world.Objects().size(), before - 2);
  world.Frame(0.001);
  EXPECT_EQ(TakeJournal(), (Lines{"killer.Update", "killer.LateUpdate"}));
}

TEST_F(DestroyTest, DeactivatingOrDisablingADestroyedObjectCallsNothingEarly) {
  world.Destroy(victim);
  // Switching a destroyed object off, or its probe off and on, must neither bring OnDisable
  // forward nor use it up: the frame below still reports it once for each of the two.
  victim->SetActive(false);
  ProbeOf(child).SetEnabled(false);
  ProbeOf(child).SetEnabled(true);
  EXPECT_TRUE(TakeJournal().empty());

  world.Frame(0.001);
  EXPECT_EQ(TakeJournal(), (Lines{"killer.Update", "killer.LateUpdate", "victim.OnDisable", "child.OnDisable",
                                  "victim.OnDestroy", "child.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheRestRunning) {
  GameObject* both = world.CreateObject("both");
  // The label stands in for the object's name in the journal, so two probes on one object can be
  // told apart.
  both->AddComponent<Probe>()->label = "first";
  Probe* second = both->AddComponent<Probe>();
  second->label = "second";
  world.Awaken(both);
  world.Frame(0.001);
  TakeJournal();

  world.Destroy(second);
  EXPECT_EQ(both->GetComponents<Probe>().size(), 1u);
  world.Frame(0.001);

  // The second probe was destroyed before the frame, so it gets no Update or LateUpdate, just its
  // two goodbyes after everyone's LateUpdate.
  EXPECT_EQ(TakeJournal(), (Lines{"killer.Update", "victim.Update", "child.Update", "first.Update",
                                  "killer.LateUpdate", "victim.LateUpdate", "child.LateUpdate",
                                  "first.LateUpdate", "second.OnDisable", "second.OnDestroy"}));
  EXPECT_EQ(both->Components().size(), 1u);
}

// A component whose OnDestroy destroys its own object must not be told twice.
TEST_F(DestroyTest, OnDestroyRunsOnceWhenAGoodbyeDestroysTheOwner) {
  // The frame tears down the probe, whose OnDestroy then asks for its owner to go too. The owner
  // leaves the victim in that same frame, and its teardown must not repeat the probe's callbacks.
  ProbeOf(child).actions["OnDestroy"] = [this](Probe& p) { world.Destroy(&p.gameObject()); };
  world.Destroy(&ProbeOf(child));
  world.Frame(0.001);

  Lines got = TakeJournal();
  EXPECT_EQ(std::count(got.begin(), got.end(), "child.OnDestroy"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "child.OnDisable"), 1);
  EXPECT_EQ(victim->Children().size(), 0u);
}

TEST_F(DestroyTest, DestroysAskedForByGoodbyesAreCarriedOutInTheSameFrame) {
  ProbeOf(victim).actions["OnDestroy"] = [this](Probe&) { world.Destroy(killer); };
  const std::size_t before = world.Objects().size();
  world.Destroy(victim);
  world.Frame(0.001);
  // Three objects go: the victim, its child, and the killer, which is asked for only while the
  // victim is being torn down. One pass over the requests known at the start would leave the
  // killer behind.
  EXPECT_EQ(world.Objects().size(), before - 3);
}

// A child taken out of a destroyed tree before the end of the frame already reads as null; it must
// still be torn down, not left behind as a zombie under its new parent.
TEST_F(DestroyTest, ChildMovedOutAfterDestroyIsStillFreed) {
  world.Destroy(victim);
  child->SetParent(killer);
  world.Frame(0.001);

  Lines got = TakeJournal();
  EXPECT_EQ(std::count(got.begin(), got.end(), "child.OnDestroy"), 1);
  // Freeing the child must also take it off its new parent's list, or the killer would keep a
  // dangling pointer.
  EXPECT_TRUE(killer->Children().empty());
  for (const auto& o : world.Objects()) EXPECT_FALSE(o->IsDestroyed()) << o->name;
}

TEST_F(DestroyTest, ObjectThatNeverWentLiveIsDestroyedSilently) {
  // It is never passed to Awaken, so it has no live state to say goodbye to and the journal must
  // hold no line of its own.
  GameObject* unborn = Make("unborn");
  world.Destroy(unborn);
  world.Destroy(unborn);  // twice is harmless
  world.Frame(0.001);
  Lines got = TakeJournal();
  EXPECT_EQ(
      std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.starts_with("unborn"); }), 0);
}

TEST_F(DestroyTest, NullAndEmptyReferences) {
  Ref<GameObject> none;
  Ref<GameObject> null = nullptr;
  EXPECT_FALSE(none);
  EXPECT_TRUE(none == null);
  EXPECT_TRUE(none == nullptr);
  Ref<GameObject> k = killer;
  EXPECT_TRUE(k == killer);
  k.Reset();
  EXPECT_FALSE(k);
  // The casts choose the overload: a bare nullptr would fit GameObject* and Component* equally
  // well and not compile.
  world.Destroy(static_cast<GameObject*>(nullptr));
  world.Destroy(static_cast<Component*>(nullptr));
}

}  // namespace
}  // namespace dh::test
