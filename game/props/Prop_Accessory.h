#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dolls/DollHooks.h"

class Doll_Face;

/// Glasses or a beard worn on a doll's face, placed by the doll's species and sleeping side.
class Prop_Accessory : public dh::Component, public WornAccessory {
  DH_COMPONENT(Prop_Accessory)
 public:
  DH_NESTED_ENUM(kindOfAccessory, glasses, beard)

  kindOfAccessory thisAccessoryType = kindOfAccessory::glasses;
  dh::Vec2 glassesOffset;  ///< from the face, cats and kittens
  dh::Vec2 beardOffset;
  dh::Vec2 glassesOffsetBunny;
  dh::Vec2 beardOffsetBunny;
  bool isRotated = false;
  int accessoryDirection = 0;  ///< the sleeper's side: 0 left, 1 right
  dh::Ref<Doll_Face> thisDollsHead;

  void Reflect(dh::Reflector& r) override;

  /// Puts the accessory on the face `objectOnHead` carries, if its slot is free or holds this one;
  /// with `overDollsHead` false it is let go loose instead.
  void CheckIfDollShouldWearAccessory(dh::GameObject* objectOnHead, bool overDollsHead);
  void PositionAccessory() override;
  void SetRotated(bool rotated) override { isRotated = rotated; }
  void SetAccessoryDirection(int direction) override { accessoryDirection = direction; }

 private:
  dh::GameObject& PropObject();
  void PutOn(Doll_Face& face, bool& wearing, dh::Ref<dh::GameObject>& holder);
  void StopBody();
  bool Place(const Doll_Face& face, dh::Vec3 f);
};
