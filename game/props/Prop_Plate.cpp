/*
 * Shows a plate as clean or dirty and tracks what touches it. Awake finds the prop controller and
 * sets the picture; the trigger methods then note food and other plates by tag, with Carried
 * keeping a plate in a paw from noting food.
 */
#include "game/props/Prop_Plate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/props/Prop_Controller.h"

void Prop_Plate::Reflect(dh::Reflector& r) {
  r.field("plateIsClean", plateIsClean);
  r.field("foodOnThisPlate", foodOnThisPlate);
  r.field("plateOnThisPlate", plateOnThisPlate);
  r.field("isOverPlate", isOverPlate);
  r.field("foodReference", foodReference);
  r.field("plateReference", plateReference);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("CleanPlate", CleanPlate);
  r.field("DirtyPlate", DirtyPlate);
  r.field("myPropController", myPropController);
  r.computed("myPropController", "when it is created: the Prop_Controller at or above it");
}

// A plate without its picture for the state keeps the picture it has.
void Prop_Plate::Awake() {
  myPropController = GetComponentInParent<Prop_Controller>(true);
  if (!mySpriteRenderer) mySpriteRenderer = GetComponent<dh::SpriteRenderer>();
  const SpriteRef& look = plateIsClean ? CleanPlate : DirtyPlate;
  if (mySpriteRenderer && look) mySpriteRenderer->sprite = look;
}

// The prop carries its layer on its sorting group, which draws the plate's picture with it.
bool Prop_Plate::Carried() const {
  // Either layer is enough: the plate's own picture is checked first, then the sorting group of
  // its prop. With neither present the plate counts as resting.
  const dh::SpriteRenderer* sprite = mySpriteRenderer.Get();
  if (sprite && sprite->sortingLayerName == SortingLayer::kSelected) return true;
  const Prop_Controller* prop = myPropController.Get();
  const dh::SortingGroup* group = prop ? prop->mySortingGroup.Get() : nullptr;
  return group && group->sortingLayerName == SortingLayer::kSelected;
}

void Prop_Plate::OnTriggerEnter2D(dh::Collider2D& other) {
  dh::GameObject& object = other.gameObject();
  // Food is noted only while none is on the plate and the plate rests. Noting it sets
  // foodReference alone; foodOnThisPlate does not change here.
  if (object.tag == Tag::kFood && !foodOnThisPlate && !Carried()) {
    foodReference = &object;
  } else if (object.tag == Tag::kPlate) {
    isOverPlate = true;
    plateReference = &object;
  }
}

void Prop_Plate::OnTriggerExit2D(dh::Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  // Leaving clears the flags but not the references, so foodReference and plateReference may still
  // name an object that has gone; read plateReference together with isOverPlate.
  if (tag == Tag::kFood && foodOnThisPlate) {
    foodOnThisPlate = false;
  } else if (tag == Tag::kPlate) {
    isOverPlate = false;
  }
}
