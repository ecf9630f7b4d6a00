/*
 * Signals when a settlement starts, counts its seconds down and signals its end; it also passes on
 * the clicks of the two buttons.
 */
#include "game/declarations/settlement_streams.h"

namespace zedivi::game {

Observable<Unit> DeclarationSettlementStartedStream::Describe() {
  return rx::Merge(validated_->AsUnit(), draw_->AsUnit(), cancelled_->AsUnit()).Share();
}

Observable<int32_t> DeclarationSettlementCountdownStartValueStream::Describe() {
  return MergeAll(rooms_).Map(
      [](const InGameRoomConfigScript* room) { return std::max(room->DeclarationSettlementTimeout, 0); });
}

Observable<int32_t> DeclarationSettlementCountDownStream::CountDownFrom(int32_t seconds) {
  // Ticks count from 0: 3 seconds give 3 at once, then 2, 1 and 0, while 0 seconds give just 0.
  const auto left = [seconds](int64_t tick) { return static_cast<int32_t>(seconds - 1 - tick); };
  return rx::Interval(1s).Take(seconds).Map(left).StartWith(seconds);
}

Observable<int32_t> DeclarationSettlementCountDownStream::Describe() {
  return Settlements().SwitchMap(&CountDownFrom).Share();
}

Observable<Unit> DeclarationSettlementFinishedStream::Describe() {
  const auto end = [played = playedCard_->AsUnit()](int32_t seconds) {
    // The timer or a played card, whichever comes first, ends the settlement; First keeps the
    // other from ending it again.
    return rx::Timer(Seconds(seconds)).AsUnit().Merge(played).First();
  };
  return rx::Merge(*noDeclaration_, Settlements().SwitchMap(end)).Share();
}

Observable<Unit> DeclareRequestStream::Describe() { return declareButton_->OnClickAsObservable(); }

Observable<Unit> DeclareSkipRequestStream::Describe() { return declareSkipButton_->OnClickAsObservable(); }

}  // namespace zedivi::game
