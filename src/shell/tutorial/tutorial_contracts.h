#pragma once

#include "engine/core/event.h"
#include "engine/io/json_record.h"
#include "foundation/streams/streams.h"
#include "web/web_callback.h"

// What the lobby tells the tutorial, and the call through which the tutorial tells the server that a variant's
// tutorial was seen. The lobby answers both.

namespace zedivi::protocol {
enum class GameVariant;
}

namespace zedivi::shell {

/// Each variant whose rooms are about to show.
struct IDisplayGameModeStream : virtual IObservable<protocol::GameVariant> {};

/// The lobby's choice of a variant: the one whose rooms show, and the event raised as it is set.
struct IGameModeShow {
  virtual ~IGameModeShow() = default;
  virtual Event<>& ModeShowSet() = 0;
  virtual int CurrentVariantId() const = 0;
};

struct ValidateTutorialDisplayAnswer {
  bool Success = false;

  void Fields(auto& field) { field("s", Success); }
};

struct IValidateTutorialDisplayService {
  virtual ~IValidateTutorialDisplayService() = default;
  virtual void ValidateTutorialDisplay(web::AnswerCallback<ValidateTutorialDisplayAnswer> callback,
                                       protocol::GameVariant variant) = 0;
};

}  // namespace zedivi::shell
