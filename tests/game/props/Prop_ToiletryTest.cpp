// Paper goods and toiletries: sheets pulled from their holders, spare rolls that refill an empty
// holder, shampoo that washes three heads and perfume that sprays twice before lying on its side.
#include <string>

#include "PropScene.h"
#include "game/dolls/Doll_Head.h"
#include "game/props/Prop_KitchenPaper_Roll.h"
#include "game/props/Prop_KitchenPaper_Sheet.h"
#include "game/props/Prop_ToiletPaper.h"
#include "game/props/Prop_Toiletry.h"

namespace props_test {
namespace {

// A holder on the wall: the tests set whether it is empty and count what it is asked.
class TestToiletRollHolder : public dh::Component, public PaperHolder {
  GAMETEST_HOOK_DOUBLE(TestToiletRollHolder, prophook::kToiletRollHolder)
  bool empty = false;
  int dispensed = 0, refilled = 0;
  bool HolderIsEmpty() const override { return empty; }
  void DispenseSheetOfToiletPaper() override { ++dispensed; }
  // Refilling is counted but leaves `empty` as the test set it. The holder goes on asking for a
  // roll, so a second, wrong refill would show up as a count of 2.
  void ReplaceRoll() override { ++refilled; }
};
// The flag, the counters and the answers are inherited; the kitchen holder differs in the hook it
// is declared for.
class TestKitchenRollHolder : public TestToiletRollHolder {
  GAMETEST_HOOK_DOUBLE(TestKitchenRollHolder, prophook::kKitchenRollHolder)
};

// Parts are set up in two steps. KindProp() makes the prop and a separate, unparented part, the
// test fills in the part's fields, and Ready() joins and wakes them. Tests that change fields the
// part needs on waking must do so before Ready().
class ToiletryTest : public PropSceneTest {
 protected:
  template <class Holder>
  Holder* WallHolder() {
    return world.CreateObject("Holder")->AddComponent<Holder>();
  }

  /// A prop tagged `tag` with a picture part that carries `Kind`; the part joins the prop, and
  /// wakes, at Ready() once the test has set it up.
  template <class Kind>
  Kind* KindProp(const std::string& tag, dh::Vec3 at = {0, 0, -3}) {
    Prop_Controller* prop = Prop(at, tag, tag);
    dh::GameObject* part = world.CreateObject("Picture");
    part->transform.SetPosition(at);
    // The picture starts hidden, so a test that finds it shown knows that the pick-up did it.
    part->AddComponent<dh::SpriteRenderer>()->SetEnabled(false);
    auto* kind = part->template AddComponent<Kind>();
    // The particle system is added for this exact type; sheets and kitchen rolls go without one.
    if constexpr (std::is_same_v<Kind, Prop_Toiletry>) part->AddComponent<dh::ParticleSystem>();
    waiting_.emplace_back(part, &prop->gameObject());
    return kind;
  }
  void Ready(const dh::Component& kind) {
    for (auto& [part, prop] : waiting_)
      if (part == &kind.gameObject()) {
        // The part must hang under its prop before it wakes, so that it can find the prop among
        // its parents.
        part->SetParent(prop);
        world.Awaken(part);
      }
  }

  Prop_Controller& PropOf(const dh::Component& kind) {
    // Pairs stay in the list after Ready(), so this lookup works both before the part is joined to
    // its prop and afterwards.
    for (auto& [part, prop] : waiting_)
      if (part == &kind.gameObject()) return *prop->GetComponent<Prop_Controller>();
    // A component that KindProp() did not make is looked up through its parents. The result is
    // dereferenced, so there must be a prop above it.
    return *kind.gameObject().GetComponentInParent<Prop_Controller>(true);
  }
  std::vector<std::pair<dh::GameObject*, dh::GameObject*>> waiting_;

