#include "engine/scene/lifecycle.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace zedivi::inline engine {

Component::Component()
    : node_([]() -> Node& {
        Node* node = Global<Lifecycle>().constructing;
        if (!node) throw std::logic_error("A component is made by Node::Add");
        return *node;
      }()),
      order_(Global<Lifecycle>().NextOrder()) {}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) == enabled) return;
  RequestRedraw();
  Refresh();
}

void Component::StartRoutine(Task<> routine) {
  if (node_.IsActiveInHierarchy() || routine.IsDone()) std::move(routine).Forget(Routines());
}

void Component::StopAllRoutines() {
  if (routines_) {
    routines_->Renew();
  } else {
    routinesEnded_ = false;
  }
}

Lifetime& Component::Routines() {
  if (!routines_) {
    routines_ = std::make_unique<Lifetime>();
    if (routinesEnded_) routines_->End();
  }
  return *routines_;
}

void Component::EndRoutines() {
  if (routines_) routines_->End();
  routinesEnded_ = true;
}

void Component::Refresh() {
  if (!awake_) return;
  if (!created_ && node_.IsActiveInHierarchy() && !HasEnded()) {
    created_ = true;
    Guarded([this] { OnCreated(); });
  }
  const bool live = created_ && enabled_ && node_.IsActiveInHierarchy() && !HasEnded();
  if (std::exchange(live_, live) == live) return;
  if (live) Global<Lifecycle>().Enabled(*this);
  Guarded([&] { live ? OnEnabled() : OnDisabled(); });
  (live ? becameEnabled_ : becameDisabled_).Invoke();
}

Lifecycle::Lifecycle() {
  OnPhase(Phase::Start, *this, [this] { RunStarts(); });
  OnPhase(Phase::Update, *this, [this] { RunUpdates(updating_, &Component::OnUpdate, &Component::updates_); });
  OnPhase(Phase::LateUpdate, *this, [this] {
    RunUpdates(lateUpdating_, &Component::OnLateUpdate, &Component::lateUpdates_);
    WakeStragglers();
  });
  OnPhase(Phase::Destroy, *this, [this] { FreeDoomed(); });
}

void Lifecycle::SortByCreation(std::vector<Component*>& components) {
  // A batch comes in that order already.
  if (std::ranges::is_sorted(components, {}, &Component::order_)) return;
  // A subtree's components were mostly made together, so their numbers are close: each goes to its number's slot, and
  // the slots are read in order. Numbers are never shared. Far apart, or few, they are sorted.
  constexpr size_t kFewest = 64;
  constexpr size_t kSlotsEach = 8;
  if (components.size() >= kFewest) {
    const auto [first, last] = std::ranges::minmax(components, {}, &Component::order_);
    const uint64_t lowest = first->order_;
    const uint64_t span = last->order_ - lowest + 1;
    if (span <= components.size() * kSlotsEach) {
      std::vector<Component*> slots(span);
      for (Component* component : components) slots[component->order_ - lowest] = component;
      auto out = components.begin();
      for (Component* component : slots) {
        if (component) *out++ = component;
      }
      return;
    }
  }
  std::ranges::sort(components, {}, &Component::order_);
}

void Lifecycle::Enabled(Component& component) {
  if (component.started_) return;
  toStart_.emplace_back(component);
  RequestFrame();
}

void Lifecycle::BuildAndWake(const Action& build) {
  if (building_) return build();
  Batch others = std::exchange(asleep_, {});
  Batch built;
  {
    building_ = true;
    const Subscription leave([&] {
      building_ = false;
      built = std::exchange(asleep_, std::move(others));
    });
    build();
  }
  Wake(std::move(built));
}

