#pragma once
// The steps every surprise box shares. A box arrives held by the delivery person, with a large
// touch area and no picture; the first touch takes it (the person leaves, the box shows); the
// second opens it, with its effect and sound, and the empty packaging goes a second later.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace dh {
class Animator;
class AudioSource;
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace dh

namespace surprisebox {

inline constexpr float kPackagingGoesAfter = 1;
/// Contents appear at this depth, in front of the box.
inline constexpr float kContentsDepth = -2;

/// The first touch: the delivery person goes away, the box shows and its large touch area goes.
void Collect(dh::Animator* frontDoor, dh::BoxCollider2D* largeCollider, dh::SpriteRenderer* picture);
/// The second touch: the effect and the sound of opening; the box's picture goes.
void Open(dh::ParticleSystem* effect, dh::AudioSource* sound, dh::SpriteRenderer* picture);
/// Waits until the packaging goes, then deactivates `box`.
dh::Routine DisableAfterOpening(dh::GameObject& box);

}  // namespace surprisebox
