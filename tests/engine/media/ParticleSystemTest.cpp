/*
 * Checks when effects play, how long a play lasts and when it reaches the draw list. The fixture
 * puts an active child effect and an inactive one below the root's effect, so that calls on the
 * root show what spreads to children. Plays advance with the world's frames, so the tests step
 * time themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace dh {
namespace {

class Effects : public testing::Test {
 protected:
  Effects() {
    root = world.CreateObject("pan");
    steam = root->AddComponent<ParticleSystem>();
    GameObject* child = world.CreateObject("sparkle", root);
    sparkle = child->AddComponent<ParticleSystem>();
    GameObject* off = world.CreateObject("hidden", root);
    off->SetActive(false);
    hidden = off->AddComponent<ParticleSystem>();
    world.Awaken(root);
    world.Frame(0.02);
  }
  World world;
  GameObject* root;
  ParticleSystem *steam, *sparkle, *hidden;
};

TEST_F(Effects, PlayWithAndWithoutChildren) {
  steam->Play(false);
  EXPECT_TRUE(steam->IsPlaying());
  EXPECT_FALSE(sparkle->IsPlaying());
  // Without an argument both Stop and Play take the children along, so the next Play starts with
  // everything stopped.
  steam->Stop();
  steam->Play();
  EXPECT_TRUE(sparkle->IsPlaying());
  EXPECT_FALSE(hidden->IsPlaying());  // an inactive effect never plays
  steam->Stop(false);
  EXPECT_TRUE(sparkle->IsPlaying());
  steam->Stop();
  EXPECT_FALSE(sparkle->IsPlaying());
}

TEST_F(Effects, OnePlayLastsItsDurationUnlessItLoops) {
  sparkle->loop = true;
  steam->Play();
  world.Frames(40, 0.02);
  EXPECT_TRUE(steam->IsPlaying());
  EXPECT_NEAR(steam->Progress(), 0.8f, 1e-3f);
  // 40 frames of 0.02 made 0.8 of a play; 11 more make 1.02. The single play is over, while the
  // looping one has wrapped round to 0.02.
  world.Frames(11, 0.02);
  EXPECT_FALSE(steam->IsPlaying());
  EXPECT_TRUE(sparkle->IsPlaying());
  EXPECT_NEAR(sparkle->Progress(), 0.02f, 1e-3f);
}

// A playing effect is drawn; switching its object off stops it for good.
TEST_F(Effects, DrawnWhilePlayingAndStoppedBySwitchingOff) {
  steam->sortingLayerName = "Selected";
  steam->sortingOrder = 4;
  steam->Play(false);
  world.Frame(0.02);
  const DrawList& list = world.System<RenderSystem>().LastDrawList();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].kind, DrawKind::Effect);
  EXPECT_EQ(list.items[0].sortingLayer, "Selected");
  EXPECT_EQ(list.items[0].order, 4);
  // No frame runs between off and on, so the stop has to happen at the switch itself, and
  // switching on again must not restart the effect.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_FALSE(steam->IsPlaying());
  world.Frame(0.02);
  EXPECT_TRUE(world.System<RenderSystem>().LastDrawList().items.empty());
}

}  // namespace
}  // namespace dh
