#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/config/config_asset.h"
#include "net/messenger.h"

namespace zedivi::net {

/// What the online and offline messengers share: the handler tables, the two queues, the animation counter, and the
/// rule that plays a backlog faster.
class QueuedMessenger : public AbstractMessengerSO {
 public:
  explicit QueuedMessenger(std::string name) : name(std::move(name)) {}

  MessageQueue& QueuedMessages() override { return messagesToProcess; }
  void RegisterForAllActionMessagerHandler(MessageFilterDelegate filter, HandleMessageDelegate msgHandler) override;
  void RegisterForAllLocalActionMessagerHandler(LocalMessageFilterDelegate filter,
                                                HandleLocalMessageDelegate msgHandler) override;
  void RegisterActionMessagerHandler(int32_t messageID, HandleMessageDelegate msgHandler) override;
  void RegisterLocalActionMessageHandler(LocalMessageID messageID, HandleLocalMessageDelegate msgHandler) override;
  void UnRegisterActionMessagerHandler(int32_t messageID, const Lifetime& owner) override;
  void UnRegisterLocalActionMessageHandler(LocalMessageID messageID, const Lifetime& owner) override;
  void UnRegisterForAllActionMessagerHandler(const Lifetime& owner) override;
  void UnRegisterForAllLocalActionMessagerHandler(const Lifetime& owner) override;
  void CheckMessages() override;
  int32_t CanDequeue() const override { return canDequeue_; }
  void SetCanDequeue(int32_t value) override;
  void FlushMessages() override;
  void DropConnection() override;

  const std::string name;
  AbstractConfigAsset* config = &MainConfig();
  /// Raises no sync events and, online, neither sends nor receives.
  bool replaying = false;
  /// A fixed time scale in place of the queue's length; -1 for none.
  float replayTimeScaleOverride = -1;

 protected:
  /// The two kinds of messenger word their log lines differently.
  virtual void Warn(std::string_view text) const = 0;
  virtual void WarnNotHandled(const protocol::IFromServerMessage& message) const = 0;
  /// `local`: the unregistration of a local event.
  virtual void WarnNoList(std::string_view unregistration, bool local) const = 0;
  virtual void Trace(std::string_view text) const {}

  virtual void HandleMessage(const protocol::IFromServerMessage& message);
  virtual void HandleLocalMessage(LocalMessageID id);
  /// Forgets the handlers of each tag and of each local event. Those for all stay.
  void ClearHandlerTables() {
    messageToActions_.clear();
    localMessageToActions_.clear();
  }

  std::deque<LocalMessageID> localMessagesToProcess;
  MessageQueue messagesToProcess;

 private:
  struct FilterHandlersStruct {
    MessageFilterDelegate Filter;
    HandleMessageDelegate Handler;
  };
  struct FilterLocalHandlersStruct {
    LocalMessageFilterDelegate Filter;
    HandleLocalMessageDelegate Handler;
  };

  void FitTimeScaleToBacklog();

  std::map<int32_t, std::vector<HandleMessageDelegate>> messageToActions_;
  std::map<LocalMessageID, std::vector<HandleLocalMessageDelegate>> localMessageToActions_;
  std::vector<FilterHandlersStruct> messageToActionsAll_;
  std::vector<FilterLocalHandlersStruct> localMessageToActionsAll_;
  int32_t canDequeue_ = 0;
};

}  // namespace zedivi::net
