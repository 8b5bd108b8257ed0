/*
 * Fits glasses or a beard to a doll's face and records them there. CheckIfDollShouldWearAccessory
 * picks the slot on the face, PutOn makes the prop the face's child and fills the slot, and
 * PositionAccessory then finds the face through that parent link and lets Place work out the spot
 * and size. The side in accessoryDirection must be current before placing, since offset and
 * rotation both depend on it.
 */
#include "game/props/Prop_Accessory.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "game/dolls/Doll_Face.h"
#include "game/props/Prop_Controller.h"

namespace {

// Subtracted from the face's z: a face at z 5 puts the accessory at z 3.
constexpr float kInFront = 2;
constexpr float kSmall = 0.8f;  // on kittens and bunny children

using Species = Doll_Controller::species;

}  // namespace

void Prop_Accessory::Reflect(dh::Reflector& r) {
  r.field("thisAccessoryType", thisAccessoryType);
  r.field("glassesOffset", glassesOffset);
  r.field("beardOffset", beardOffset);
  r.field("glassesOffsetBunny", glassesOffsetBunny);
  r.field("beardOffsetBunny", beardOffsetBunny);
  r.field("isRotated", isRotated);
  r.field("accessoryDirection", accessoryDirection);
  r.field("thisDollsHead", thisDollsHead);
  r.method("PositionAccessory", &Prop_Accessory::PositionAccessory);
}

dh::GameObject& Prop_Accessory::PropObject() {
  return Prop_Controller::PropObjectOf(*this);
}

void Prop_Accessory::CheckIfDollShouldWearAccessory(dh::GameObject* objectOnHead, bool overDollsHead) {
  Doll_Face* face = objectOnHead ? objectOnHead->GetComponent<Doll_Face>() : nullptr;
  if (!face) return;
  thisDollsHead = face;
  accessoryDirection = face->directionDollIsSleeping;
  dh::GameObject& prop = PropObject();
  if (!overDollsHead) {
    if (Prop_Controller* controller = prop.GetComponent<Prop_Controller>()) controller->ReturnToLooseProps();
    thisDollsHead = nullptr;
    return;
  }
  const bool glasses = thisAccessoryType == kindOfAccessory::glasses;
  const bool beard = thisAccessoryType == kindOfAccessory::beard;
  if (!glasses && !beard) {
    if (face->glassesOnHead.Get() == &prop) PutOn(*face, face->isWearingGlasses, face->glassesOnHead);
    if (face->beardOnHead.Get() == &prop) PutOn(*face, face->isWearingBeard, face->beardOnHead);
    return;
  }
  // References into the face's own fields, so that PutOn can fill either slot with the same code.
  bool& wearing = glasses ? face->isWearingGlasses : face->isWearingBeard;
  dh::Ref<dh::GameObject>& holder = glasses ? face->glassesOnHead : face->beardOnHead;
  // The slot may still name an accessory that has left the face; the parent check below tells, and
  // a stale entry is overwritten.
  if (holder && holder.Get() != &prop) {
    // The slot is taken while its accessory is still on the face: this one falls as a loose prop.
    if (wearing && holder->Parent() == &face->gameObject()) return;
    StopBody();
    PutOn(*face, wearing, holder);
    return;
  }
  PutOn(*face, wearing, holder);
  StopBody();
}

void Prop_Accessory::StopBody() {
  if (auto* body = PropObject().GetComponent<dh::Rigidbody2D>()) {
    body->SetKinematic(true);
    body->velocity = {0, 0};
  }
}

// The parent is set before PositionAccessory, which looks for the face there and would otherwise
// return without placing anything.
void Prop_Accessory::PutOn(Doll_Face& face, bool& wearing, dh::Ref<dh::GameObject>& holder) {
  dh::GameObject& prop = PropObject();
  if (auto* group = prop.GetComponentInChildren<dh::SortingGroup>())
    group->sortingLayerName = face.dollSortingGroup;
  prop.SetParent(&face.gameObject(), true);
  PositionAccessory();
  wearing = true;
  holder = &prop;
  if (Prop_Controller* controller = prop.GetComponent<Prop_Controller>()) controller->isChildedToDoll = true;
}

void Prop_Accessory::PositionAccessory() {
  dh::GameObject& prop = PropObject();
  const dh::GameObject* faceObject = prop.Parent();
  const Doll_Face* face = faceObject ? faceObject->GetComponent<Doll_Face>() : nullptr;
  if (!face) return;
  prop.transform.SetLocalScale({1, 1, 1});
  if (!Place(*face, faceObject->transform.Position())) return;
  if (face->dollIsSleeping) {
    // The quarter turn is added to the current rotation: from 0, side 1 gives -90 and side 0 gives
    // 90.
    if (accessoryDirection == 1) prop.transform.SetRotation(prop.transform.Rotation() - 90);
    if (accessoryDirection == 0) prop.transform.SetRotation(prop.transform.Rotation() + 90);
    isRotated = true;
  }
}

// False when the species or the kind has no place; position and scale then stay.
bool Prop_Accessory::Place(const Doll_Face& face, dh::Vec3 f) {
  const Species s = face.dollSpecies;
  const bool kitty = s == Species::cat || s == Species::kitten;
  const bool bunny = s == Species::BunnyAdult || s == Species::BunnyChild;
  const bool glasses = thisAccessoryType == kindOfAccessory::glasses;
  if (!glasses && thisAccessoryType != kindOfAccessory::beard) {
    world().GetLog().Write("Error inside Prop_Accessory > PositionAccessory()");
    return false;
  }
  if (!kitty && !bunny) return false;
  // Kittens share the cats' offsets and bunny children the adults'; size matters only further
  // down.
  const dh::Vec2 g =
      glasses ? (kitty ? glassesOffset : glassesOffsetBunny) : (kitty ? beardOffset : beardOffsetBunny);
  const bool small = s == Species::kitten || s == Species::BunnyChild;
  const bool asleep = face.dollIsSleeping;
  const int side = accessoryDirection;
  const float z = f.z - kInFront;
  dh::Transform& t = PropObject().transform;
  auto at = [&](float x, float y) { t.SetPosition({x, y, z}); };
  // A sleeper's offset turns with the head. With the face at (5, 2) and glasses offset (0.1, 0.3):
  // awake (5.1, 2.3), side 1 (5.3, 1.9), side 0 (4.7, 2.1). A grown doll's beard on side 0 would
  // stay at height 2.
  if (glasses || !small) {
    const bool fullLeft = glasses;  // the left-lying beard of a grown doll keeps the face's height
    if (!asleep)
      at(f.x + g.x, f.y + g.y);
    else if (side == 1)
      at(f.x + g.y, f.y - g.x);
    else if (side == 0)
      at(f.x - g.y, fullLeft ? f.y + g.x : f.y);
  } else {
    // A small doll's beard uses only the x offset: sideways when awake, along the height when
    // asleep.
    if (!asleep)
      at(f.x + g.x, f.y);
    else if (side == 1)
      at(f.x, f.y - g.x);
    else if (side == 0)
      at(f.x, f.y + g.x);
  }
  const float scale = small ? kSmall : 1;
  t.SetLocalScale({scale, scale, scale});
  return true;
}
