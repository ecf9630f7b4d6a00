#pragma once

#include <chrono>

#include "engine/core/time.h"
#include "engine/di/inject.h"

namespace zedivi::inline engine {
struct HttpResponse;
}

namespace zedivi::web {

/// Universal time in a unit that holds any date that a server can write.
using ServerDate = std::chrono::sys_time<std::chrono::microseconds>;

/// The servers' clock, which the device's own cannot move.
struct IServerTimeService {
  virtual ~IServerTimeService() = default;

  virtual ServerDate ServerTime() const = 0;
  virtual void ReceiveServerTime(ServerDate dateReceive) = 0;
};

/// Runs on the unscaled clock from the last date received, and from the device's time at start until there is one.
class ServerTimeService final : public Lifetime, public Implements<IServerTimeService, IInitializable> {
 public:
  void Initialize() override;
  ServerDate ServerTime() const override;
  void ReceiveServerTime(ServerDate dateReceive) override;

 private:
  ServerDate serverTime_;
  Seconds serverTimeReceived_{};
};

/// Hands an answer's "Date" header to the clock, if there are both. A date that does not parse is ignored.
void SetServerTime(IServerTimeService* clock, const HttpResponse& answer);

}  // namespace zedivi::web
