#pragma once
#include "game/props/Prop_GroceryBag.h"

/// The school's grocery bag: it lets out what its author packed, or draws it like the mall's bag,
/// remembering its own last five.
class Prop_GroceryBag_SCHOOL : public Prop_GroceryBag {
  DH_COMPONENT(Prop_GroceryBag_SCHOOL)
 public:
  inline static dh::PerRun<RecentDraws> LastFiveGifts;

  bool randomiseContents = false;

  void Reflect(dh::Reflector& r) override;

 protected:
  bool DrawsContents() const override { return randomiseContents; }
  RecentDraws& Memory() const override { return *LastFiveGifts; }
};
