#include "engine/core/Singleton.h"

#include <gtest/gtest.h>

#include "TestProbe.h"

namespace dh::test {
namespace {

using Lines = std::vector<std::string>;

/// A run-wide object: the first copy stays, later copies remove themselves.
class Keeper : public Component {
  DH_COMPONENT(Keeper)
  static inline PerRun<Ref<Keeper>> instance;
  void Awake() override {
    if (!KeepFirstInstance(this, instance)) return;
    Note("Keeper kept");
  }
};

class SingletonTest : public CoreTest {
 protected:
  // Each scene carries its own copy of the run-wide object (with a child) and a scene object.
  void SetUp() override {
    auto scene = [this](std::string tag) {
      return std::make_shared<CodeScene>(tag, [this, tag](World&) {
        GameObject* keeper = Make("keeper" + tag);
        keeper->AddComponent<Keeper>();
        Make("keeperChild" + tag, keeper);
        Make("local" + tag);
      });
    };
    world.Scenes().SetBuild({scene("0"), scene("1")});
  }
  Lines LinesOf(const std::string& prefix) {
    Lines got = TakeJournal();
    std::erase_if(got, [&](const std::string& l) { return !l.starts_with(prefix); });
    return got;
  }
};

TEST_F(SingletonTest, FirstCopyIsKeptWithItsChildrenAndLaterCopiesDestroyThemselves) {
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  world.Frame();
  Ref<Keeper> first = Keeper::instance->Get();
  Ref<GameObject> firstChild = world.Find("keeperChild0");
  ASSERT_TRUE(first && firstChild);
  TakeJournal();

  world.Scenes().LoadScene(1);
  world.Frames(2);

  EXPECT_EQ(Keeper::instance->Get(), first.Get());
  EXPECT_TRUE(firstChild);
  EXPECT_EQ(firstChild->Parent(), &first->gameObject());
  EXPECT_EQ(world.Find("keeper1"), nullptr);
  EXPECT_EQ(world.Find("keeperChild1"), nullptr);
  EXPECT_NE(world.Find("local1"), nullptr);
  EXPECT_EQ(world.Find("local0"), nullptr);

  Lines got = TakeJournal();
  auto count = [&](const std::string& l) { return std::count(got.begin(), got.end(), l); };
  // The kept copy is not disturbed by the load.
  EXPECT_EQ(count("keeper0.OnDisable") + count("keeperChild0.OnDisable"), 0);
  EXPECT_EQ(count("Keeper kept"), 0);
  // The later copy only ever got Awake (and its goodbye at the end of that frame).
  for (const char* hook : {"OnEnable", "Start", "Update", "LateUpdate", "FixedUpdate"}) {
    EXPECT_EQ(count(std::string("keeper1.") + hook), 0) << hook;
    EXPECT_EQ(count(std::string("keeperChild1.") + hook), 0) << hook;
  }

  world.Scenes().LoadScene(0);
  world.Frame();
  EXPECT_EQ(Keeper::instance->Get(), first.Get());
  EXPECT_EQ(world.FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SingletonTest, SecondCopyInTheSameSceneGoesToo) {
  world.Scenes().SetBuild({std::make_shared<CodeScene>("twice", [this](World&) {
    Make("a")->AddComponent<Keeper>();
    Make("b")->AddComponent<Keeper>();
  })});
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  EXPECT_EQ(LinesOf("b."), (Lines{"b.Awake"}));
  world.Frame();
  EXPECT_EQ(world.FindObjectsOfType<Keeper>().size(), 1u);
  EXPECT_EQ(&Keeper::instance->Get()->gameObject(), world.Find("a"));
  EXPECT_TRUE(world.Find("a")->KeptAcrossLoads());
}

}  // namespace
}  // namespace dh::test
