/*
 * Checks that class-wide values last for one world's run and return to their initial state with
 * the next world. The first world changes a number, an event, a reference and a list; the second
 * must find them all fresh.
 */
#include "engine/core/PerRun.h"

#include <gtest/gtest.h>

#include "TestProbe.h"
#include "engine/core/Event.h"

namespace dh::test {
namespace {

/// Class-wide values as game classes declare them.
struct Counted : public Component {
  DH_COMPONENT(Counted)
  static inline PerRun<int> count{5};
  static inline PerRun<Event<>> changed;
  static inline PerRun<Ref<Counted>> instance;
  static inline PerRun<std::vector<int>> history;
};

TEST(PerRunTest, ANewWorldStartsEveryValueOver) {
  Journal().clear();
  // Declared outside both worlds, so the second can show that the first one's handler is gone: it
  // stays at 1.
  int calls = 0;
  {
    World world;
    EXPECT_EQ(*Counted::count, 5);
    Counted::count = 9;
    ++*Counted::count;
    Counted::changed->Subscribe([&] { ++calls; });
    Counted::history->push_back(1);
    GameObject* o = world.CreateObject("o");
    Counted::instance = Ref<Counted>(o->AddComponent<Counted>());
    world.Awaken(o);
    world.Frames(3);
    EXPECT_EQ(*Counted::count, 10) << "kept for the whole run";
    EXPECT_TRUE(Counted::instance->Get());
    Counted::changed->Raise();
  }
  EXPECT_EQ(calls, 1);
  {
    World world;
    EXPECT_EQ(*Counted::count, 5);
    EXPECT_EQ(Counted::changed->SubscriberCount(), 0u);
    EXPECT_FALSE(Counted::instance->Get());
    EXPECT_TRUE(Counted::history->empty());
    Counted::changed->Raise();
  }
  EXPECT_EQ(calls, 1);
  // Two worlds have been made by now, so the run number must have passed 1.
  EXPECT_GT(World::RunId(), 1u);
}

}  // namespace
}  // namespace dh::test
