#include "game/declarations/settlement_streams.h"

#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"
#include "game/declarations/declarations.h"
#include "game/game_streams.h"
#include "ui/buttons/base_buttons.h"

namespace zedivi::game {
namespace {

class DeclarationSettlementStartedStream final : public AbstractBasicStream<Unit, IDeclarationSettlementStartedStream> {
  Observable<Unit> Describe() override {
    return rx::Merge(validated_->AsUnit(), draw_->AsUnit(), cancelled_->AsUnit()).Share();
  }

  Inject<IDeclarationSettlementNotificationStream> validated_;
  Inject<IDeclarationSettlementDrawNotificationStream> draw_;
  Inject<IDeclarationSettlementCancelledNotificationStream> cancelled_;
};

class DeclarationSettlementCountdownStartValueStream final
    : public AbstractReplayLastStream<int32_t, IDeclarationSettlementCountdownStartValueStream> {
  Observable<int32_t> Describe() override {
    return MergeAll(rooms_).Map(
        [](const InGameRoomConfigScript* room) { return std::max(room->DeclarationSettlementTimeout, 0); });
  }

  InjectAll<IInGameRoomConfigStream> rooms_;
};

/// Follows each settlement that is shown, until a newer one starts.
template <class Item, class Interface>
class TimedBySettlement : public AbstractBasicStream<Item, Interface> {
 protected:
  /// For how many seconds.
  Observable<int32_t> Settlements() const {
    return started_->WithLatestFrom(*startValue_, [](Unit, int32_t seconds) { return seconds; });
  }

 private:
  Inject<IDeclarationSettlementStartedStream> started_;
  Inject<IDeclarationSettlementCountdownStartValueStream> startValue_;
};

class DeclarationSettlementCountDownStream final
    : public TimedBySettlement<int32_t, IDeclarationSettlementCountDownStream> {
  static Observable<int32_t> CountDownFrom(int32_t seconds) {
    const auto left = [seconds](int64_t tick) { return static_cast<int32_t>(seconds - 1 - tick); };
    return rx::Interval(1s).Take(seconds).Map(left).StartWith(seconds);
  }

  Observable<int32_t> Describe() override { return Settlements().SwitchMap(&CountDownFrom).Share(); }
};

class DeclarationSettlementFinishedStream final : public TimedBySettlement<Unit, IDeclarationSettlementFinishedStream> {
  Observable<Unit> Describe() override {
    const auto end = [played = playedCard_->AsUnit()](int32_t seconds) {
      return rx::Timer(Seconds(seconds)).AsUnit().Merge(played).First();
    };
    return rx::Merge(*noDeclaration_, Settlements().SwitchMap(end)).Share();
  }

  Inject<IDeclarationSettlementNoDeclarationNotificationStream> noDeclaration_;
  Inject<IPlayedCardNotificationStream> playedCard_;
};

class DeclareRequestStream final : public AbstractHotStream<Unit, IDeclareRequestStream> {
  Observable<Unit> Describe() override { return declareButton_->OnClickAsObservable(); }

  Inject<ui::IBaseButton> declareButton_{kDeclareButton};
};

class DeclareSkipRequestStream final : public AbstractHotStream<Unit, IDeclareSkipRequestStream> {
  Observable<Unit> Describe() override { return declareSkipButton_->OnClickAsObservable(); }

  Inject<ui::IBaseButton> declareSkipButton_{kDeclareSkipButton};
};

}  // namespace

void SettlementStreamsInstaller::InstallBindings(Container& container) {
  BindStream<DeclarationSettlementStartedStream>(container);
  BindStream<DeclarationSettlementCountdownStartValueStream>(container);
  BindStream<DeclarationSettlementCountDownStream>(container);
  BindStream<DeclarationSettlementFinishedStream>(container);
  BindStream<DeclareRequestStream>(container);
  BindStream<DeclareSkipRequestStream>(container);
}

}  // namespace zedivi::game
