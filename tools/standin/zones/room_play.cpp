// A room's clock. The dealer runs ahead to its next question, and the room lets the messages out, pausing wherever a
// client answers with `ReadyNotification`.

#include <algorithm>

#include "protocol/messages/alltrump.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/declaration.h"
#include "protocol/messages/zedivi.h"
#include "standin/zones/room.h"

namespace zedivi::standin {
namespace {

using namespace protocol;

// The longest wait for the clients' ReadyNotification; after it the game goes on without them.
constexpr Seconds kReadyPatience{10};
/// The screens at the end of a game take far longer than any other step.
constexpr Seconds kResultPatience{45};
/// A client's turn timer starts late, once the animations before the question are over.
constexpr Seconds kTurnGrace{3};

bool IsRoundResult(const IFromServerMessage& message) {
  return IsAnyOf<RoundOverNotification, RoundOverWithDeclarationNotification>(message);
}

// Most pauses follow the message just sent, but the end of a trick waits before it is sent, so
// that the last card can be seen. An accepted trump pauses just when its taker must still choose a
// suit.
bool PausesBetween(const IFromServerMessage& sent, const IFromServerMessage& next) {
  return next.As<TrickOverNotification>() || IsRoundResult(sent) ||
         (sent.As<AcceptedTrumpNotification>() && next.As<AskForSelectTrumpRequest>()) ||
         IsAnyOf<StartingGame, coinche::SelectedContractNotification, alltrump::SelectedContractNotification,
                 DeclarationSettlementNotification, DeclarationSettlementDrawNotification,
                 DeclarationSettlementCancelledNotification, DeclarationSettlementNoDeclarationNotification>(sent);
}

}  // namespace

void Room::Hear(int seat, const IToServerMessage& request) {
  Seat& speaker = seats_[seat];
  if (const auto* phrase = request.As<PredefinedUserMessage>()) {
    Tell(*MakeMessage<PredefinedUserMessageNotification>(phrase->MsgId, speaker.account->Uid()));
  } else if (const auto* line = request.As<UserMessage>()) {
    Tell(*MakeMessage<UserMessageNotification>(line->Msg, speaker.account->Uid()));
  } else if (request.As<ReadyNotification>()) {
    // A client that is not awaited, or answers twice, changes nothing. The last awaited one
    // resumes the game.
    if (std::exchange(speaker.awaited, false) && std::ranges::none_of(seats_, &Seat::awaited)) Resume();
  } else if (request.As<StartGameRequest>() && stage_ == Stage::Waiting) {
    const std::optional<int> error = scenario_.TakeRefusal(Step::Start);
    error ? Deliver({MakeMessage<StartGameKO>(*error)}, seat) : Start();
  } else if (!question_.empty() && AskedSeat(*question_[0].message) == seat) {
    dealer_->Hear(seat, request);
    Flow();
  }
}

void Room::Tell(const IFromServerMessage& message) {
  for (const Seat& seat : seats_) {
    if (seat.client) seat.client->Send(channel, message);
  }
}

void Room::Hurry() {
  hurried_ = true;
  // The running timer still has the old delay, so the question is timed again.
  if (!question_.empty()) TimeQuestion();
}

void Room::Post(Letter letter) {
  // The prizes are settled when the dealer posts the result, which may be well before the clients
  // are sent it.
  if (const auto* result = letter.message->As<EndGameStatsNotification>()) letter.message = PayOut(*result);
  outbox_.push_back(std::move(letter));
}

void Room::Flow() {
  while (!paused_ && !outbox_.empty()) {
    const Letter letter = std::move(outbox_.front());
    outbox_.pop_front();
    Release(letter);
    // The stage is Over as soon as the result is queued, so the long wait begins once the queue
    // has run empty.
    if (outbox_.empty() && stage_ == Stage::Over) AwaitReady(kResultPatience);
    if (!outbox_.empty() && PausesBetween(*letter.message, *outbox_.front().message)) AwaitReady(kReadyPatience);
  }
}

void Room::Release(const Letter& letter) {
  for (int seat = 0; seat < kSeats; ++seat) Deliver(letter, seat);
  if (AskedSeat(*letter.message)) {
    question_.push_back(letter);
    // Returning here keeps questions out of `history_`; Welcome sends the open one separately,
    // after the replay.
    return TimeQuestion();
  }
  // A seat that declares has still to play.
  if (!letter.message->As<DeclarationNotification>()) {
    question_.clear();
    // Voids the timer of the question just closed, or the computer would answer for a seat that
    // has already done so.
    ++timer_;
  }
  // A new deal begins. Its predecessor's cards and tricks are dropped, so that a returning client
  // replays the results and the current deal.
  if (letter.message->As<UpdateOpenPlayerNotification>()) {
    std::erase_if(history_, [](const Letter& old) {
      return !IsRoundResult(*old.message) && !IsAnyOf<StartingGame, StartGame, NewRoundNotification>(*old.message);
    });
  }
  history_.push_back(letter);
}

void Room::Deliver(const Letter& letter, int seat) {
  const Ref<Client>& client = seats_[seat].client;
  if (client && (letter.seat == kEverySeat || letter.seat == seat)) client->Send(channel, *letter.message);
}

void Room::AwaitReady(Seconds patience) {
  paused_ = true;
  for (Seat& seat : seats_) seat.awaited = static_cast<bool>(seat.client);
  // With no client to wait for, the pause lasts as long as the computer thinks.
  SetTimer(std::ranges::any_of(seats_, &Seat::awaited) ? patience : ThinkingTime(), [this] { Resume(); });
}

void Room::Resume() {
  paused_ = false;
  ++timer_;
  for (Seat& seat : seats_) seat.awaited = false;
  // Flow pauses on an empty queue just at the end of a game, so an empty queue here means that the
  // table can be reset.
  outbox_.empty() ? Reset() : Flow();
}

void Room::TimeQuestion() {
  const int seat = *AskedSeat(*question_[0].message);
  const Seconds turn(scenario_.table.turnSeconds);
  // Voids the old timer even when the next line returns, as a client without a time limit must not
  // inherit a robot's timer.
  ++timer_;
  if (seats_[seat].client && turn <= 0s) return;
  // With a turn of 20 seconds a client has 23; then the computer answers for it, as it does for a
  // robot.
  SetTimer(seats_[seat].client ? turn + kTurnGrace : ThinkingTime(), [this, seat] {
    dealer_->AnswerFor(seat);
    Flow();
  });
}

void Room::SetTimer(Seconds delay, Action action) {
  // Older callbacks still run but find a newer number: one set as 8 does nothing once `timer_` is
  // 9.
  standIn_.After(delay, *this, [this, timer = ++timer_, action = std::move(action)] {
    if (timer == timer_) action();
  });
}

Seconds Room::ThinkingTime() const { return Seconds(hurried_ ? 0 : scenario_.table.thinkSeconds); }

}  // namespace zedivi::standin
