#pragma once
// A carried doll or prop held against a screen edge scrolls the camera by raising its class's
// camera event once per physics step. The object has several colliders (its own box, its foot,
// its paws), and each reports the edge contact: this keeps it to one event per edge and step.
#include <cstdint>

#include "engine/core/Event.h"

namespace dh {
class GameObject;
}

/// Raises a carried object's left or right camera event for the screen edge it touches, at most
/// once per edge and physics step.
class EdgeScrollEvents {
 public:
  /// `other` stays in contact with the object during physics step `physicsStep`.
  void Touching(const dh::GameObject& other, uint64_t physicsStep, dh::Event<>& moveLeft,
                dh::Event<>& moveRight);

 private:
  static constexpr uint64_t kNoStep = ~uint64_t{0};
  uint64_t leftStep_ = kNoStep;
  uint64_t rightStep_ = kNoStep;
};
