#include "engine/core/lifetime.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace zedivi::inline engine {

// What a lifetime owns, in the order it was given. A callback's entry shares its block with the subscription for it,
// which finds the scope through it: dropping it needs no search.
struct core_detail::Scope {
  struct Entry {
    /// Null for a held subscription.
    EndLink* link;
    /// The scope's reference to the link.
    Action keep;
    // A held subscription is kept as it is, not in a callback of its own.
    Subscription held;
  };
  struct Callbacks {
    std::vector<Entry> entries;
    // Entries in the middle whose subscription has ended: they are taken out together once they are half of the list,
    // since taking each out at once moved all those after it (a table's scene ends thousands, one by one).
    size_t emptied = 0;
  };

  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  // A scope is closed before it goes, but a link that is still listed never points at a scope that has gone.
  ~Scope() {
    for (auto* list : {&owned.entries, &tokenHolders.entries}) {
      for (const Entry& entry : *list) {
        if (entry.link && std::exchange(entry.link->scope, nullptr)) entry.link->finish(*entry.link, false);
      }
    }
  }

  bool ended = false;
  Callbacks owned;
  Callbacks tokenHolders;
};

namespace {

using core_detail::EndLink;
using core_detail::Scope;

bool Emptied(const Scope::Entry& entry) { return entry.link ? entry.link->scope == nullptr : !entry.held; }

void Append(Scope::Callbacks& list, EndLink* link, Subscription held = {}) {
  auto& entries = list.entries;
  // Most lifetimes own a few things: room for two at once spares a step of growing.
  if (entries.empty()) entries.reserve(2);
  entries.push_back({link, link ? Action(link) : Action(), std::move(held)});
}

// What a link's subscription does when it ends.
void Unlink(core_detail::SharedCallable::Block& block) {
  auto& link = static_cast<EndLink&>(block);
  Scope* scope = std::exchange(link.scope, nullptr);
  if (!scope) return;
  // While the scope closes, the entry stays, empty, so that the closing loop keeps its place. The caller holds a
  // reference to the link for the call.
  if (!scope->ended) {
    auto& [entries, emptied] = link.token ? scope->tokenHolders : scope->owned;
    if (entries.back().link != &link) {
      if (++emptied * 2 > entries.size()) {
        std::erase_if(entries, Emptied);
        emptied = 0;
      }
    } else {
      entries.pop_back();
      // The emptied entries just before the last one go with it.
      while (emptied > 0 && !entries.empty() && Emptied(entries.back())) {
        entries.pop_back();
        --emptied;
      }
    }
  }
  // Destroyed last: destroying the callback may come back to this list.
  link.finish(link, false);
}

void Close(const std::shared_ptr<Scope> scope) {
  if (!scope || scope->ended) return;
  scope->ended = true;
  // Nothing is added once the scope has ended, and what is removed meanwhile only leaves an empty entry.
  // What waits on the token hears the end first, while what the lifetime holds still listens.
  for (auto* list : {&scope->tokenHolders.entries, &scope->owned.entries}) {
    for (size_t i = 0; i < list->size(); ++i) {
      // Kept by the entry's reference until the list goes.
      if (EndLink* link = (*list)[i].link; link && std::exchange(link->scope, nullptr)) {
        Guarded([link] { link->finish(*link, true); });
      }
      // A callback's entry holds no subscription.
      if (!(*list)[i].held) continue;
      Subscription held = std::move((*list)[i].held);
      Guarded([&] { held.Dispose(); });
    }
    std::vector<Scope::Entry>().swap(*list);
  }
}

}  // namespace

Subscription core_detail::Enlist(const std::shared_ptr<Scope>& scope, EndLink* link, bool token) {
  if (scope->ended) {
    const Action owned(link);
    Guarded([link] { link->finish(*link, true); });
    return {};
  }
  link->scope = scope.get();
  link->token = token;
  link->call = reinterpret_cast<void (*)()>(&Unlink);
  // One reference for the scope's entry, one for the subscription.
  link->references.store(2, std::memory_order_relaxed);
  Append(token ? scope->tokenHolders : scope->owned, link);
  return Subscription(Action(link));
}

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
  return scope_ ? core_detail::Enlist(scope_, core_detail::MakeEndLink(std::move(callback)), true) : Subscription();
}

Lifetime::~Lifetime() {
  if (exists_) *exists_ = false;
  End();
}

void Lifetime::End() {
  ended_ = true;
  // Most lifetimes end with nothing to close: no copy of the scope for them.
  if (scope_ && !scope_->ended) Close(scope_);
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
  Append(TheScope()->owned, nullptr, std::move(subscription));
}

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
