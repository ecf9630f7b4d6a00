/*
 * Runs a local server inside a test, with Table as its message sender and its task scheduler. What
 * the server sends collects in `sent`, and what it schedules waits in `routines` until the test
 * runs it, so no real time passes. Say enters a request as one of the users, and Last and Asked
 * read the replies. Rig, Lay and GiveKingAndQueen go round the messages and change the model
 * directly.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <sstream>

#include "engine/core/log.h"
#include "foundation/config/common_config_asset.h"
#include "foundation/config/setting_keys.h"
#include "localserver/local_server.h"
#include "localserver/model/models.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::localserver {

using protocol::GameVariant;
using protocol::MakeMessage;

/// Reads "JS 10H".
inline CardList Hand(const std::string& text) {
  CardList cards;
  std::istringstream words(text);
  // An unknown word gives the index just past the end, so `at` throws instead of reading beyond
  // the cards. Empty text gives an empty list.
  for (std::string word; words >> word;)
    cards.push_back(Card::Values.at(std::ranges::find(Card::Values, word, &Card::Str) - Card::Values.begin()));
  return cards;
}

inline std::string Text(const CardList& cards) {
  std::string text;
  for (const Card* card : cards) text += (text.empty() ? "" : " ") + (card ? card->Str() : "none");
  return text;
}

/// Always draws the same fraction of the range.
struct FixedRandom final : IRandomSource {
  explicit FixedRandom(double fraction) : fraction(fraction) {}
  // Rounds down, so a fraction below 1 stays below a positive maxValue: 0.999 of 30 gives 29.
  int Next(int maxValue) override { return static_cast<int>(fraction * maxValue); }
  double fraction;
};

/// A server with no application around it, whose messages and routines are kept for the test.
struct Table final : AMessageSender, ATaskScheduler {
  static constexpr int kEveryone = -1;
  struct Sent {
    int to;
    protocol::FromServerPtr message;
  };

  // The fixed default seed makes each run draw the same random numbers. Fewer humans than seats
  // leaves the others to the computer.
  explicit Table(GameVariant variant, int humans = kSeatCount, std::optional<Seconds> synchronize = {},
                 uint64_t seed = 1)
      : random(seed),
        server(AssembleLocalServer(variant, {*this, *this, random},
                                   {.config = &config, .synchronizeTimeout = synchronize})) {
    SetLogPrinted(false);
    Join(humans);
  }

  void Join(int humans) {
    server->Start();
    for (int i = 0; i < humans; ++i) server->Game().HandleUserIn(users[i]);
  }

  void SendMessage(protocol::FromServerPtr message) override { sent.push_back({kEveryone, message}); }
  void SendMessageTo(int seat, protocol::FromServerPtr message) override { sent.push_back({seat, message}); }
  void ScheduleTask(Routine routine) override { routines.push_back(routine); }

  template <class Request, class... Values>
  void Say(int seat, Values... values) {
    server->Game().HandleRequest(*MakeMessage<Request>(values...), users[seat]);
  }

  void Start() { Say<protocol::StartGameRequest>(0); }

  void RunNextRoutine() {
    // The routine is copied and removed before it runs, because its step may schedule the next
    // one. Its wait is ignored, and an empty queue makes `at` throw.
    const Routine routine = routines.at(0);
    routines.pop_front();
    routine.step();
  }

  template <class Message>
  const Message* Last() const {
    for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry) {
      if (const auto* message = entry->message->template As<Message>()) return message;
    }
    return nullptr;
  }

  /// The seat that the latest message asks this question, or -1.
  template <class Question>
  int Asked() const {
    // Looks only at the newest entry, so any later message hides a question. Something must have
    // been sent before.
    const auto* question = sent.back().message->template As<Question>();
    return question ? question->PlayerId : -1;
  }

  ABaseModel& Model() { return server->Model(); }
  template <class T = ICommonZediviPlayer>
  T& Seat(int index) {
    // The index wraps round, which lets Lay count on past the last seat. The cast isn't checked,
    // so T must fit the table's variant.
    return static_cast<T&>(*Model().Players()[index % kSeatCount]);
  }

  /// Sets up the start of the play, with spades as trumps and no card anywhere.
  void Rig(int taker) {
    Model().NewRound();
    Model().Deque().Clear();
    Model().SetContractSuit(CardSuit::Spade);
    Model().SetContractOwner(&Seat(taker));
  }

  /// Puts cards on the table from `leader` on, whatever the rules say. A full trick is gathered.
  void Lay(int leader, const std::string& text) {
    Model().SetCurrentPlayer(Seat(leader));
    int seat = leader;
    for (const Card* card : Hand(text)) {
      // The seat's hand is replaced by this one card, so whatever it held before is lost.
      Seat(seat).Cards() = {card};
      Seat(seat++).PlayCard(server->Game(), card);
    }
    // Four cards from seat 2 go to seats 2, 3, 0 and 1 and end the trick; fewer leave it open on
    // the table.
    if (seat - leader < kSeatCount) return;
    Model().SaveTrick();
    Model().NewTrick();
  }

  void GiveKingAndQueen(int seat) {
    // These are trumps only after Rig has made spades the trump suit. The search must follow,
    // since it looks for the holder in the hands.
    Seat(seat).Cards() = Hand("KS QS");
    Model().FindZediviAndRezediviPlayer();
  }

  std::vector<Sent> sent;
  std::deque<Routine> routines;
  std::array<User, kSeatCount> users{User("a"), User("b"), User("c"), User("d")};
  CommonConfigAsset config{
      {{kOfflineZediviPointsKey, ValueUnion::Int(1000)}, {kOfflineCoinchePointsKey, ValueUnion::Int(1000)}}};
  RandomHelper random;
  // Declared last, so that the random source, the configuration and the queues it uses are built
  // before it and destroyed after it.
  std::unique_ptr<LocalServer> server;
};

}  // namespace zedivi::localserver
