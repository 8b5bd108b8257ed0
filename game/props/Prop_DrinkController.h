#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Prop_Drink;

/// On the drink's animated part: the drinking animation empties the glass at its emptying moment.
class Prop_DrinkController : public dh::Component {
  DH_COMPONENT(Prop_DrinkController)
 public:
  dh::Ref<Prop_Drink> myDrink;

  void Reflect(dh::Reflector& r) override;
  void DrinkFromProp();
};
