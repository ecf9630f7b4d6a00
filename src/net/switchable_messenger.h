/*
 * Stands in for two messengers behind one interface, so that callers need not know which is in
 * use. It holds no handlers, queue or connection of its own: each forwarding method asks Current,
 * which reads the setting anew, and hands the call to the messenger chosen. Nothing is carried
 * over when the setting changes, so what was registered, queued or connected on one messenger
 * stays there.
 */
#pragma once

#include "engine/core/log.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "net/messenger.h"

namespace zedivi::net {

/// Passes each call to the online or the offline messenger, as the setting "OnlineMode" says at that moment. So a
/// handler must be created once that setting is final.
class OnlineOfflineSwitchableMessengerSO final : public AbstractMessengerSO {
 public:
  OnlineOfflineSwitchableMessengerSO(AbstractMessengerSO& online, AbstractMessengerSO& offline,
                                     std::string name = "OnlineOfflineSwitchableMessenger")
      : name(std::move(name)), onlineMessenger(online), offlineMessenger(offline) {}
  /// Disabled with the application.
  ~OnlineOfflineSwitchableMessengerSO() override { OnDisable(); }

  // Gives the chosen messenger itself; a caller that keeps the reference stays with it even if the
  // setting changes.
  AbstractMessengerSO& CurrentMessenger() override { return Current(); }

  MessageQueue& QueuedMessages() override { return Current().QueuedMessages(); }
  void RegisterForAllActionMessagerHandler(MessageFilterDelegate filter, HandleMessageDelegate msgHandler) override {
    Current().RegisterForAllActionMessagerHandler(filter, msgHandler);
  }
  void RegisterForAllLocalActionMessagerHandler(LocalMessageFilterDelegate filter,
                                                HandleLocalMessageDelegate msgHandler) override {
    Current().RegisterForAllLocalActionMessagerHandler(filter, msgHandler);
  }
  void RegisterActionMessagerHandler(int32_t messageID, HandleMessageDelegate msgHandler) override {
    Current().RegisterActionMessagerHandler(messageID, msgHandler);
  }
  void RegisterLocalActionMessageHandler(LocalMessageID messageID, HandleLocalMessageDelegate msgHandler) override {
    Current().RegisterLocalActionMessageHandler(messageID, msgHandler);
  }
  // Must run under the same setting as the registration, or the other messenger is asked and the
  // handler stays registered.
  void UnRegisterActionMessagerHandler(int32_t messageID, const Lifetime& owner) override {
    Current().UnRegisterActionMessagerHandler(messageID, owner);
  }
  void UnRegisterLocalActionMessageHandler(LocalMessageID messageID, const Lifetime& owner) override {
    Current().UnRegisterLocalActionMessageHandler(messageID, owner);
  }
  void UnRegisterForAllActionMessagerHandler(const Lifetime& owner) override {
    Current().UnRegisterForAllActionMessagerHandler(owner);
  }
  void UnRegisterForAllLocalActionMessagerHandler(const Lifetime& owner) override {
    Current().UnRegisterForAllLocalActionMessagerHandler(owner);
  }
  void CheckMessages() override { Current().CheckMessages(); }
  int32_t CanDequeue() const override { return Current().CanDequeue(); }
  // Set on the chosen messenger alone; after a switch CanDequeue reads the other one's value.
  void SetCanDequeue(int32_t value) override { Current().SetCanDequeue(value); }
  void InitNetwork() override { Current().InitNetwork(); }
  void Connect() override { Current().Connect(); }
  // Reaches only the messenger chosen now, so to end a connection call it before the setting
  // changes.
  void Disconnect() override { Current().Disconnect(); }
  void DropConnection() override { Current().DropConnection(); }
  void SendRequest(protocol::ToServerPtr message) override { Current().SendRequest(std::move(message)); }
  void FlushMessages() override { Current().FlushMessages(); }

  const std::string name;
  const Ref<AbstractMessengerSO> onlineMessenger;
  const Ref<AbstractMessengerSO> offlineMessenger;
  // Taken from MainConfig when the object is made, and read again at each forwarded call.
  AbstractConfigAsset* config = &MainConfig();

 private:
  // Called from the destructor's body, while name still exists.
  void OnDisable() const { Log(LogLevel::Info, name + " OnDisable"); }
  AbstractMessengerSO& Current() const {
    return config->GetBoolean(kOnlineModeKey) ? *onlineMessenger : *offlineMessenger;
  }
};

}  // namespace zedivi::net
