#pragma once
// Dolls and props take turns at the front of their sorting layers: the one that settled last takes
// the front-most order (the count of its kind created so far), and every other enabled one of its
// kind steps back by one order and, while it lies inside its floor band, by one depth step
// (FloorLevels.h has the arithmetic). Each kind keeps its own count, class-wide event, order field
// and raiser flag, and its own exceptions (sleeping dolls, props in containers); these are the steps
// both kinds take alike.
#include <functional>

#include "engine/core/Event.h"

namespace dh {
class Component;
class SortingGroup;
class Transform;
}  // namespace dh

/// The shared steps of the front-order turns, and the owner's subscription to its kind's event.
class FrontOrder {
 public:
  /// Subscribes `stepBack` to the kind's event on behalf of `owner` (call when it is enabled): it
  /// runs each time another one of the kind comes to the front, until the owner is destroyed.
  void Listen(dh::Event<>& event, const dh::Component& owner, std::function<void()> stepBack);
  /// Ends the subscription (call when the owner is disabled).
  void StopListening(dh::Event<>& event);

  /// `order` becomes `count`; the sorting group shows it and the depth's fraction mirrors it.
  static void TakeFront(dh::Transform& transform, dh::SortingGroup* group, int& order, int count);
  /// Raises the kind's event with `raising` set meanwhile, so that the raiser ignores its own event.
  static void TellTheOthers(dh::Event<>& event, bool& raising);
  /// One order back, never below 0, shown on the sorting group; false when it was 0 already.
  static bool StepBackOrder(dh::SortingGroup* group, int& order);
  /// One depth step back while the depth lies inside the band of floor level `floorLevel`.
  static void StepBackDepth(dh::Transform& transform, int floorLevel);

 private:
  dh::SubscriptionId subscription_ = 0;
  bool listening_ = false;
};
