#pragma once

#include <memory>

#include "net/queued_messenger.h"

namespace zedivi::net {

class NetworkService;

/// The messenger of a real connection to one zone. `InitNetwork` queues `CONNECT`, whose handler calls `Connect`. It is
/// enabled as it is made, and disabled then destroyed with the application.
class BaseMessengerSO : public QueuedMessenger {
 public:
  /// "lumo.game" is the game's zone; any other text is the lobby's.
  BaseMessengerSO(std::string name, std::string zone);
  ~BaseMessengerSO() override;

  MessageQueue& QueuedMessages() override;
  void CheckMessages() override;
  void InitNetwork() override;
  void Connect() override;
  void Disconnect() override;
  void DropConnection() override;
  void SendRequest(protocol::ToServerPtr message) override;

 protected:
  void OnEnable();
  void OnDisable();
  void OnDestroy();
  void AppendLocalActionMessage(LocalMessageID id) { localMessagesToProcess.push_back(id); }
  // Each queues its local event. Nothing raises a failed connection: a connect that fails is `HandleConnectKO`.
  void HandleConnectionSucceed() { AppendLocalActionMessage(LocalMessageID::CONNECTED); }
  void HandleConnectKO() { AppendLocalActionMessage(LocalMessageID::CONNECTION_KO); }
  void HandleDisconnection() { AppendLocalActionMessage(LocalMessageID::DISCONNECT); }
  void HandleConnectionFailed() { AppendLocalActionMessage(LocalMessageID::CONNECTION_FAILED); }
  void HandleSendFailed() { AppendLocalActionMessage(LocalMessageID::SEND_FAILED); }
  void HandleTryConnect() { AppendLocalActionMessage(LocalMessageID::CONNECT); }

 private:
  void Warn(std::string_view text) const override;
  void WarnNotHandled(const protocol::IFromServerMessage& message) const override;
  void WarnNoList(std::string_view unregistration, bool local) const override;

  std::string zone_;
  std::unique_ptr<NetworkService> networkService_;
};

}  // namespace zedivi::net
