#include "engine/core/event.h"

#include <vector>

#include "engine/core/log.h"

namespace zedivi::inline engine {

/// A removed listener keeps its place, emptied, until no raise is walking the list.
struct EventBase::Listeners : std::enable_shared_from_this<Listeners> {
  struct Entry {
    Call call;
    bool wired;
    Key key;
    uint64_t id;
    CancellationToken ownerToken;
    Subscription ownerLink;
  };

  Action Append(Call call, bool wired, Key key) {
    entries.push_back({std::move(call), wired, key, ++lastId});
    return [weak = weak_from_this(), id = lastId] {
      if (const auto self = weak.lock()) self->RemoveIf([id](const Entry& entry) { return entry.id == id; });
    };
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::vector<std::pair<Call, Subscription>> removed;
    for (auto& entry : entries) {
      if (entry.call && matches(entry)) removed.emplace_back(std::move(entry.call), std::move(entry.ownerLink));
    }
    hasGaps |= !removed.empty();
    Compact();
  }

  void Compact() {
    if (raises > 0 || !std::exchange(hasGaps, false)) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.call; });
  }

  static Listeners& Of(std::shared_ptr<Listeners>& slot) {
    if (!slot) slot = std::make_shared<Listeners>();
    return *slot;
  }

  std::vector<Entry> entries;
  uint64_t lastId = 0;
  int raises = 0;
  bool hasGaps = false;
};

void EventBase::Add(Lifetime& owner, Call call, bool wired, Key key) {
  if (owner.HasEnded()) return;
  auto& listeners = Listeners::Of(listeners_);
  Action remove = listeners.Append(std::move(call), wired, key);
  listeners.entries.back().ownerToken = owner.Token();
  listeners.entries.back().ownerLink = owner.OnEnd(std::move(remove));
}

Subscription EventBase::Add(Call call) {
  return Subscription(Listeners::Of(listeners_).Append(std::move(call), true, {}));
}

void EventBase::Remove(const Key& key) {
  if (const auto listeners = listeners_) listeners->RemoveIf([&](const auto& entry) { return entry.key == key; });
}

void EventBase::RemoveAllListeners() {
  if (const auto listeners = listeners_) listeners->RemoveIf([](const auto& entry) { return !entry.wired; });
}

bool EventBase::HasListeners() const {
  return listeners_ && std::ranges::any_of(listeners_->entries, [](const auto& entry) { return bool(entry.call); });
}

void EventBase::Raise(Arguments arguments) const {
  if (!listeners_) return;
  const auto listeners = listeners_;
  ++listeners->raises;
  for (size_t i = 0, count = listeners->entries.size(); i < count; ++i) {
    const auto& entry = listeners->entries[i];
    if (entry.call && !entry.ownerToken.IsCancellationRequested()) Guarded([&] { entry.call(arguments); });
  }
  --listeners->raises;
  listeners->Compact();
}

rx_detail::Source EventBase::Raises() {
  return [weak = Listeners::Of(listeners_).weak_from_this()](const rx_detail::SinkPtr& sink) {
    if (const auto listeners = weak.lock()) {
      sink->Hold(Subscription(listeners->Append([sink](Arguments arguments) { sink->Next(arguments); }, true, {})));
    }
  };
}

}  // namespace zedivi::inline engine
