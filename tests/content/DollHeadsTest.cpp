// The main build's dolls under a hat: every doll's ears belong to its head picture, so that the
// picture a hat asks for shows the head without them and nothing of the head stands up through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneBuild.h"
#include "game/GameComponents.h"
#include "game/dolls/Doll_Head.h"

namespace {

const std::filesystem::path kMainBuild = std::filesystem::path(DH_SOURCE_DIR) / "content" / "main";
// Above this height over the head's middle only ears are drawn (the eyes sit at 0.08).
constexpr float kEarLine = 0.3f;

std::string NameOf(const std::shared_ptr<const dh::Sprite>& sprite) {
  return sprite ? sprite->name : "none";
}

TEST(DollHeads, AHatTucksEveryDollsEarsAway) {
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  dh::Problems problems;
  std::shared_ptr<dh::SceneBuild> build = dh::SceneBuild::Open(kMainBuild, registry, problems);
  ASSERT_TRUE(problems.Empty()) << problems.List().front().Text();
  dh::World world;
  build->Install(world);
  ASSERT_TRUE(world.Scenes().LoadNow(1).empty());
  world.Frames(2);
  const std::vector<Doll_Head*> heads = world.FindObjectsOfType<Doll_Head>(true);
  ASSERT_EQ(heads.size(), 36u) << "one head for each doll";
  for (Doll_Head* head : heads) {
    const std::string who = world.System<dh::ObjectIds>().PathOf(head->gameObject());
    EXPECT_NE(NameOf(head->headWithEars), NameOf(head->headForHat)) << who;
    head->HideEars(true, false);
    EXPECT_EQ(NameOf(head->mySpriteRenderer->sprite), NameOf(head->headForHat)) << who;
    const float top = head->transform().Position().y + kEarLine * head->transform().LossyScale().y;
    for (const dh::SpriteRenderer* part :
         head->gameObject().GetComponentsInChildren<dh::SpriteRenderer>(true)) {
      if (part == head->mySpriteRenderer.Get()) continue;
      EXPECT_LT(part->transform().Position().y, top)
          << who << ": " << part->gameObject().name << " stands up";
    }
    head->HideEars(false, false);
    EXPECT_EQ(NameOf(head->mySpriteRenderer->sprite), NameOf(head->headWithEars)) << who;
  }
}

}  // namespace
