#pragma once

#include <memory>

#include "net/queued_messenger.h"

namespace zedivi::net {

class NetworkService;

/// The messenger of a real connection to one zone. `InitNetwork` queues `CONNECT`, whose handler calls `Connect`.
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

 private:
  void AppendLocalActionMessage(LocalMessageID id) { localMessagesToProcess.push_back(id); }
  void Warn(std::string_view text) const override;
  void WarnNotHandled(const protocol::IFromServerMessage& message) const override;
  void WarnNoList(std::string_view unregistration) const override;

  std::string zone_;
  std::unique_ptr<NetworkService> networkService_;
};

}  // namespace zedivi::net
