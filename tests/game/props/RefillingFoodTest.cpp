// Food that refills its own spot when taken (pizza slices in their box, candy in its unit, trays),
// plates that note the food put on them, and a frying pan that steams on a lit hob.
#include <functional>
#include <string>
#include <vector>

#include "PropScene.h"
#include "engine/core/SceneManager.h"
#include "game/props/Machine_Kitchen_Hob.h"
#include "game/props/Prop_Candy.h"
#include "game/props/Prop_Food_PizzaSlice.h"
#include "game/props/Prop_FryingPan.h"
#include "game/props/Prop_PizzaBox_Open.h"
#include "game/props/Prop_Plate.h"
#include "game/props/Prop_Tray.h"

namespace props_test {
namespace {

using SpriteRef = std::shared_ptr<const dh::Sprite>;

// Helpers shared by the pizza, candy, tray, plate and pan tests. They centre on two things a
// pick-up changes: whether the prop is in the persistent list, and whether its own picture is
// drawn.
class RefillingFoodTest : public PropSceneTest {
 protected:
  PERSIST_PROPS& List() { return *propList->GetComponent<PERSIST_PROPS>(); }

  bool Listed(const dh::GameObject& prop) {
    // The search goes by identity, so a copy that looks the same as a listed prop does not count
    // as listed.
    for (const auto& p : List().allProps)
      if (p.Get() == &prop) return true;
    return false;
  }

  static bool PictureShown(const Prop_Controller& prop) { return prop.mySpriteRenderer->enabled(); }

  /// A prop whose picture is hidden, as one lying in a box or unit is: the holder's picture shows it.
  Prop_Controller* HiddenProp(dh::Vec3 at) {
    Prop_Controller* prop = Prop(at);
    prop->mySpriteRenderer->SetEnabled(false);
    return prop;
  }
};

// ---------------------------------------------------------------- pizza slices

class PizzaBoxTest : public RefillingFoodTest {
 protected:
  Prop_PizzaBox_Open* box = nullptr;
  // The order is that of taking: index 0 is the picture with five portions left, index 4 the one
  // with a single portion left.
  SpriteRef pictures[5];

  void SetUp() override {
    // The base set-up has to run first, because the box is created in its world and under its
    // propList.
    RefillingFoodTest::SetUp();
    dh::GameObject* o = world.CreateObject("OpenPizzaBox", propList);
    o->transform.SetPosition({2, 1, -11});
    o->AddComponent<dh::SpriteRenderer>();
    o->AddComponent<dh::SortingGroup>();
    o->AddComponent<Prop_Controller>();
    box = o->AddComponent<Prop_PizzaBox_Open>();
    for (SpriteRef& p : pictures) p = std::make_shared<dh::Sprite>();
    box->portions05 = pictures[0];
    box->portions04 = pictures[1];
    box->portions03 = pictures[2];
    box->portions02 = pictures[3];
    box->portions01 = pictures[4];
    // The box wakes after its five pictures and its sibling components are in place.
    world.Awaken(o);
  }

  /// A hidden slice lying in the box's slot, naming `pizzaBox` as its box.
  Prop_Food_PizzaSlice* Slice(dh::GameObject* pizzaBox) {
    Prop_Controller* prop = HiddenProp({0, 0, -11});
    prop->isSliceOfPizza = true;
    prop->gameObject().SetParent(&box->gameObject(), false);
    // A smaller z lies nearer the viewer, so -0.02 puts the slice just in front of its box.
    prop->transform().SetLocalPosition({0, 0, -0.02f});
    auto* slice = prop->gameObject().AddComponent<Prop_Food_PizzaSlice>();
    // The box a slice names is separate from the box it lies in. Tests can pass null or some other
    // object here while the slice still hangs under the real box.
    slice->PizzaBox = pizzaBox;
    return slice;
  }

