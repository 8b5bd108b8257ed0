/*
 * Loads the scenes of the caller's session one after another and reports sprites that props show
 * without a picture file. Names already told are remembered across scenes, so a sprite shared by
 * many props gives one problem, naming the first prop and scene where it was met.
 */
#include "app/common/PropPictureCheck.h"

#include <set>

#include "engine/render/SpriteRenderer.h"
#include "game/props/Prop_Controller.h"

namespace dh::app {

namespace {

// What a child sees of a sprite: not the prop's invisible floor sensor, nor anything switched off.
bool Shown(const SpriteRenderer& renderer) {
  const Sprite* sprite = renderer.sprite.get();
  return sprite && renderer.enabled() && sprite->color.a > 0 && renderer.color.a > 0;
}

}  // namespace

Problems CheckPropPictures(GameSession& session) {
  Problems problems;
  std::set<std::string> told;
  for (int scene = 0; scene < session.SceneCount(); ++scene) {
    if (!session.HasScene(scene) || !session.LoadScene(scene).empty()) continue;
    for (const Prop_Controller* prop : session.GetWorld().FindObjectsOfType<Prop_Controller>(true)) {
      for (const SpriteRenderer* renderer :
           prop->gameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        // The order of the tests matters. Shown rules out a missing sprite before it is
        // dereferenced, and the name is recorded last, so a sprite first met hidden can still be
        // reported where it is visible.
        if (!Shown(*renderer) || renderer->sprite->IsPicture() || !told.insert(renderer->sprite->name).second)
          continue;
        const Where* place = session.Build().PlaceOf(Sprite::kAssetKind, renderer->sprite->name);
        // A sprite without a place in the asset table is reported against the build file as a
        // whole.
        problems.Add(place ? *place : Where{session.Build().FileName(), ""},
                     "the sprite " + Quote(renderer->sprite->name) + " of the prop " +
                         Quote(prop->gameObject().name) + " (scene " + std::to_string(scene) +
                         ") has no picture file; a prop shows a picture, "
                         "since the children who play cannot read a label");
      }
    }
  }
  return problems;
}

}  // namespace dh::app
