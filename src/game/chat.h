#pragma once

#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "game/game_streams.h"
#include "game/request_senders.h"
#include "game/views/chat_views.h"
#include "protocol/messages/chat.h"

namespace zedivi::game {

struct ChatMuteUpdate {
  std::string Uid;
  bool IsMute = false;
};

/// Whose messages do not reach this table. Each change is published as an `IObservable<ChatMuteUpdate>`.
struct IChatMuteService {
  virtual ~IChatMuteService() = default;
  virtual bool IsMute(const std::string& uid) const = 0;
  virtual void Mute(const std::string& uid, bool mute) = 0;
};

class UserMessageRequestActionScript final : public RoomRequestSender {
 public:
  void SendUserMessageRequest(const std::string& message) { Send<protocol::UserMessage>(message); }

 protected:
  std::string DebugName() const override { return "UserMessageRequestActionScript"; }
};

class PredefinedUserMessageRequestActionScript final : public RoomRequestSender {
 public:
  void SendPredefinedUserMessageRequest(int messageId) { Send<protocol::PredefinedUserMessage>(messageId); }

 protected:
  std::string DebugName() const override { return "PredefinedUserMessageActionScript"; }
};

/// When the chat button may show: from the player's arrival at a table that shows faces, from the game's start at one
/// that hides them.
struct IShowChatPanelStream : virtual IObservable<Unit> {};
/// When it may not, at a table that hides faces: from the player's arrival, and at the game's end.
struct IHideChatPanelStream : virtual IObservable<Unit> {};

class StartGameSMScript;
struct IInGameRoomConfigScript;

class ShowChatPanelStream final : public AbstractHotStream<Unit, IShowChatPanelStream> {
  Observable<Unit> Describe() override;

  Inject<StartGameSMScript> startGameSmScript_;
  Inject<IStartGameStream> startGameStream_;
  Inject<IInGameRoomConfigScript> inGameRoomConfigScript_;
};

class HideChatPanelStream final : public AbstractHotStream<Unit, IHideChatPanelStream> {
  Observable<Unit> Describe() override;

  Inject<IInGameRoomConfigScript> inGameRoomConfigScript_;
  Inject<IGameOverStream> gameOverStream_;
  Inject<StartGameSMScript> startGameSmScript_;
};

/// Allows the chat button, or hides it, as the streams say.
class ChatPanelController final : public AbstractController {
  void InitializeController() override;

  Inject<IShowChatPanelStream> showChatPanelStream_;
  Inject<IHideChatPanelStream> hideChatPanelStream_;
  Inject<IChatPanel> chatPanelScript_;
};

/// Binds the mute service under both its interfaces.
struct InGameChatInstaller {
  static void InstallBindings(Container& container);
};

/// Binds the mute service, the two senders, and an `IMessageStream` of each of the two chat
/// notifications, without those of muted players. Gives the event of the chat's start, with the player's own seat.
Event<int>& AddChatMessaging(Node& node, net::AbstractMessengerSO& messenger);

}  // namespace zedivi::game
