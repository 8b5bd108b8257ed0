// Surprise boxes from the front door: the first touch only takes the box from the delivery person,
// the second opens it, and the packaging goes a second later; what comes out is a listed prop.
#include <functional>
#include <set>
#include <string>
#include <type_traits>

#include "PropScene.h"
#include "engine/media/Animator.h"
#include "game/props/Prop_DeliveryBox.h"
#include "game/props/Prop_GroceryBag.h"
#include "game/props/Prop_GroceryBag_SCHOOL.h"
#include "game/props/Prop_PizzaBox_Closed.h"
#include "game/props/Prop_PizzaBox_Open.h"

namespace props_test {
namespace {

// The fixture gives the box types a front door to answer to and a shared prop list to add to. A
// test delivers a box, touches it with OnSelect (first to take, then to open), and reads the
// result from the box's newGift fields and from the end of the list.
class SurpriseBoxTest : public PropSceneTest {
 protected:
  dh::Animator* door = nullptr;

  void SetUp() override {
    PropSceneTest::SetUp();
    dh::GameObject* s = world.CreateObject("PlayState");
    auto* state = s->AddComponent<PERSISTENCE>();
    door = world.CreateObject("FrontDoor")->AddComponent<dh::Animator>();
    // The door is assigned before the play state wakes, so it is already in place when the state
    // becomes available to the boxes.
    state->frontDoorAnimator = door;
    world.Awaken(s);
    world.Awaken(&door->gameObject());
  }

  /// Templates of props, inactive as a build keeps them, each named by its number.
  std::vector<dh::Ref<dh::GameObject>> Templates(int n) {
    std::vector<dh::Ref<dh::GameObject>> list;
    for (int i = 0; i < n; ++i) {
      Prop_Controller* p = Prop({-20, 0, -3}, "Untagged", "Template" + std::to_string(i));
      // Prop() hangs the object under the loose props; it is taken out again and switched off so
      // that it serves as a pattern to clone and not as a prop lying in the room.
      p->gameObject().SetParent(nullptr);
      p->gameObject().SetActive(false);
      list.emplace_back(&p->gameObject());
    }
    return list;
  }

  /// Templates as a scene load makes them: under the scene's inactive "Templates" holder, which
  /// goes with the scene.
  std::pair<dh::GameObject*, std::vector<dh::Ref<dh::GameObject>>> SceneTemplates(int n) {
    // The children are made while the holder is still active and go inactive together when it is
    // switched off. Unlike in Templates(), their own active flag is not touched here, only the
    // parent's. Destroying the holder destroys them too, which is how the tests imitate a scene
    // being unloaded.
    dh::GameObject* holder = world.CreateObject("Templates");
    std::vector<dh::Ref<dh::GameObject>> list;
    for (int i = 0; i < n; ++i)
      list.emplace_back(
          &gametest::AddProp(world, {{-20, 0, -3}, "Untagged", "Template" + std::to_string(i), holder})
               ->gameObject());
    holder->SetActive(false);
    return {holder, list};
  }

  /// A box as the door hands it over: a large touch area and a hidden picture; `authored` fills in
  /// its scene fields before it wakes.
  template <class Box>
  Box* Delivered(dh::Vec3 at, const std::string& tag, std::vector<dh::Ref<dh::GameObject>> presents = {},
                 const std::function<void(Box&)>& authored = {}) {
    // References and lists are filled before Awaken, so a box that looks at its templates while
    // waking finds them. The frame afterwards gives its start code a chance to run before the test
    // touches it.
    dh::GameObject* o = world.CreateObject("Box", propList);
    o->tag = tag;
    o->transform.SetPosition(at);
    auto* renderer = o->AddComponent<dh::SpriteRenderer>();
    renderer->SetEnabled(false);
    auto* large = o->AddComponent<dh::BoxCollider2D>();
    auto* box = o->AddComponent<Box>();
    box->LargeCollider = large;
    box->mySpriteRenderer = renderer;
    box->myPE = o->AddComponent<dh::ParticleSystem>();
    // `if constexpr` drops this line for the other box types, which therefore need no PresentList
    // member. For them `presents` is ignored, and their lists must come in through `authored`.
    if constexpr (std::is_same_v<Box, Prop_DeliveryBox>) box->PresentList = std::move(presents);
    if (authored) authored(*box);
    world.Awaken(o);
    world.Frame(kFrame);
    return box;
  }

