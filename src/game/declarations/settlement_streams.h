/*
 * Declares the streams that follow a settlement from its start to its end. The start merges three
 * outcomes; a shared base pairs each start with the latest room timeout, and the countdown and the
 * finish both build on that pair. The outcome without declarations starts nothing and goes
 * straight to the finish. The two button streams stand apart and only pass on clicks.
 */
#pragma once

#include "foundation/streams/streams.h"
#include "game/declarations/declarations.h"
#include "game/game_streams.h"
#include "ui/buttons/base_buttons.h"

// The streams that time a settlement, and those of the player's two answers to an offer.

namespace zedivi::game {

class DeclarationSettlementStartedStream final : public AbstractBasicStream<Unit, IDeclarationSettlementStartedStream> {
  Observable<Unit> Describe() override;

  Inject<IDeclarationSettlementNotificationStream> validated_;
  Inject<IDeclarationSettlementDrawNotificationStream> draw_;
  Inject<IDeclarationSettlementCancelledNotificationStream> cancelled_;
};

// A settlement samples this value when it starts, so the last one must still reach a late
// subscriber.
class DeclarationSettlementCountdownStartValueStream final
    : public AbstractReplayLastStream<int32_t, IDeclarationSettlementCountdownStartValueStream> {
  Observable<int32_t> Describe() override;

  InjectAll<IInGameRoomConfigStream> rooms_;
};

/// Follows each settlement that is shown, until a newer one starts.
template <class Item, class Interface>
class TimedBySettlement : public AbstractBasicStream<Item, Interface> {
 protected:
  /// For how many seconds.
  Observable<int32_t> Settlements() const {
    // Only a start triggers: a timeout that changes during a settlement counts from the next one,
    // and a start before the first timeout yields nothing.
    return started_->WithLatestFrom(*startValue_, [](Unit, int32_t seconds) { return seconds; });
  }

 private:
  Inject<IDeclarationSettlementStartedStream> started_;
  Inject<IDeclarationSettlementCountdownStartValueStream> startValue_;
};

class DeclarationSettlementCountDownStream final
    : public TimedBySettlement<int32_t, IDeclarationSettlementCountDownStream> {
  static Observable<int32_t> CountDownFrom(int32_t seconds);
  Observable<int32_t> Describe() override;
};

class DeclarationSettlementFinishedStream final : public TimedBySettlement<Unit, IDeclarationSettlementFinishedStream> {
  Observable<Unit> Describe() override;

  Inject<IDeclarationSettlementNoDeclarationNotificationStream> noDeclaration_;
  Inject<IPlayedCardNotificationStream> playedCard_;
};

class DeclareRequestStream final : public AbstractHotStream<Unit, IDeclareRequestStream> {
  Observable<Unit> Describe() override;

  Inject<ui::IBaseButton> declareButton_{kDeclareButton};
};

class DeclareSkipRequestStream final : public AbstractHotStream<Unit, IDeclareSkipRequestStream> {
  Observable<Unit> Describe() override;

  Inject<ui::IBaseButton> declareSkipButton_{kDeclareSkipButton};
};

}  // namespace zedivi::game
