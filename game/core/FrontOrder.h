#pragma once
// Dolls and props take turns at the front of their sorting layers: the one that settled last takes
// the front-most order (the count of its kind created so far), and every other enabled one of its
// kind steps back by one order and, while it lies inside its floor band, by one depth step
// (FloorLevels.h has the arithmetic). Each kind keeps its own count, class-wide event, order field
// and raiser flag, and its own exceptions (sleeping dolls, props in containers); these are the steps
// both kinds take alike.
//
// Stepping every other one back at each settle costs as much as there are of the kind. Instead each
// kind counts its settles (Settles), and each member remembers how many it has seen; the steps it
// is owed are applied when anyone looks at it: its order field, its sorting group's order, its
// transform or its reflected fields (Deferred.h). Orders step back in one go (never below 0); depth
// steps are replayed one by one, as each settle would have made them, and stop at the band's edge.
// What the exceptions depend on (sleeping, in a container or on a plate, the floor level) is held
// in Deferred fields, so that whatever is owed is applied before they change.
#include <cstdint>

#include "engine/core/Event.h"

namespace dh {
class SortingGroup;
class Transform;
}  // namespace dh

/// The shared steps of the front-order turns, and what one member has seen of its kind's settles.
class FrontOrder {
 public:
  /// How many times one of a kind has come to the front in this run.
  struct Settles {
    uint64_t count = 0;
  };

  /// Starts counting the kind's settles from now on (call when the member is enabled).
  void Listen(const Settles& settles);
  /// Stops counting (call when disabled, once what is owed has been applied).
  void StopListening();
  /// The settles of others not yet applied, which count as applied from now on; 0 when not
  /// listening.
  uint64_t TakeOwed() {
    if (!settles_ || seen_ == settles_->count) return 0;
    const uint64_t owed = settles_->count - seen_;
    seen_ = settles_->count;
    return owed;
  }
  /// Counts a settle of this member: every other member owes a step, this one does not.
  void CountOwnSettle(Settles& settles);

  /// `order` becomes `count`; the sorting group shows it and the depth's fraction mirrors it.
  static void TakeFront(dh::Transform& transform, dh::SortingGroup* group, int& order, int count);
  /// Raises the kind's event with `raising` set meanwhile, for whoever else listens to it.
  static void TellTheOthers(dh::Event<>& event, bool& raising);
  /// `steps` orders back, never below 0, shown on the sorting group; false when it was 0 already.
  static bool StepBackOrder(dh::SortingGroup* group, int& order, uint64_t steps = 1);
  /// Up to `steps` depth steps back, each while the depth lies inside the band of `floorLevel`.
  static void StepBackDepth(dh::Transform& transform, int floorLevel, uint64_t steps = 1);

 private:
  const Settles* settles_ = nullptr;
  uint64_t seen_ = 0;
};
