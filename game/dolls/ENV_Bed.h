#pragma once
// A bed keeps its occupant in two places: its own fields (`isOccupied`, `dollInBed`, the sleeper's
// seat-contact object) for this scene, and bed record `bedNumber` of the play state (the sleeper's
// dollID) for the run, so that the bed of a scene loaded again knows who lies in it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

/// A bed a dropped doll is tucked into, with a blanket of the bed's colour, lying the bed's way.
class ENV_Bed : public dh::Component {
  DH_COMPONENT(ENV_Bed)
 public:
  DH_NESTED_ENUM(blanketColour, red, purple, yellow, blue, pink, green, lilac)
  DH_NESTED_ENUM(bedDirection, left, right)

  int bedNumber = 0;  ///< 1 .. 9: the play state's bed record of this bed
  bool isOccupied = false;
  dh::Vec2 bedPosition;               ///< world point where the sleeper lies
  dh::Ref<dh::GameObject> dollInBed;  ///< the sleeper's seat-contact object
  int OrderInBed = 0;                 ///< the sleeper's order in layer
  blanketColour thisBlanketColour = blanketColour::red;
  bedDirection thisBedDirection = bedDirection::left;

  void Reflect(dh::Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// Records doll `dollNumber` in this bed's play-state record.
  void ConnectDollWithBed(int dollNumber);
  /// Frees the bed and clears its record.
  void DisconnectDollFromBed();
  /// Frees the bed and its record only if the record names doll `dollNumber`.
  void DisconnectSpecificDollFromBed(int dollNumber);
  /// Points the bed at the seat-contact object of doll `dollNumber` of the run-wide doll list;
  /// whether that doll exists.
  bool ReconnectDollWithBed(int dollNumber);
  /// Stores this bed's object in its play-state record.
  void PersistMyTransfrom();

 private:
  void OnLevelFinishedLoading(int buildIndex);

  dh::SubscriptionId sceneLoadedSubscription_ = 0;
  bool subscribed_ = false;
};
