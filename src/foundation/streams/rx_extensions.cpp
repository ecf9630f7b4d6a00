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

Source stream_detail::WhereLatestFromObservable(Source left, Observable<bool> right) {
  return [left, right](const SinkPtr& down) {
    struct State {
      std::optional<bool> open;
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
    const auto publish = [state, down](Value value) {
      if (state->rightCompleted && !state->open) return down->Complete();
      if (state->open.value_or(false)) down->Next(value);
    };
    Feed(left, down, publish, completes(&State::leftCompleted));
    Feed(
        right.Untyped(), down, [state](Value value) { state->open = *static_cast<const bool*>(value); },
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
