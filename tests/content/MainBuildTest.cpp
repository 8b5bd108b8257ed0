// The shipped main build (its checks are `dollhouse-run check`, a scenario test): every scene
// loads into a world and plays without a problem, and the run-wide doll list keeps the promises
// the drawer and the carry-over rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneBuild.h"
#include "game/GameComponents.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Food_PizzaSlice.h"
#include "game/props/Prop_PizzaBox_Open.h"
#include "game/props/Shop_Trolley.h"
#include "game/ui/UI_CharacterDrawer_Tab.h"

namespace {

const std::filesystem::path kMainBuild = std::filesystem::path(DH_SOURCE_DIR) / "content" / "main";

class MainBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dh::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    dh::Problems problems;
    build = dh::SceneBuild::Open(kMainBuild, registry, problems);
    ASSERT_TRUE(problems.Empty()) << problems.List().front().Text();
  }

  /// Loads a scene into the world; the test stops when it has problems.
  void Load(dh::World& world, int index) {
    build->Install(world);
    std::vector<std::string> problems = world.Scenes().LoadNow(index);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }

  dh::ComponentRegistry registry;
  std::shared_ptr<dh::SceneBuild> build;
};

TEST_F(MainBuildTest, EverySceneLoadsAndPlays) {
  ASSERT_EQ(build->scenes.size(), 5u);
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE("build index " + std::to_string(index));
    dh::World world;
    Load(world, index);
    world.Frames(120);
    EXPECT_EQ(world.Scenes().ActiveSceneIndex(), index);
  }
}

// Every slot of every drawer tab has its own doll, every species is there, and a doll's number
// is its place in the run-wide list.
TEST_F(MainBuildTest, TheDollListHasOneDollForEverySlotOfEveryTab) {
  dh::World world;
  Load(world, 1);
  auto* list = world.FindObjectOfType<PERSIST_DOLLS>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->allDolls.size(), 36u);
  auto& ids = world.System<dh::ObjectIds>();
  std::set<std::pair<std::string, std::string>> homes;
  std::set<Doll_Controller::species> species;
  for (std::size_t i = 0; i < list->allDolls.size(); ++i) {
    dh::GameObject* object = list->allDolls[i].Get();
    ASSERT_NE(object, nullptr) << "entry " << i;
    auto* doll = object->GetComponent<Doll_Controller>();
    ASSERT_NE(doll, nullptr) << ids.PathOf(*object);
    EXPECT_EQ(doll->dollID, static_cast<int>(i)) << ids.PathOf(*object);
    ASSERT_TRUE(doll->myCharacterDrawerTab && doll->myCharacterDrawerSlot) << ids.PathOf(*object);
    homes.emplace(ids.PathOf(*doll->myCharacterDrawerTab), ids.PathOf(*doll->myCharacterDrawerSlot));
    species.insert(doll->thisDoll);
  }
  EXPECT_EQ(homes.size(), 36u);
  std::map<std::string, int> dollsPerTab;
  for (const auto& home : homes) ++dollsPerTab[home.first];
  EXPECT_EQ(dollsPerTab.size(), 6u);
  for (const auto& [tab, count] : dollsPerTab) EXPECT_EQ(count, 6) << tab;
  EXPECT_EQ(species.size(), 4u);
  EXPECT_EQ(world.FindObjectsOfType<Doll_Controller>(true).size(), 36u);
}

// A child tells the tabs apart by their pictures, and sees which tab the slots show by the panel
// behind them: each tab chosen puts its own picture on the panel, none shared with another tab.
TEST_F(MainBuildTest, EachDrawerTabHasItsOwnPictureAndPutsItsOwnPanelBehindTheSlots) {
  dh::World world;
  Load(world, 1);
  world.Frames(2);
  std::set<const dh::Sprite*> tabPictures, panels;
  const auto tabs = world.FindObjectsOfType<UI_CharacterDrawer_Tab>();
  ASSERT_EQ(tabs.size(), 6u);
  for (UI_CharacterDrawer_Tab* tab : tabs) {
    tab->ShowPanel();
    ASSERT_TRUE(tab->mySpriteRenderer && tab->backgroundSpriteRenderer) << "tab " << tab->tabNumber;
    tabPictures.insert(tab->mySpriteRenderer->sprite.get());
    panels.insert(tab->backgroundSpriteRenderer->sprite.get());
    EXPECT_EQ(tab->backgroundSpriteRenderer->sprite, tab->backgroundSprite) << "tab " << tab->tabNumber;
  }
  EXPECT_EQ(tabPictures.size(), 6u);
  EXPECT_EQ(panels.size(), 6u);
  EXPECT_EQ(panels.count(nullptr), 0u);
}