  /// The slices lying in the box now.
  std::vector<Prop_Food_PizzaSlice*> Waiting() const {
    // The list is rebuilt from the box's direct children on each call, so a slice that has moved
    // to propList drops out and its replacement appears.
    std::vector<Prop_Food_PizzaSlice*> found;
    for (dh::GameObject* child : box->gameObject().Children())
      if (auto* slice = child->GetComponent<Prop_Food_PizzaSlice>()) found.push_back(slice);
    return found;
  }
};

TEST_F(PizzaBoxTest, EachSliceTakenLeavesTheNextInTheBoxUntilTheSixthWhichTakesTheBoxWithIt) {
  Slice(&box->gameObject());
  dh::GameObject* boxObject = &box->gameObject();
  for (int taken = 1; taken <= 6; ++taken) {
    // The replacement made in one round is the slice taken in the next, so the chain of copies is
    // tested and not just the first slice.
    std::vector<Prop_Food_PizzaSlice*> waiting = Waiting();
    ASSERT_EQ(waiting.size(), 1u) << "before slice " << taken;
    Prop_Food_PizzaSlice* slice = waiting[0];
    auto* prop = slice->gameObject().GetComponent<Prop_Controller>();
    EXPECT_FALSE(PictureShown(*prop)) << "a slice in the box is drawn by the box";
    prop->OnTouchBegan();
    EXPECT_EQ(prop->gameObject().Parent(), propList) << "slice " << taken;
    EXPECT_TRUE(Listed(prop->gameObject()));
    EXPECT_TRUE(PictureShown(*prop));
    EXPECT_FALSE(slice->inPizzaBox);
    // The sixth slice has no replacement to check, and it stays in the finger while the box goes.
    if (taken == 6) break;
    // The first slice leaves 6 - 1 = 5 servings and shows pictures[0], the five-portion picture;
    // the fifth leaves 1 and shows pictures[4].
    EXPECT_EQ(box->numberOfServings, 6 - taken);
    EXPECT_EQ(box->mySpriteRenderer->sprite, pictures[taken - 1]);
    dh::GameObject* next = slice->clonedPortion.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Parent(), boxObject);
    EXPECT_EQ(next->transform.LocalPosition(), dh::Vec3(0, 0, -0.02f)) << "in the slot the slice lay in";
    EXPECT_FALSE(Listed(*next)) << "a slice joins the list only when taken";
    auto* nextProp = next->GetComponent<Prop_Controller>();
    // The copy comes from a slice that is being picked up, so it must not take over the state of a
    // carried prop. A copy that thought itself selected would be in the finger too.
    EXPECT_FALSE(nextProp->isSelected);
    EXPECT_EQ(nextProp->cupboardCount, 0);
    prop->OnTouchEnded();
  }
  EXPECT_EQ(box->numberOfServings, 0);
  EXPECT_TRUE(Waiting().empty()) << "the sixth slice leaves no replacement";
  dh::GameObject* last = List().allProps.back().Get();
  // The reference turns false once the object is destroyed. The plain pointer beside it is used
  // after that for comparing addresses and must not be followed.
  const dh::Ref<dh::GameObject> boxLeft = boxObject;
  // The box is gone once a frame has passed, so the checks on what remains of it come after this.
  world.Frame(kFrame);
  EXPECT_FALSE(boxLeft) << "the finished box is destroyed";
  for (const auto& p : List().allProps) EXPECT_NE(p.Get(), boxObject);
  // The last entry must still be alive before its address is compared, as a slice destroyed along
  // with its box would leave a dead reference here.
  ASSERT_TRUE(List().allProps.back());
  EXPECT_EQ(List().allProps.back().Get(), last) << "the last slice survives its box";
  EXPECT_EQ(List().allProps.size(), 6u) << "each of the six slices listed once";
}

// Each prop that settles steps every other one back; a slice moves back with its box and must not
// step back on its own as well, or it would soon lie behind the box, out of a finger's reach.
TEST_F(PizzaBoxTest, ASliceInItsBoxStaysInFrontOfTheBoxWhileOtherPropsSettle) {
  Prop_Food_PizzaSlice* slice = Slice(&box->gameObject());
  Prop_Controller* other = Prop({-5, 0, -11});
  // Five settlings move the box back by more than 0.04 in all, which is over twice the 0.02 that
  // the slice lies in front of it. A slice that also stepped back by itself as far as the box does
  // would end up behind it.
  for (int i = 0; i < 5; ++i) other->AdjustPropOrderInLayer();
  const float boxZ = box->transform().Position().z;
  EXPECT_GT(boxZ, -11 + 0.04f) << "the box stepped back";
  // The distance to the box is checked, not the slice's own z, because both are meant to move back
  // together.
  EXPECT_NEAR(slice->transform().Position().z, boxZ - 0.02f, 1e-4);
}

// A slice whose box reference is missing, or names something that is no pizza box, is still taken.
TEST_F(PizzaBoxTest, ASliceWithoutItsBoxIsTakenWithoutAReplacement) {
  dh::GameObject* notABox = Area("Shelf", {9, 9, 0}, {1, 1});
  // The cast gives both list elements the same pointer type, which the loop needs to deduce the
  // list.
  for (dh::GameObject* named : {static_cast<dh::GameObject*>(nullptr), notABox}) {
    Prop_Food_PizzaSlice* slice = Slice(named);
    auto* prop = slice->gameObject().GetComponent<Prop_Controller>();
    prop->OnTouchBegan();
    EXPECT_FALSE(slice->inPizzaBox);
    EXPECT_FALSE(slice->clonedPortion);
    EXPECT_TRUE(Listed(prop->gameObject()));
    EXPECT_TRUE(PictureShown(*prop));
    EXPECT_EQ(prop->gameObject().Parent(), propList);
  }
  // Both slices lay under the real box, yet it still has its 6 servings: a slice takes its box
  // from the reference, not from its parent.
  EXPECT_EQ(box->numberOfServings, 6);
}

// Counts how often a contact begins, which is how the next test sees a collider being switched off
// and on.
struct CountEnters : dh::Component {
  DH_COMPONENT(CountEnters)
  int enters = 0;
  void OnTriggerEnter2D(dh::Collider2D&) override { ++enters; }
};

// After a load a slice turns its box off and on, so that what it lies on is reported afresh; a slice
// hidden with another scene keeps its box off.
TEST_F(PizzaBoxTest, ASceneLoadReportsASlicesContactsAfreshButLeavesAHiddenSliceOff) {
  // The counter lies at (2, 1), where SetUp put the box, so both slices are over it.
  auto* counter = Area("Counter", {2, 1, 0}, {2, 2})->AddComponent<CountEnters>();
  Prop_Food_PizzaSlice* shown = Slice(&box->gameObject());
  Prop_Food_PizzaSlice* hidden = Slice(&box->gameObject());
  hidden->myBoxCollider2D->SetEnabled(false);
  // This frame lets the first contacts be reported, so that `before` holds them and the later
  // difference comes from the load alone.
  world.Frame(kFrame);
  const int before = counter->enters;
  // The event is raised by hand: the slices hear that a scene was loaded while the scene itself
  // stays as it is.
  world.Scenes().sceneLoaded.Raise(1);
  world.Frame(kFrame);
  // One more contact is expected, from the shown slice. If the hidden slice's box were switched on
  // as well, the difference would be 2.
  EXPECT_EQ(counter->enters, before + 1) << "the shown slice's box began its contact again";
  EXPECT_TRUE(shown->myBoxCollider2D->enabled());
  EXPECT_FALSE(hidden->myBoxCollider2D->enabled());
}

// ---------------------------------------------------------------- candy and trays

TEST_F(RefillingFoodTest, ATakenCandyLeavesOneRestingCopyInItsUnitAndTheCopyDoesTheSame) {
  Prop_Controller* prop = HiddenProp({1, 2, -10.5f});
  prop->isCandy = true;
  // This trigger belongs to the waiting candy. It must go off when the candy is taken and be on in
  // the copy left behind, whatever its state was when the copy was made.
  auto* inUnit = gametest::AddTriggerBox(prop->gameObject(), {0.3f, 0.3f});
  auto* candy = prop->gameObject().AddComponent<Prop_Candy>();
  candy->inUnitCollider = inUnit;
  const size_t listedBefore = List().allProps.size();

  prop->OnTouchBegan();
  dh::GameObject* copy = candy->newCandy.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(PictureShown(*prop));
  // oneUse is true while a candy can still refill its spot. The taken candy has spent it, and the
  // copy must start with it unspent or the chain would end after one refill.
  EXPECT_FALSE(candy->oneUse);
  EXPECT_FALSE(inUnit->enabled());
  auto* copyProp = copy->GetComponent<Prop_Controller>();
  auto* copyCandy = copy->GetComponent<Prop_Candy>();
  EXPECT_TRUE(copyCandy->oneUse);
  EXPECT_FALSE(copyProp->isSelected) << "the copy waits, it is not carried";
  // Picking up may change the scale, layer, picture and selection of the candy, so the copy is
  // checked for the resting value of each.
  EXPECT_EQ(copy->transform.LocalScale(), dh::Vec3(1, 1, 1)) << "not grown like the candy taken";
  EXPECT_EQ(LayerOf(*copyProp), "Props");
  EXPECT_FALSE(PictureShown(*copyProp)) << "the unit's picture draws the waiting candy";
  EXPECT_TRUE(copyCandy->inUnitCollider->enabled());
  EXPECT_EQ(copy->transform.Position(), dh::Vec3(1, 2, -10.5f));
  EXPECT_EQ(copy->Parent(), propList);
  EXPECT_TRUE(Listed(*copy));
  EXPECT_EQ(List().allProps.size(), listedBefore + 1);

  prop->OnTouchEnded();
  // On the second pick-up oneUse is already spent, so the same copy is still noted and the list
  // does not grow.
  prop->OnTouchBegan();
  EXPECT_EQ(candy->newCandy.Get(), copy) << "a candy refills its spot once";
  EXPECT_EQ(List().allProps.size(), listedBefore + 1);

  // Taking the copy must leave a third candy. The list is then two longer than at the start: one
  // entry for each refill.
  copyProp->OnTouchBegan();
  ASSERT_TRUE(copyCandy->newCandy);
  EXPECT_TRUE(copyCandy->newCandy->GetComponent<Prop_Candy>()->oneUse);
  EXPECT_EQ(List().allProps.size(), listedBefore + 2);
}

class TrayTest : public RefillingFoodTest {
 protected:
  /// A tray prop; its picture hidden until it is first taken.
  Prop_Tray* Tray(dh::Vec3 at) {
    Prop_Controller* prop = HiddenProp(at);
    prop->isTray = true;
    return prop->gameObject().AddComponent<Prop_Tray>();
  }
  /// An inactive template tray kept out of the scene, whose own clonedTray names itself.
  dh::GameObject* SelfNamingTemplate() {
    Prop_Tray* t = Tray({-30, 0, -11});
    // The template names itself, which is the awkward case for copying: the new tray must go on
    // naming this object and not end up naming itself.
    t->clonedTray = &t->gameObject();
    // Out of propList and switched off, the template takes no part in the scene and serves as
    // something to copy.
    t->gameObject().SetParent(nullptr);
    t->gameObject().SetActive(false);
    return &t->gameObject();
  }
};

TEST_F(TrayTest, ATakenTrayLeavesANewOneOnItsSpotThatRefillsFromTheSameTemplate) {
  dh::GameObject* source = SelfNamingTemplate();
  Prop_Tray* tray = Tray({3, 1, -11});
  tray->clonedTray = source;
  tray->transform().SetPosition({5, 4, -11});  // moved since it was made: the spot stays
  // The turn, like the move, must not reach the new tray, which is expected at (3, 1) with
  // rotation 0.
  tray->transform().SetRotation(30);
  auto* prop = tray->gameObject().GetComponent<Prop_Controller>();
  prop->OnTouchBegan();
  dh::GameObject* copy = tray->newTray.Get();
  ASSERT_NE(copy, nullptr);
  // The template is switched off, so its copy has to be switched on to be seen and touched.
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->transform.Position(), dh::Vec3(3, 1, -11));
  EXPECT_FLOAT_EQ(copy->transform.Rotation(), 0);
  EXPECT_EQ(copy->Parent(), propList);
  EXPECT_TRUE(Listed(*copy));
  EXPECT_TRUE(PictureShown(*prop));
  EXPECT_FALSE(tray->oneUse);
  auto* copyTray = copy->GetComponent<Prop_Tray>();
  EXPECT_TRUE(copyTray->oneUse);
  // If the copy named itself, its next refill would be made from a tray in the middle of being
  // carried, with the state that brings.
  EXPECT_EQ(copyTray->clonedTray.Get(), source) << "not the copy itself, which will be carried";
  EXPECT_FALSE(copy->GetComponent<Prop_Controller>()->isSelected);

