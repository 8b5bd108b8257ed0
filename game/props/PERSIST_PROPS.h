#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

/// The run-wide prop list; its object is the parent of every loose prop and outlives scene loads.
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

  /// Registers a prop that has just been cloned: it joins the list and becomes a loose prop (a
  /// child of this object), keeping its place in the world. The creator sets its scene, if known.
  void AddProp(dh::GameObject& prop);
};
