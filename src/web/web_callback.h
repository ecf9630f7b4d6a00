#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace zedivi::web {

struct HttpExchange;

/// Where the end of a call goes: `{*this, [this](const HttpExchange& request) {...}}`, `{*this, &Script::OnAnswer}`,
/// or `{}` for nowhere. It is not called once its owner has ended.
template <class... Args>
class WebCallback {
 public:
  WebCallback() = default;

  template <class Owner, class Listener>
  WebCallback(Owner& owner, Listener listener) : token_(static_cast<Lifetime&>(owner).Token()) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      call_ = [&owner, listener](const Args&... args) { (owner.*listener)(args...); };
    } else {
      call_ = std::move(listener);
    }
  }

  void operator()(const Args&... args) const {
    if (call_ && !token_.IsCancellationRequested()) call_(args...);
  }

 private:
  CancellationToken token_;
  Function<void(const Args&...)> call_;
};

/// Gets the last try, failed or not, and judges it itself.
using RequestCallback = WebCallback<HttpExchange>;

/// Gets the answer's record, or nothing when the call failed.
template <class T>
using AnswerCallback = WebCallback<std::optional<T>>;

}  // namespace zedivi::web
