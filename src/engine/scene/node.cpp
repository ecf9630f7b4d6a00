#include "engine/scene/node.h"

#include "engine/core/global.h"
#include "engine/scene/lifecycle.h"

namespace zedivi::inline engine {

Node::Construction::Construction(Node& node) : outer(std::exchange(Global<Lifecycle>().constructing, &node)) {}
Node::Construction::~Construction() { Global<Lifecycle>().constructing = outer; }

Node::Node(std::string name, Node* parent, const Placement& placement)
    : activeInHierarchy_(!parent || parent->activeInHierarchy_), name_(name), parent_(parent), placement_(placement) {
  RefreshSize();
}

Node::~Node() {
  // One by one, so that a destructor never sees a half-destroyed list.
  while (!children_.empty()) {
    const auto child = std::move(children_.back());
    children_.pop_back();
  }
  while (!components_.empty()) {
    const auto component = std::move(components_.back());
    components_.pop_back();
  }
}

std::string Node::Path() const {
  size_t length = 0;
  for (const Node* node = this; node; node = node->parent_) length += node->name_.size() + 1;
  // Written from its end, in one block.
  std::string path(length - 1, '/');
  size_t end = path.size();
  for (const Node* node = this; node; node = node->parent_) {
    end -= node->name_.size();
    path.replace(end, node->name_.size(), node->name_.View());
    if (end > 0) --end;
  }
  return path;
}

Node& Node::AddChild(std::string name, const Placement& placement) {
  // Most nodes that have children have a few: room for four at once spares the steps of growing one by one.
  if (children_.empty()) children_.reserve(4);
  Node& child = *children_.emplace_back(new Node(std::move(name), this, placement));
  ChildrenChanged();
  return child;
}

Node* Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->destroyed_ || child->name_ != path.substr(0, slash)) continue;
    if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsUnder(ancestor)); }

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent_->children_.erase(place);
  parent_->ChildrenChanged();
  return self;
}

void Node::SetParent(Node& parent, bool inPlace) {
  if (!parent_ || parent.IsUnder(*this)) throw std::logic_error(Path() + " cannot go under " + parent.Path());
  const Affine world = WorldTransform();
  const Vec2 size = size_;
  auto self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  RefreshSize();
  Moved();
  if (inPlace) {
    const Affine local = parent.WorldTransform().Inverse() * world;
    SetSize(size);
    SetLocalPosition(local.origin);
    SetRotation(std::atan2(local.xAxis.y, local.xAxis.x) / kRadiansPerDegree);
    if (local.Determinant() != 0) SetScale({local.xAxis.Length(), local.Determinant() / local.xAxis.Length()});
  }
  parent.ChildrenChanged();
  RefreshActivity();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto first = parent_->children_.begin();
  const auto from = first + SiblingIndex();
  const auto to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  parent_->ChildrenChanged();
}

void Node::ChildrenChanged() {
  if (activeInHierarchy_) RequestRedraw();
  for (const auto& component : components_) component->OnChildrenChanged();
}

void Node::SetActive(bool active) {
  if ((active && destroyed_) || std::exchange(activeSelf_, active) == active) return;
  if (parent_) parent_->ChildrenChanged();
  RefreshActivity();
}

void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  Lifecycle::SortByCreation(affected);
  if (!activeInHierarchy_) {
    for (Component* component : affected) {
      if (!component->HasEnded()) component->StopAllRoutines();
    }
  }
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (std::exchange(activeInHierarchy_, active) == active) return;
  RequestRedraw();
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::Destroy() {
  if (!parent_) throw std::logic_error("A root ends with its scene");
  if (std::exchange(destroyed_, true)) return;
  Global<Lifecycle>().Doomed(*this);
  SetActive(false);
}

void Node::Adopt(Component* component, Construction& construction) {
  if (components_.empty()) components_.reserve(4);
  components_.emplace_back(component);
  Global<Lifecycle>().Added(*component, std::move(construction.found));
}

