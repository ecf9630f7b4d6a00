#include "foundation/streams/rx_extensions.h"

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

Source stream_detail::WhereLatestFromObservable(Source left, Observable<bool> right, Boxer boxLeft) {
  return [left, right, boxLeft](const SinkPtr& down) {
    // Each subscription keeps its own.
    struct State {
      bool leftStarted = false;
      bool rightStarted = false;
      Box leftValue;
      bool rightValue = false;
      bool leftCompleted = false;
      bool rightCompleted = false;
    };
    const auto state = std::make_shared<State>();
    const auto completes = [state, down](bool State::* side) {
      return [state, down, side] {
        (*state).*side = true;
        if (state->leftCompleted && state->rightCompleted) down->Complete();
      };
    };
    const auto publish = [state, down, boxLeft](Value value) {
      state->leftValue = boxLeft(value);
      state->leftStarted = true;
      if (state->rightCompleted && !state->rightStarted) return down->Complete();
      if (state->rightStarted && state->rightValue) down->Next(value);
    };
    Feed(left, down, publish, completes(&State::leftCompleted));
    Feed(
        right.Untyped(), down,
        [state](Value value) {
          state->rightValue = *static_cast<const bool*>(value);
          state->rightStarted = true;
        },
        completes(&State::rightCompleted));
  };
}

Observable<Unit> UnscaledRxExtensions::AsQuickChainObservable(const IObservable<Unit>& source, int chainLength,
                                                              Seconds timeSpan) {
  return rx::Defer([source = source.AsObservable(), chainLength, timeSpan] {
    return source.Filter([chainLength, timeSpan, last = UnscaledTime(), run = 0]() mutable {
      run = UnscaledTime() - std::exchange(last, UnscaledTime()) <= timeSpan ? run + 1 : 1;
      return run >= chainLength;
    });
  });
}

}  // namespace zedivi::inline foundation
