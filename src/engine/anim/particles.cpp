/*
 * Throws sprites from a node and steers them to a point. Play makes all the nodes at once, hidden,
 * and OnUpdate then ages, shows, moves and removes them. Each step asks for another frame while
 * particles remain, so the burst keeps itself going and falls idle when empty.
 */
#include "engine/anim/particles.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/image.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {

void ParticleBurst::Play() {
  Clear();
  const Vec2 origin = GetNode().WorldPosition();
  for (int i = 0; i < settings_.count; ++i) {
    Node& node = GetNode().AddChild("Particle", Centered(settings_.size));
    node.Add<Image>(sprite_);
    node.SetWorldPosition(origin);
    node.SetActive(false);
    // 90 degrees is straight up, so a fan of 140 gives angles from 20 to 160.
    const float degrees = 90 + RandomFloat(-settings_.fan / 2, settings_.fan / 2);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float speed = settings_.speed * RandomFloat(0.6f, 1.1f);
    particles_.push_back({node, origin, Vec2{std::cos(radians), std::sin(radians)} * speed, settings_.stagger * i});
  }
  RequestFrame();
}

void ParticleBurst::Clear() {
  for (auto& particle : particles_) {
    if (particle.node) particle.node->Destroy();
  }
  particles_.clear();
}

void ParticleBurst::OnUpdate() {
  if (particles_.empty()) return;
  const float dt = static_cast<float>(DeltaTime().count());
  bool arrived = false;
  std::erase_if(particles_, [&](Particle& particle) {
    particle.age += DeltaTime();
    const Seconds flying = particle.age - particle.start;
    // Its turn has not come: with a stagger of 0.04, particle 3 stays hidden until its age is
    // 0.12.
    if (flying < Seconds(0)) return false;
    Node& node = *particle.node;
    node.SetActive(true);
    if (flying > settings_.freeFlight) {
      const Vec2 towards = attractor_ - particle.position;
      const float distance = towards.Length();
      if (distance <= settings_.arrival) {
        arrived = true;
        node.Destroy();
        return true;
      }
      // No division by zero here: a distance of 0 has already counted as arrival, provided that
      // the arrival radius is not negative.
      const Vec2 wanted = towards * (settings_.pullSpeed / distance);
      // The cap keeps a long frame from overshooting the wanted velocity. At a rate of 5, a step
      // of 0.1 s closes half of the gap.
      particle.velocity = particle.velocity + (wanted - particle.velocity) * std::min(1.f, settings_.pullRate * dt);
    } else {
      particle.velocity = particle.velocity * std::max(0.f, 1 - 2.5f * dt);
    }
    particle.position = particle.position + particle.velocity * dt;
    node.SetWorldPosition(particle.position);
    if (flying > settings_.lifetime) {
      node.Destroy();
      return true;
    }
    return false;
  });
  if (!particles_.empty()) RequestFrame();
  // Raised after the erasing is done, so that a handler may call Play or Clear without changing
  // the list under the loop.
  if (arrived) onArrival.Invoke();
}

}  // namespace zedivi::inline engine
