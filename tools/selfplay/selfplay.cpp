/*
 * Runs offline games by stepping a virtual clock and emptying the message queue after each frame.
 * The constructor writes the settings, installs the local servers and registers Hear for every
 * message kind from the server before it starts the network. Hear sends the requests that move a
 * game on and sets the flag that ends PlayGame's loop.
 */
#include "selfplay/selfplay.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "localserver/offline_game_messenger.h"
#include "protocol/messages/catalog.h"
#include "protocol/messages/game.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::selfplay {

using namespace protocol;
using localserver::OfflineGameMessenger;

namespace {

constexpr int kPointsToWin = 1000;
constexpr Seconds kFrame = VirtualHost::kFrame;
constexpr Seconds kLongestSilence{60};

}  // namespace

SelfPlay::SelfPlay(GameVariant variant, uint64_t seed)
    : host_({.assetFolder = DefaultAssetFolder(), .seed = seed}), player_(0, RandomBits()) {
  MainConfig().SetInt("OfflineGameRoomType", static_cast<int>(variant));
  MainConfig().SetInt("OfflineZediviPoints", kPointsToWin);
  MainConfig().SetInt("OfflineCoinchePoints", kPointsToWin);
  localserver::InstallLocalServers(life_, localserver::Pacing::Unpaced);
  // The handler captures this object and is bound to life_, which is declared last and so
  // destroyed before the members that Hear uses.
  const net::HandleMessageDelegate handler{life_, [this](const IFromServerMessage& message) { Hear(message); }};
  for (const MessageKind& kind : MessageKinds()) {
    if (kind.direction == Direction::FromServer)
      OfflineGameMessenger().RegisterActionMessagerHandler(kind.tagId, handler);
  }
  OfflineGameMessenger().InitNetwork();
}

void SelfPlay::PlayGame() {
  auto& messenger = OfflineGameMessenger();
  gameOver_ = false;
  messenger.SendRequest(MakeMessage<JoinRoomRequest>());
  for (Seconds silence{}; !gameOver_; silence += kFrame) {
    // Silence is counted in virtual time and starts again with each message check.
    if (silence > kLongestSilence) throw std::runtime_error("The game has stopped moving.");
    host_.Advance(kFrame);
    application_.RunFrame();
    // With nothing to animate, there is no reason to hand out only one message a frame.
    while (!messenger.QueuedMessages().empty()) {
      // Answers sent from Hear may queue more messages, so this repeats until none are left, even
      // once the game is over.
      messenger.CheckMessages();
      silence = {};
    }
  }
}

void SelfPlay::Hear(const IFromServerMessage& message) {
  switch (message.GetTagId()) {
    case RoomStatus::kTagId: return OfflineGameMessenger().SendRequest(MakeMessage<StartGameRequest>());
    case RoundOverNotification::kTagId: ++deals_; return;
    case ResetGameNotification::kTagId: gameOver_ = true; return;
    default:
      if (const ToServerPtr answer = player_.Answer(message)) OfflineGameMessenger().SendRequest(answer);
  }
}

}  // namespace zedivi::selfplay
