/*
 * Puts the sleeve of a chosen outfit on a doll's arm. ChangeArmOutfit picks the bent or straight
 * list by the arm's present pose; with no arm set it uses the straight one.
 */
#include "game/dolls/Doll_Sleeve.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ListEntry.h"
#include "game/dolls/Doll_Arm.h"
#include "game/state/PERSISTENCE.h"

void Doll_Sleeve::Reflect(dh::Reflector& r) {
  r.field("myArm", myArm);
  r.field("mySpriteRenderer", mySpriteRenderer);
}

void Doll_Sleeve::ChangeArmOutfit(int toCostumeIndex) {
  Doll_Arm* arm = myArm.Get();
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  const bool bent = arm && arm->armIsBent;
  // A null pointer here means no play state or no such entry, while a pointer to an empty sprite
  // is a valid sleeveless outfit.
  const PERSISTENCE::SpriteRef* sleeve = !state ? nullptr
                                         : bent ? EntryAt(state->OutfitListForBentArm, toCostumeIndex)
                                                : EntryAt(state->OutfitListForStraightArm, toCostumeIndex);
  if (!sleeve) {
    world().GetLog().Write("Problem inside Doll_Sleeve > ChangeArmOutfit");
    return;
  }
  if (dh::SpriteRenderer* picture = mySpriteRenderer.Get()) {
    picture->sprite = *sleeve;
    // An outfit without sleeves leaves the arm bare.
    picture->SetEnabled(*sleeve != nullptr);
  }
  if (arm) arm->currentOutfitIndex = toCostumeIndex;
}
