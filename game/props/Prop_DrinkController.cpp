/*
 * Lets an animation event empty the linked drink; the colour passed along has no effect when
 * emptying.
 */
#include "game/props/Prop_DrinkController.h"

#include "game/props/Prop_Drink.h"

void Prop_DrinkController::Reflect(dh::Reflector& r) {
  r.field("myDrink", myDrink);
  r.method("DrinkFromProp", &Prop_DrinkController::DrinkFromProp);
}

void Prop_DrinkController::DrinkFromProp() {
  if (Prop_Drink* drink = myDrink.Get()) drink->UpdateDrinkPropAppearance(false, drink->liquidColor);
}
