// A doll's mouth: food and drinks held to it hear of it; eating, sickness and medication show.
#include "game/dolls/Doll_Mouth.h"

#include <gtest/gtest.h>

#include "DollHookFakes.h"
#include "DollTestScene.h"
#include "engine/media/ParticleSystem.h"

namespace dolltest {
namespace {

class DollMouth : public testing::Test {
 protected:
  DollMouth() { scene.Steps(1); }
  /// A prop tagged `tag` over the mouth, whose kind component sits on a child, as props carry it.
  template <class Kind>
  Kind* AddOverMouth(const std::string& tag, dh::GameObject** object) {
    *object = scene.AddArea(tag, t.mouth->transform().Position(), {0.3f, 0.3f});
    dh::GameObject* kind = scene.world.CreateObject("Kind", *object);
    auto* k = kind->AddComponent<Kind>();
    scene.world.Awaken(kind);
    return k;
  }

  DollScene scene;
  TestDoll t = scene.AddDoll();
};

TEST_F(DollMouth, FoodHearsWhenItComesOverTheMouthAndWhenItLeaves) {
  dh::GameObject* object = nullptr;
  FakeFood* food = AddOverMouth<FakeFood>("Food", &object);
  scene.Steps(1);
  ASSERT_EQ(food->calls.size(), 1u);
  EXPECT_TRUE(food->calls[0].over);
  EXPECT_EQ(food->calls[0].mouth, t.mouth->myCollider.Get());
  object->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  ASSERT_EQ(food->calls.size(), 2u);
  EXPECT_FALSE(food->calls[1].over);
}

// Eaten food is switched off; its end of contact is not news to it.
TEST_F(DollMouth, FoodSwitchedOffOverTheMouthHearsNothingMore) {
  dh::GameObject* object = nullptr;
  FakeFood* food = AddOverMouth<FakeFood>("Food", &object);
  scene.Steps(1);
  object->SetActive(false);
  scene.Steps(1);
  EXPECT_EQ(food->calls.size(), 1u);
}

TEST_F(DollMouth, ADrinkHearsOfTheMouthOnlyWhenItArrives) {
  dh::GameObject* object = nullptr;
  FakeDrink* drink = AddOverMouth<FakeDrink>("Drink", &object);
  scene.Steps(1);
  object->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_EQ(drink->mouths, std::vector<dh::Collider2D*>{t.mouth->myCollider.Get()});
}

TEST_F(DollMouth, FoodNotTaggedAsFoodIsNotTold) {
  dh::GameObject* object = nullptr;
  FakeFood* food = AddOverMouth<FakeFood>("Prop", &object);
  scene.Steps(1);
  EXPECT_TRUE(food->calls.empty());
}

TEST_F(DollMouth, MedicationAfterAPathogenCuresTheFaceAndTheHeadColour) {
  t.doll->dollColour = {0.9f, 0.6f, 0.3f, 1};
  t.doll->ChangeFaceColour({0.2f, 0.8f, 0.2f, 1});  // what a pathogen drink does
  t.mouth->GetSick();
  EXPECT_EQ(TestDoll::Shows(t.mouth->mySpriteRenderer.Get()), "sick mouth");
  t.mouth->EatMedication();
  EXPECT_EQ(TestDoll::Shows(t.mouth->mySpriteRenderer.Get()), "healthy mouth");
  EXPECT_EQ(t.HeadTint(), t.doll->dollColour);
  EXPECT_TRUE(t.mouth->myParticleSystem->IsPlaying());
  EXPECT_EQ(t.mouth->myAudioSource->PlayCount(), 1u);
}

TEST_F(DollMouth, EatingPlaysTheEffectAndTheSound) {
  t.mouth->EatSomething();
  EXPECT_TRUE(t.mouth->myParticleSystem->IsPlaying());
  EXPECT_EQ(t.mouth->myAudioSource->PlayCount(), 1u);
  EXPECT_EQ(TestDoll::Shows(t.mouth->mySpriteRenderer.Get()), "mouth");
}

}  // namespace
}  // namespace dolltest
