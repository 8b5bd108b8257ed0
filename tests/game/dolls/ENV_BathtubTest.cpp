// The bathtub runs its water on one tap and stops it on the next.
#include "game/dolls/ENV_Bathtub.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"

namespace {

// One method serves both taps and picks its branch from bathtubIsActive, so the flag, the animator
// trigger and the water have to change together. No frame runs between the taps; each check sees
// what the call did by itself.
TEST(EnvBathtub, TappedTwiceItIsInactiveAgain) {
  dh::World world;
  dh::GameObject* object = world.CreateObject("Bathtub");
  auto* tub = object->AddComponent<ENV_Bathtub>();
  tub->myAnimator = object->AddComponent<dh::Animator>();
  tub->myParticleSystem = object->AddComponent<dh::ParticleSystem>();
  world.Awaken(object);

  tub->ActivateBathtub();
  EXPECT_TRUE(tub->bathtubIsActive);
  EXPECT_TRUE(tub->myAnimator->IsTriggerSet("activate"));
  EXPECT_TRUE(tub->myParticleSystem->IsPlaying());

  tub->ActivateBathtub();
  EXPECT_FALSE(tub->bathtubIsActive);
  EXPECT_TRUE(tub->myAnimator->IsTriggerSet("deactivate"));
  EXPECT_FALSE(tub->myParticleSystem->IsPlaying());
}

}  // namespace
