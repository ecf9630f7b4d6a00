#include "engine/scene/lifecycle.h"

#include <ranges>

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

struct Component::Extras {
  Event<> becameEnabled;
  Event<> becameDisabled;
  /// Made for the first routine, timer or tween.
  std::unique_ptr<Lifetime> routines;
  /// Taken from the list of those to wake as the filling is put off, for `FillInjections`.
  std::vector<Dependency*> deferred;
};

Component::~Component() {
  if (stage_ == Stage::ToWake || stage_ == Stage::ToStart) {
    if (Lifecycle* lifecycle = ExistingGlobal<Lifecycle>()) lifecycle->Forget(*this);
  }
}

Component::Extras& Component::TheExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

Observable<Unit> Component::BecameEnabled() { return TheExtras().becameEnabled.Observe(); }

Observable<Unit> Component::BecameDisabled() { return TheExtras().becameDisabled.Observe(); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) == enabled) return;
  RequestRedraw();
  Refresh();
}

void Component::StartRoutine(Task<> routine) {
  if (node_.IsActiveInHierarchy() || routine.IsDone()) std::move(routine).Forget(Routines());
}

void Component::StopAllRoutines() {
  if (extras_ && extras_->routines) {
    extras_->routines->Renew();
  } else {
    routinesEnded_ = false;
  }
}

Lifetime& Component::Routines() {
  auto& routines = TheExtras().routines;
  if (!routines) {
    routines = std::make_unique<Lifetime>();
    if (routinesEnded_) routines->End();
  }
  return *routines;
}

void Component::EndRoutines() {
  if (extras_ && extras_->routines) extras_->routines->End();
  routinesEnded_ = true;
}

void Component::DeferInjection() {
  if (stage_ >= Stage::Awake) throw std::logic_error("A component's injection is put off only before it wakes");
  if (injection_ != Injection::AtWake) return;
  injection_ = Injection::Deferred;
  // Out of the list of those to wake, whose filling then passes it by as one that needs nothing.
  if (stage_ == Stage::ToWake) TheExtras().deferred = Global<Lifecycle>().TakeDependencies(*this);
  Global<Lifecycle>().asleep_.deferred = true;
}

void Component::FillInjections(Container& container) {
  if (!AwaitsInjection()) return;
  const bool awake = injection_ == Injection::Waiting;
  injection_ = Injection::Filled;
  if (extras_) container.Fill(std::exchange(extras_->deferred, {}), typeid(*this));
  if (awake) Guarded([this] { MyInitialize(); });
}