  prop->OnTouchBegan();
  EXPECT_EQ(tray->newTray.Get(), copy) << "a tray refills its spot once";
  copy->GetComponent<Prop_Controller>()->OnTouchBegan();
  ASSERT_TRUE(copyTray->newTray);
  // The spot passes down the chain: the third tray stands where the first one was made, at (3, 1).
  EXPECT_EQ(copyTray->newTray->transform.Position(), dh::Vec3(3, 1, -11));
}

TEST_F(TrayTest, ATrayWithoutATemplateIsTakenAndSaysItsSpotStaysEmpty) {
  Prop_Tray* tray = Tray({3, 1, -11});
  auto* prop = tray->gameObject().GetComponent<Prop_Controller>();
  const size_t listed = List().allProps.size();
  prop->OnTouchBegan();
  EXPECT_FALSE(tray->newTray);
  // The one refill counts as spent even though nothing was made, and the tray is still taken and
  // shown like any other.
  EXPECT_FALSE(tray->oneUse);
  EXPECT_TRUE(PictureShown(*prop));
  EXPECT_EQ(List().allProps.size(), listed);
  EXPECT_TRUE(world.GetLog().Contains(
      "Problem inside Prop_Tray > OnSelect: Prop has no clonedTray, so its spot is not refilled"));
}

