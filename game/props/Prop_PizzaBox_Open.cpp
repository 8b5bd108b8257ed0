/*
 * Counts slices out of an open pizza box and removes the box when none are left. RemovePortion
 * lowers the count and changes the picture, or raises pizzaIsFinished on the last slice;
 * CheckIfPizzaIsFinished acts on that flag, so it has to be called afterwards.
 */
#include "game/props/Prop_PizzaBox_Open.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/props/PERSIST_PROPS.h"

void Prop_PizzaBox_Open::Reflect(dh::Reflector& r) {
  r.field("PortionCollider2d", PortionCollider2d);
  r.field("portions05", portions05);
  r.field("portions04", portions04);
  r.field("portions03", portions03);
  r.field("portions02", portions02);
  r.field("portions01", portions01);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("pizzaIsFinished", pizzaIsFinished);
  r.field("numberOfServings", numberOfServings);
  r.method("RemovePortion", &Prop_PizzaBox_Open::RemovePortion);
  r.method("CheckIfPizzaIsFinished", &Prop_PizzaBox_Open::CheckIfPizzaIsFinished);
}

void Prop_PizzaBox_Open::Awake() {
  if (!mySpriteRenderer) mySpriteRenderer = GetComponent<dh::SpriteRenderer>();
}

void Prop_PizzaBox_Open::RemovePortion() {
  const int before = numberOfServings;
  numberOfServings = before - 1;
  // Taking the last slice only raises the flag; the picture stays and the box is not destroyed
  // here.
  if (before == 1) {
    pizzaIsFinished = true;
    return;
  }
  // Chosen by the count before removal: going from 6 to 5 shows portions05, from 2 to 1
  // portions01. A count outside 2 to 6 keeps the current picture.
  const SpriteRef* left = before == 6   ? &portions05
                          : before == 5 ? &portions04
                          : before == 4 ? &portions03
                          : before == 3 ? &portions02
                          : before == 2 ? &portions01
                                        : nullptr;
  if (left && mySpriteRenderer) mySpriteRenderer->sprite = *left;
}

// The prop list never keeps a destroyed prop: the box leaves it first.
void Prop_PizzaBox_Open::CheckIfPizzaIsFinished() {
  if (!pizzaIsFinished) return;
  if (PERSIST_PROPS* list = PERSIST_PROPS::instance->Get()) list->RemoveProp(gameObject());
  world().Destroy(&gameObject());
}
