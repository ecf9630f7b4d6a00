#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/function.h"
#include "engine/core/ref.h"

namespace zedivi::inline engine {

/// A view of a screen that is built late, bound in the scene's context from its start so that what the scene binds can
/// inject it: the screen's build sets it. What needs the view asks for it with `Use`, which runs at once once the view
/// is there, and until then waits for it, so that the screen shows what it was told before it was built.
template <class T>
class Late {
 public:
  bool IsSet() const { return view_.Get() != nullptr; }
  /// Null until the screen is built, and once it is gone.
  T* Get() const { return view_.Get(); }

  /// Runs `use` on the view now if it is there, else when it is set, in the order asked, unless `owner` has ended.
  void Use(const Lifetime& owner, Function<void(T&)> use) {
    if (T* view = Get()) {
      use(*view);
      return;
    }
    waiting_.push_back({RefBase(&owner, &owner), std::move(use)});
  }

  /// The screen's build gives its view, once; what waited for it runs then.
  void Set(T& view) {
    if (view_.IsSet()) throw std::logic_error("A late view is set once");
    view_ = Ref<T>(view);
    for (Waiting& waiting : std::exchange(waiting_, {})) {
      if (waiting.owner && Get()) waiting.use(view);
    }
  }

 private:
  struct Waiting {
    RefBase owner;
    Function<void(T&)> use;
  };

  Ref<T> view_;
  std::vector<Waiting> waiting_;
};

/// The views of one kind that a screen built late holds, all given at once by the screen's build: a list's rows.
template <class T>
class LateAll {
 public:
  using Views = std::vector<Ref<T>>;

  bool IsSet() const { return set_; }

  /// Runs `use` on the views now if they are there, else when they are set, in the order asked, unless `owner` has
  /// ended.
  void Use(const Lifetime& owner, Function<void(const Views&)> use) {
    if (set_) {
      use(views_);
      return;
    }
    waiting_.push_back({RefBase(&owner, &owner), std::move(use)});
  }

  /// The screen's build gives its views, once; what waited for them runs then.
  void Set(const std::vector<T*>& views) {
    if (std::exchange(set_, true)) throw std::logic_error("Late views are set once");
    for (T* view : views) views_.emplace_back(*view);
    for (Waiting& waiting : std::exchange(waiting_, {})) {
      if (waiting.owner) waiting.use(views_);
    }
  }

 private:
  struct Waiting {
    RefBase owner;
    Function<void(const Views&)> use;
  };

  bool set_ = false;
  Views views_;
  std::vector<Waiting> waiting_;
};

}  // namespace zedivi::inline engine
