/*
 * Puts headwear on a doll's head or a wig stand, and lets a dye bottle recolour a wig.
 * CheckIfDollShouldWearHat records the head and its sleeping side, then either returns the prop to
 * the loose ones or has PutOn attach it. PutOn parents the prop to the head, tucks the ears and
 * calls PositionHeadwear, which reads the head back from that parent and places the hat by
 * species, then by sleep, then by wig stand. The head and the hat both keep a note of the pairing,
 * so the two must be changed together.
 */
#include "game/props/Prop_Hat.h"

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Head.h"
#include "game/props/Prop_Bottle.h"
#include "game/props/Prop_Controller.h"

namespace {

constexpr float kAboveHead = 0.35f;  // a hat sits this far above the head's centre
constexpr float kInFront = 2;        // and this much nearer the camera

using Species = Doll_Controller::species;

}  // namespace

void Prop_Hat::Reflect(dh::Reflector& r) {
  r.field("isHeadband", isHeadband);
  r.field("isWig", isWig);
  r.field("isOnWigStand", isOnWigStand);
  r.field("hatOffsetKitty", hatOffsetKitty);
  r.field("hatOffsetBunny", hatOffsetBunny);
  r.field("wigOffsetKitty", wigOffsetKitty);
  r.field("wigScaleKitty", wigScaleKitty);
  r.field("wigScaleKitten", wigScaleKitten);
  r.field("wigOffsetBunny", wigOffsetBunny);
  r.field("wigScaleBunny", wigScaleBunny);
  r.field("wigScaleBunnyChild", wigScaleBunnyChild);
  r.field("wigOffsetWigStand", wigOffsetWigStand);
  r.field("wigScaleWigStand", wigScaleWigStand);
  r.field("hideWigAccessory", hideWigAccessory);
  r.field("wigAccessory", wigAccessory);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("myAudioSource", myAudioSource);
  r.field("myParticleSystem", myParticleSystem);
  r.field("mySortingGroup", mySortingGroup);
  r.field("thisDollsHead", thisDollsHead);
  r.field("isRotated", isRotated);
  r.field("hatDirection", hatDirection);
  r.method("PositionHeadwear", &Prop_Hat::PositionHeadwear);
}

// The hat component may sit on a part of the prop; the prop object is the one that moves.
dh::GameObject& Prop_Hat::PropObject() {
  return Prop_Controller::PropObjectOf(*this);
}

// An object that is null or has no Doll_Head changes nothing, not even a head noted earlier.
void Prop_Hat::CheckIfDollShouldWearHat(dh::GameObject* objectOnHead, bool overDollsHead) {
  Doll_Head* head = objectOnHead ? objectOnHead->GetComponent<Doll_Head>() : nullptr;
  if (!head) return;
  thisDollsHead = head;
  // Set from the head each time: a wig taken off a stand and put on a doll is placed as on a doll.
  isOnWigStand = head->isWigStand;
  hatDirection = head->directionDollIsSleeping;
  dh::GameObject& prop = PropObject();
  // Not over the head: the prop goes back to the loose ones and the noted head is dropped, while
  // isOnWigStand and hatDirection keep the values just read.
  if (!overDollsHead) {
    if (Prop_Controller* controller = prop.GetComponent<Prop_Controller>()) controller->ReturnToLooseProps();
    thisDollsHead = nullptr;
    return;
  }
  const dh::GameObject* worn = head->hatOnHead.Get();
  // Another hat blocks this one only while isWearingHat is set; a leftover hatOnHead with the flag
  // cleared is simply replaced by PutOn.
  if (worn && worn != &prop) {
    if (head->isWearingHat) return;  // one hat per head: this one falls as a loose prop
    StopBody();
    PutOn(*head);
    return;
  }
  PutOn(*head);
  StopBody();
}

// A kinematic body is not pulled by gravity, and zeroing the velocity stops leftover motion from
// carrying the hat off the head.
void Prop_Hat::StopBody() {
  if (auto* body = PropObject().GetComponent<dh::Rigidbody2D>()) {
    body->SetKinematic(true);
    body->velocity = {0, 0};
  }
}

// The order matters: parenting comes before PositionHeadwear, which finds the head through the
// prop's parent, and thisDollsHead must already be set or TuckDollEars does nothing.
void Prop_Hat::PutOn(Doll_Head& head) {
  dh::GameObject& prop = PropObject();
  if (dh::SortingGroup* group = mySortingGroup.Get()) group->sortingLayerName = head.dollSortingGroup;
  prop.SetParent(&head.gameObject(), true);
  if (!isHeadband) TuckDollEars(true);
  PositionHeadwear();
  head.isWearingHat = true;
  head.hatOnHead = &prop;
  if (Prop_Controller* controller = prop.GetComponent<Prop_Controller>()) controller->isChildedToDoll = true;
}

