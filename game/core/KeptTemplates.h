#pragma once
// A template named in a scene file is a copy under that scene's template holder and goes with the
// scene. A prop that outlives its scene (a parcel carried on to another room, one left lying when
// the scene is loaded again) would then find nothing to clone: it keeps run-wide copies instead.
// One copy per template name for the run, under one inactive holder kept across loads, so the
// number of copies stays that of the distinct templates however often scenes load.
#include <map>
#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace dh {
class GameObject;
class World;
}  // namespace dh

class KeptTemplates {
 public:
  /// The run-wide copy of `original` (made on first asking), or `original` itself when it is
  /// already kept across loads.
  static dh::GameObject* Keep(const dh::GameObject& original);
  /// Points a prop's template field at the kept copy of what it names; an empty field stays so.
  static void KeepIn(dh::Ref<dh::GameObject>& reference);
  /// The same for every entry of a template list.
  static void KeepIn(std::vector<dh::Ref<dh::GameObject>>& references);
  /// Whether `object` is (or lies in) one of the kept copies: a template, not a thing in play.
  static bool Holds(const dh::GameObject& object);

 private:
  struct Store {
    dh::Ref<dh::GameObject> holder;
    std::map<std::string, dh::Ref<dh::GameObject>> copies;
  };
  inline static dh::PerRun<Store> store_;

  static dh::GameObject& Holder(dh::World& world);
};
