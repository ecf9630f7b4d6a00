#include "engine/core/lifetime.h"

#include <map>

#include "engine/core/log.h"

namespace zedivi::inline engine {

struct core_detail::Scope {
  using Callbacks = std::map<uint64_t, Action>;

  bool ended = false;
  uint64_t lastId = 0;
  Callbacks owned;
  Callbacks tokenHolders;
};

namespace {

using core_detail::Scope;

Subscription Enlist(const std::shared_ptr<Scope>& scope, Scope::Callbacks Scope::* list, Action callback) {
  if (scope->ended) {
    Guarded(callback);
    return {};
  }
  const uint64_t id = ++scope->lastId;
  ((*scope).*list).emplace(id, std::move(callback));
  return Subscription([weak = std::weak_ptr(scope), list, id] {
    // Extracted rather than erased: destroying the callback may come back to this list.
    if (const auto scope = weak.lock()) (void)((*scope).*list).extract(id);
  });
}

void Close(const std::shared_ptr<Scope> scope) {
  if (!scope || scope->ended) return;
  scope->ended = true;
  for (auto* list : {&scope->owned, &scope->tokenHolders}) {
    while (!list->empty()) Guarded(list->extract(list->begin()).mapped());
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
  auto& scope = *TheScope();
  scope.owned.emplace(++scope.lastId, [held = std::move(subscription)]() mutable { held.Dispose(); });
}

Subscription Lifetime::OnEnd(Action callback) { return Enlist(TheScope(), &Scope::owned, std::move(callback)); }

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
