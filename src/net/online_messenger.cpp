/*
 * Connects the shared queue and handler logic to a `NetworkService`. `InitNetwork` builds a new
 * service, whose events become local events in the queue, and must come before `Connect`. Server
 * messages stay in the service's own queue, which `QueuedMessages` exposes to the base class. Each
 * `CheckMessages` first lets the socket deliver, then hands out at most one queued item.
 */
#include "net/online_messenger.h"

#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "net/network_service.h"
#include "net/setting_keys.h"

namespace zedivi::net {

BaseMessengerSO::BaseMessengerSO(std::string name, std::string zone)
    : QueuedMessenger(std::move(name)), zone_(std::move(zone)) {
  OnEnable();
}

BaseMessengerSO::~BaseMessengerSO() {
  OnDisable();
  OnDestroy();
}

// No service exists yet during construction, so this call does nothing then.
void BaseMessengerSO::OnEnable() { Disconnect(); }

void BaseMessengerSO::OnDisable() {
  LogDebug("{} OnDisable", name);
  Disconnect();
}

void BaseMessengerSO::OnDestroy() {
  Disconnect();
  ClearHandlerTables();
  if (networkService_) networkService_->Close();
}

MessageQueue& BaseMessengerSO::QueuedMessages() {
  // The service owns the received messages, so replacing it in `InitNetwork` also discards those
  // not yet handed out.
  return networkService_ ? networkService_->MessagesToProcess : messagesToProcess;
}

void BaseMessengerSO::CheckMessages() {
  // Before `InitNetwork` local events are not handed out either.
  if (!networkService_) return;
  // Comes before the base step, so a message that arrives now can be handed out in the same call.
  // It also runs while animations hold the queues, which lets a backlog build up.
  networkService_->ReceiveSync();
  QueuedMessenger::CheckMessages();
}

void BaseMessengerSO::InitNetwork() {
  Disconnect();
  const bool game = zone_ == "lumo.game";
  const NetworkConfig network{.Zone = game ? "lumo.game" : "lumo.lobby",
                              .ServerHost = config->GetString(game ? kGameServerHostKey : kServerHostKey),
                              .ServerPort = config->GetInt(game ? kGameServerPortKey : kServerPortKey),
                              .Record = config->GetBoolean(net::kRecordSocketNetworkKey),
                              .RecordFile = config->GetString(net::kRecordFileNameKey)};
  // Destroying the old service abandons its connect, so that it queues nothing for this one.
  networkService_ = std::make_unique<NetworkService>(network, replaying);

  networkService_->TryConnectEvent.Connect(*this, [this] { HandleTryConnect(); });
  networkService_->ConnectionSucceed.Connect(*this, [this] { HandleConnectionSucceed(); });
  networkService_->ConnectKO.Connect(*this, [this] { HandleConnectKO(); });
  networkService_->Disconnected.Connect(*this, [this] { HandleDisconnection(); });
  networkService_->SendFailed.Connect(*this, [this] { HandleSendFailed(); });
  // Must follow the subscriptions: `Start` raises `TryConnectEvent` before it returns, and without
  // a listener `CONNECT` would never be queued.
  networkService_->Start();
}

void BaseMessengerSO::Connect() {
  if (!networkService_) throw std::logic_error(name + " was asked to connect before InitNetwork");
  networkService_->Connect();
}

void BaseMessengerSO::Disconnect() {
  if (networkService_) networkService_->Close();
}

void BaseMessengerSO::DropConnection() {
  // A connection that has already ended has been reported.
  if (!networkService_ || !networkService_->IsConnected()) return;
  Disconnect();
  HandleDisconnection();
}

void BaseMessengerSO::SendRequest(protocol::ToServerPtr message) {
  // Without a service the request is dropped and `MessageTraffic` stays silent. During a replay it
  // is still announced, though the service does not send it.
  if (!networkService_) return;
  MessageTraffic().Invoke(*message);
  networkService_->SendMessage(*message);
}

void BaseMessengerSO::Warn(std::string_view text) const { LogWarning("#Network# {} : {}", name, text); }

void BaseMessengerSO::WarnNotHandled(const protocol::IFromServerMessage& message) const {
  Warn(fmt::format("Message not handled: {} ID: {}", message.ToString(), message.GetTagId()));
}

void BaseMessengerSO::WarnNoList(std::string_view unregistration, bool local) const {
  Warn(fmt::format("{} but key wasn't found !{}", unregistration, local ? "" : " "));
}

}  // namespace zedivi::net