void Lifecycle::Wake(Batch batch) {
  const auto gone = [](const auto& ref) { return !ref || ref->HasEnded(); };
  std::erase_if(batch.components, gone);
  std::erase_if(batch.contexts, gone);
  std::vector<Component*> components;
  components.reserve(batch.components.size());
  for (const auto& component : batch.components) components.push_back(component.Get());
  SortByCreation(components);

  for (const auto& context : batch.contexts) context->ConstructAndInject();
  for (Component* component : components) {
    if (component->dependencies_.empty()) continue;
    component->node_.Context().Fill(std::exchange(component->dependencies_, {}), typeid(*component));
  }
  for (const auto& context : batch.contexts) context->NotifyInjected();
  for (Component* component : components) Guarded([&] { component->MyInitialize(); });
  for (Component* component : components) component->awake_ = true;
  for (Component* component : components) component->Refresh();
  for (const auto& context : batch.contexts) context->Initialize();
  RequestRedraw();
}

void Lifecycle::WakeStragglers() {
  while (!asleep_.components.empty() || !asleep_.contexts.empty()) Wake(std::exchange(asleep_, {}));
}

void Lifecycle::RunStarts() {
  WakeStragglers();
  while (!toStart_.empty()) {
    std::vector<Component*> starting;
    for (const auto& component : std::exchange(toStart_, {})) {
      if (component) starting.push_back(component.Get());
    }
    SortByCreation(starting);
    for (Component* component : starting) {
      if (!component->live_ || std::exchange(component->started_, true)) continue;
      // Mostly made after all that already updates, so mostly the last.
      for (auto* list : {&updating_, &lateUpdating_}) {
        if (list->empty() || list->back()->order_ < component->order_) {
          list->push_back(component);
        } else {
          list->insert(std::ranges::upper_bound(*list, component->order_, {}, &Component::order_), component);
        }
      }
      Guarded([&] { component->OnStart(); });
    }
    WakeStragglers();
  }
}

void Lifecycle::RunUpdates(std::vector<Component*>& list, void (Component::*hook)(), bool Component::* wanted) {
  bool prune = false;
  Component** const end = list.data() + list.size();
  for (Component** entry = list.data(); entry != end; ++entry) {
    Component* component = *entry;
    if (!component->live_) continue;
    Guarded([&] { (component->*hook)(); });
    prune |= !(component->*wanted);
  }
  if (prune) std::erase_if(list, [wanted](Component* component) { return !(component->*wanted); });
}

void Lifecycle::FreeDoomed() {
  while (!doomed_.empty()) {
    for (const auto& node : std::exchange(doomed_, {})) {
      if (!node) continue;
      TearDown(*node);
      node->Detach().reset();
    }
  }
}

void Lifecycle::TearDown(Node& root) {
  std::vector<Node*> nodes{&root};
  std::vector<Component*> components;
  std::vector<Container*> contexts;
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (const auto& child : nodes[i]->children_) nodes.push_back(child.get());
    for (const auto& component : nodes[i]->components_) components.push_back(component.get());
    if (nodes[i]->context_) contexts.insert(contexts.begin(), nodes[i]->context_.get());
  }
  SortByCreation(components);

  for (Node* node : nodes) {
    node->destroyed_ = true;
    node->End();
  }
  for (Component* component : components) {
    component->EndRoutines();
    component->End();
  }
  for (Container* context : contexts) context->Cancel();
  root.SetActive(false);
  for (Container* context : contexts) context->Dispose();
  for (Component* component : components) {
    if (component->created_) Guarded([&] { component->OnDestroyed(); });
  }
  for (auto* list : {&updating_, &lateUpdating_}) {
    std::erase_if(*list, [&](Component* component) { return component->node_.IsUnder(root); });
  }
}

void Lifecycle::Tell(Node& root, const Function<void(Component&)>& hook) {
  auto components = root.ComponentsBelow();
  SortByCreation(components);
  for (Component* component : components) {
    if (component->created_ && component->node_.IsActiveInHierarchy()) Guarded([&] { hook(*component); });
  }
}

void Lifecycle::TellFocus(Node& root, bool focused) {
  Tell(root, [focused](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::TellPause(Node& root, bool paused) {
  Tell(root, [paused](Component& component) { component.OnPause(paused); });
}

void Lifecycle::TellQuit(Node& root) {
  Tell(root, [](Component& component) { component.OnQuit(); });
}

void scene_detail::BuildAndWake(const Action& build) { Global<Lifecycle>().BuildAndWake(build); }

}  // namespace zedivi::inline engine
