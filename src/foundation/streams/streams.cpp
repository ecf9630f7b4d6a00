#include "foundation/streams/streams.h"

#include "engine/core/log.h"

namespace zedivi::inline foundation::stream_detail {

using namespace rx_detail;

Source DescribedStream::Lazily() const {
  // Made once: every subscription and every pipeline built on the stream asks for it.
  if (!lazily_) {
    lazily_ = [self = Ref<DescribedStream>(const_cast<DescribedStream*>(this))](const SinkPtr& sink) {
      if (self) self->Attach(sink);
    };
  }
  return lazily_;
}

void DescribedStream::Attach(const SinkPtr& sink) {
  if (!stream_) stream_ = DescribeUntyped();
  stream_(sink);
}

ConnectedStream::ConnectedStream(Boxer boxer, size_t replayed) : hub_(std::make_shared<Hub>(boxer, replayed)) {}

void ConnectedStream::Initialize() {
  if (HasEnded()) return;
  // A subscriber without callbacks: it ignores the items, and an error reaches the emitter as thrown. The stream
  // holds it to its end, which is its own unless the pipeline ends first: a stream has one, so it needs no handle to
  // leave the stream's list sooner.
  const auto sink = std::make_shared<Sink>(Sink::Subscriber{Token()}, nullptr, nullptr, nullptr);
  // When it is the one that connects, the connection's set-up holds it.
  const bool connects = !stream_;
  Lazily()(sink);
  if (!connects) Hold(Subscription([sink] { sink->Close(); }));
}

void ConnectedStream::Attach(const SinkPtr& sink) {
  if (stream_ || HasEnded()) return hub_->Add(sink);
  const Source described = DescribeUntyped();
  // The sign that the pipeline is described and connected, from which on the subscribers listen to the hub.
  stream_ = Lazily();
  hub_->Add(sink);
  Hold(hub_->Connect(described));
  // The subscriber that connected ends with the stream, after the connection; the later ones end on their own. The hub
  // keeps it while it is open.
  Hold(Subscription([first = std::weak_ptr(sink)] {
    if (const SinkPtr open = first.lock()) open->Close();
  }));
}

Source Traced(Source source, const std::type_info& stream) {
  if (!kDebugBuild) return source;
  return [source, label = TypeName(stream)](const SinkPtr& down) {
    const auto note = [label](const char* what) { LogInfo("[{}] {}", label, what); };
    note("OnSubscribe");
    down->Hold(Subscription([note] { note("OnDispose"); }));
    const auto next = [note, down](Value value) {
      note("OnNext");
      down->Next(value);
    };
    const Source failures = Catch(source, [note](std::exception_ptr error) {
      note("OnError");
      return Failing(error);
    });
    Feed(failures, down, next, [note, down] {
      note("OnCompleted");
      down->Complete();
    });
  };
}

}  // namespace zedivi::inline foundation::stream_detail
