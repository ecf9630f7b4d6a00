// Operators on one source.
#include "engine/rx/source.h"

namespace zedivi::inline engine::rx_detail {
namespace {

void Run(const Source& source, const SinkPtr& down, Step step) {
  const auto up = std::make_shared<Sink>(Sink::Stepping{std::move(step)}, down);
  Sink::Tie(up, *down);
  // The new sink may already have ended through its tie to `down`; then the source is not
  // subscribed.
  if (!up->HasEnded()) source(up);
}

}  // namespace

Source Transform(Source source, Step step) {
  return [source, step](const SinkPtr& down) { Run(source, down, step); };
}

// Makes a new step for each subscription, so that counters and remembered items are not shared
// between subscribers.
Source Stateful(Source source, Function<Step()> makeStep) {
  return [source, makeStep](const SinkPtr& down) { Run(source, down, makeStep()); };
}

Source Filter(Source source, Predicate keep) {
  return Transform(source, [keep](Value value, Sink& out) {
    if (keep(value)) out.Next(value);
  });
}

Source Take(Source source, int count) {
  // Completes without subscribing to the source.
  if (count <= 0) return Items({});
  return Stateful(source, [count]() -> Step {
    return [left = count](Value value, Sink& out) mutable {
      // Passing on the last item may make the source emit again before `Complete` is reached. The
      // count is lowered before `Next`, so such a nested item is dropped here.
      if (left == 0) return;
      const bool last = --left == 0;
      out.Next(value);
      if (last) out.Complete();
    };
  });
}

Source TakeWhile(Source source, Predicate keep) {
  // The first item that fails the test is not passed on.
  return Transform(source, [keep](Value value, Sink& out) { keep(value) ? out.Next(value) : out.Complete(); });
}

Source TakeUntil(Source source, Source stop) {
  return [source, stop](const SinkPtr& down) {
    // Subscribed before the source, so that a stop that emits at once comes ahead of the source's
    // items. A stop that completes without an item changes nothing.
    Feed(stop, down, [down](Value) { down->Complete(); }, [] {});
    Feed(source, down, [down](Value value) { down->Next(value); });
  };
}

Source Skip(Source source, int count) {
  return Stateful(source, [count]() -> Step {
    return [left = count](Value value, Sink& out) mutable { left > 0 ? void(--left) : out.Next(value); };
  });
}

Source SkipWhile(Source source, Predicate skip) {
  return Stateful(source, [skip]() -> Step {
    return [skip, skipping = true](Value value, Sink& out) mutable {
      // Once false it stays false, and `skip` is not called again.
      skipping = skipping && skip(value);
      if (!skipping) out.Next(value);
    };
  });
}

Source DistinctUntilChanged(Source source, Boxer boxer, bool (*equal)(Value, Value)) {
  return Stateful(source, [=]() -> Step {
    return [=, last = Box()](Value value, Sink& out) mutable {
      if (last && equal(last.get(), value)) return;
      // Stored before `Next`, so that a nested item is compared with this one. The items 1, 1, 2,
      // 1 come out as 1, 2, 1.
      last = boxer(value);
      out.Next(value);
    };
  });
}

Source Distinct(Source source, Boxer boxer, bool (*equal)(Value, Value)) {
  return Stateful(source, [=]() -> Step {
    return [=, seen = std::vector<Box>()](Value value, Sink& out) mutable {
      // Compares with every item passed on so far, so time and memory grow with the distinct items
      // of a subscription. The items 1, 1, 2, 1 come out as 1, 2.
      if (std::ranges::any_of(seen, [&](const Box& old) { return equal(old.get(), value); })) return;
      seen.push_back(boxer(value));
      out.Next(value);
    };
  });
}

Source Catch(Source source, Function<Source(std::exception_ptr)> recover) {
  return [source, recover](const SinkPtr& down) {
    // The recovered stream feeds `down` directly, so its own errors do not come back to `recover`.
    const auto up = std::make_shared<Sink>(
        [down](Value value) { down->Next(value); },
        [down, recover](std::exception_ptr error) { Defer([&] { return recover(error); })(down); },
        [down] { down->Complete(); });
    up->Hold(down->OnEnd([up] { up->Close(); }));
    source(up);
  };
}

Source Finally(Source source, Action action) {
  return [source, action](const SinkPtr& down) {
    // Registered before subscribing, since the source may end the stream at once.
    down->HoldToEnd(action);
    source(down);
  };
}

}  // namespace zedivi::inline engine::rx_detail
