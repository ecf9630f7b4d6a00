/*
 * Hands queued items to registered handlers, one item for each `CheckMessages` call, local events
 * ahead of server messages. Before a server message goes out, the time scale is fitted to the
 * length of the queue, so that a long backlog plays faster. An item goes first to the handlers
 * listed under its key, then to those whose filter accepts it. Handlers may register, unregister
 * or flush while they run, so lists are copied and items leave the queue before any handler is
 * called.
 */
#include "net/queued_messenger.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "net/setting_keys.h"

namespace zedivi::net {
namespace {

/// Above this time scale the table is catching up rather than playing.
constexpr float kSyncingScale = 5;

struct Traffic {
  Event<protocol::IProtocolMessage> event;
};

template <class Item>
void Call(const Handler<Item>& handler, const Item& item) {
  // Checked just before each call, so an owner that an earlier handler ended in the same walk is
  // skipped.
  if (handler.owner && !handler.owner->HasEnded()) Guarded([&] { handler.handle(item); });
}

/// Walks copies, as a handler may register others. False when nothing ever registered for the key.
template <class Table, class Key, class Item>
bool CallListed(const Table& table, Key key, const Item& item) {
  const auto list = table.find(key);
  // A list that has been emptied still counts as found, so the caller warns only if the key has no
  // list at all.
  if (list == table.end()) return false;
  for (const auto& handler : std::vector(list->second)) Call(handler, item);
  return true;
}

// `entries` is taken by value on purpose: a handler that changes the original vector would
// otherwise invalidate this loop.
template <class Entry, class Item>
void CallFiltered(const std::vector<Entry> entries, const Item& item) {
  for (const auto& entry : entries) {
    if (entry.Handler.owner && entry.Filter(item)) Call(entry.Handler, item);
  }
}

template <class Table, class Key>
bool RemoveFirst(Table& table, Key key, const Lifetime& owner) {
  const auto list = table.find(key);
  if (list == table.end()) return false;
  auto& handlers = list->second;
  const auto entry = std::ranges::find_if(handlers, [&](const auto& handler) { return handler.owner.Get() == &owner; });
  // Removes one entry only, so an owner registered twice for a key must unregister twice. The key
  // stays even when its list becomes empty.
  if (entry != handlers.end()) handlers.erase(entry);
  return true;
}

}  // namespace

std::string_view NameOf(LocalMessageID id) {
  // The order must follow the values of `LocalMessageID`, which serve as the index. An id past the
  // end makes `at` throw.
  static constexpr std::array kNames{"CONNECTED",     "DISCONNECT",        "ERROR",
                                     "STARTSYNCING",  "STOPSYNCING",       "CONNECT",
                                     "CONNECTION_KO", "CONNECTION_FAILED", "SEND_FAILED"};
  return kNames.at(static_cast<size_t>(id));
}

// One event shared by all messengers, so a listener hears lobby and game traffic alike.
Event<protocol::IProtocolMessage>& MessageTraffic() { return Global<Traffic>().event; }

void QueuedMessenger::RegisterForAllActionMessagerHandler(MessageFilterDelegate filter,
                                                          HandleMessageDelegate msgHandler) {
  Trace("RegisterForAllActionMessagerHandler messageID");
  messageToActionsAll_.push_back({std::move(filter), std::move(msgHandler)});
}

void QueuedMessenger::RegisterForAllLocalActionMessagerHandler(LocalMessageFilterDelegate filter,
                                                               HandleLocalMessageDelegate msgHandler) {
  Trace("RegisterForAllActionMessagerHandler messageID");
  localMessageToActionsAll_.push_back({std::move(filter), std::move(msgHandler)});
}

void QueuedMessenger::RegisterActionMessagerHandler(int32_t messageID, HandleMessageDelegate msgHandler) {
  Trace(fmt::format("RegisterActionMessagerHandler messageID : {}", messageID));
  messageToActions_[messageID].push_back(std::move(msgHandler));
}

void QueuedMessenger::RegisterLocalActionMessageHandler(LocalMessageID messageID,
                                                        HandleLocalMessageDelegate msgHandler) {
  Trace(fmt::format("RegisterLocalActionMessagerHandler messageID : {}", NameOf(messageID)));
  localMessageToActions_[messageID].push_back(std::move(msgHandler));
}

void QueuedMessenger::UnRegisterActionMessagerHandler(int32_t messageID, const Lifetime& owner) {
  const auto text = fmt::format("UnRegisterActionMessagerHandler messageID : {}", messageID);
  RemoveFirst(messageToActions_, messageID, owner) ? Trace(text) : WarnNoList(text, false);
}

void QueuedMessenger::UnRegisterLocalActionMessageHandler(LocalMessageID messageID, const Lifetime& owner) {
  const auto text = fmt::format("UnRegisterLocalActionMessagerHandler messageID : {}", NameOf(messageID));
  RemoveFirst(localMessageToActions_, messageID, owner) ? Trace(text) : WarnNoList(text, true);
}

void QueuedMessenger::UnRegisterForAllActionMessagerHandler(const Lifetime& owner) {
  // Unlike the unregistration by key, this removes every entry of the owner, and says nothing when
  // there is none.
  std::erase_if(messageToActionsAll_, [&](const auto& entry) { return entry.Handler.owner.Get() == &owner; });
}

void QueuedMessenger::UnRegisterForAllLocalActionMessagerHandler(const Lifetime& owner) {
  std::erase_if(localMessageToActionsAll_, [&](const auto& entry) { return entry.Handler.owner.Get() == &owner; });
}

void QueuedMessenger::CheckMessages() {
  // Holds back local events as well as server messages.
  if (canDequeue_ > 0) return;
  if (!localMessagesToProcess.empty()) {
    const LocalMessageID id = localMessagesToProcess.front();
    localMessagesToProcess.pop_front();
    HandleLocalMessage(id);
    // A waiting local event uses up the whole call: two events and three messages take five calls,
    // if nothing is added meanwhile.
    return;
  }
  if (QueuedMessages().empty()) return;
  FitTimeScaleToBacklog();
  // A handler of the sync event may have flushed the queue.
  if (QueuedMessages().empty()) return;
  // Taken out before it is handled, so the message stays alive even if a handler flushes the
  // queue.
  const auto message = std::move(QueuedMessages().front());
  QueuedMessages().pop_front();
  HandleMessage(*message);
}

void QueuedMessenger::FitTimeScaleToBacklog() {
  // Taken from the time scale itself, before it is set below, so no separate flag has to be kept
  // in step.
  const bool wasSyncing = TimeScale() > kSyncingScale;
  if (replayTimeScaleOverride != -1) {
    SetTimeScale(replayTimeScaleOverride);
  } else {
    const auto backlog = static_cast<float>(QueuedMessages().size());
    const float normal = config->GetFloat(net::kInGameAnimationTimeNormalValueKey);
    // With a normal value of 1 and a maximum of 10, a queue of 7 gives scale 7, a queue of 30
    // gives 10, and an empty one could give no less than 1. The message about to be handed out is
    // counted.
    SetTimeScale(backlog < normal ? normal : std::min(backlog, config->GetFloat(net::kInGameAnimationTimeMaxValueKey)));
  }
  const bool syncing = TimeScale() > kSyncingScale;
  if (!replaying && syncing != wasSyncing) {
    // Raised only when the limit of 5 is crossed: going from 1 to 7 starts syncing, and falling to
    // exactly 5 stops it. The event bypasses the queue, so its handlers run before the waiting
    // message is handed out.
    HandleLocalMessage(syncing ? LocalMessageID::STARTSYNCING : LocalMessageID::STOPSYNCING);
  }
}

void QueuedMessenger::HandleMessage(const protocol::IFromServerMessage& message) {
  MessageTraffic().Invoke(message);
  // A missing list only causes a warning; the filtered handlers below still get the message.
  if (!CallListed(messageToActions_, message.GetTagId(), message)) WarnNotHandled(message);
  CallFiltered(messageToActionsAll_, message);
}

void QueuedMessenger::HandleLocalMessage(LocalMessageID id) {
  if (!CallListed(localMessageToActions_, id, id)) Warn(fmt::format("Message not handled : {}", NameOf(id)));
  CallFiltered(localMessageToActionsAll_, id);
}

void QueuedMessenger::SetCanDequeue(int32_t value) {
  if (value < 0) Warn("Animations were interrupted in a bad way, resulting in too much CanDequeue value");
  // Lowering at 0 asks for -1, which warns and stays at 0, so a later raise still holds the
  // queues.
  canDequeue_ = std::max(value, 0);
}

void QueuedMessenger::FlushMessages() {
  localMessagesToProcess.clear();
  // Goes through the virtual call because an online messenger keeps its messages in the service,
  // not in `messagesToProcess`.
  QueuedMessages().clear();
}

void QueuedMessenger::DropConnection() {
  Disconnect();
  // Queued after `Disconnect`, so handlers hear it at a later `CheckMessages`, behind the local
  // events already waiting.
  localMessagesToProcess.push_back(LocalMessageID::DISCONNECT);
}

}  // namespace zedivi::net
