#include "game/state/PERSISTENCE.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

// Each scene carries its own copy of the play-state record, as shipped scenes do.
std::shared_ptr<dh::SceneSource> SceneWithRecord(bool kioskOpen, gymConfiguration gym) {
  return std::make_shared<dh::CodeScene>("with record", [=](dh::World& w) {
    auto* record = w.CreateObject("PERSISTENCE")->AddComponent<PERSISTENCE>();
    record->M01_KioskIsOpen_01 = kioskOpen;
    record->currentGym = gym;
  });
}

TEST(PERSISTENCETest, FirstCopySurvivesLoadsAndLaterCopiesDestroyThemselves) {
  dh::World world;
  world.Scenes().SetBuild({SceneWithRecord(false, gymConfiguration::football),
                           SceneWithRecord(true, gymConfiguration::gymnastics)});
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  world.Frame();
  PERSISTENCE* first = PERSISTENCE::instance->Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->currentGym, gymConfiguration::basketball) << "a run starts with the basketball set-up";
  first->M02_ShopIsOpen_02 = true;
  first->sheetsLeftUpstairs01 = 7;

  world.Scenes().LoadScene(1);
  world.Frame();
  world.Frame();

  EXPECT_EQ(PERSISTENCE::instance->Get(), first);
  EXPECT_EQ(world.FindObjectsOfType<PERSISTENCE>().size(), 1u);
  EXPECT_FALSE(first->M01_KioskIsOpen_01) << "the copy's scene data must not leak into the record";
  EXPECT_TRUE(first->M02_ShopIsOpen_02);
  EXPECT_EQ(first->sheetsLeftUpstairs01, 7);
}

// Scene data fills the outfit tables through the reflected fields, entry by entry.
TEST(PERSISTENCETest, BoolTablesAreFilledThroughTheirReflectedFields) {
  dh::World world;
  auto* record = world.CreateObject("PERSISTENCE")->AddComponent<PERSISTENCE>();
  for (auto& [name, field] : dh::ListFields(*record)) {
    if (name != "wearingCastCostume") continue;
    ASSERT_EQ(field.kind, dh::FieldKind::List);
    ASSERT_TRUE(field.List().resize(field.ptr, 3));
    field.List().at(field.ptr, 1).As<bool>() = true;
  }
  EXPECT_EQ(record->wearingCastCostume, (std::deque<bool>{false, true, false}));
}

TEST(PERSISTENCETest, CountersAndInstanceStartOverWithEveryRun) {
  {
    dh::World world;
    world.CreateObject("PERSISTENCE")->AddComponent<PERSISTENCE>();
    world.Awaken(world.Objects().front().get());
    *PERSISTENCE::dollCount += 3;
    *PERSISTENCE::propCount += 5;
    ASSERT_NE(PERSISTENCE::instance->Get(), nullptr);
  }
  dh::World next;
  EXPECT_EQ(*PERSISTENCE::dollCount, 0);
  EXPECT_EQ(*PERSISTENCE::propCount, 0);
  EXPECT_EQ(PERSISTENCE::instance->Get(), nullptr);
}

}  // namespace
