/*
 * Builds stream operators: filters by truth value, an action run after subscribing, a gate on
 * another stream's latest value and a detector of quick runs. The gate's flags and the run's count
 * are made per subscription, so subscribers do not disturb one another.
 */
#include "foundation/streams/rx_extensions.h"

#include <mutex>

namespace zedivi::inline foundation {

using namespace rx_detail;

inline namespace UnscaledRxExtensions {

Observable<bool> WhereTrue(const IObservable<bool>& source) {
  return source.Filter([](bool value) { return value; });
}

Observable<bool> WhereFalse(const IObservable<bool>& source) {
  return source.Filter([](bool value) { return !value; });
}

}  // namespace UnscaledRxExtensions

// The action runs once the source's subscription returns, so items given during it come first. A
// std::exception from the action reaches the subscriber as an error.
Source stream_detail::DoAfterSubscribeObservable(Source source, Action afterSubscribe) {
  return [source, afterSubscribe](const SinkPtr& down) {
    source(down);
    try {
      afterSubscribe();
    } catch (const std::exception&) {
      down->Error(std::current_exception());
    }
  };
}

// The right side only sets the gate: while it is at true, a left 1 passes; once it turns false, a
// left 2 is dropped, and a later true does not bring it back.
Source stream_detail::WhereLatestFromObservable(Source left, Observable<bool> right, Boxer boxLeft) {
  return [left, right, boxLeft](const SinkPtr& down) {
    // Each subscription keeps its own, which the two sides may reach from different threads. The lock is recursive:
    // an item passed on may come back into the same pipeline on the same thread.
    struct State {
      std::recursive_mutex gate;
      bool leftStarted = false;
      bool rightStarted = false;
      Box leftValue;
      bool rightValue = false;
      bool leftCompleted = false;
      bool rightCompleted = false;
    };
    const auto state = std::make_shared<State>();
    // Every notification of a side is heard under the lock, its error too.
    const auto side = [state, down](const Source& source, Sink::OnNext next, bool State::* completed) {
      const auto up = std::make_shared<Sink>(
          std::move(next),
          [state, down](std::exception_ptr error) {
            const std::scoped_lock lock(state->gate);
            down->Error(std::move(error));
          },
          [state, down, completed] {
            const std::scoped_lock lock(state->gate);
            (*state).*completed = true;
            // A right side that has ended leaves its last value in force, so one side's end alone
            // does not complete the result.
            if (state->leftCompleted && state->rightCompleted) down->Complete();
          },
          down);
      Sink::Tie(up, *down);
      if (!up->HasEnded()) source(up);
    };
    // Left is subscribed first, so what it gives during that call finds no right value yet and is
    // dropped.
    side(
        left,
        [state, down, boxLeft](Value value) {
          const std::scoped_lock lock(state->gate);
          state->leftValue = boxLeft(value);
          state->leftStarted = true;
          // Right ended without giving a value, so no left item could pass any more.
          if (state->rightCompleted && !state->rightStarted) return down->Complete();
          if (state->rightStarted && state->rightValue) down->Next(value);
        },
        &State::leftCompleted);
    side(
        right.Untyped(),
        [state](Value value) {
          const std::scoped_lock lock(state->gate);
          state->rightValue = *static_cast<const bool*>(value);
          state->rightStarted = true;
        },
        &State::rightCompleted);
  };
}

Observable<Unit> stream_detail::AsQuickChainObservable(const Observable<Unit>& source, int chainLength,
                                                       Seconds timeSpan) {
  return rx::Defer([source, chainLength, timeSpan] {
    return source.Filter([chainLength, timeSpan, last = UnscaledTime(), run = 0]() mutable {
      // Only the gap to the previous item counts. With chainLength 3 and 0.5 seconds, items at 0,
      // 0.4 and 0.8 make run 1, 2 and 3, and the third passes; one at 1.2 passes too, while one at
      // 2 starts again at 1.
      run = UnscaledTime() - std::exchange(last, UnscaledTime()) <= timeSpan ? run + 1 : 1;
      return run >= chainLength;
    });
  });
}

}  // namespace zedivi::inline foundation
