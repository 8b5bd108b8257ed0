/*
 * Sets up seats and beds for doll tests and plays a finger's touches on a doll in the scene's own
 * world. The builders return component pointers, so a test can change or read them between frames.
 * A carry ends at the release without running another frame, so a glide that the release starts
 * needs further steps from the test.
 */
#include "DollTestScene.h"

#include <algorithm>

namespace dolltest {

ENV_Seat* DollScene::AddSeat(dh::Vec3 position, dh::Vec2 seatPosition, dh::Vec2 size) {
  dh::GameObject* object = gametest::AddFixture(world, {"Seat", position, size, std::string(Tag::kChair)});
  auto* seat = object->AddComponent<ENV_Seat>();
  seat->seatPosition = seatPosition;
  return seat;
}

ENV_Bed* DollScene::AddBed(int bedNumber, dh::Vec3 position, dh::Vec2 bedPosition,
                           ENV_Bed::bedDirection direction, ENV_Bed::blanketColour colour) {
  // Created unawakened so that the number, place, direction, colour and order are set before
  // Awaken runs.
  dh::GameObject* object = gametest::AddFixture(world, {.name = "Bed " + std::to_string(bedNumber),
                                                        .position = position,
                                                        .size = {3, 1.2f},
                                                        .tag = std::string(Tag::kBed),
                                                        .awake = false});
  auto* bed = object->AddComponent<ENV_Bed>();
  bed->bedNumber = bedNumber;
  bed->bedPosition = bedPosition;
  bed->thisBedDirection = direction;
  bed->thisBlanketColour = colour;
  bed->OrderInBed = 40 + bedNumber;
  world.Awaken(object);
  return bed;
}

void DollScene::Carry(TestDoll& t, dh::Vec3 to) {
  t.doll->OnTouchBegan();
  t.doll->transform().SetPosition(to);
  // The frame between move and release lets physics register the triggers at the new place before
  // OnTouchEnded.
  Steps(1);
  t.doll->OnTouchEnded();
}

int DollScene::LogCount(const std::string& line) {
  const std::vector<std::string>& lines = world.GetLog().Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void DollScene::Steps(int steps) {
  for (int i = 0; i < steps; ++i) world.Frame(gametest::kStep);
}

}  // namespace dolltest