// ---------------------------------------------------------------- plates

struct PlateCase {
  const char* name;
  // The first flag is the plate's state; the other two say which pictures it is given, so a case
  // can leave out the one it needs.
  bool clean, cleanPicture, dirtyPicture;
  int shown;  // 0 the picture it was made with, 1 the clean one, 2 the dirty one
};
// Names the case in test output, where the struct would otherwise be printed as raw bytes.
void PrintTo(const PlateCase& c, std::ostream* os) {
  *os << c.name;
}

class PlatePicture : public RefillingFoodTest, public testing::WithParamInterface<PlateCase> {};

TEST_P(PlatePicture, APlateShowsItsCleanOrDirtyPictureAndKeepsItsOwnWhenOneIsMissing) {
  const PlateCase& c = GetParam();
  dh::GameObject* o = world.CreateObject("Plate", propList);
  auto* renderer = o->AddComponent<dh::SpriteRenderer>();
  const SpriteRef own = std::make_shared<dh::Sprite>(), clean = std::make_shared<dh::Sprite>(),
                  dirty = std::make_shared<dh::Sprite>();
  renderer->sprite = own;
  auto* plate = o->AddComponent<Prop_Plate>();
  // The state and pictures are set before the plate wakes, because the test expects the choice of
  // picture to be made by then, with no further call.
  plate->plateIsClean = c.clean;
  if (c.cleanPicture) plate->CleanPlate = clean;
  if (c.dirtyPicture) plate->DirtyPlate = dirty;
  world.Awaken(o);
  // The order matches the meaning of `shown`: 0 own, 1 clean, 2 dirty.
  const SpriteRef expected[] = {own, clean, dirty};
  EXPECT_EQ(renderer->sprite, expected[c.shown]);
  EXPECT_EQ(plate->mySpriteRenderer.Get(), renderer);
}

