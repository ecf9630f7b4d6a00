#include "engine/core/event.h"

#include <boost/container/small_vector.hpp>
#include <vector>

#include "engine/core/log.h"

namespace zedivi::inline engine {

/// A removed listener keeps its place, emptied, until no raise is walking the list. A list left empty gives its
/// storage back, and leaves its event, unless an observable of the event's raises may still subscribe.
struct EventBase::Listeners : std::enable_shared_from_this<Listeners> {
  struct Entry {
    Call call;
    /// Only for a listener that `RemoveListener` may name: most have none.
    std::unique_ptr<const Key> key;
    uint64_t id;
    CancellationToken ownerToken;
    Subscription ownerLink;
    bool wired;
  };

  /// Counts, while any copy of it lives, as an observable that may still subscribe.
  class Source {
   public:
    explicit Source(Listeners& listeners) : listeners_(listeners.weak_from_this()) { ++listeners.sources; }
    Source(const Source& other) : listeners_(other.listeners_) {
      if (const auto listeners = listeners_.lock()) ++listeners->sources;
    }
    Source& operator=(const Source&) = delete;
    ~Source() {
      if (const auto listeners = listeners_.lock()) {
        --listeners->sources;
        listeners->Compact();
      }
    }

    std::shared_ptr<Listeners> Lock() const { return listeners_.lock(); }

   private:
    std::weak_ptr<Listeners> listeners_;
  };

  Action Append(Call call, bool wired, Key key) {
    entries.push_back(
        {std::move(call), key == Key{} ? nullptr : std::make_unique<const Key>(key), ++lastId, {}, {}, wired});
    return [weak = weak_from_this(), id = lastId] {
      if (const auto self = weak.lock()) self->RemoveIf([id](const Entry& entry) { return entry.id == id; });
    };
  }

  /// The caller holds the list, which may leave its event here.
  template <class Predicate>
  void RemoveIf(Predicate matches) {
    // What the removed listeners hold ends after the list is in order again: it may reach this event. Most removals
    // take one listener, which needs no block of its own.
    using Removed = std::pair<Call, Subscription>;
    Removed first;
    std::vector<Removed> others;
    for (auto& entry : entries) {
      if (!entry.call || !matches(entry)) continue;
      Removed removed{std::move(entry.call), std::move(entry.ownerLink)};
      if (!first.first) {
        first = std::move(removed);
      } else {
        others.push_back(std::move(removed));
      }
    }
    hasGaps |= static_cast<bool>(first.first);
    Compact();
  }

  /// The caller holds the list, which may leave its event here.
  void Compact() {
    if (raises > 0) return;
    if (std::exchange(hasGaps, false)) {
      entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& entry) { return !entry.call; }),
                    entries.end());
    }
    if (!entries.empty()) return;
    entries.shrink_to_fit();
    if (event && sources == 0) std::exchange(event, nullptr)->listeners_.reset();
  }

  /// The first listener is kept in the list's own block: an event that one listener joins and leaves allocates
  /// the list and nothing more.
  boost::container::small_vector<Entry, 1> entries;
  /// The event that holds this list, while it does.
  EventBase* event = nullptr;
  uint64_t lastId = 0;
  int raises = 0;
  /// Observables of the raises that may still subscribe.
  int sources = 0;
  bool hasGaps = false;
};

EventBase::EventBase(EventBase&& other) noexcept : listeners_(std::move(other.listeners_)) {
  if (listeners_) listeners_->event = this;
}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
  if (this == &other) return *this;
  if (listeners_) listeners_->event = nullptr;
  listeners_ = std::move(other.listeners_);
  if (listeners_) listeners_->event = this;
  return *this;
}

EventBase::~EventBase() {
  if (listeners_) listeners_->event = nullptr;
}

EventBase::Listeners& EventBase::Storage() {
  if (!listeners_) {
    listeners_ = std::make_shared<Listeners>();
    listeners_->event = this;
  }
  return *listeners_;
}

void EventBase::Add(Lifetime& owner, Call call, bool wired, Key key) {
  if (owner.HasEnded()) return;
  auto& listeners = Storage();
  Action remove = listeners.Append(std::move(call), wired, key);
  listeners.entries.back().ownerToken = owner.Token();
  listeners.entries.back().ownerLink = owner.OnEnd(std::move(remove));
}

Subscription EventBase::Add(Call call) { return Subscription(Storage().Append(std::move(call), true, {})); }

void EventBase::Remove(const Key& key) {
  if (const auto listeners = listeners_) {
    listeners->RemoveIf([&](const auto& entry) { return entry.key && *entry.key == key; });
  }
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
  return [source = Listeners::Source(Storage())](const rx_detail::SinkPtr& sink) {
    if (const auto listeners = source.Lock()) {
      sink->Hold(Subscription(listeners->Append([sink](Arguments arguments) { sink->Next(arguments); }, true, {})));
    }
  };
}

}  // namespace zedivi::inline engine
