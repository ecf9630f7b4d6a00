#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/compact_text.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace zedivi::inline engine {

class Container;

/// A named rectangle in a scene's tree. It owns its components and its children, whose order is the draw order.
/// Lengths are canvas units with Y up. Local points run from the pivot, world points from the screen's lower left.
class Node final : public Lifetime {
 public:
  ~Node() override;

  /// Reads as a `std::string_view`, and converts to a `std::string` where one is needed.
  const CompactText& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  /// The names from the root down, joined by slashes.
  std::string Path() const;

  // The tree.

  Node& AddChild(std::string name, const Placement& placement = Stretch());
  /// Null for a root.
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  /// The node at a path of names below this one, or null.
  Node* Find(std::string_view path);
  /// True for itself too.
  bool IsUnder(const Node& ancestor) const;
  /// Becomes the last child; `inPlace` keeps it where it is on screen.
  void SetParent(Node& parent, bool inPlace = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() - 1 : 0); }

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  /// Deactivates it now, and frees it at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    Construction construction(*this);
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component, construction);
    if constexpr (std::is_convertible_v<T*, IInjectable*>) component->DeferInjection();
    return *component;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// On this node or its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  /// On this node and below, depth first, inactive nodes included.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : ComponentsBelow()) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  /// The nearest context at or above this node: where its components' dependencies come from.
  Container& Context() const;
  /// Gives this subtree a context of its own, under the one that it had.
  Container& AddContext();

  // The rectangle.

  const Placement& GetPlacement() const { return placement_; }
  void SetPlacement(const Placement& placement);
  Vec2 AnchoredPosition() const { return placement_.position; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return placement_.pivot; }
  void SetPivot(Vec2 pivot);
  /// The size beyond the span of the anchors.
  Vec2 ExtraSize() const { return placement_.size; }
  void SetExtraSize(Vec2 size);
  Vec2 Size() const { return size_; }
  /// Keeps the anchors.
  void SetSize(Vec2 size);
  /// From the lower left anchor to that corner, and from the upper right anchor to that corner.
  Rect Offsets() const;
  void SetOffsets(const Rect& offsets);

  /// Degrees, anticlockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }

  Rect LocalRect() const { return {-placement_.pivot * size_, (Vec2{1, 1} - placement_.pivot) * size_}; }
  /// The pivot, as a local point of the parent.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  const Affine& WorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return WorldTransform() * local; }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse() * world; }
  /// The upright rectangle around it.
  Rect WorldBounds() const;
  bool ContainsWorldPoint(Vec2 world) const;

 private:
  friend class Component;
  friend class Lifecycle;
  friend class SceneManager;

  /// Tells the component being constructed its node, and gathers its dependencies.
  struct Construction : DependencyCollector {
    explicit Construction(Node& node);
    ~Construction();
    Node* outer;
  };

  Node(std::string name, Node* parent, const Placement& placement);
  void Adopt(Component* component, Construction& construction);
  std::vector<Component*> ComponentsBelow() const;
  void AppendComponentsBelow(std::vector<Component*>& all) const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void RefreshSize();
  void Moved();
  void ChildrenChanged();

  // In the room that the lifetime leaves after its own flag.
  bool activeSelf_ = true;
  bool activeInHierarchy_;
  bool destroyed_ = false;
  mutable bool worldStale_ = true;

  CompactText name_;
  Node* parent_;
  std::unique_ptr<Container> context_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;

  Placement placement_;
  Vec2 size_;
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  mutable Affine world_;
};

namespace scene_detail {
void BuildAndWake(const Action& build, Container* from);

template <class Builder>
decltype(auto) Instantiate(Builder&& build, Container* from) {
  using Built = decltype(build());
  if constexpr (std::is_void_v<Built>) {
    BuildAndWake([&] { build(); }, from);
  } else if constexpr (std::is_reference_v<Built>) {
    std::remove_reference_t<Built>* built = nullptr;
    BuildAndWake([&] { built = &build(); }, from);
    return *built;
  } else {
    std::optional<Built> built;
    BuildAndWake([&] { built.emplace(build()); }, from);
    return Built(std::move(*built));
  }
}
}  // namespace scene_detail

/// Runs a builder, then injects and wakes all that it added, and returns what the builder returned. Inside another
/// builder the waking is left to the outer one. What is added outside any builder wakes later in the frame.
template <class Builder>
decltype(auto) Instantiate(Builder&& build) {
  return scene_detail::Instantiate(std::forward<Builder>(build), nullptr);
}

/// The same, but what the builder added is filled from `container`, not from its nodes' contexts; what puts its
/// filling off still waits for its own.
template <class Builder>
decltype(auto) Instantiate(Container& container, Builder&& build) {
  return scene_detail::Instantiate(std::forward<Builder>(build), &container);
}

}  // namespace zedivi::inline engine
