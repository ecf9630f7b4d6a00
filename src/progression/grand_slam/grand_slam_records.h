#pragma once

// What the Grand Slam's calls answer, beyond the information that the rooms and the strip read too.

namespace zedivi::progression {

struct GrandSlamSubscribeAnswer {
  /// The ticket was bought.
  bool s = false;

  void Fields(auto& field) { field("s", s); }
};

}  // namespace zedivi::progression
