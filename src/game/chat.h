#pragma once

#include "game/request_senders.h"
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
};

class PredefinedUserMessageRequestActionScript final : public RoomRequestSender {
 public:
  void SendPredefinedUserMessageRequest(int messageId) { Send<protocol::PredefinedUserMessage>(messageId); }
};

/// Binds the mute service under both its interfaces.
struct ChatMuteInstaller {
  static void InstallBindings(Container& container);
};

/// Binds the mute service, the two senders, and an `IMessageStream` of each of the two chat notifications, without
/// those of muted players.
void AddChatMessaging(Node& node, net::AbstractMessengerSO& messenger);

}  // namespace zedivi::game
