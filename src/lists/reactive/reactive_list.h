#pragma once

#include <vector>

#include "engine/di/container.h"
#include "lists/reactive/contracts.h"

namespace zedivi::lists {

/// Makes rows under the list's container, and keeps those that are given back; `reset`, when given, clears a row as it
/// is made and each time it comes back.
class PopablePool final : public Lifetime, public Implements<IPopablePool> {
 public:
  explicit PopablePool(Function<IPopable&(Node& container)> itemTemplate, Function<void(IPopable&)> reset = {})
      : itemTemplate_(std::move(itemTemplate)), reset_(std::move(reset)) {}

  IPopable& Spawn() override;
  void Despawn(IPopable& item) override;

 private:
  Function<IPopable&(Node& container)> itemTemplate_;
  Function<void(IPopable&)> reset_;
  std::vector<Ref<IPopable>> free_;
  Inject<Node> container_{kContainerId};
};

/// Binds the list's streams and controllers; the context must hold its six nodes.
void InstallReactiveList(Container& context, ListDirection direction);

/// Builds a list in a context of its own, and gives that context for the user's bindings.
Container& BuildReactiveList(Node& parent, std::string name, const Placement& placement, ListDirection direction);

}  // namespace zedivi::lists
