#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/time.h"

namespace zedivi::inline engine {

class Animator;

/// The CRC-32 of a name, by which animators know their parameters.
constexpr int32_t NameHash(std::string_view name) {
  uint32_t crc = ~0u;
  for (const char c : name) {
    crc ^= static_cast<uint8_t>(c);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return static_cast<int32_t>(~crc);
}

/// Where a layer stands.
struct StateInfo {
  /// True for the whole path or any tail of it: "Ask", "_Rejoin.Ask" or "BaseLayer._Rejoin.Ask".
  constexpr bool IsName(std::string_view name) const {
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '.');
  }

  /// Empty before the layer's first update.
  std::string_view path;
  /// Clip lengths played so far; it goes on beyond 1. Always 1 for a state of no length.
  float normalizedTime = 0;
  /// Of the clip, at speed 1.
  Seconds length{};
};

/// Code attached to one state of one animator, and ending with that animator.
class StateBehaviour : public Lifetime {
 public:
  virtual void OnStateEnter(Animator& animator, const StateInfo& state, int layer) {}
  virtual void OnStateExit(Animator& animator, const StateInfo& state, int layer) {}

  // In this order, on every frame that the layer ends in the state, and at least once for each visit.
  virtual void OnStateUpdate(Animator& animator, const StateInfo& state, int layer) {}
  virtual void OnStateMove(Animator& animator, const StateInfo& state, int layer) {}
  virtual void OnStateIK(Animator& animator, const StateInfo& state, int layer) {}

  /// False spares the three calls above.
  virtual bool WantsUpdates() const { return true; }
};

}  // namespace zedivi::inline engine