  void PickAndLetGo(const dh::Component& kind) {
    PropOf(kind).OnTouchBegan();
    PropOf(kind).OnTouchEnded();
  }
};

TEST_F(ToiletryTest, ASheetPulledFromAHolderBringsTheNextOnceAndShowsItself) {
  auto* holder = WallHolder<TestToiletRollHolder>();
  auto* sheet = KindProp<Prop_ToiletPaper>(std::string(Tag::kToiletPaper));
  PropOf(*sheet).isToiletPaper = true;
  sheet->myToiletRollHolder = holder;
  Ready(*sheet);
  PickAndLetGo(*sheet);
  // The first pick-up cleared inHolder, so this one must not ask the wall for another sheet; the
  // count stays at 1.
  PickAndLetGo(*sheet);
  EXPECT_EQ(holder->dispensed, 1);
  EXPECT_FALSE(sheet->inHolder);
  EXPECT_TRUE(sheet->gameObject().GetComponent<dh::SpriteRenderer>()->enabled());
}

TEST_F(ToiletryTest, AKitchenSheetTakenFromAnEmptyHolderHasLeftItAllTheSame) {
  auto* holder = WallHolder<TestKitchenRollHolder>();
  holder->empty = true;
  auto* sheet = KindProp<Prop_KitchenPaper_Sheet>("Untagged");
  PropOf(*sheet).isKitchenPaper = true;
  sheet->myKitchenRollHolder = holder;
  Ready(*sheet);
  PickAndLetGo(*sheet);
  // The holder had nothing to dispense, but the sheet must still be marked as gone. Otherwise the
  // pick-up after the refill below would bring the count to 1.
  EXPECT_FALSE(sheet->inHolder);
  holder->empty = false;  // refilled meanwhile
  PickAndLetGo(*sheet);
  EXPECT_EQ(holder->dispensed, 0) << "an old sheet picked up anywhere pulls nothing from the wall";
}

TEST_F(ToiletryTest, SpareRollsGoIntoAnEmptyHolderOnlyAndOnlyAsTheirOwnKind) {
  auto* holder = WallHolder<TestToiletRollHolder>();
  auto* kitchenHolder = WallHolder<TestKitchenRollHolder>();
  auto* roll = KindProp<Prop_Toiletry>(std::string(Tag::kToiletRoll));
  auto* kitchenRoll = KindProp<Prop_KitchenPaper_Roll>(std::string(Tag::kKitchenRoll));
  auto* misTagged = KindProp<Prop_Toiletry>(std::string(Tag::kKitchenRoll));
  // The element type is spelled out because the three pointers are not of one type and the list
  // could not deduce a common one.
  for (const dh::Component* kind : std::initializer_list<const dh::Component*>{roll, kitchenRoll, misTagged})
    Ready(*kind);

  roll->OverHolder(true, holder->gameObject().GetComponent<dh::Collider2D>(), false);  // a full holder
  // The reference is filled in by hand, so the roll knows its holder and the lack of an empty one
  // is what keeps it loose.
  roll->rollHolderReference = &holder->gameObject();
  PickAndLetGo(*roll);
  EXPECT_TRUE(PropOf(*roll).gameObject().ActiveSelf()) << "over a full holder it stays a loose roll";

  holder->empty = true;
  kitchenHolder->empty = true;
  // Both point at the same toilet roll holder, so if the wrongly tagged one were accepted,
  // refilled would read 2 instead of 1.
  for (Prop_Toiletry* r : {roll, misTagged}) {
    r->isOverEmptyToiletRollHolder = true;
    r->rollHolderReference = &holder->gameObject();
  }
  kitchenRoll->isOverEmptyKitchenRollHolder = true;
  kitchenRoll->rollHolderReference = &kitchenHolder->gameObject();
  PickAndLetGo(*roll);
  PickAndLetGo(*kitchenRoll);
  PickAndLetGo(*misTagged);
  EXPECT_FALSE(PropOf(*roll).gameObject().ActiveSelf());
  EXPECT_FALSE(PropOf(*kitchenRoll).gameObject().ActiveSelf());
  EXPECT_EQ(holder->refilled, 1) << "a toiletry tagged as a kitchen roll is not a toilet roll";
  EXPECT_EQ(kitchenHolder->refilled, 1);
  EXPECT_TRUE(PropOf(*misTagged).gameObject().ActiveSelf());
}

TEST_F(ToiletryTest, PerfumeSpraysOnItsFirstTwoPickUpsAndLiesOnItsSideAfterTheSecondRelease) {
  auto* perfume = KindProp<Prop_Toiletry>(std::string(Tag::kPerfume));
  perfume->thisToiletry = toiletryType::Perfume;
  Ready(*perfume);
  ASSERT_EQ(perfume->numberOfUses, Prop_Toiletry::kPerfumeSprays);
  // The three rounds go: spray and not yet empty, spray and empty after the release, then no spray
  // and still empty.
  for (int use = 0; use < 3; ++use) {
    PropOf(*perfume).OnTouchBegan();
    EXPECT_EQ(perfume->myParticleSystem->IsPlaying(), use < 2) << "pick-up " << use + 1;
    PropOf(*perfume).OnTouchEnded();
    EXPECT_FALSE(perfume->myParticleSystem->IsPlaying());
    EXPECT_EQ(perfume->isEmpty, use >= 1);
  }
  // A third release that turned the bottle again would show here as 180.
  EXPECT_FLOAT_EQ(perfume->transform().LocalRotation(), 90) << "turned once, and kept through releases";
}

TEST_F(ToiletryTest, ShampooWashesThreeHeadsWhileCarriedThenLiesOnItsSideWhenItLeaves) {
  auto* shampoo = KindProp<Prop_Toiletry>("Untagged", {5, 0, -3});
  shampoo->thisToiletry = toiletryType::Shampoo;
  gametest::AddTriggerBox(shampoo->gameObject(), {0.5f, 0.5f});
  Ready(*shampoo);
  dh::GameObject* head = Area("Head", {0, 0, 0}, {1, 1}, 0, std::string(Tag::kDollHead));
  head->AddComponent<Doll_Head>();
  world.Awaken(head);
  Prop_Controller& bottle = PropOf(*shampoo);
  CarryTo(bottle, {-5, 0});
  // Each round enters the head at x = 0 and leaves it at x = 5. Three rounds use up the washes,
  // and the fourth must leave the count at 0, not take it to -1.
  for (int wash = 0; wash < 4; ++wash) {
    CarryTo(bottle, {0, 0});
    CarryTo(bottle, {5, 0});
  }
  EXPECT_EQ(shampoo->numberOfUses, 0) << "three washes, not four";
  EXPECT_TRUE(shampoo->isEmpty);
  EXPECT_FLOAT_EQ(shampoo->transform().LocalRotation(), 90);

  auto* loose = KindProp<Prop_Toiletry>("Untagged", {0, 3, -3});
  loose->thisToiletry = toiletryType::Shampoo;
  gametest::AddTriggerBox(loose->gameObject(), {0.5f, 0.5f});
  Ready(*loose);
  PropOf(*loose).transform().SetPosition({0, 0, -3});  // moved without a finger
  // A frame has to pass for the contact with the head to be reported; without it the unchanged
  // count would prove nothing.
  world.Frame(kFrame);
  EXPECT_EQ(loose->numberOfUses, Prop_Toiletry::kShampooWashes) << "only a carried bottle washes";
}

}  // namespace
}  // namespace props_test