std::vector<Component*> Node::ComponentsBelow() const {
  std::vector<Component*> all;
  AppendComponentsBelow(all);
  return all;
}

// Into one vector for the whole subtree, where a vector for each node below was made and copied up.
void Node::AppendComponentsBelow(std::vector<Component*>& all) const {
  for (const auto& component : components_) all.push_back(component.get());
  for (const auto& child : children_) {
    if (!child->destroyed_) child->AppendComponentsBelow(all);
  }
}

Container& Node::Context() const { return context_ ? *context_ : parent_->Context(); }

Container& Node::AddContext() {
  if (!context_) {
    context_ = std::make_unique<Container>(&parent_->Context());
    Global<Lifecycle>().Added(*context_);
  }
  return *context_;
}

void Node::SetPlacement(const Placement& placement) {
  if (placement_ == placement) return;
  const bool pivotMoved = placement_.pivot != placement.pivot;
  const bool resized = placement_.size != placement.size;
  placement_ = placement;
  Moved();
  RefreshSize();
  if (resized && parent_) parent_->ChildrenChanged();
  if (pivotMoved) {
    for (const auto& component : components_) component->OnResized();
  }
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(placement_.position, position) != position) Moved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) { SetPlacement({min, max, Pivot(), AnchoredPosition(), ExtraSize()}); }

void Node::SetPivot(Vec2 pivot) {
  SetPlacement({placement_.anchorMin, placement_.anchorMax, pivot, AnchoredPosition(), ExtraSize()});
}

void Node::SetExtraSize(Vec2 size) {
  SetPlacement({placement_.anchorMin, placement_.anchorMax, Pivot(), AnchoredPosition(), size});
}

void Node::SetSize(Vec2 size) {
  SetExtraSize(parent_ ? size - parent_->size_ * (placement_.anchorMax - placement_.anchorMin) : size);
}

Rect Node::Offsets() const {
  const Vec2 min = placement_.position - placement_.size * placement_.pivot;
  return {min, min + placement_.size};
}

void Node::SetOffsets(const Rect& offsets) {
  SetPlacement(
      {placement_.anchorMin, placement_.anchorMax, Pivot(), offsets.min + offsets.Size() * Pivot(), offsets.Size()});
}

void Node::SetRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) Moved();
}

void Node::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) Moved();
}

void Node::RefreshSize() {
  const Vec2 span = parent_ ? parent_->size_ * (placement_.anchorMax - placement_.anchorMin) : Vec2{};
  const Vec2 size = span + placement_.size;
  if (std::exchange(size_, size) == size) return;
  for (const auto& component : components_) component->OnResized();
  for (const auto& child : children_) child->RefreshSize();
}

void Node::Moved() {
  if (activeInHierarchy_) RequestRedraw();
  // Below a stale node, all are stale already.
  if (std::exchange(worldStale_, true)) return;
  for (const auto& child : children_) child->Moved();
}

Vec2 Node::LocalPosition() const {
  if (!parent_) return placement_.position;
  const Vec2 anchor = placement_.anchorMin + (placement_.anchorMax - placement_.anchorMin) * placement_.pivot;
  return (anchor - parent_->placement_.pivot) * parent_->size_ + placement_.position;
}

void Node::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - (LocalPosition() - placement_.position)); }

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

const Affine& Node::WorldTransform() const {
  if (worldStale_) {
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    world_ = parent_ ? parent_->WorldTransform() * local : local;
    worldStale_ = false;
  }
  return world_;
}

Rect Node::WorldBounds() const {
  const Rect local = LocalRect();
  Rect bounds{ToWorld(local.min), ToWorld(local.min)};
  for (const Vec2 corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
    const Vec2 point = ToWorld(corner);
    bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
              {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
  }
  return bounds;
}

bool Node::ContainsWorldPoint(Vec2 world) const {
  return WorldTransform().Determinant() != 0 && LocalRect().Contains(ToLocal(world));
}

}  // namespace zedivi::inline engine
