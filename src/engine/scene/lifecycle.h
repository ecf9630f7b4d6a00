#pragma once

#include <vector>

#include "engine/di/container.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {

/// Wakes, updates and destroys components. Only the scene classes use it.
class Lifecycle : public Lifetime {
 public:
  Lifecycle();

  /// With the `Inject` members that its construction gathered.
  void Added(Component& component, std::vector<Dependency*> dependencies);
  void Added(Container& context) { asleep_.contexts.emplace_back(context); }
  void Enabled(Component& component);
  void Doomed(Node& node) { doomed_.emplace_back(node); }

  /// Fills what it builds from `from`, if it is given, in place of the nodes' contexts.
  void BuildAndWake(const Action& build, Container* from = nullptr);
  /// Cancels, disables, disposes and notifies a subtree. It may then be freed.
  void TearDown(Node& root);
  /// Calls a hook on the created components of a subtree's active nodes.
  static void TellFocus(Node& root, bool focused);
  static void TellPause(Node& root, bool paused);
  static void TellQuit(Node& root);

  uint64_t NextOrder() { return ++lastOrder_; }
  static void SortByCreation(std::vector<Component*>& components);

  /// The node whose component is being constructed.
  Node* constructing = nullptr;

 private:
  friend class Component;

  /// A component still to wake. The lists hold components by address, and each component knows whether they hold it:
  /// a subtree torn down, or a component freed, is taken out of them, so that no component needs a shared block for
  /// the lists to watch it.
  struct Asleep {
    Component* component;
    std::vector<Dependency*> dependencies;
  };
  struct Batch {
    std::vector<Asleep> components;
    std::vector<Ref<Container>> contexts;
    /// Whether one of them may have put its filling off, so that its waking looks at each.
    bool deferred = false;
  };

  /// Fills the components still to wake from the `first`th on.
  void FillAsleep(size_t first, Container& from);
  /// Takes a component out of the lists that hold it.
  void Forget(Component& component);
  /// What the construction of a component still to wake gathered, which its waking then need not fill.
  std::vector<Dependency*> TakeDependencies(Component& component);
  void Wake(Batch batch);
  void WakeStragglers();
  void RunStarts();
  void RunUpdates(std::vector<Component*>& list, void (Component::*hook)(), bool Component::* wanted);
  void FreeDoomed();
  static void Tell(Node& root, const Function<void(Component&)>& hook);

  Batch asleep_;
  bool building_ = false;
  uint64_t lastOrder_ = 0;
  std::vector<Component*> toStart_;
  std::vector<Component*> updating_;
  std::vector<Component*> lateUpdating_;
  std::vector<Ref<Node>> doomed_;
};

}  // namespace zedivi::inline engine
