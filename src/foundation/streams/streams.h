#pragma once

#include "engine/di/inject.h"
#include "engine/rx/subject.h"

// A stream class names its item type and its interfaces, and describes its pipeline from injected members:
//
//   struct IGiftTapStream : virtual IObservable<GiftTap> {};
//   class GiftTapStream final : public AbstractHotStream<GiftTap, IGiftTapStream> {
//     Observable<GiftTap> Describe() override { return rows_->Taps().ThrottleFirst(500ms, Clock::Unscaled); }
//     Inject<IGiftRows> rows_;
//   };

namespace zedivi::inline foundation {

namespace stream_detail {

/// Builds a pipeline on first use. A stream that has been destroyed gives nothing.
class DescribedStream : public Lifetime {
 protected:
  rx_detail::Source Lazily() const;
  virtual rx_detail::Source DescribeUntyped() = 0;
  virtual void Attach(const rx_detail::SinkPtr& sink);

  rx_detail::Source stream_;

 private:
  mutable rx_detail::Source lazily_;
};

/// One connection to the pipeline for all subscribers, from the first of them or from the context's start.
class ConnectedStream : public DescribedStream, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { End(); }

 protected:
  ConnectedStream(rx_detail::Boxer boxer, size_t replayed);

 private:
  void Attach(const rx_detail::SinkPtr& sink) override;

  std::shared_ptr<rx_detail::Hub> hub_;
};

template <class Base, class T, class... Interfaces>
class Typed : public Base, public virtual IObservable<T>, public Implements<Interfaces...> {
 public:
  rx_detail::Source Untyped() const final { return this->Lazily(); }

 protected:
  template <class... Args>
  explicit Typed(Args... args) : Base(args...) {}

  virtual Observable<T> Describe() = 0;

 private:
  rx_detail::Source DescribeUntyped() final { return Describe().Untyped(); }
};

/// In debug builds, logs all that happens to a stream under its class's name.
rx_detail::Source Traced(rx_detail::Source source, const std::type_info& stream);

}  // namespace stream_detail

/// Each subscriber has its own subscription to the pipeline, which is described once.
template <class T, class... Interfaces>
class AbstractBasicStream : public stream_detail::Typed<stream_detail::DescribedStream, T, Interfaces...> {};

/// Runs from its context's start; a subscriber gets the items from then on.
template <class T, class... Interfaces>
class AbstractHotStream : public stream_detail::Typed<stream_detail::ConnectedStream, T, Interfaces...> {
 protected:
  AbstractHotStream() : AbstractHotStream::Typed(nullptr, 0) {}
};

/// A hot stream whose new subscribers first get the latest item.
template <class T, class... Interfaces>
class AbstractReplayLastStream : public stream_detail::Typed<stream_detail::ConnectedStream, T, Interfaces...> {
 protected:
  AbstractReplayLastStream() : AbstractReplayLastStream::Typed(&rx_detail::BoxOf<T>, 1) {}
};

/// A hot stream whose new subscribers first get every item so far.
template <class T, class... Interfaces>
class AbstractReplayAllStream : public stream_detail::Typed<stream_detail::ConnectedStream, T, Interfaces...> {
 protected:
  AbstractReplayAllStream() : AbstractReplayAllStream::Typed(&rx_detail::BoxOf<T>, ReplaySubject<T>::kAll) {}
};

/// A stream that its owner feeds through `OnNext`, `OnError` and `OnCompleted`.
template <class T, class... Interfaces>
class SubjectStream : public Lifetime, public Subject<T>, public Implements<Interfaces...> {
 public:
  rx_detail::Source Untyped() const final { return stream_detail::Traced(Subject<T>::Untyped(), typeid(*this)); }
};

}  // namespace zedivi::inline foundation
