#pragma once

#include <vector>

#include "engine/di/container.h"
#include "lists/reactive/contracts.h"

namespace zedivi::lists {

/// Makes rows under the list's container, and keeps those that are given back; `reset`, when given, clears a row as it
/// is made and each time it comes back. `initialSize` rows are made, hidden, when the list's context starts.
class PopablePool : public Lifetime, public Implements<IPopablePool>, public IInitializable {
 public:
  explicit PopablePool(Function<IPopable&(Node& container)> itemTemplate, Function<void(IPopable&)> reset = {},
                       int initialSize = 0)
      : itemTemplate_(std::move(itemTemplate)), reset_(std::move(reset)), initialSize_(initialSize) {}

  IPopable& Spawn() override;
  void Despawn(IPopable& item) override;
  void Initialize() override;

 protected:
  /// Each row as it is made, and each as it comes back: by default, `reset`.
  virtual void OnCreated(IPopable& item);
  virtual void OnDespawned(IPopable& item);

 private:
  IPopable& Make();

  Function<IPopable&(Node& container)> itemTemplate_;
  Function<void(IPopable&)> reset_;
  int initialSize_;
  std::vector<Ref<IPopable>> free_;
  Inject<Node> container_{kContainerId};
};

/// Binds the list's streams and controllers; the context must hold its six nodes.
template <ListDirection Direction>
struct InfiniteRxScrollListInstaller {
  static void InstallBindings(Container& context);
};
using TopDownInfiniteRxScrollListInstaller = InfiniteRxScrollListInstaller<ListDirection::TopDown>;
using BottomUpInfiniteRxScrollListInstaller = InfiniteRxScrollListInstaller<ListDirection::BottomUp>;

/// Builds a list in a context of its own, and gives that context for the user's bindings.
Container& BuildReactiveList(Node& parent, std::string name, const Placement& placement, ListDirection direction);

}  // namespace zedivi::lists
