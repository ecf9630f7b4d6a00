#pragma once

#include <optional>
#include <string>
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

/// Why a call of the callback road gave no record.
enum class AnswerError {
  None,
  /// The last try failed, and the error popup has shown.
  Failed,
  /// An answer came and did not read. Nothing has shown: the caller tells the player in its own way.
  Unreadable,
};

/// A finished request as its caller reads it, when the caller tells the player itself of an answer that does not read.
template <class T>
struct Answer {
  std::optional<T> record;
  AnswerError error = AnswerError::None;
  /// For the caller's log: the answer's text whatever its status, and why there is no record: the HTTP client's own
  /// failure, if any, or why the text did not read.
  std::string text;
  std::string why;
};

}  // namespace zedivi::web
