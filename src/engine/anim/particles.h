#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace zedivi::inline engine {

/// A burst of sprites thrown out from its node, then pulled to a point, where those that arrive vanish. It moves in
/// game time, and only while it has particles.
class ParticleBurst final : public Component {
 public:
  struct Settings {
    int count = 12;
    Vec2 size{36, 36};
    /// How fast they leave, in units a second, within a fan this many degrees wide around straight up.
    float speed = 520;
    float fan = 140;
    /// Each one leaves this long after the one before.
    Seconds stagger{0.04};
    /// How long they fly freely before the pull takes them.
    Seconds freeFlight{0.35};
    /// The speed towards the point that the pull reaches, and how quickly.
    float pullSpeed = 1500;
    float pullRate = 5;
    /// Within this distance of the point, a particle has arrived.
    float arrival = 36;
    /// A particle that never arrives is dropped after this long.
    Seconds lifetime{4};
  };

  ParticleBurst(Sprite sprite, Settings settings) : sprite_(std::move(sprite)), settings_(settings) {}

  /// Throws a new burst, in place of any that is flying.
  void Play();
  void Clear();
  /// The point that pulls, in world units.
  void SetAttractor(Vec2 world) { attractor_ = world; }
  bool IsPlaying() const { return !particles_.empty(); }

  /// Raised once in each step in which one particle or more arrived.
  Event<> onArrival;

 private:
  struct Particle {
    Ref<Node> node;
    Vec2 position;
    Vec2 velocity;
    Seconds start;
    Seconds age{};
  };

  void OnUpdate() override;
  void OnDisabled() override { Clear(); }

  Sprite sprite_;
  Settings settings_;
  Vec2 attractor_;
  std::vector<Particle> particles_;
};

}  // namespace zedivi::inline engine
