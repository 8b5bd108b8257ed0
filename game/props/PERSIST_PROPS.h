#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

/// The run-wide prop list; its object is the parent of every loose prop and outlives scene loads.
/// After each load of a scene with build index 1 to 7 it asks every listed prop to show or hide
/// itself for the new scene (Prop_Controller::SAMURAIkitty).
class PERSIST_PROPS : public dh::Component {
  DH_COMPONENT(PERSIST_PROPS)
 public:
  inline static dh::PerRun<dh::Ref<PERSIST_PROPS>> instance;

  std::vector<dh::Ref<dh::GameObject>> allProps;  ///< every prop registered in the run, in order
  dh::Ref<dh::GameObject> iceCreamBag;            ///< delivery templates used by the front door
  dh::Ref<dh::GameObject> pizzaBox;
  dh::Ref<dh::GameObject> burgerBag;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Registers a prop that has just been cloned, by the one rule every creator follows: it joins
  /// the list and becomes a loose prop (a child of the loose-prop parent, keeping its place in the
  /// world). When `sceneKnown`, it belongs to the active scene; otherwise its authored
  /// `propIsOnLevel` stands. When `letFall`, its body turns dynamic so that it falls and settles.
  void RegisterProp(dh::GameObject& prop, bool sceneKnown = true, bool letFall = false);
  /// Registers `prop` through the run's list, if there is one; returns whether there was.
  static bool Register(dh::GameObject& prop, bool sceneKnown = true, bool letFall = false);
  /// Takes a prop out of the list before it is destroyed for good.
  void RemoveProp(const dh::GameObject& prop);

 private:
  void OnSceneLoaded(int buildIndex);
  void RestoreListedProps();
  void AdoptOrphanedProps();
  static bool WaitsInItsPizzaBox(const dh::GameObject& prop);

  dh::SubscriptionId sceneLoadedSubscription_ = 0;
  bool subscribed_ = false;
};
