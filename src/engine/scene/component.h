#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/di/inject.h"

namespace zedivi::inline engine {

class Container;
class Node;

/// A component whose owner hands it the container to fill it from, after the owner's own handling: a cell of a grid,
/// which the grid gives its own context. `Node::Add` puts off the filling of its `Inject` members
/// (`Component::DeferInjection`), and `Inject` fills them with `Component::FillInjections`, with those of the parts
/// that its builder put off too.
struct IInjectable {
  virtual ~IInjectable() = default;
  virtual void Inject(Container& container) = 0;
};

/// A behaviour on a node, made by `Node::Add`. It sleeps while its builder sets and wires it, and wakes with the rest
/// of what was built (see `Instantiate`). Hooks run in creation order; one that throws is logged.
class Component : public Lifetime {
 public:
  Component();
  ~Component() override;

  Node& GetNode() const { return node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Awake, enabled, and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return live_; }

  // Transitions only.
  Observable<Unit> BecameEnabled();
  Observable<Unit> BecameDisabled();

  /// Lets a task go on until the node is deactivated or destroyed. On an inactive node it stops at once.
  void StartRoutine(Task<> routine);
  void StopAllRoutines();
  /// The owner of the routines, for a timer or tween that should stop with them.
  Lifetime& Routines();

  /// Leaves its `Inject` members empty as it wakes, and its `MyInitialize` unrun, until `FillInjections`: for a part of
  /// a view whose owner fills it from a container of its own choosing. Only before it wakes.
  void DeferInjection();
  /// Fills the members put off from `container`, then runs `MyInitialize`, or leaves that to its waking if it is still
  /// asleep. Only the first call fills; a component that was filled as it woke is left as it is.
  void FillInjections(Container& container);
  /// Put off, and not filled yet.
  bool AwaitsInjection() const { return injection_ == Injection::Deferred || injection_ == Injection::Waiting; }

  /// What the canvas's components are to the walk that draws and hits the tree, which reads it in place of asking
  /// each component's type.
  enum class CanvasRole : uint8_t { None, Graphic, Canvas, Group, Mask, Camera };
  CanvasRole Role() const { return role_; }

 protected:
  /// Set by the canvas's components, in their constructors.
  CanvasRole role_ = CanvasRole::None;

  /// After the `Inject` members of everything built with it are filled; on inactive nodes too.
  virtual void MyInitialize() {}
  /// When the node is first active.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisabled() {}
  /// Only after `OnCreated`. The component's lifetime has ended, and nothing of the scene is freed yet.
  virtual void OnDestroyed() {}

  // For created components on active nodes. Quit comes before disabled.
  virtual void OnFocus(bool focused) {}
  virtual void OnPause(bool paused) {}
  virtual void OnQuit() {}

  // From construction on, asleep or not: for marking a mesh or a layout stale, not for changing the tree.
  virtual void OnResized() {}
  /// A child was added, removed, resized, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}

 private:
  friend class Node;
  friend class Lifecycle;

  // A component that does not override these is not asked again.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnLateUpdate() { lateUpdates_ = false; }

  /// Runs the hooks that the node's and its own state call for.
  void Refresh();
  /// As the component is destroyed.
  void EndRoutines();

  /// What few components use: the transitions' events, the owner of the routines and the members whose filling is put
  /// off.
  struct Extras;
  Extras& TheExtras();

  /// Where it is in its life. The stages follow one another, but that a component may leave a list of the lifecycle's
  /// without going on: torn down before it wakes, or not live when its turn to start comes.
  enum class Stage : uint8_t {
    /// In none of the lifecycle's lists.
    Asleep,
    /// In the list of those to wake.
    ToWake,
    Awake,
    Created,
    /// In the list of those to start.
    ToStart,
    Started,
  };
  /// When its `Inject` members are filled.
  enum class Injection : uint8_t {
    /// As it wakes, from its node's context.
    AtWake,
    /// By `FillInjections`, not yet called.
    Deferred,
    /// The same, once awake: `FillInjections` then runs `MyInitialize` too.
    Waiting,
    Filled,
  };

  // In the room that the lifetime leaves after its own flag, beside the role.
  bool enabled_ = true;
  Stage stage_ = Stage::Asleep;
  bool live_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
  /// Whether the routines have ended, while they have no owner yet.
  bool routinesEnded_ : 1 = false;
  Injection injection_ : 2 = Injection::AtWake;
  Node& node_;
  uint64_t order_;
  /// Made for the first routine, timer, tween or listener of a transition: most components never have one.
  std::unique_ptr<Extras> extras_;
};

}  // namespace zedivi::inline engine
