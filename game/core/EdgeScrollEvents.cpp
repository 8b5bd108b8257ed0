/*
 * Thins out repeated edge contacts by remembering, separately for each side, the last physics step
 * that raised its camera event.
 */
#include "game/core/EdgeScrollEvents.h"

#include "engine/core/GameObject.h"
#include "game/core/Vocabulary.h"

void EdgeScrollEvents::Touching(const dh::GameObject& other, uint64_t physicsStep, dh::Event<>& moveLeft,
                                dh::Event<>& moveRight) {
  if (other.tag == Tag::kRightEdge) {
    if (rightStep_ == physicsStep) return;
    // Stored before raising, so a contact reported again while listeners run is already dropped.
    rightStep_ = physicsStep;
    moveRight.Raise();
  } else if (other.tag == Tag::kLeftEdge) {
    if (leftStep_ == physicsStep) return;
    leftStep_ = physicsStep;
    moveLeft.Raise();
  }
}
