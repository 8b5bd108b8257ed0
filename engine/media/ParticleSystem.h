#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace dh {

struct Sprite;

/// A particle effect: it keeps whether it plays and since when; the draw list shows it as a burst
/// around its object while it plays, at its own sorting layer and order.
class ParticleSystem : public Renderer {
  DH_COMPONENT(ParticleSystem)
  float duration = 1;  ///< seconds one play lasts
  bool loop = false;
  bool playOnAwake = false;  ///< starts whenever the effect is enabled
  Color color;
  float size = 0.5f;                     ///< radius of the burst in world units, at scale 1
  std::shared_ptr<const Sprite> sprite;  ///< what a particle looks like; null: a plain dot

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Starts from the beginning; with children, every effect among the object's active children too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool IsPlaying() const;
  /// 0..1 through the current play (a looping effect starts over each cycle).
  float Progress() const;

  bool MakeDrawItem(DrawItem& item) const override;

 private:
  bool playing_ = false;
  double startTime_ = 0;
};

}  // namespace dh
