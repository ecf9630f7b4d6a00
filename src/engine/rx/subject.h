#pragma once

#include <limits>

#include "engine/rx/observable.h"

namespace zedivi::inline engine {

/// A stream fed by code. An observer added during an emission misses it; the end reaches late subscribers too.
template <class T = Unit>
class Subject : public virtual IObservable<T> {
 public:
  Subject() : hub_(std::make_shared<rx_detail::Hub>()) {}
  Subject(const Subject&) = delete;
  virtual ~Subject() = default;

  void OnNext(const T& item) { hub_->Next(&item); }
  void OnNext()
    requires std::is_same_v<T, Unit>
  {
    OnNext(Unit());
  }
  void OnError(std::exception_ptr error) { hub_->Error(std::move(error)); }
  void OnCompleted() { hub_->Complete(); }
  /// Releases the subscribers without telling them (no completion reaches them) and ignores what comes after.
  void Dispose() { hub_->Dispose(); }

  /// Publishes a source: passes on all that it gives while the handle is kept.
  Subscription Connect(const IObservable<T>& source) { return hub_->Connect(source.Untyped()); }
  bool HasObservers() const { return hub_->HasSinks(); }

  rx_detail::Source Untyped() const override { return hub_->AsSource(); }

 protected:
  explicit Subject(size_t replayed) : hub_(std::make_shared<rx_detail::Hub>(rx_detail::BoxOf<T>, replayed)) {}

 private:
  std::shared_ptr<rx_detail::Hub> hub_;
};

/// A subject whose new subscribers first get its last items.
template <class T = Unit>
class ReplaySubject : public Subject<T> {
 public:
  static constexpr size_t kAll = std::numeric_limits<size_t>::max();

  ReplaySubject() : Subject<T>(1) {}
  explicit ReplaySubject(size_t replayed) : Subject<T>(replayed) {}
};

/// A value that can be watched: a subscriber gets the current one first, then each change.
template <class T>
class Property : public virtual IObservable<T> {
 public:
  Property() : Property(T()) {}
  explicit Property(const T& initial) { SetAndNotify(initial); }
  Property(const Property&) = delete;
  virtual ~Property() = default;

  /// Valid until the next change.
  const T& Value() const { return *static_cast<const T*>(hub_->Latest().get()); }

  /// Drops a value equal to the current one.
  void SetValue(const T& value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == Value()) return;
    }
    SetAndNotify(value);
  }

  void SetAndNotify(const T& value) { hub_->Supersede(rx_detail::BoxOf<T>(&value)); }

  rx_detail::Source Untyped() const override { return hub_->AsSource(); }

 private:
  std::shared_ptr<rx_detail::Hub> hub_ = std::make_shared<rx_detail::Hub>();
};

}  // namespace zedivi::inline engine
