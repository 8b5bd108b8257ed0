// What dolls do with props: hats and glasses placed on heads and faces, costumes swapped with the
// doll's outfit, food eaten and drinks drunk at the mouth, glasses filled from bottles.
#include <gtest/gtest.h>

#include "engine/media/Animator.h"
#include "engine/media/MediaJournal.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/dolls/DollTestScene.h"
#include "game/props/Prop_Accessory.h"
#include "game/props/Prop_Bottle.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Costume.h"
#include "game/props/Prop_Drink.h"
#include "game/props/Prop_Food.h"
#include "game/props/Prop_Hat.h"

namespace {

using Species = Doll_Controller::species;

// Tests here mostly skip the physics and call the trigger, mouth and touch handlers themselves, so
// they choose the exact order of events. The members are initialised in the order they are
// declared, and `world`, `state`, `loose` and `doll` are built from `scene`, so `scene` has to
// stay first.
class DollsWithProps : public testing::Test {
 protected:
  dolltest::DollScene scene;
  dh::World& world = scene.world;
  PERSISTENCE* state = scene.AddPlayState();
  dh::GameObject* loose = world.CreateObject("Props");
  dolltest::TestDoll doll = scene.AddDoll({.position = {0, 0, -11}});

  // A prop object with its controller, loose under "Props", and a kind component `T` on it.
  template <class T>
  T* Prop(const std::string& name, const std::string& tag) {
    // Everything is attached and `Props` is set before the object wakes, so the kind component can
    // find its controller, body and collider. Fields a test sets on the returned component come
    // after waking; code that reads them has to do so at start or later.
    dh::GameObject* object = world.CreateObject(name, loose);
    object->tag = tag;
    object->AddComponent<dh::Rigidbody2D>()->isKinematic = false;
    object->AddComponent<dh::BoxCollider2D>()->isTrigger = true;
    object->AddComponent<Prop_Controller>()->Props = loose;
    T* kind = object->AddComponent<T>();
    world.Awaken(object);
    return kind;
  }
  // Returns the doll's box, adding one on the first call if there is none. Later calls give the
  // same collider, which matters where a test sends an enter and then an exit for the same body.
  dh::Collider2D& BodyCollider() {
    dh::GameObject& body = doll.bodyPart->gameObject();
    auto* box = body.GetComponent<dh::BoxCollider2D>();
    return box ? *box : *body.AddComponent<dh::BoxCollider2D>();
  }
  // Counts the recorded analytics events with this name; comparing with 1 or 0 also catches an
  // event that is sent twice.
  int Events(const std::string& name) {
    int n = 0;
    for (const auto& e : world.GetAnalytics().Memory().Events()) n += e.name == name;
    return n;
  }
};

// ---------------------------------------------------------------- hats and glasses

struct HatCase {
  // `scale` is the expected result, while `wig` chooses between the fixed hat scale of the species
  // and the wig's own field for it.
  const char* name;
  Species species;
  bool wig;
  float scale;
};
void PrintTo(const HatCase& c, std::ostream* os) {
  *os << c.name;
}

class HatScale : public DollsWithProps, public testing::WithParamInterface<HatCase> {};

TEST_P(HatScale, AHatOrWigTakesTheScaleOfTheSpeciesItIsPutOn) {
  // The species is changed on the head alone, so the head is where the hat has to read it from.
  doll.head->dollSpecies = GetParam().species;
  auto* hat = Prop<Prop_Hat>("Hat", "Hat");
  hat->isWig = GetParam().wig;
  // The wig scales differ from the hat scales of the same species (0.6 against 0.8, 0.5 against
  // 0.7), so mixing up the two branches shows in the result.
  hat->wigScaleKitten = 0.6f;
  hat->wigScaleBunnyChild = 0.5f;
  hat->CheckIfDollShouldWearHat(&doll.head->gameObject(), true);
  EXPECT_EQ(hat->gameObject().Parent(), &doll.head->gameObject());
  EXPECT_FLOAT_EQ(hat->transform().LocalScale().x, GetParam().scale);
  EXPECT_TRUE(doll.head->isWearingHat);
}

INSTANTIATE_TEST_SUITE_P(Species, HatScale,
                         testing::Values(HatCase{"CatHat", Species::cat, false, 1},
                                         HatCase{"KittenHat", Species::kitten, false, 0.8f},
                                         HatCase{"KittenWig", Species::kitten, true, 0.6f},
                                         HatCase{"BunnyChildHat", Species::BunnyChild, false, 0.7f},
                                         HatCase{"BunnyChildWig", Species::BunnyChild, true, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollsWithProps, AHatOnADollAsleepFacingRightLiesBesideTheHeadAndTurnsBackWhenTaken) {
  doll.head->dollIsSleeping = true;
  doll.head->directionDollIsSleeping = 1;
  auto* hat = Prop<Prop_Hat>("Hat", "Hat");
  // Two different values, so that swapped axes or a wrong sign would show. Upright, the hat would
  // sit at (0.1, 0.35 + 0.2) from the head. Turned by -90 degrees, (x, y) becomes (y, -x), which
  // gives (0.55, -0.1), the offsets expected below.
  hat->hatOffsetKitty = {0.1f, 0.2f};
  hat->CheckIfDollShouldWearHat(&doll.head->gameObject(), true);
  const dh::Vec3 h = doll.head->transform().Position();
  EXPECT_NEAR(hat->transform().Position().x, h.x + 0.35f + 0.2f, 1e-4);
  EXPECT_NEAR(hat->transform().Position().y, h.y - 0.1f, 1e-4);
  EXPECT_FLOAT_EQ(hat->transform().Rotation(), -90);
  EXPECT_TRUE(hat->isRotated);
  auto* prop = hat->gameObject().GetComponent<Prop_Controller>();
  // No trigger ran, so the head is recorded by hand; the pick-up needs it to know which doll the
  // hat is leaving.
  prop->dollHeadObject = &doll.head->gameObject();
  prop->OnTouchBegan();
  EXPECT_FLOAT_EQ(hat->transform().Rotation(), 0) << "turned back by +90";
  EXPECT_FALSE(hat->isRotated);
  EXPECT_EQ(hat->gameObject().Parent(), loose);
}

// The order decides: the first hat fills the head's slot, and the second must neither replace it
// nor become a child of the head.
TEST_F(DollsWithProps, ASecondHatOnAHeadThatWearsOneStaysLoose) {
  auto* first = Prop<Prop_Hat>("First", "Hat");
  auto* second = Prop<Prop_Hat>("Second", "Hat");
  first->CheckIfDollShouldWearHat(&doll.head->gameObject(), true);
  second->CheckIfDollShouldWearHat(&doll.head->gameObject(), true);
  EXPECT_EQ(doll.head->hatOnHead.Get(), &first->gameObject());
  EXPECT_EQ(second->gameObject().Parent(), loose);
}

// A wig whose pick-up did not know its stand (here: no head recorded) is placed on a doll as on a doll.
TEST_F(DollsWithProps, AWigTakenFromAWigStandToADollTakesTheDollsPlaceAndScale) {
  dh::GameObject* standObject = world.CreateObject("Wig stand");
  // The stand is a Doll_Head of its own with no doll around it, so putting a wig on it must not
  // rely on a body or a species being set up.
  standObject->AddComponent<Doll_Head>()->isWigStand = true;
  world.Awaken(standObject);
  auto* wig = Prop<Prop_Hat>("Wig", "Hat");
  wig->isWig = true;
  // Stand and adult scale differ (0.5 and 0.9), so a wig that still believes it is on the stand
  // would keep the wrong size on the doll.
  wig->wigScaleWigStand = 0.5f;
  wig->wigScaleKitty = 0.9f;
  wig->CheckIfDollShouldWearHat(standObject, true);
  ASSERT_TRUE(wig->isOnWigStand);
  EXPECT_FLOAT_EQ(wig->transform().LocalScale().x, 0.5f);
  // The controller was never told about the stand, so this pick-up may leave isOnWigStand set.
  // Placing the wig on the doll has to clear it, which is checked after the next call.
  wig->gameObject().GetComponent<Prop_Controller>()->OnTouchBegan();
  wig->CheckIfDollShouldWearHat(&doll.head->gameObject(), true);
  EXPECT_FALSE(wig->isOnWigStand);
  EXPECT_FLOAT_EQ(wig->transform().LocalScale().x, 0.9f);
  const dh::Vec3 h = doll.head->transform().Position();
  // 0.35 is the height above the head of a doll that is awake; hatOffsetKitty was not set here and
  // adds nothing.
  EXPECT_NEAR(wig->transform().Position().y, h.y + 0.35f, 1e-4);
}

TEST_F(DollsWithProps, HairDyeColoursAWigLyingOrWornButNotOneBeingCarried) {
  auto* dye = Prop<Prop_Bottle>("Dye", "Bottle");
  dye->isHairDye = true;
  dye->liquidColor = {0.9f, 0.1f, 0.6f, 1};
  auto* wig = Prop<Prop_Hat>("Wig", "Hat");
  wig->isWig = true;
  wig->mySpriteRenderer = wig->gameObject().AddComponent<dh::SpriteRenderer>();
  wig->mySortingGroup = wig->gameObject().AddComponent<dh::SortingGroup>();
  dh::Collider2D& bottle = *dye->gameObject().GetComponent<dh::Collider2D>();
  // The sorting layer is what tells a carried wig from one at rest: "Selected" means carried. The
  // same bottle enters twice, and the layer is the one thing that changes between the two calls.
  wig->mySortingGroup->sortingLayerName = "Selected";
  wig->OnTriggerEnter2D(bottle);
  EXPECT_EQ(wig->mySpriteRenderer->color, dh::Color{}) << "carried";
  wig->mySortingGroup->sortingLayerName = "Props";
  wig->OnTriggerEnter2D(bottle);
  EXPECT_EQ(wig->mySpriteRenderer->color, dye->liquidColor);
}

// The face has separate slots, so a beard and glasses can be worn together, while a second pair of
// glasses is refused. `glasses` and `more` leave their type at its default, which goes to the
// glasses slot.
TEST_F(DollsWithProps, GlassesOnABunnyChildAreSmallerAndABeardTakesItsOwnSlot) {
  doll.face->dollSpecies = Species::BunnyChild;
  auto* glasses = Prop<Prop_Accessory>("Glasses", "Accessory");
  auto* beard = Prop<Prop_Accessory>("Beard", "Accessory");
  beard->thisAccessoryType = Prop_Accessory::kindOfAccessory::beard;
  glasses->CheckIfDollShouldWearAccessory(&doll.face->gameObject(), true);
  beard->CheckIfDollShouldWearAccessory(&doll.face->gameObject(), true);
  EXPECT_EQ(doll.face->glassesOnHead.Get(), &glasses->gameObject());
  EXPECT_EQ(doll.face->beardOnHead.Get(), &beard->gameObject());
  EXPECT_FLOAT_EQ(glasses->transform().LocalScale().x, 0.8f);
  auto* more = Prop<Prop_Accessory>("More glasses", "Accessory");
  more->CheckIfDollShouldWearAccessory(&doll.face->gameObject(), true);
  EXPECT_EQ(more->gameObject().Parent(), loose) << "the glasses slot is taken";
}

TEST_F(DollsWithProps, ANecklaceCarriedOffTheFaceLeavesItsSlotToTheNextOne) {
  auto* first = Prop<Prop_Accessory>("Necklace", "Accessory");
  auto* second = Prop<Prop_Accessory>("Beard", "Accessory");
  first->thisAccessoryType = second->thisAccessoryType = Prop_Accessory::kindOfAccessory::beard;
  first->CheckIfDollShouldWearAccessory(&doll.face->gameObject(), true);
  // The face still refers to the first necklace after this. A slot therefore counts as taken while
  // the accessory in it hangs on the face, and not merely because a reference is left behind.
  first->gameObject().SetParent(loose);  // picked up below the face's trigger: no exit to forget it
  second->CheckIfDollShouldWearAccessory(&doll.face->gameObject(), true);
  EXPECT_EQ(second->gameObject().Parent(), &doll.face->gameObject());
  EXPECT_EQ(doll.face->beardOnHead.Get(), &second->gameObject());
}

// ---------------------------------------------------------------- costumes

TEST_F(DollsWithProps, ACostumeOnAStandingDollSwapsOutfitsAndLandsBesideIt) {
  // Touching the body notes the doll and letting go makes the swap. Doll and costume trade
  // indices, 0 for 1, so the outfit taken off is now the one lying there, set down at the doll's
  // floor height of -2 and clear of the body at x = 2.5.
  auto* costume = Prop<Prop_Costume>("Costume", "Costume");
  costume->costumeOutfitIndex = 1;
  costume->transform().SetPosition({0.5f, 0.5f, -3});
  // Standing and the floor height are set by hand, as no floor exists in this scene. Without the
  // flag the costume would not be set down beside the doll.
  doll.bodyPart->isStandingOnFloor = true;
  doll.bodyPart->floorYposition = -2;
  costume->OnTriggerEnter2D(BodyCollider());
  costume->OnTouchEnded();
  EXPECT_EQ(doll.bodyPart->currentOutfitIndex, 1);
  EXPECT_EQ(costume->costumeOutfitIndex, 0) << "the doll's old outfit";
  EXPECT_NEAR(costume->transform().Position().x, 2.5f, 1e-4);
  EXPECT_NEAR(costume->transform().Position().y, -2, 1e-4);
}

TEST_F(DollsWithProps, ACostumeOnASeatedDollSwapsWithoutMoving) {
  auto* costume = Prop<Prop_Costume>("Costume", "Costume");
  costume->costumeOutfitIndex = 2;
  costume->transform().SetPosition({0.5f, 0.5f, -3});
  // A seated doll takes the other branch: the outfits are exchanged as before, but the costume
  // keeps its x of 0.5.
  doll.bodyPart->DollHasBeenSeated(true);
  costume->OnTriggerEnter2D(BodyCollider());
  costume->OnTouchEnded();
  EXPECT_EQ(doll.bodyPart->currentOutfitIndex, 2);
  EXPECT_NEAR(costume->transform().Position().x, 0.5f, 1e-4);
}

// A doll that cannot put the outfit on keeps its own; the costume stays that outfit, where it lies.
TEST_F(DollsWithProps, ACostumeTheOutfitListsDoNotHoldLeavesDollAndCostumeAsTheyWere) {
  auto* costume = Prop<Prop_Costume>("Costume", "Costume");
  costume->costumeOutfitIndex = 7;
  costume->transform().SetPosition({0.5f, 0.5f, -3});
  // The doll stands, as in the first costume test, where a swap moves the costume to x = 2.5.
  // Staying at 0.5 shows that the refusal comes before the move as well as before the exchange of
  // indices.
  doll.bodyPart->isStandingOnFloor = true;
  costume->OnTriggerEnter2D(BodyCollider());
  costume->OnTouchEnded();
  EXPECT_EQ(doll.bodyPart->currentOutfitIndex, 0);
  EXPECT_EQ(costume->costumeOutfitIndex, 7);
  EXPECT_NEAR(costume->transform().Position().x, 0.5f, 1e-4);
}

// The first costume touched the doll before the second dressed it: the first hands back what the
// doll wears at its own swap, so no outfit is lost or doubled.
TEST_F(DollsWithProps, ACostumeSwapsWithTheOutfitTheDollWearsWhenItIsLetGo) {
  auto* first = Prop<Prop_Costume>("First", "Costume");
  auto* second = Prop<Prop_Costume>("Second", "Costume");
  first->costumeOutfitIndex = 2;
  second->costumeOutfitIndex = 1;
  // Both touch while the doll wears 0. Letting go of the second gives doll 1 and second 0; letting
  // go of the first gives doll 2 and first 1. Had the first remembered the outfit from its touch,
  // it would turn into 0, so outfit 0 would exist twice and outfit 1 would be lost.
  first->OnTriggerEnter2D(BodyCollider());
  second->OnTriggerEnter2D(BodyCollider());
  second->OnTouchEnded();
  ASSERT_EQ(doll.bodyPart->currentOutfitIndex, 1);
  ASSERT_EQ(second->costumeOutfitIndex, 0);
  first->OnTouchEnded();
  EXPECT_EQ(doll.bodyPart->currentOutfitIndex, 2);
  EXPECT_EQ(first->costumeOutfitIndex, 1) << "the outfit the second costume put on";
}

TEST_F(DollsWithProps, ACostumeCarriedAcrossOneDollOntoTheNextDressesTheNext) {
  dolltest::TestDoll next = scene.AddDoll({.position = {3, 0, -11}});
  dh::Collider2D& nextBody = *next.bodyPart->gameObject().AddComponent<dh::BoxCollider2D>();
  auto* costume = Prop<Prop_Costume>("Costume", "Costume");
  costume->costumeOutfitIndex = 1;
  costume->OnTriggerEnter2D(BodyCollider());
  costume->OnTriggerEnter2D(nextBody);
  // The boxes of neighbouring dolls can overlap, so the exit from the first may arrive after the
  // entry into the next. An exit has to be ignored unless it comes from the doll noted last, or
  // the costume would forget the one it is over.
  costume->OnTriggerExit2D(BodyCollider());
  costume->OnTouchEnded();
  EXPECT_EQ(next.bodyPart->currentOutfitIndex, 1);
  EXPECT_EQ(doll.bodyPart->currentOutfitIndex, 0);
  // Leaving the doll that is noted does clear the contact.
  costume->OnTriggerExit2D(nextBody);
  EXPECT_FALSE(costume->touchingADoll);
}

// The old outfit of a crumpling costume shows the crumpled picture in that outfit's colour, opaque;
// an outfit with no colour listed is logged and the costume keeps its picture.
TEST_F(DollsWithProps, ACrumplingCostumeTakesTheOldOutfitsColourOrKeepsItsPictureWhenNoneIsListed) {
  state->crumpledOutfitSprite = dolltest::Picture("crumpled");
  // One colour is listed, so index 0 is valid and index 2, used below, is out of range. Its alpha
  // of 0.4 has to come out as 1.
  state->crumpledOutfitColors = {{0.1f, 0.2f, 0.3f, 0.4f}};
  auto* costume = Prop<Prop_Costume>("Costume", "Costume");
  costume->costumeCrumples = true;
  costume->mySpriteRenderer = costume->gameObject().AddComponent<dh::SpriteRenderer>();
  costume->ChangeCostumeProp(0);
  EXPECT_FALSE(costume->isFolded);
  EXPECT_EQ(dolltest::TestDoll::Shows(costume->mySpriteRenderer.Get()), "crumpled");
  EXPECT_EQ(costume->mySpriteRenderer->color, (dh::Color{0.1f, 0.2f, 0.3f, 1}));
  // Washing folds the costume again, so the next change starts from a folded one and a wrong
  // crumple would show in the flag.
  costume->WashCostume();
  EXPECT_TRUE(costume->isFolded);
  costume->ChangeCostumeProp(2);
  EXPECT_TRUE(costume->isFolded) << "no colour for outfit 2";
  // The index is taken over even though the picture is not: the costume must still stand for the
  // outfit it now holds.
  EXPECT_EQ(costume->costumeOutfitIndex, 2);
}

TEST_F(DollsWithProps, AGarmentBagKeepsItsTallBoxUntilFirstPickedUp) {
  auto* costume = Prop<Prop_Costume>("Bag", "Costume");
  // Set after the costume has woken but before its first frame, so the tall box has to be made at
  // start and not while waking.
  costume->inGarmentBag = true;
  world.Frame();  // its start
  auto* box = costume->gameObject().GetComponent<dh::BoxCollider2D>();
  EXPECT_EQ(box->size, (dh::Vec2{1.4f, 2.6f}));
  // The first pick-up lowers the box from 2.6 to 0.7 and leaves the width at 1.4.
  costume->OnTouchBegan();
  EXPECT_EQ(box->size, (dh::Vec2{1.4f, 0.7f}));
}

// ---------------------------------------------------------------- food and drink

class FoodAtTheMouth : public DollsWithProps, public testing::WithParamInterface<bool> {};

TEST_P(FoodAtTheMouth, FoodLetGoAtTheMouthIsEatenAndStaysListed) {
  const bool medicine = GetParam();
  dh::GameObject* slice = world.CreateObject("PizzaSlice", loose);
  slice->tag = "Food";
  slice->AddComponent<Prop_Controller>();
  // The food component sits two levels below the controller: slice, picture, part. Eating has to
  // act on the prop at the top, so it is the slice that is switched off and "PizzaSlice", not
  // "part", that is reported.
  dh::GameObject* part = world.CreateObject("part", world.CreateObject("picture", slice));
  auto* food = part->AddComponent<Prop_Food>();
  food->isMedication = medicine;
  world.Awaken(slice);
  doll.mouth->mySpriteRenderer = doll.mouth->gameObject().GetComponent<dh::SpriteRenderer>();
  // The doll is made sick first: medicine has to turn the mouth healthy, while plain food has to
  // leave it sick.
  doll.mouth->GetSick();
  // Being over the mouth only notes it; the food is eaten when the touch ends.
  food->OverMouth(true, doll.mouth->myCollider.Get());
  food->OnTouchEnded();
  EXPECT_FALSE(slice->ActiveSelf());
  ASSERT_EQ(Events("FoodEaten"), 1);
  const auto& event = world.GetAnalytics().Memory().Events().back();
  // `at` and `std::get` throw if the value is missing or is not a string, so a changed event
  // layout fails the test instead of slipping through.
  EXPECT_EQ(std::get<std::string>(event.values.at("food type")), "PizzaSlice");
  EXPECT_TRUE(doll.mouth->myParticleSystem->IsPlaying());
  EXPECT_EQ(dolltest::TestDoll::Shows(doll.mouth->mySpriteRenderer.Get()),
            medicine ? "healthy mouth" : "sick mouth");
}

INSTANTIATE_TEST_SUITE_P(FoodOrMedicine, FoodAtTheMouth, testing::Bool());

// Here the touch ends without an OverMouth call before it, so there is no mouth on record and
// nothing may be eaten or reported.
TEST_F(DollsWithProps, FoodLetGoAwayFromEveryMouthIsNotEaten) {
  auto* food = Prop<Prop_Food>("Apple", "Food");
  food->OnTouchEnded();
  EXPECT_TRUE(food->gameObject().ActiveSelf());
  EXPECT_EQ(Events("FoodEaten"), 0);
}

struct DrinkCase {
  const char* name;
  bool takeaway;
  bool owlMouth;
  int drinksTwice;  // "DRINK" triggers after two visits to the mouth
};
void PrintTo(const DrinkCase& c, std::ostream* os) {
  *os << c.name;
}

class DrinkAtTheMouth : public DollsWithProps, public testing::WithParamInterface<DrinkCase> {};

// The glass is full once. The first visit drinks it and the second finds it empty, which makes one
// trigger; a takeaway cup is not used up and gives two, and a mouth tagged "Owl" gives none.
TEST_P(DrinkAtTheMouth, AFullGlassIsDrunkOnceATakeawayCupEveryTimeAndOwlsNever) {
  auto* drink = Prop<Prop_Drink>("Glass", "Drink");
  drink->isTakeawayCup = GetParam().takeaway;
  drink->glassIsFull = true;
  drink->mySortingGroup = drink->gameObject().AddComponent<dh::SortingGroup>();
  // Drinking counts only for a glass being carried, and the "Selected" layer marks it as such.
  drink->mySortingGroup->sortingLayerName = "Selected";
  auto* animator = drink->gameObject().AddComponent<dh::Animator>();
  drink->myAnimator = animator;
  // The journal records each time a trigger is fired. The animator's own state could not tell one
  // drink from two.
  const dh::MediaJournal& journal = world.System<dh::MediaJournal>();
  // The owl is recognised by the tag on the mouth object; the doll's species is left as it was.
  if (GetParam().owlMouth) doll.mouth->gameObject().tag = "Owl";
  drink->OverMouth(doll.mouth->myCollider.Get());
  drink->OverMouth(doll.mouth->myCollider.Get());
  EXPECT_EQ(journal.Count(drink->gameObject(), dh::MediaJournal::Kind::Trigger, "DRINK", 0),
            GetParam().drinksTwice);
}

INSTANTIATE_TEST_SUITE_P(Drinks, DrinkAtTheMouth,
                         testing::Values(DrinkCase{"FullGlass", false, false, 1},
                                         DrinkCase{"TakeawayCup", true, false, 2},
                                         DrinkCase{"Owl", false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollsWithProps, APotionRecoloursTheFurAtFullOpacity) {
  auto* drink = Prop<Prop_Drink>("Potion", "Drink");
  drink->isPotion = true;
  // The alpha of 0.3 is there to be replaced: the fur takes the red, green and blue, and stays
  // opaque with alpha 1.
  drink->potionColor = {0.2f, 0.8f, 0.4f, 0.3f};
  drink->glassIsFull = true;
  drink->mySortingGroup = drink->gameObject().AddComponent<dh::SortingGroup>();
  drink->mySortingGroup->sortingLayerName = "Selected";
  // The doll's renderer is pointed at its body, so the tint read at the end is the one the potion
  // writes.
  doll.doll->mySpriteRenderer = doll.bodyPart->myBodySpriteRenderer.Get();
  drink->OverMouth(doll.mouth->myCollider.Get());
  EXPECT_FALSE(drink->glassIsFull);
  EXPECT_EQ(doll.FurTint(), (dh::Color{0.2f, 0.8f, 0.4f, 1}));
}

TEST_F(DollsWithProps, APathogenRecoloursTheFaceAndMakesTheDollSick) {
  auto* drink = Prop<Prop_Drink>("Pathogen", "Drink");
  drink->isPathogen = true;
  drink->potionColor = {0.3f, 0.9f, 0.2f, 0.5f};
  drink->glassIsFull = true;
  drink->mySortingGroup = drink->gameObject().AddComponent<dh::SortingGroup>();
  drink->mySortingGroup->sortingLayerName = "Selected";
  doll.mouth->mySpriteRenderer = doll.mouth->gameObject().GetComponent<dh::SpriteRenderer>();
  // Confirms that the doll can reach a head with a renderer; without this the colour check below
  // would dereference null.
  ASSERT_TRUE(doll.doll->myHead && doll.head->mySpriteRenderer);
  drink->OverMouth(doll.mouth->myCollider.Get());
  // Unlike the potion, which tints the body's fur, the pathogen colours the head. The alpha is
  // raised here too, from 0.5 to 1.
  EXPECT_EQ(doll.head->mySpriteRenderer->color, (dh::Color{0.3f, 0.9f, 0.2f, 1}));
  EXPECT_EQ(dolltest::TestDoll::Shows(doll.mouth->mySpriteRenderer.Get()), "sick mouth");
}

// The count starts at two by default: the first glass takes it to 1 and the half-full picture, the
// second takes it to 0 and reports the bottle as finished, and the third gets nothing.
TEST_F(DollsWithProps, ABottleOfTwoUnitsFillsTwoGlassesAndThenIsFinished) {
  auto* bottle = Prop<Prop_Bottle>("Juice", "Bottle");
  bottle->mySortingGroup = bottle->gameObject().AddComponent<dh::SortingGroup>();
  bottle->mySortingGroup->sortingLayerName = "Selected";
  bottle->FullBottleImage = dolltest::Picture("full");
  bottle->HalfBottleImage = dolltest::Picture("half");
  bottle->mySpriteRenderer = bottle->gameObject().AddComponent<dh::SpriteRenderer>();
  bottle->liquidColor = {1, 0.5f, 0, 1};
  for (const char* name : {"First", "Second", "Third"}) {
    auto* glass = Prop<Prop_Drink>(name, "Drink");
    // The glass's state is handed over as it was before pouring, and the collider is how the
    // bottle reaches the glass it fills.
    bottle->OverGlass(glass->glassIsFull, glass->gameObject().GetComponent<dh::Collider2D>());
    EXPECT_EQ(glass->glassIsFull, std::string(name) != "Third") << name;
    if (std::string(name) == "First") {
      EXPECT_EQ(dolltest::TestDoll::Shows(bottle->mySpriteRenderer.Get()), "half");
    }
  }
  EXPECT_EQ(bottle->unitsInBottle, 0);
  // Still one after the third glass, so holding an empty bottle over a glass does not report it
  // again.
  EXPECT_EQ(Events("DrinkFinished"), 1);
}

}  // namespace