// In the last two cases the needed picture is missing while the opposite one is present, so a
// plate that fell back on the opposite one would fail the test.
INSTANTIATE_TEST_SUITE_P(Plates, PlatePicture,
                         testing::Values(PlateCase{"Clean", true, true, true, 1},
                                         PlateCase{"Dirty", false, true, true, 2},
                                         PlateCase{"CleanWithoutItsPicture", true, false, true, 0},
                                         PlateCase{"DirtyWithoutItsPicture", false, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefillingFoodTest, ARestingPlateNotesFoodPutOnItAndACarriedOneNotesThePlateUnder) {
  Prop_Controller* plateProp = Prop({0, 0, -11}, std::string(Tag::kPlate), "Plate");
  auto* plate = plateProp->gameObject().AddComponent<Prop_Plate>();
  Prop_Controller* food = Prop({6, 0, -11}, std::string(Tag::kFood), "Food");
  CarryTo(*food, {0, 0});
  EXPECT_EQ(plate->foodReference.Get(), &food->gameObject());
  // Set by hand, so that the check after the food leaves has a true value to see cleared.
  plate->foodOnThisPlate = true;
  CarryTo(*food, {6, 0});
  EXPECT_FALSE(plate->foodOnThisPlate) << "the food left the plate";

  // The old note is wiped, so that a reference found later could only come from the carried plate
  // noting the food afresh.
  plate->foodReference.Reset();
  Prop_Controller* under = Prop({-6, 0, -11}, std::string(Tag::kPlate), "Under");
  CarryTo(*plateProp, {-6, 0});
  EXPECT_TRUE(plate->isOverPlate);
  EXPECT_EQ(plate->plateReference.Get(), &under->gameObject());
  // The food is put on the carried plate without a finger, at the same place, and the frame after
  // it lets the contact be reported.
  food->transform().SetPosition({-6, 0, -11});
  world.Frame(kFrame);
  EXPECT_FALSE(plate->foodReference) << "a carried plate takes no note of food";
  CarryTo(*plateProp, {-12, 0});
  EXPECT_FALSE(plate->isOverPlate);
}

// ---------------------------------------------------------------- frying pans

class FryingPanTest : public RefillingFoodTest {
 protected:
  Machine_Kitchen_Hob* Hob(dh::Vec3 at, bool on) {
    dh::GameObject* o = Area("Hob", at, {2, 0.5f}, 0, std::string(Tag::kHob));
    auto* hob = o->AddComponent<Machine_Kitchen_Hob>();
    // The burners are set directly, without BurnersTapped, so a pan has to read this state when it
    // arrives.
    hob->isOn = on;
    return hob;
  }
  /// A pan prop with its steam on a child, made out of the way and then put at `at`, so that the
  /// pan hears what it is put on.
  Prop_FryingPan* Pan(dh::Vec3 at) {
    Prop_Controller* prop = Prop({40, 40, -11}, "Untagged", "Pan");
    dh::GameObject* steam = world.CreateObject("Steam", &prop->gameObject());
    // A looping system plays until it is stopped, so a test that finds no steam knows that the pan
    // stopped it and not that it ran out.
    steam->AddComponent<dh::ParticleSystem>()->loop = true;
    world.Awaken(steam);
    // The pan is added after its steam child exists and is awake, so that it can find the particle
    // system.
    auto* pan = prop->gameObject().AddComponent<Prop_FryingPan>();
    // The move comes after the pan component is in place; a contact that began earlier could not
    // have been heard by it.
    prop->transform().SetPosition(at);
    return pan;
  }
  static bool Steaming(const Prop_FryingPan& pan) { return pan.myParticleSystem->IsPlaying(); }
};

TEST_F(FryingPanTest, APanSteamsWhileItStandsOnAHobWhoseBurnersAreOn) {
  Machine_Kitchen_Hob* hob = Hob({0, 0, 0}, true);
  Prop_FryingPan* pan = Pan({8, 0, -11});
  // This second pan stands clear of the hob and shows later that burner changes reach the pans on
  // the hob and no others.
  Prop_FryingPan* away = Pan({-8, 0, -11});
  auto* prop = pan->gameObject().GetComponent<Prop_Controller>();
  CarryTo(*prop, {0, 0});
  EXPECT_TRUE(pan->isOverHob);
  EXPECT_EQ(pan->myHob.Get(), hob);
  EXPECT_TRUE(Steaming(*pan));
  EXPECT_EQ(pan->myParticleSystem->sortingLayerName, "Selected");
  // The steam is drawn one step above the pan's own sorting group, so it shows in front of the pan
  // on whichever layer the pan is.
  EXPECT_EQ(pan->myParticleSystem->sortingOrder, prop->mySortingGroup->sortingOrder + 1);
  prop->OnTouchEnded();
  EXPECT_EQ(pan->myParticleSystem->sortingLayerName, "Props");

  // The pan does not move here, so it has to learn of the change from the hob itself and not from
  // a new contact.
  hob->BurnersTapped(false);
  EXPECT_FALSE(pan->hobIsOn);
  EXPECT_FALSE(Steaming(*pan));
  hob->BurnersTapped(true);
  EXPECT_TRUE(Steaming(*pan));
  EXPECT_FALSE(Steaming(*away)) << "a pan on no hob ignores the burners";

  CarryTo(*prop, {8, 0});
  EXPECT_FALSE(pan->isOverHob);
  // The burners are still on, so the pan must clear its own note of them when it leaves, or it
  // would go on steaming away from the hob.
  EXPECT_FALSE(pan->hobIsOn);
  EXPECT_FALSE(pan->myHob);
  EXPECT_FALSE(Steaming(*pan));
}

// A hob that goes with its scene says no goodbye: after the load the pan forgets it, and a pan
// still steaming from elsewhere stops when it comes onto a cold hob.
TEST_F(FryingPanTest, APanForgetsAHobGoneWithItsSceneAndAColdHobStopsItsSteam) {
  std::vector<std::function<void()>> builders(3);
  std::vector<std::shared_ptr<dh::SceneSource>> scenes;
  // Each scene looks up its builder when it is loaded, through a reference to the vector, so
  // builders[1] can be filled in after this loop. Scenes 0 and 2 keep empty builders and stay
  // bare.
  for (int i = 0; i < 3; ++i)
    scenes.push_back(
        std::make_shared<dh::CodeScene>("scene " + std::to_string(i), [&builders, i](dh::World&) {
          if (builders[i]) builders[i]();
        }));
  dh::Ref<Machine_Kitchen_Hob> hob;
  builders[1] = [&] { hob = Hob({0, 0, 0}, true); };
  world.Scenes().SetBuild(scenes);
  world.Scenes().LoadScene(1);
  world.Frame(kFrame);
  Prop_FryingPan* pan = Pan({0, 0, -11});
  // The pan was put in place after the hob, and this frame lets it note the contact. The checks
  // below it make sure there is a hob to forget.
  world.Frame(kFrame);
  ASSERT_TRUE(hob);
  EXPECT_TRUE(pan->isOverHob);
  ASSERT_TRUE(Steaming(*pan));

  // Scene 2 is bare, so the hob is destroyed with scene 1 while the pan lives on. No contact end
  // is reported, which leaves the load itself as the pan's cue to forget the hob.
  world.Scenes().LoadScene(2);
  world.Frame(kFrame);
  EXPECT_FALSE(hob);
  EXPECT_FALSE(pan->isOverHob);
  EXPECT_FALSE(Steaming(*pan));

  pan->myParticleSystem->Play();  // steam it brought along
  // The cold hob appears under a pan that is already steaming, so arriving on a hob must stop
  // steam as well as start it.
  Hob({0, 0, 0}, false);
  world.Frame(kFrame);
  EXPECT_TRUE(pan->isOverHob);
  EXPECT_FALSE(Steaming(*pan));
}

}  // namespace
}  // namespace props_test