void Prop_Hat::TuckDollEars(bool tuckThem) {
  if (Doll_Head* head = thisDollsHead.Get()) head->HideEars(tuckThem, isWig);
}

void Prop_Hat::PositionHeadwear() {
  dh::GameObject& prop = PropObject();
  const dh::GameObject* headObject = prop.Parent();
  const Doll_Head* head = headObject ? headObject->GetComponent<Doll_Head>() : nullptr;
  if (!head) return;
  const dh::Vec3 h = headObject->transform.Position();
  // Scale is reset first, so a hat coming from another head does not keep that head's scale when
  // the new species has no place for it.
  prop.transform.SetLocalScale({1, 1, 1});
  if (!PlaceBySpecies(*head, h)) world().GetLog().Write("Wear the hat");
  // The quarter turn is added to the rotation the prop already has: from 0 it ends at -90 for side
  // 1 and at 90 for side 0. Any other side leaves the rotation alone, yet isRotated is still set.
  if (head->dollIsSleeping) {
    if (hatDirection == 1) prop.transform.SetRotation(prop.transform.Rotation() - 90);
    if (hatDirection == 0) prop.transform.SetRotation(prop.transform.Rotation() + 90);
    isRotated = true;
  }
  // Comes last because it overrides both position and scale from the species step, and it applies
  // even when that step found no place. With the head at y = 2 and a stand offset of 0.1, the wig
  // sits at y = 2.45.
  if (isOnWigStand) {
    prop.transform.SetPosition(
        {h.x + wigOffsetWigStand.x, h.y + kAboveHead + wigOffsetWigStand.y, h.z - kInFront});
    prop.transform.SetLocalScale({wigScaleWigStand, wigScaleWigStand, wigScaleWigStand});
  }
}

// False for a species the hat has no place for; the hat then stays where it was parented.
bool Prop_Hat::PlaceBySpecies(const Doll_Head& head, dh::Vec3 h) {
  const Species s = head.dollSpecies;
  const bool kitty = s == Species::cat || s == Species::kitten;
  const bool bunny = s == Species::BunnyAdult || s == Species::BunnyChild;
  if (!kitty && !bunny) return false;
  const dh::Vec2 o = kitty ? hatOffsetKitty : hatOffsetBunny;
  const dh::Vec2 w = kitty ? wigOffsetKitty : wigOffsetBunny;
  // A cat wears hats at full size, a bunny child at 0.7, and kittens and adult bunnies at 0.8.
  const float base = s == Species::cat ? 1 : s == Species::BunnyChild ? 0.7f : 0.8f;
  const float wig = s == Species::cat          ? wigScaleKitty
                    : s == Species::kitten     ? wigScaleKitten
                    : s == Species::BunnyAdult ? wigScaleBunny
                                               : wigScaleBunnyChild;
  dh::Transform& t = PropObject().transform;
  const float z = h.z - kInFront;
  // For side 1 the upright offset is turned a quarter along with the head: an offset of (0.1,
  // 0.05) moves the hat by 0.35 + 0.05 = 0.4 in x and by -0.1 in y.
  if (head.dollIsSleeping) {
    // A sleeping doll wears even a wig by the hat offsets.
    if (hatDirection == 1) t.SetPosition({h.x + kAboveHead + o.y, h.y - o.x, z});
    if (hatDirection == 0) t.SetPosition({h.x - kAboveHead - o.y, h.y, z});
  } else if (isWig) {
    t.SetPosition({h.x + w.x, h.y + kAboveHead + w.y, z});
  } else {
    t.SetPosition({h.x + o.x, h.y + kAboveHead + o.y, z});
  }
  t.SetLocalScale({base, base, base});
  // The wig's own scale replaces the base scale, for a sleeping doll as well, even though its
  // position then came from the hat offsets.
  if (isWig) t.SetLocalScale({wig, wig, wig});
  return true;
}

void Prop_Hat::HideWigAccessory(bool hide) {
  if (dh::SpriteRenderer* accessory = wigAccessory.Get()) accessory->SetEnabled(!hide);
}

// Hair dye colours a wig lying or worn, never one being carried.
void Prop_Hat::OnTriggerEnter2D(dh::Collider2D& other) {
  if (!isWig || other.gameObject().tag != Tag::kBottle) return;
  const Prop_Bottle* bottle = other.gameObject().GetComponentInChildren<Prop_Bottle>();
  if (!bottle || !bottle->isHairDye) return;
  const dh::SortingGroup* group = mySortingGroup.Get();
  // The selected layer marks a prop in a paw; a wig with no sorting group cannot be told apart and
  // takes the dye.
  if (group && group->sortingLayerName == SortingLayer::kSelected) return;
  if (dh::AudioSource* sound = myAudioSource.Get()) sound->Play();
  if (dh::ParticleSystem* effect = myParticleSystem.Get()) effect->Play(true);
  if (dh::SpriteRenderer* picture = mySpriteRenderer.Get()) picture->color = bottle->liquidColor;
}
