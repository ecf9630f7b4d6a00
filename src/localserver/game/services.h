#pragma once

#include "engine/core/function.h"
#include "engine/core/time.h"
#include "protocol/codec/message.h"

namespace zedivi::localserver {

/// Where a server's messages go. Their channel is 0. Neither call may hand a request back to the server before it
/// returns: queue the message.
class AMessageSender {
 public:
  virtual ~AMessageSender() = default;

  /// For every human seat.
  virtual void SendMessage(protocol::FromServerPtr message) = 0;
  /// For one human seat's eyes only. A sender with more than one listener must override it.
  virtual void SendMessageTo(int /*playerIndex*/, protocol::FromServerPtr message) { SendMessage(std::move(message)); }
};

struct Routine {
  Seconds wait;
  /// Does nothing once the seat or state that it serves has gone, so it never needs cancelling.
  Action step;
};

/// A server's only clock.
class ATaskScheduler {
 public:
  virtual ~ATaskScheduler() = default;

  /// Runs the step after its wait, and never from inside this call.
  virtual void ScheduleTask(Routine routine) = 0;
};

inline constexpr Seconds kDefaultSynchronizeTimeout{10};

/// How long a computer seat thinks over each kind of question.
struct AnswerDelays {
  Seconds PlayCardDelay{1};
  Seconds AskForTrumpDelay{1};
  Seconds AskForSelectTrumpDelay{1};
  Seconds AskForContractDelay{1};
  Seconds AskForContractOrCoincheDelay{1};
  /// For the surcoinche too.
  Seconds AskForCoincheDelay{1};
};

}  // namespace zedivi::localserver
