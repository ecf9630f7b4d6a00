#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::game {

/// The streams that time a settlement, and those of the player's two answers to an offer.
struct SettlementStreamsInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::game
