/*
 * Fills a registry with the engine's component types and asset kinds, each under the name its own
 * class declares, so that scene files can use them.
 */
#include "engine/scene/EngineComponents.h"

// One include and one line per engine type; each module adds its own as it lands.
#include "engine/media/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"

namespace dh {

// The order of the lines does not affect lookups, since the registry keeps its entries in maps
// keyed by name.
void RegisterEngineComponents(ComponentRegistry& registry) {
  // Components.
  registry.Register<BoxCollider2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<CapsuleCollider2D>();
  registry.Register<Rigidbody2D>();
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
  registry.Register<SortingGroup>();
  registry.Register<Animator>();
  registry.Register<ParticleSystem>();
  registry.Register<AudioSource>();
  registry.Register<ScreenRect>();
  registry.Register<Image>();
  registry.Register<Button>();

  // Asset kinds.
  registry.RegisterAsset<Sprite>();
  registry.RegisterAsset<AudioClip>();
}

}  // namespace dh
