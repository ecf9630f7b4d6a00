#pragma once

#include "net/queued_messenger.h"

namespace zedivi::net {

/// Answers requests inside the client. Answers are queued, never handed out during the request. It is enabled as it is
/// made, and disabled with the application.
class OfflineMessengerSO : public QueuedMessenger {
 public:
  explicit OfflineMessengerSO(std::string name) : QueuedMessenger(std::move(name)) { OnEnable(); }
  ~OfflineMessengerSO() override { OnDisable(); }

  void InitNetwork() override { Connect(); }
  void Connect() override;
  void Disconnect() override;
  void SendRequest(protocol::ToServerPtr message) override;

 protected:
  void OnEnable();
  void OnDisable();
  /// Appends any answers to `messagesToProcess`.
  virtual void GenerateResponse(const protocol::IToServerMessage& message) = 0;

  void HandleMessage(const protocol::IFromServerMessage& message) override;
  void HandleLocalMessage(LocalMessageID id) override;
  void Warn(std::string_view text) const override;
  void WarnNotHandled(const protocol::IFromServerMessage& message) const override;
  void WarnNoList(std::string_view unregistration, bool local) const override;
  void Trace(std::string_view text) const override;
};

/// Stands for the lobby's server: the login, the channels, and one room for each offline variant.
class OfflineLobbyMessengerSO final : public OfflineMessengerSO {
 public:
  OfflineLobbyMessengerSO() : OfflineMessengerSO("OfflineLobbyMessenger") {}

 private:
  void GenerateResponse(const protocol::IToServerMessage& message) override;
};

}  // namespace zedivi::net