// Whether an object between `object` and `holder` is switched off: the templates a prop copies
// from (what a shopping bag lets out) wait there.
bool UnderInactive(const dh::GameObject& object, const dh::GameObject& holder) {
  for (const dh::GameObject* o = object.Parent(); o && o != &holder; o = o->Parent())
    if (!o->ActiveSelf()) return true;
  return false;
}

// The run-wide prop list holds the props of the mall's floors and the house, grouped by scene: each
// is listed once, belongs to its group's scene, and is shown only on the scene the run starts with
// (the ground floor); the others wait hidden (no size, no contacts) until their scene shows them.
TEST_F(MainBuildTest, TheRunWidePropListHoldsEveryPropOfItsScenesOnce) {
  dh::World world;
  Load(world, 1);
  auto* list = world.FindObjectOfType<PERSIST_PROPS>();
  ASSERT_NE(list, nullptr);
  auto& ids = world.System<dh::ObjectIds>();
  std::set<dh::GameObject*> listed;
  for (const auto& entry : list->allProps) {
    ASSERT_NE(entry.Get(), nullptr);
    EXPECT_TRUE(listed.insert(entry.Get()).second) << ids.PathOf(*entry) << " is listed twice";
  }
  const std::map<std::string, int> sceneOfGroup{{"GroundFloor", 1}, {"UpperFloor", 2}, {"House", 3}};
  std::size_t props = 0;
  for (const auto& [group, scene] : sceneOfGroup) {
    dh::GameObject* holder = ids.Find("Props/" + group);
    ASSERT_NE(holder, nullptr) << group;
    for (auto* prop : holder->GetComponentsInChildren<Prop_Controller>(true)) {
      if (UnderInactive(prop->gameObject(), *holder)) continue;  // what a prop copies from, not a prop
      std::string path = ids.PathOf(prop->gameObject());
      // A slice waiting in its pizza box is part of the box until it is taken; then it joins the list.
      if (const dh::GameObject* parent = prop->gameObject().Parent();
          parent && parent->GetComponent<Prop_Controller>()) {
        auto* slice = prop->GetComponent<Prop_Food_PizzaSlice>();
        EXPECT_TRUE(slice && slice->inPizzaBox && parent->GetComponent<Prop_PizzaBox_Open>())
            << path << " lies in another prop without waiting in its pizza box";
        EXPECT_FALSE(listed.contains(&prop->gameObject())) << path << " is listed while it waits in its box";
        continue;
      }
      ++props;
      EXPECT_TRUE(listed.contains(&prop->gameObject())) << path << " is not in the prop list";
      EXPECT_EQ(prop->propIsOnLevel, scene) << path;
      float shown = scene == 1 ? 1.0f : 0.0f;
      EXPECT_EQ(prop->transform().LocalScale().x, shown) << path;
      EXPECT_EQ(prop->myBoxCollider2D->enabled(), scene == 1) << path;
    }
  }
  // A trolley leaves its group for the prop list itself at every load (no doll keeps it).
  for (dh::GameObject* loose : list->gameObject().Children())
    if (loose->GetComponent<Prop_Controller>()) {
      ++props;
      EXPECT_TRUE(listed.contains(loose)) << ids.PathOf(*loose) << " is not in the prop list";
      EXPECT_TRUE(loose->GetComponentInChildren<Shop_Trolley>()) << ids.PathOf(*loose) << " left its group";
    }
  EXPECT_EQ(props, listed.size()) << "every listed prop sits in a scene's group or lies loose";
}

// The bonus park's props belong to the park: they are not in the run-wide list and keep the park's
// own props parent.
TEST_F(MainBuildTest, TheBonusParksPropsKeepThePark) {
  dh::World world;
  Load(world, 4);
  world.Frame();
  auto& ids = world.System<dh::ObjectIds>();
  dh::GameObject* park = ids.Find("BonusProps");
  ASSERT_NE(park, nullptr);
  auto props = park->GetComponentsInChildren<Prop_Controller>(true);
  ASSERT_FALSE(props.empty());
  auto* list = world.FindObjectOfType<PERSIST_PROPS>();
  for (auto* prop : props) {
    EXPECT_EQ(prop->propIsOnLevel, 4) << ids.PathOf(prop->gameObject());
    EXPECT_EQ(prop->Props.Get(), park) << ids.PathOf(prop->gameObject());
    for (const auto& entry : list->allProps) EXPECT_NE(entry.Get(), &prop->gameObject());
  }
}

}  // namespace
