/*
 * Runs a game on the local server and passes its messages to the room. Requests enter through
 * Hear, the server replies through SendMessageTo, and the messages between the first open player
 * and the final statistics are posted. The last one posted is remembered, because AnswerFor reads
 * from it which question the computer has to answer. AskedSeat, also defined here, tells the room
 * which messages are questions.
 */
#include "foundation/config/common_config_asset.h"
#include "foundation/config/setting_keys.h"
#include "localserver/local_server.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/declaration.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"
#include "standin/zones/dealer.h"

namespace zedivi::standin {
namespace {

using namespace protocol;

/// The server is told that every seat is human, so that a seat can change hands at any moment and is always sent its
/// cards. With no computer seats and no pauses, it schedules nothing.
class LocalDealer final : public Dealer, localserver::AMessageSender, localserver::ATaskScheduler {
 public:
  // Members are initialized in the order of their declaration: `settings_` comes first, as the
  // seed and the points are read from it after the move, and `server_` follows the random source
  // and the config that it is given. The points are stored under both keys, so the variant does
  // not matter.
  LocalDealer(GameVariant variant, DealerSettings settings)
      : settings_(std::move(settings)),
        random_(settings_.seed),
        config_({{kOfflineZediviPointsKey, ValueUnion::Int(settings_.pointsToWin)},
                 {kOfflineCoinchePointsKey, ValueUnion::Int(settings_.pointsToWin)}}),
        server_(
            AssembleLocalServer(variant, localserver::ServerServices{*this, *this, random_}, {.config = &config_})) {}

  void Start() override {
    server_->Start();
    // Everyone has to be in before seat 0 asks for the start. What the server sends up to the
    // first open player is dropped, as `playing_` is still false.
    for (localserver::User& user : users_) server_->Game().HandleUserIn(user);
    Hear(0, StartGameRequest());
  }

  void Hear(int seat, const IToServerMessage& request) override {
    server_->Game().HandleRequest(request, users_[seat]);
  }

  void AnswerFor(int seat) override {
    const localserver::ICommonZediviPlayer& player = *server_->Model().Players()[seat];
    // The pointer cast gives null for a Coinche player; the reference cast below would throw for a
    // player of neither kind.
    const auto* classic = dynamic_cast<const localserver::IZediviPlayer*>(&player);
    Hear(seat, *(classic ? Decide(*classic) : Decide(dynamic_cast<const localserver::ICoinchePlayer&>(player))));
  }

 private:
  ToServerPtr Decide(const localserver::IZediviPlayer& player) const {
    const auto& ai = player.PlayerAI();
    if (last_->As<AskForPlayCardRequest>()) return MakeMessage<PlayCard>(ai.GetPlayedCard(player)->ByteValue);
    if (last_->As<AskForTrumpRequest>()) return MakeMessage<AcceptTrump>(ai.GetAcceptTrump(player));
    // What remains is the question which suit to choose.
    return MakeMessage<SelectTrump>(localserver::CardSuit::ToByte(ai.GetSelectedTrumpSuit(player)));
  }

  /// The computer never coinches.
  ToServerPtr Decide(const localserver::ICoinchePlayer& player) const {
    const auto& ai = player.PlayerAI();
    if (last_->As<AskForPlayCardRequest>()) return MakeMessage<PlayCard>(ai.GetPlayedCard(player)->ByteValue);
    // Questions that ask for no contract, such as whether to coinche, leave this at Pass. A bid
    // without a suit is sent as a pass too.
    const localserver::Contract* bid = localserver::Contract::Pass;
    if (last_->As<AskForContractRequest>()) bid = ai.GetAskForContract(player);
    if (last_->As<AskForContractOrCoincheRequest>()) bid = ai.GetAskForContractOrCoinche(player);
    if (!bid->Suit) return MakeMessage<Pass>();
    return MakeMessage<coinche::SelectContract>(bid->Suit->ByteValue, bid->Points);
  }

  void SendMessage(FromServerPtr message) override { SendMessageTo(kEverySeat, std::move(message)); }

  /// The room speaks for itself before and after the game.
  void SendMessageTo(int seat, FromServerPtr message) override {
    // The flag is raised before posting and lowered after it, so the messages that open and close
    // the game are posted themselves.
    if (message->As<UpdateOpenPlayerNotification>()) playing_ = true;
    if (playing_) settings_.post({last_ = message, seat});
    if (message->As<EndGameStatsNotification>()) playing_ = false;
  }

  void ScheduleTask(localserver::Routine) override { throw std::logic_error("A dealer has no clock"); }

  DealerSettings settings_;
  localserver::RandomHelper random_;
  /// The points to reach, where the server reads them.
  CommonConfigAsset config_;
  localserver::User users_[kSeats];
  std::unique_ptr<localserver::LocalServer> server_;
  bool playing_ = false;
  FromServerPtr last_;
};

template <class... Questions>
std::optional<int> SeatOfAny(const IFromServerMessage& message) {
  // Each question type either sets the seat or keeps what was found before; with no match the
  // result stays empty.
  std::optional<int> seat;
  ((seat = message.As<Questions>() ? message.As<Questions>()->PlayerId : seat), ...);
  return seat;
}

}  // namespace

std::unique_ptr<Dealer> MakeLocalDealer(GameVariant variant, DealerSettings settings) {
  return std::make_unique<LocalDealer>(variant, std::move(settings));
}

// Room depends on this list: a question missing from it would be released as an ordinary message,
// which closes the open question and starts no turn timer.
std::optional<int> AskedSeat(const IFromServerMessage& message) {
  return SeatOfAny<AskForPlayCardRequest, AskForPlayCardOrDeclareRequest, AskForTrumpRequest, AskForSelectTrumpRequest,
                   AskForContractRequest, AskForContractOrCoincheRequest, AskForCoincheRequest,
                   AskForSurcoincheRequest>(message);
}

}  // namespace zedivi::standin
