// A seat forgets its occupant when that doll's seat-contact object leaves it, and only then.
#include "game/dolls/ENV_Seat.h"

#include <gtest/gtest.h>

#include "DollTestScene.h"

namespace dolltest {
namespace {

TEST(EnvSeat, LeavingOccupantFreesTheSeatOtherVisitorsDoNot) {
  DollScene scene;
  TestDoll sitter = scene.AddDoll({.position = {0, 0, -10}});
  TestDoll visitor = scene.AddDoll({.position = {0, 0, -10}});
  dh::GameObject* seatObject = scene.AddArea("Chair", {0, 0, 0}, {2, 2});
  auto* seat = seatObject->AddComponent<ENV_Seat>();
  seat->isOccupied = true;
  seat->dollInChair = &sitter.doll->gameObject();
  scene.Steps(1);

  visitor.doll->transform().SetPosition({20, 0, -10});
  scene.Steps(1);
  EXPECT_TRUE(seat->isOccupied);
  EXPECT_EQ(seat->dollInChair.Get(), &sitter.doll->gameObject());

  sitter.doll->transform().SetPosition({20, 0, -10});
  scene.Steps(1);
  EXPECT_FALSE(seat->isOccupied);
  EXPECT_EQ(seat->dollInChair.Get(), nullptr);
}

}  // namespace
}  // namespace dolltest