  size_t Listed() const { return PERSIST_PROPS::instance->Get()->allProps.size(); }
  // New props are appended, so the last entry is the newest one. The list must not be empty, since
  // back() on an empty vector is undefined.
  const dh::GameObject* LastListed() const { return PERSIST_PROPS::instance->Get()->allProps.back().Get(); }
};

TEST_F(SurpriseBoxTest, TheFirstTouchTakesTheParcelTheSecondOpensItAndTheBoxGoesASecondLater) {
  auto* box = Delivered<Prop_DeliveryBox>({2, 1, -1}, std::string(Tag::kDeliveryBox));
  box->PresentList = Templates(8);
  // Counted after the templates are made, so whatever making them adds to the list does not blur
  // the comparison after the first touch.
  const size_t listed = Listed();
  box->OnSelect();
  EXPECT_TRUE(door->IsTriggerSet("HidePostman"));
  EXPECT_FALSE(box->LargeCollider->enabled());
  EXPECT_TRUE(box->mySpriteRenderer->enabled());
  EXPECT_EQ(Listed(), listed) << "nothing comes out of the first touch";

  box->OnSelect();
  // An assertion and not an expectation, because the next line dereferences the gift.
  ASSERT_TRUE(box->newGift);
  const dh::GameObject& gift = *box->newGift;
  EXPECT_EQ(LastListed(), &gift);
  EXPECT_TRUE(gift.ActiveInHierarchy());
  // The box lies at z = -1 and the gift appears at -2: same x and y, one unit lower in z.
  EXPECT_EQ(gift.transform.Position(), dh::Vec3(2, 1, -2));
  EXPECT_EQ(gift.Parent(), propList);
  EXPECT_FALSE(gift.GetComponent<dh::Rigidbody2D>()->isKinematic) << "it falls and settles";
  EXPECT_TRUE(box->myPE->IsPlaying());
  EXPECT_FALSE(box->mySpriteRenderer->enabled());
  // The two runs bracket the delay: at 0.9 s the box must still be there, and at 1.1 s it must be
  // gone.
  Run(0.9);
  EXPECT_TRUE(box->gameObject().ActiveSelf());
  Run(0.2);
  EXPECT_FALSE(box->gameObject().ActiveSelf()) << "the packaging is gone 1 s after opening";
}

// The parcel outlives its scene (carried on, or lying about when the scene loads again) while the
// templates it was made with go with that scene: it still brings a present.
TEST_F(SurpriseBoxTest, AParcelOpenedAfterItsScenesTemplatesAreGoneStillBringsAPresent) {
  auto [holder, presents] = SceneTemplates(8);
  // This and the check on the box below confirm the setup: the templates go with the scene while
  // the parcel stays. Without that difference the test would prove nothing.
  ASSERT_FALSE(presents[0]->KeptAcrossLoads());
  // The presents are passed in here, before the box wakes, and not assigned later as in the test
  // above; the box must have them in hand while their scene still exists.
  auto* box = Delivered<Prop_DeliveryBox>({2, 1, -1}, std::string(Tag::kDeliveryBox), presents);
  ASSERT_TRUE(box->gameObject().KeptAcrossLoads());
  world.Destroy(holder);  // its scene is unloaded
  // A frame passes so that the destruction has taken effect before the parcel is opened.
  world.Frame(kFrame);
  box->OnSelect();
  box->OnSelect();
  ASSERT_TRUE(box->newGift) << "the box opened and nothing came out";
  // rfind with position 0 matches only at the start of the string, so this asks whether the name
  // begins with "Template"; a suffix added by cloning does no harm.
  EXPECT_EQ(box->newGift->name.rfind("Template", 0), 0u) << box->newGift->name;
  EXPECT_TRUE(box->newGift->ActiveInHierarchy());
  EXPECT_EQ(LastListed(), box->newGift.Get());

  auto* next =
      Delivered<Prop_DeliveryBox>({2, 1, -1}, std::string(Tag::kDeliveryBox), SceneTemplates(8).second);
  // The second parcel was given a fresh set of objects bearing the same names. Finding the same
  // pointer in both lists shows that the earlier kept copy is reused, so copies do not pile up
  // with each load of the scene.
  EXPECT_EQ(next->PresentList[0].Get(), box->PresentList[0].Get()) << "one kept copy per template";
}

// Bags and pizza boxes are taken onto the run-wide prop list as parcels are, and clone what their
// scene's templates held: opened after that scene is gone, they still let out what they hold.
TEST_F(SurpriseBoxTest, BagsAndPizzaBoxesOpenedAfterTheirScenesTemplatesAreGoneStillLetOutWhatTheyHold) {
  using Made = std::vector<dh::Ref<dh::GameObject>>;
  // Opening is split in two so the scene can go in between: `deliver` makes the templates and the
  // box, gives it the first touch and reports the holder, and the function it returns gives the
  // second touch.
  struct Case {
    const char* name;
    std::function<std::function<Made()>(dh::GameObject*& holder)> deliver;  // opening returns what came out
  };
  // Reads the four gift fields at the moment it is called, so it has to run after the bag has been
  // opened.
  const auto fourGifts = [](const Prop_GroceryBag* bag) {
    return Made{bag->newGift01, bag->newGift02, bag->newGift03, bag->newGift04};
  };
  const Case cases[] = {
      {"grocery bag",
       [&](dh::GameObject*& holder) -> std::function<Made()> {
         auto made = SceneTemplates(8);
         holder = made.first;
         auto* bag = Delivered<Prop_GroceryBag>({0, 1, -1}, std::string(Tag::kGroceryBag), {},
                                                [&](Prop_GroceryBag& b) { b.GroceryList = made.second; });
         bag->OnSelect();
         // The comma operator opens the bag first and collects the gifts afterwards. The lambda
         // copies `bag` and `fourGifts`, since it is called after `deliver` has returned.
         return [bag, fourGifts] { return bag->OnSelect(), fourGifts(bag); };
       }},
      {"school bag packed by its author",
       [&](dh::GameObject*& holder) -> std::function<Made()> {
         auto made = SceneTemplates(4);
         holder = made.first;
         // The contents are filled in directly, where the grocery bag above gets a list to draw
         // from, so this case covers the templates an author packed by hand.
         auto* bag = Delivered<Prop_GroceryBag_SCHOOL>(
             {0, 1, -1}, std::string(Tag::kGroceryBag), {},
             [&](Prop_GroceryBag_SCHOOL& b) { b.contentsOfBag = made.second; });
         bag->OnSelect();
         return [bag, fourGifts] { return bag->OnSelect(), fourGifts(bag); };
       }},
      {"closed pizza box",
       [&](dh::GameObject*& holder) -> std::function<Made()> {
         auto made = SceneTemplates(1);
         holder = made.first;
         auto* box = Delivered<Prop_PizzaBox_Closed>(
             {1, 1, -1}, std::string(Tag::kPizzaBox), {},
             [&](Prop_PizzaBox_Closed& b) { b.openPizzaBox = made.second[0]; });
         box->OnSelect();
         return [box] { return box->OnSelect(), Made{box->newGift}; };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dh::GameObject* holder = nullptr;
    // `deliver` also sets `holder` through its reference parameter, so it must run before the
    // holder is destroyed.
    const std::function<Made()> open = c.deliver(holder);
    world.Destroy(holder);  // its scene is unloaded
    world.Frame(kFrame);
    for (const dh::Ref<dh::GameObject>& made : open()) {
      EXPECT_TRUE(made) << "it opened and nothing came out";
      // Skips the checks that would dereference a missing gift but goes on to the others, so one
      // run reports every gift that failed.
      if (!made) continue;
      EXPECT_EQ(made->name.rfind("Template", 0), 0u) << made->name;
      EXPECT_TRUE(made->ActiveInHierarchy());
    }
  }
}

// The other tests call OnSelect themselves; here the touches go through a Prop_Controller on the
// same object, which has to pass them on. A full touch takes the box, and the start of the next
// one is enough to open it.
TEST_F(SurpriseBoxTest, PickingABoxUpTakesAndOpensIt) {
  auto* box = Delivered<Prop_DeliveryBox>({2, 1, -1}, std::string(Tag::kDeliveryBox));
  box->PresentList = Templates(8);
  dh::GameObject& o = box->gameObject();
  auto* controller = o.AddComponent<Prop_Controller>();
  o.AddComponent<dh::Rigidbody2D>()->isKinematic = true;
  // The object is woken again because the controller and the rigid body were added after
  // Delivered() had already woken it.
  world.Awaken(&o);
  controller->OnTouchBegan();
  controller->OnTouchEnded();
  EXPECT_TRUE(box->isCollected);
  controller->OnTouchBegan();
  EXPECT_TRUE(box->newGift);
}

// With 12 templates the indices run from 0 to 11 and 11 is never drawn, which leaves 0 to 10. Once
// five recent draws are barred, six of those are still open, so a draw can succeed.
TEST_F(SurpriseBoxTest, SixParcelsInARowRepeatNoPresentWithinFiveAndNeverGiveTheLast) {
  const auto presents = Templates(12);
  std::vector<int> drawn;
  for (int i = 0; i < 6; ++i) {
    // A new parcel for each draw, so the memory of recent presents has to be shared between boxes
    // and cannot sit in one of them.
    auto* box = Delivered<Prop_DeliveryBox>({2, 1, -1}, std::string(Tag::kDeliveryBox));
    box->PresentList = presents;
    box->OnSelect();
    box->OnSelect();
    drawn.push_back(box->nextPresent);
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NE(drawn[i], 11);
    // Compares each draw with up to five before it: draw 0 has none, draw 2 is checked against 1
    // and 0, and draw 5 against 4 down to 0. The bound `min(i, 5)` keeps `i - back` from going
    // below zero.
    for (size_t back = 1; back <= std::min<size_t>(i, 5); ++back) EXPECT_NE(drawn[i], drawn[i - back]);
  }
}

TEST_F(SurpriseBoxTest, AGroceryBagLetsOutFourDifferentGroceriesSideBySideAndListsTheBag) {
  auto* bag = Delivered<Prop_GroceryBag>({0, 1, -1}, std::string(Tag::kGroceryBag));
  // Taken out from under the prop list first, so the parent check after the first touch shows that
  // the touch put it there.
  bag->gameObject().SetParent(nullptr);
  bag->GroceryList = Templates(10);
  bag->OnSelect();
  EXPECT_EQ(bag->gameObject().Parent(), propList) << "a taken bag is a listed loose prop";
  bag->OnSelect();
  const dh::Ref<dh::GameObject> made[] = {bag->newGift01, bag->newGift02, bag->newGift03, bag->newGift04};
  // The bag stands at x = 0, so these positions are also the offsets from the bag, in the order of
  // the four gift fields.
  const float xs[] = {-0.5f, -0.2f, 0.2f, 0.5f};
  std::set<const dh::GameObject*> templates;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(made[i]);
    EXPECT_FLOAT_EQ(made[i]->transform.Position().x, xs[i]);
    EXPECT_EQ(made[i]->GetComponent<Prop_Controller>()->propIsOnLevel, world.Scenes().ActiveSceneIndex());
    // Collects the templates and not the gifts: the gifts are separate clones and would differ
    // even if the same grocery had been drawn twice.
    templates.insert(bag->contentsOfBag[static_cast<size_t>(i)].Get());
  }
  EXPECT_EQ(templates.size(), 4u) << "four different groceries";
}

TEST_F(SurpriseBoxTest, ASchoolBagThatIsNotRandomisedLetsOutWhatItsAuthorPacked) {
  auto* bag = Delivered<Prop_GroceryBag_SCHOOL>({0, 1, -1}, std::string(Tag::kGroceryBag));
  const auto packed = Templates(4);
  bag->contentsOfBag = packed;
  // A list to draw from is supplied as well, so the packed contents survive because the bag leaves
  // them alone and not for want of groceries.
  bag->GroceryList = Templates(10);
  bag->OnSelect();
  bag->OnSelect();
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(bag->contentsOfBag[static_cast<size_t>(i)], packed[static_cast<size_t>(i)]);
  // The memory is a static shared by the school bags. Its first entry still being kNone shows that
  // opening this bag recorded no draw; the check relies on the memory being empty when the test
  // starts.
  EXPECT_EQ(Prop_GroceryBag_SCHOOL::LastFiveGifts->Remembered()[0], RecentDraws::kNone);
}

TEST_F(SurpriseBoxTest, APizzaBoxOpensOnceIntoABoxOfSixSlicesThatGoesWithTheLast) {
  auto* closed = Delivered<Prop_PizzaBox_Closed>({1, 1, -1}, std::string(Tag::kPizzaBox));
  dh::GameObject* openTemplate = world.CreateObject("OpenBox");
  // `openKind` stays on the template. Its sprites are compared later with what the clone shows,
  // which works because a clone shares the sprite pointers.
  auto* openKind = openTemplate->AddComponent<Prop_PizzaBox_Open>();
  openTemplate->AddComponent<dh::SpriteRenderer>();
  openKind->portions05 = std::make_shared<dh::Sprite>();
  openKind->portions04 = std::make_shared<dh::Sprite>();
  openKind->portions03 = std::make_shared<dh::Sprite>();
  openKind->portions02 = std::make_shared<dh::Sprite>();
  openKind->portions01 = std::make_shared<dh::Sprite>();
  openTemplate->SetActive(false);
  closed->openPizzaBox = openTemplate;
  // Four touches: the first takes the box, the second opens it, and the last two must change
  // nothing.
  closed->OnSelect();
  closed->OnSelect();
  closed->OnSelect();
  closed->OnSelect();  // a box opens once only
  ASSERT_TRUE(closed->newGift);
  EXPECT_TRUE(closed->isOpened);
  auto* open = closed->newGift->GetComponent<Prop_PizzaBox_Open>();
  EXPECT_EQ(open->numberOfServings, 6);
  size_t boxes = 0;
  // Adding the bool counts the open boxes on the list, and `p &&` skips entries whose object is
  // gone. One means that the extra touches made no second box and that the template itself is not
  // listed.
  for (const auto& p : PERSIST_PROPS::instance->Get()->allProps)
    boxes += p && p->GetComponent<Prop_PizzaBox_Open>();
  EXPECT_EQ(boxes, 1u);
  Run(1.1);
  EXPECT_FALSE(closed->gameObject().ActiveSelf());
  // The used box is not just switched off but also moved away from where it was opened.
  EXPECT_EQ(closed->transform().Position(), dh::Vec3(0, 25, 0));

  // Ordered by slices taken: index 0 is the picture after the first slice, with five left, and
  // index 4 the one with a single slice left. There is no sixth entry, because the sixth slice
  // removes the box.
  const std::shared_ptr<const dh::Sprite> shown[] = {openKind->portions05, openKind->portions04,
                                                     openKind->portions03, openKind->portions02,
                                                     openKind->portions01};
  for (int slice = 0; slice < 5; ++slice) {
    // Taking a slice and checking for the end are separate calls, made in this order so that the
    // check sees the new count.
    open->RemovePortion();
    open->CheckIfPizzaIsFinished();
    EXPECT_EQ(open->mySpriteRenderer->sprite, shown[slice]) << "after slice " << slice + 1;
  }
  // The address is taken beforehand because the box may be gone after the last slice; from then on
  // it is only compared and not dereferenced.
  dh::GameObject* openObject = &open->gameObject();
  open->RemovePortion();
  open->CheckIfPizzaIsFinished();
  world.Frame(kFrame);
  for (const auto& p : PERSIST_PROPS::instance->Get()->allProps) EXPECT_NE(p.Get(), openObject);
}

}  // namespace
}  // namespace props_test