void Component::Refresh() {
  if (stage_ < Stage::Awake) return;
  if (stage_ < Stage::Created && node_.IsActiveInHierarchy() && !HasEnded()) {
    stage_ = Stage::Created;
    Guarded([this] { OnCreated(); });
  }
  const bool live = stage_ >= Stage::Created && enabled_ && node_.IsActiveInHierarchy() && !HasEnded();
  if (std::exchange(live_, live) == live) return;
  if (live) Global<Lifecycle>().Enabled(*this);
  Guarded([&] { live ? OnEnabled() : OnDisabled(); });
  if (extras_) (live ? extras_->becameEnabled : extras_->becameDisabled).Invoke();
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

void Lifecycle::Added(Component& component, std::vector<Dependency*> dependencies) {
  asleep_.components.push_back({&component, std::move(dependencies)});
  component.stage_ = Component::Stage::ToWake;
}

void Lifecycle::Enabled(Component& component) {
  // Enabled again before its start, it keeps its place.
  if (component.stage_ >= Component::Stage::ToStart) return;
  toStart_.push_back(&component);
  component.stage_ = Component::Stage::ToStart;
  RequestFrame();
}

std::vector<Dependency*> Lifecycle::TakeDependencies(Component& component) {
  // Mostly the last one added.
  for (Asleep& asleep : std::views::reverse(asleep_.components)) {
    if (asleep.component == &component) return std::exchange(asleep.dependencies, {});
  }
  return {};
}

void Lifecycle::Forget(Component& component) {
  if (component.stage_ == Component::Stage::ToWake) {
    component.stage_ = Component::Stage::Asleep;
    for (Asleep& asleep : asleep_.components) {
      if (asleep.component == &component) asleep.component = nullptr;
    }
  } else if (component.stage_ == Component::Stage::ToStart) {
    component.stage_ = Component::Stage::Created;
    std::ranges::replace(toStart_, &component, nullptr);
  }
}

void Lifecycle::BuildAndWake(const Action& build, Container* from) {
  // What was added outside any builder stays for a later waking; what the builder adds comes after it.
  const size_t others = asleep_.components.size(), otherContexts = asleep_.contexts.size();
  if (building_) {
    build();
    if (from) FillAsleep(others, *from);
    return;
  }
  Batch built;
  {
    building_ = true;
    const Subscription leave([&] {
      building_ = false;
      const auto first = asleep_.components.begin() + static_cast<ptrdiff_t>(others);
      built.components.assign(std::make_move_iterator(first), std::make_move_iterator(asleep_.components.end()));
      asleep_.components.erase(first, asleep_.components.end());
      const auto contextsFrom = asleep_.contexts.begin() + static_cast<ptrdiff_t>(otherContexts);
      built.contexts.assign(std::make_move_iterator(contextsFrom), std::make_move_iterator(asleep_.contexts.end()));
      built.deferred = asleep_.deferred;
      if (asleep_.components.empty()) asleep_.deferred = false;
      asleep_.contexts.erase(contextsFrom, asleep_.contexts.end());
    });
    build();
    if (from) FillAsleep(others, *from);
  }
  Wake(std::move(built));
}

void Lifecycle::FillAsleep(size_t first, Container& from) {
  for (size_t i = first; i < asleep_.components.size(); ++i) {
    Asleep& asleep = asleep_.components[i];
    // What puts its filling off has taken its members out already.
    if (!asleep.component || asleep.dependencies.empty()) continue;
    from.Fill(std::exchange(asleep.dependencies, {}), typeid(*asleep.component));
  }
}

void Lifecycle::Wake(Batch batch) {
  for (const Asleep& asleep : batch.components) {
    if (asleep.component) asleep.component->stage_ = Component::Stage::Asleep;
  }
  std::erase_if(batch.components,
                [](const Asleep& asleep) { return !asleep.component || asleep.component->HasEnded(); });
  std::erase_if(batch.contexts, [](const auto& ref) { return !ref || ref->HasEnded(); });
  // A batch comes in the order of creation, but for components made inside another's constructor.
  const auto order = [](const Asleep& asleep) { return asleep.component->order_; };
  if (!std::ranges::is_sorted(batch.components, {}, order)) std::ranges::sort(batch.components, {}, order);

  for (const auto& context : batch.contexts) context->ConstructAndInject();
  for (const Asleep& asleep : batch.components) {
    if (asleep.dependencies.empty()) continue;
    Component& component = *asleep.component;
    component.node_.Context().Fill(asleep.dependencies, typeid(component));
  }
  for (const auto& context : batch.contexts) context->NotifyInjected();
  // Most batches hold nothing that puts its filling off, and then none is looked at.
  if (batch.deferred) {
    for (const Asleep& asleep : batch.components) {
      Component& component = *asleep.component;
      if (component.injection_ == Component::Injection::Deferred) {
        component.injection_ = Component::Injection::Waiting;
      } else {
        Guarded([&] { component.MyInitialize(); });
      }
    }
  } else {
    for (const Asleep& asleep : batch.components) Guarded([&] { asleep.component->MyInitialize(); });
  }
  for (const Asleep& asleep : batch.components) asleep.component->stage_ = Component::Stage::Awake;
  for (const Asleep& asleep : batch.components) asleep.component->Refresh();
  for (const auto& context : batch.contexts) context->Initialize();
  RequestRedraw();
}

void Lifecycle::WakeStragglers() {
  while (!asleep_.components.empty() || !asleep_.contexts.empty()) Wake(std::exchange(asleep_, {}));
}

void Lifecycle::RunStarts() {
  WakeStragglers();
  while (!toStart_.empty()) {
    std::vector<Component*> starting = std::exchange(toStart_, {});
    std::erase(starting, nullptr);
    for (Component* component : starting) component->stage_ = Component::Stage::Created;
    SortByCreation(starting);
    for (Component* component : starting) {
      if (!component->live_ || component->stage_ == Component::Stage::Started) continue;
      component->stage_ = Component::Stage::Started;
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
    if (component->stage_ >= Component::Stage::Created) Guarded([&] { component->OnDestroyed(); });
  }
  for (auto* list : {&updating_, &lateUpdating_}) {
    std::erase_if(*list, [&](Component* component) { return component->node_.IsUnder(root); });
  }
  // What was still to wake or to start goes with the subtree, before it is freed.
  for (Asleep& asleep : asleep_.components) {
    if (asleep.component && asleep.component->node_.IsUnder(root)) {
      asleep.component->stage_ = Component::Stage::Asleep;
      asleep.component = nullptr;
    }
  }
  for (Component*& component : toStart_) {
    if (component && component->node_.IsUnder(root)) {
      component->stage_ = Component::Stage::Created;
      component = nullptr;
    }
  }
}

void Lifecycle::Tell(Node& root, const Function<void(Component&)>& hook) {
  auto components = root.ComponentsBelow();
  SortByCreation(components);
  for (Component* component : components) {
    if (component->stage_ >= Component::Stage::Created && component->node_.IsActiveInHierarchy())
      Guarded([&] { hook(*component); });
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

void scene_detail::BuildAndWake(const Action& build, Container* from) { Global<Lifecycle>().BuildAndWake(build, from); }

}  // namespace zedivi::inline engine
