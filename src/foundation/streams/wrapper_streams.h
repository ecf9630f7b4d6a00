#pragma once

#include "engine/scene/component.h"
#include "foundation/streams/streams.h"

namespace zedivi::inline foundation {

/// A `SubjectStream` that lives on a node.
template <class T, class... Interfaces>
class SubjectStreamComponent : public Component, public Subject<T>, public Implements<Interfaces...> {
 public:
  rx_detail::Source Untyped() const final { return stream_detail::Traced(Subject<T>::Untyped(), typeid(*this)); }
};

/// Stands for a stream that is handed in after construction. Subscribing before that throws.
template <class T>
class SimpleStream : public virtual IObservable<T> {
 public:
  void SetObservable(const Observable<T>& observable) {
    observable_ = Adapt(Observable<T>(stream_detail::Traced(observable.Untyped(), typeid(*this))));
  }

  rx_detail::Source Untyped() const override { return observable_.value().Untyped(); }

 private:
  virtual Observable<T> Adapt(const Observable<T>& observable) { return observable; }

  std::optional<Observable<T>> observable_;
};

/// Its subscribers share one subscription, which is dropped when the last of them leaves.
template <class T>
class SharedStream : public SimpleStream<T> {
  Observable<T> Adapt(const Observable<T>& observable) override { return observable.Share(); }
};

/// Subscribes once, for its first subscriber, and replays the latest item to the later ones.
template <class T>
class RepeatableStream : public Lifetime, public SimpleStream<T> {
  Observable<T> Adapt(const Observable<T>& observable) override {
    return rx::Defer([self = Ref<RepeatableStream>(this), observable] {
      if (!std::exchange(self->connected_, true)) self->Hold(self->replay_.Connect(observable));
      return self->replay_.AsObservable();
    });
  }

  ReplaySubject<T> replay_;
  bool connected_ = false;
};

}  // namespace zedivi::inline foundation
