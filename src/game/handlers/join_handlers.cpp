/*
 * Takes the answer to a join request, in three variants, and brings the table into the state that
 * the answer describes. One template handles them all; what differs, the timeouts, is left to
 * overloads chosen by the answer's type. The settings live in one injected object, which the
 * handler fills before the score panel, the stream's subscribers and the RoomJoined listeners get
 * to read it.
 */
#include "game/handlers/handlers.h"
#include "game/handlers/table_handler.h"
#include "game/views/score_views.h"
#include "protocol/messages/alltrump.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::game {
namespace {

using namespace protocol;

// This answer carries a single timeout, which serves for playing and for bidding alike: with a
// value of 20, both fields become 20.
void CopyTimeOuts(const classic::JoinGameAnswer& answer, IInGameRoomConfigScript& room) {
  room.PlayerTimeout = room.PlayerTimeoutAskForContract = answer.PlayerTimeout;
}

void CopyTimeOuts(const JoinedCoincheRoom& answer, IInGameRoomConfigScript& room) {
  room.PlayerTimeout = answer.PlayerTimeoutDefault;
  room.PlayerTimeoutAskForContract = answer.PlayerTimeoutAskForContract;
}

void CopySettings(const JoinedRoom& answer, IInGameRoomConfigScript& room) {
  room.GameType = answer.GameType;
  room.BuyIn = answer.GameCost;
  room.MinPointsToWinGame = answer.PointsByHand;
  room.ScoreDisplayTimeOut = answer.TimeoutScoreDisplay;
  room.HiddenFaces = answer.HiddenFace;
  room.ChatEnabled = answer.ChatEnabled;
  room.InviteAllowed = answer.InviteAllowed;
  room.MinPlayerCount = answer.MinPlayerCount;
  room.MaxPlayerCount = answer.MaxPlayerCount;
  room.LoseRewards = answer.LoseRewards;
  room.WinRewards = answer.WinRewards;
  room.IsGrandSlam = answer.IsGrandSlam;
  room.DeclarationSettlementTimeout = answer.DeclarationSettlementTimeout;
}

template <class Answer>
class JoinAnswerHandler final : public TableHandler<Answer, IInGameRoomConfigStream> {
 public:
  void HandleTypedMessage(const Answer& answer) override {
    InGameRoomConfigScript& room = *inGameRoomConfig_;
    this->data->GameRoomChannel = answer.Channel;
    // Both copies must come before the lines below, which read BuyIn, IsGrandSlam and
    // MinPointsToWinGame from the room and not from the answer.
    CopySettings(answer, room);
    CopyTimeOuts(answer, room);
    // A buy-in of 500 shows the jackpot, a buy-in of 0 does not, and a grand slam hides it
    // whatever the buy-in.
    scorePanel_->ShowJackpot(!room.IsGrandSlam && room.BuyIn > 0);
    // The argument's exact type selects the Subject, so a plain `&room` would name another one
    // than a pointer to const does. Subscribers receive the shared settings themselves, read-only,
    // not a copy.
    this->Publish(&std::as_const(room));
    HandleJoinGameAnswer();
  }

  Ref<Node> spinner;
  Event<> RoomJoined;

 private:
  // Comes last, so that the listeners of RoomJoined find the settings complete and already
  // published.
  void HandleJoinGameAnswer() {
    spinner->SetActive(false);
    scorePanel_->SetMax(inGameRoomConfig_->MinPointsToWinGame);
    RoomJoined.Invoke();
  }

  Inject<InGameRoomConfigScript> inGameRoomConfig_;
  Inject<IScorePanel> scorePanel_;
};

using JoinZediviGameAnswerMessageActionHandlerScript = JoinAnswerHandler<classic::JoinGameAnswer>;
using JoinCoincheGameAnswerMessageActionHandlerScript = JoinAnswerHandler<coinche::JoinGameAnswer>;
using JoinAllTrumpNoTrumpGameAnswerMessageActionHandlerScript = JoinAnswerHandler<alltrump::JoinGameAnswer>;

}  // namespace

void AddJoinHandlers(Node& node, net::AbstractMessengerSO& messenger, Node& spinner, const Action& roomJoined) {
  const auto wire = [&](auto& handler) {
    handler.spinner = spinner;
    handler.RoomJoined.Connect(handler, roomJoined);
  };
  wire(AddHandler<JoinZediviGameAnswerMessageActionHandlerScript>(node, messenger));
  wire(AddHandler<JoinCoincheGameAnswerMessageActionHandlerScript>(node, messenger));
  wire(AddHandler<JoinAllTrumpNoTrumpGameAnswerMessageActionHandlerScript>(node, messenger));
}

}  // namespace zedivi::game
