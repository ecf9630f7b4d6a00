#include "engine/core/lifetime.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace zedivi::inline engine {

// What a lifetime owns, in the order it was given: a sorted list, since ids only grow, where a map node for each entry
// took four times the memory (a scene holds tens of thousands of them).
struct core_detail::Scope {
  struct Entry {
    uint64_t id;
    Action callback;
    // A held subscription is kept as it is, not in a callback of its own.
    Subscription held;
  };
  struct Callbacks {
    std::vector<Entry> entries;
    // Entries in the middle whose subscription has ended: they are taken out together once they are half of the list,
    // since taking each out at once moved all those after it (a table's scene ends thousands, one by one).
    size_t emptied = 0;
  };

  bool ended = false;
  uint64_t lastId = 0;
  Callbacks owned;
  Callbacks tokenHolders;
};

namespace {

using core_detail::Scope;

void Append(Scope& scope, Scope::Callbacks Scope::* list, Action callback, Subscription held = {}) {
  auto& entries = (scope.*list).entries;
  // Most lifetimes own a few things: room for two at once spares a step of growing.
  if (entries.empty()) entries.reserve(2);
  entries.push_back({++scope.lastId, std::move(callback), std::move(held)});
}

Subscription Enlist(const std::shared_ptr<Scope>& scope, Scope::Callbacks Scope::* list, Action callback) {
  if (scope->ended) {
    Guarded(callback);
    return {};
  }
  Append(*scope, list, std::move(callback));
  return Subscription([weak = std::weak_ptr(scope), list, id = scope->lastId] {
    const auto scope = weak.lock();
    if (!scope) return;
    auto& [entries, emptied] = (*scope).*list;
    const auto entry = std::ranges::lower_bound(entries, id, {}, &Scope::Entry::id);
    if (entry == entries.end() || entry->id != id || !entry->callback) return;
    // Taken out before it is destroyed: destroying the callback may come back to this list. While the scope closes,
    // its entry stays, empty, so that the closing loop keeps its place.
    const Action taken = std::move(entry->callback);
    entry->callback = nullptr;
    if (scope->ended) return;
    if (entry + 1 != entries.end()) {
      if (++emptied * 2 <= entries.size()) return;
      std::erase_if(entries, [](const Scope::Entry& each) { return !each.callback && !each.held; });
      emptied = 0;
      return;
    }
    entries.pop_back();
    // The emptied entries just before the last one go with it.
    while (emptied > 0 && !entries.empty() && !entries.back().callback && !entries.back().held) {
      entries.pop_back();
      --emptied;
    }
  });
}

void Close(const std::shared_ptr<Scope> scope) {
  if (!scope || scope->ended) return;
  scope->ended = true;
  // Nothing is added once the scope has ended, and what is removed meanwhile only leaves an empty entry.
  for (auto* list : {&scope->owned.entries, &scope->tokenHolders.entries}) {
    for (size_t i = 0; i < list->size(); ++i) {
      Action callback = std::move((*list)[i].callback);
      (*list)[i].callback = nullptr;
      if (callback) Guarded([&] { callback.CallHeld(); });
      Subscription held = std::move((*list)[i].held);
      Guarded([&] { held.Dispose(); });
    }
    std::vector<Scope::Entry>().swap(*list);
  }
}

}  // namespace

bool IsCancellation(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

bool CancellationToken::IsCancellationRequested() const { return scope_ && scope_->ended; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

Subscription CancellationToken::Register(Action callback) const {
  return scope_ ? Enlist(scope_, &Scope::tokenHolders, std::move(callback)) : Subscription();
}

Lifetime::~Lifetime() {
  if (exists_) *exists_ = false;
  End();
}

void Lifetime::End() {
  ended_ = true;
  Close(scope_);
}

void Lifetime::Renew() {
  ended_ = false;
  Close(std::move(scope_));
}

const std::shared_ptr<Scope>& Lifetime::TheScope() const {
  if (!scope_) {
    scope_ = std::make_shared<Scope>();
    scope_->ended = ended_;
  }
  return scope_;
}

CancellationToken Lifetime::Token() const {
  CancellationToken token;
  token.scope_ = TheScope();
  return token;
}

void Lifetime::Hold(Subscription subscription) {
  if (ended_ || !subscription) return;
  Append(*TheScope(), &Scope::owned, nullptr, std::move(subscription));
}

Subscription Lifetime::OnEnd(Action callback) { return Enlist(TheScope(), &Scope::owned, std::move(callback)); }

bool Lifetime::OwnsNothing() const { return !scope_ || scope_->owned.entries.empty(); }

CancellationSource::CancellationSource(std::initializer_list<CancellationToken> linked) {
  for (const auto& token : linked) Link(token);
}

CancellationToken CancellationSource::Renew() {
  life_.Renew();
  return Token();
}

void CancellationSource::Link(const CancellationToken& token) {
  life_.Hold(token.Register([this] { Cancel(); }));
}

}  // namespace zedivi::inline engine
