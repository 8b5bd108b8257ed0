// The character drawer: opening and closing its tabs, which tab is shown, and which resting dolls
// each slot shows or hides when a tab is chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/Doll_Controller.h"
#include "game/ui/Character_Drawer.h"
#include "game/ui/UI_CharacterDrawer_Slot.h"
#include "game/ui/UI_CharacterDrawer_Tab.h"
#include "tests/game/GameTestKit.h"

namespace {

constexpr int kTabs = 6;
constexpr dh::Vec3 kSlotAt{2, -6.6f, 0};

std::shared_ptr<const dh::Sprite> Picture(const std::string& name) {
  auto sprite = std::make_shared<dh::Sprite>();
  sprite->name = name;
  return sprite;
}

int LogCount(dh::World& world, const std::string& line) {
  const std::vector<std::string>& lines = world.GetLog().Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class CharacterDrawerTest : public ::testing::Test {
 protected:
  dh::World world;
  Character_Drawer* drawer = nullptr;
  std::array<UI_CharacterDrawer_Tab*, kTabs> tabs{};
  UI_CharacterDrawer_Slot* slot = nullptr;
  dh::SpriteRenderer* panel = nullptr;

  void SetUp() override {
    dh::GameObject* root = world.CreateObject("CharacterDrawer");
    drawer = root->AddComponent<Character_Drawer>();
    dh::GameObject* panelObject = world.CreateObject("Panel", root);
    panel = panelObject->AddComponent<dh::SpriteRenderer>();
    dh::GameObject* slotObject = world.CreateObject("Slot1", root);
    slotObject->transform.SetPosition(kSlotAt);
    slot = slotObject->AddComponent<UI_CharacterDrawer_Slot>();
    for (int n = 1; n <= kTabs; ++n) {
      dh::GameObject* o = world.CreateObject("Tab (" + std::to_string(n) + ")", root);
      auto* image = o->AddComponent<dh::SpriteRenderer>();
      image->SetEnabled(false);
      auto* box = o->AddComponent<dh::BoxCollider2D>();
      box->SetEnabled(false);
      auto* sound = o->AddComponent<dh::AudioSource>();
      sound->clip = std::make_shared<dh::AudioClip>();
      dh::GameObject* sparkle = world.CreateObject("Sparkle", o);
      sparkle->AddComponent<dh::ParticleSystem>();
      auto* tab = o->AddComponent<UI_CharacterDrawer_Tab>();
      tab->tabNumber = n;
      tab->mySpriteRenderer = image;
      tab->myAudioSource = sound;
      tab->backgroundSprite = Picture("panel " + std::to_string(n));
      tab->backgroundSpriteRenderer = panel;
      tab->Slot01 = slot;
      tab->isActiveTab = n == 4;
      tabs[n - 1] = tab;
    }
    drawer->Tab01 = tabs[0]->mySpriteRenderer;
    drawer->Tab02 = tabs[1]->mySpriteRenderer;
    drawer->Tab03 = tabs[2]->mySpriteRenderer;
    drawer->Tab04 = tabs[3]->mySpriteRenderer;
    drawer->Tab05 = tabs[4]->mySpriteRenderer;
    drawer->Tab06 = tabs[5]->mySpriteRenderer;
    drawer->TabCollider01 = tabs[0]->gameObject().GetComponent<dh::BoxCollider2D>();
    drawer->TabCollider04 = tabs[3]->gameObject().GetComponent<dh::BoxCollider2D>();
    world.Awaken(root);
    world.Frame(0.02);
  }

  /// The home doll of tab `tab` in the slot, resting there (home) or out in the scene.
  Doll_Controller* HomeDoll(int tab, bool home, bool locked = false) {
    dh::GameObject* o =
        world.CreateObject("doll " + std::to_string(tab), home ? &slot->gameObject() : nullptr);
    auto* doll = o->AddComponent<Doll_Controller>();
    world.Awaken(o);
    doll->myCharacterDrawerSlot = &slot->gameObject();
    doll->myCharacterDrawerTab = &tabs[tab - 1]->gameObject();
    dh::Ref<Doll_Controller>* dolls[] = {&slot->tab01Doll, &slot->tab02Doll, &slot->tab03Doll,
                                         &slot->tab04Doll, &slot->tab05Doll, &slot->tab06Doll};
    *dolls[tab - 1] = doll;
    bool* occupied[] = {&slot->isOccupiedOnTab01, &slot->isOccupiedOnTab02, &slot->isOccupiedOnTab03,
                        &slot->isOccupiedOnTab04, &slot->isOccupiedOnTab05, &slot->isOccupiedOnTab06};
    *occupied[tab - 1] = home;
    bool* locks[] = {&slot->isLockedOnTab01, &slot->isLockedOnTab02, &slot->isLockedOnTab03,
                     &slot->isLockedOnTab04, &slot->isLockedOnTab05, &slot->isLockedOnTab06};
    *locks[tab - 1] = locked;
    o->transform.SetPosition({kSlotAt.x, kSlotAt.y - 13, -35});
    if (!home) o->transform.SetPosition({20, -2, -11});
    return doll;
  }
  static bool Shown(const Doll_Controller* d) {
    return d->transform().Position() == dh::Vec3(kSlotAt.x, kSlotAt.y - 1.4f, -35);
  }
  static bool Hidden(const Doll_Controller* d) {
    return d->transform().Position() == dh::Vec3(kSlotAt.x, kSlotAt.y - 13, -35);
  }
  int ActiveTab() const {
    int active = 0;
    for (const auto* tab : tabs)
      if (tab->isActiveTab) active = active ? -1 : tab->tabNumber;
    return active;
  }
};

TEST_F(CharacterDrawerTest, TheInitiallyActiveTabIsShownSilentlyAtTheFirstFrame) {
  EXPECT_EQ(ActiveTab(), 4);
  EXPECT_EQ(tabs[3]->mySpriteRenderer->sortingOrder, 0);
  EXPECT_EQ(panel->sprite->name, "panel 4");
  EXPECT_EQ(tabs[3]->myAudioSource->PlayCount(), 0u);
}

TEST_F(CharacterDrawerTest, OpeningAfterTabFourShowsTabOneAndClosingOnlyEverCloses) {
  Doll_Controller* first = HomeDoll(1, true);
  Doll_Controller* fourth = HomeDoll(4, true);
  tabs[3]->ShowPanel();
  ASSERT_TRUE(Shown(fourth));

  drawer->ActivateCharacterDrawer();
  EXPECT_TRUE(drawer->isOpen);
  EXPECT_EQ(ActiveTab(), 1);
  EXPECT_EQ(tabs[0]->mySpriteRenderer->sortingOrder, 0);
  EXPECT_EQ(tabs[3]->mySpriteRenderer->sortingOrder, -6);
  EXPECT_TRUE(Shown(first));
  EXPECT_TRUE(Hidden(fourth));
  EXPECT_EQ(tabs[0]->myAudioSource->PlayCount(), 0u) << "opening is silent";
  for (const auto* tab : tabs) EXPECT_TRUE(tab->mySpriteRenderer->enabled());
  EXPECT_TRUE(drawer->TabCollider04->enabled());

  drawer->ActivateCharacterDrawer();
  EXPECT_FALSE(drawer->isOpen);
  for (const auto* tab : tabs) EXPECT_FALSE(tab->mySpriteRenderer->enabled());
  EXPECT_FALSE(drawer->TabCollider01->enabled());

  drawer->CloseCharacterDrawer();
  EXPECT_FALSE(drawer->isOpen) << "closing a closed drawer leaves it closed";
  EXPECT_FALSE(tabs[0]->mySpriteRenderer->enabled());
}

TEST_F(CharacterDrawerTest, ChoosingATabShowsItsDollsThatAreHomeAndHidesTheUnlockedOthers) {
  tabs[0]->ShowPanel();
  Doll_Controller* one = HomeDoll(1, true);
  Doll_Controller* three = HomeDoll(3, true, /*locked=*/true);
  Doll_Controller* two = HomeDoll(2, true);
  one->transform().SetPosition({kSlotAt.x, kSlotAt.y - 1.4f, -35});
  three->transform().SetPosition({kSlotAt.x, kSlotAt.y - 1.4f, -35});

  tabs[1]->ShowPanel();
  EXPECT_EQ(ActiveTab(), 2);
  EXPECT_TRUE(Hidden(one));
  EXPECT_TRUE(Shown(three)) << "locked on its tab, it stays";
  EXPECT_TRUE(Shown(two));
  EXPECT_TRUE(two->myCDSlotActive);
  EXPECT_FALSE(one->myCDSlotActive);
  EXPECT_FALSE(three->myCDSlotActive);
  EXPECT_EQ(tabs[1]->myAudioSource->PlayCount(), 1u);
  EXPECT_EQ(panel->sprite->name, "panel 2");
}

TEST_F(CharacterDrawerTest, ASlotWhoseDollIsOutInTheSceneShowsNothingAndLeavesTheDollBe) {
  Doll_Controller* out = HomeDoll(2, false);
  tabs[1]->ShowPanel();
  EXPECT_EQ(out->transform().Position(), (dh::Vec3{20, -2, -11}));
  EXPECT_TRUE(out->myCDSlotActive);
}

// A doll the slot lists but that is not lying in it (held, flying home, or out) is never moved by
// a tab change, even while its occupancy still says home.
TEST_F(CharacterDrawerTest, ATabChangeLeavesADollThatIsNotLyingInTheSlot) {
  Doll_Controller* held = HomeDoll(1, true);
  held->isSelected = true;
  held->transform().SetPosition({5, -3, -3});
  tabs[1]->ShowPanel();
  EXPECT_EQ(held->transform().Position(), (dh::Vec3{5, -3, -3}));
}

TEST_F(CharacterDrawerTest, OccupancyIsKeptPerTabAndANumberOutsideOneToSevenIsLogged) {
  slot->UpdateDollOccupancy(true, 7);
  slot->UpdateDollOccupancy(true, 2);
  slot->UpdateDollOccupancy(false, 2);
  slot->UpdateDollOccupancy(true, 8);
  slot->UpdateDollOccupancy(true, 0);
  EXPECT_TRUE(slot->isOccupiedOnTab07);
  EXPECT_FALSE(slot->isOccupiedOnTab02);
  EXPECT_EQ(LogCount(world, "ERROR INSIDE : UI_CharacterDrawer_Slot > UpdateDollOccupancy()"), 2);
}

TEST_F(CharacterDrawerTest, ATabNumberThatCannotBeShownIsLoggedButStillHidesTheRestingDolls) {
  Doll_Controller* one = HomeDoll(1, true);
  one->transform().SetPosition({kSlotAt.x, kSlotAt.y - 1.4f, -35});
  one->myCDSlotActive = true;
  slot->ChangeTab(7);
  EXPECT_EQ(LogCount(world, "ERROR INSIDE : UI_CharacterDrawer_Slot > UpdateActiveSlots()"), 1);
  EXPECT_EQ(LogCount(world, "Error in UI_CharacterDrawer_Slot"), 1);
  EXPECT_TRUE(Hidden(one));
  EXPECT_TRUE(one->myCDSlotActive) << "the flags are left as they were";
}

TEST_F(CharacterDrawerTest, ADollArrivingOnAHiddenTabMakesItsTabSparkle) {
  tabs[4]->AnimateTab();
  EXPECT_TRUE(tabs[4]->GetComponentInChildren<dh::ParticleSystem>()->IsPlaying());
  EXPECT_FALSE(tabs[3]->GetComponentInChildren<dh::ParticleSystem>()->IsPlaying());
}

}  // namespace
