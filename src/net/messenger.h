#pragma once

#include <deque>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "protocol/codec/message.h"

namespace zedivi::net {

/// What happens to a connection, as opposed to what the server says.
enum class LocalMessageID : int32_t {
  CONNECTED = 0,
  DISCONNECT = 1,
  ERROR = 2,
  STARTSYNCING = 3,
  STOPSYNCING = 4,
  CONNECT = 5,
  CONNECTION_KO = 6,
  CONNECTION_FAILED = 7,
  SEND_FAILED = 8,
};

std::string_view NameOf(LocalMessageID id);

/// A handler is known by its owner, and is never called once that has ended.
template <class Item>
struct Handler {
  Ref<Lifetime> owner;
  Function<void(const Item&)> handle;
};

using HandleMessageDelegate = Handler<protocol::IFromServerMessage>;
using HandleLocalMessageDelegate = Handler<LocalMessageID>;
using MessageFilterDelegate = Function<bool(const protocol::IFromServerMessage&)>;
using LocalMessageFilterDelegate = Function<bool(const LocalMessageID&)>;
using MessageQueue = std::deque<protocol::FromServerPtr>;

/// The one way to talk to a game server. What comes back is queued and handed out one item a frame, and not at all
/// while an animation holds `CanDequeue` above 0. Messengers outlive scenes.
class AbstractMessengerSO : public Lifetime {
 public:
  virtual MessageQueue& QueuedMessages() = 0;

  virtual void RegisterForAllActionMessagerHandler(MessageFilterDelegate filter, HandleMessageDelegate msgHandler) = 0;
  virtual void RegisterForAllLocalActionMessagerHandler(LocalMessageFilterDelegate filter,
                                                        HandleLocalMessageDelegate msgHandler) = 0;
  virtual void RegisterActionMessagerHandler(int32_t messageID, HandleMessageDelegate msgHandler) = 0;
  virtual void RegisterLocalActionMessageHandler(LocalMessageID messageID, HandleLocalMessageDelegate msgHandler) = 0;
  virtual void UnRegisterActionMessagerHandler(int32_t messageID, const Lifetime& owner) = 0;
  virtual void UnRegisterLocalActionMessageHandler(LocalMessageID messageID, const Lifetime& owner) = 0;
  virtual void UnRegisterForAllActionMessagerHandler(const Lifetime& owner) = 0;
  virtual void UnRegisterForAllLocalActionMessagerHandler(const Lifetime& owner) = 0;

  /// The per-frame step: hands out one local event or, failing that, one server message.
  virtual void CheckMessages() = 0;

  /// The number of animations that hold the queues back.
  virtual int32_t CanDequeue() const = 0;
  virtual void SetCanDequeue(int32_t value) = 0;
  void RaiseCanDequeue() { SetCanDequeue(CanDequeue() + 1); }
  void LowerCanDequeue() { SetCanDequeue(CanDequeue() - 1); }

  virtual void InitNetwork() = 0;
  virtual void Connect() = 0;
  virtual void Disconnect() = 0;
  /// Ends the connection as a failing network would: its handlers hear `DISCONNECT`.
  virtual void DropConnection() = 0;
  virtual void SendRequest(protocol::ToServerPtr message) = 0;
  virtual void FlushMessages() = 0;

  /// The messenger that serves calls made on this one now.
  virtual AbstractMessengerSO& CurrentMessenger() { return *this; }
};

/// Raised for each message that a messenger sends or dispatches.
Event<protocol::IProtocolMessage>& MessageTraffic();

}  // namespace zedivi::net
