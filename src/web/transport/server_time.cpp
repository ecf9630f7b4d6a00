/*
 * Keeps the servers' time as the last date received plus the unscaled time that has passed since.
 */
#include "web/transport/server_time.h"

#include "engine/io/culture.h"
#include "engine/io/http.h"

namespace zedivi::web {

using std::chrono::round;

void ServerTimeService::Initialize() { ReceiveServerTime(round<ServerDate::duration>(UtcNow())); }

ServerDate ServerTimeService::ServerTime() const {
  // A date of 12:00:00 received at 100 s reads as 12:00:30.5 at 130.5 s.
  return serverTime_ + round<ServerDate::duration>(UnscaledTime() - serverTimeReceived_);
}

void ServerTimeService::ReceiveServerTime(ServerDate dateReceive) {
  // The date and its moment of receipt are only meaningful as a pair.
  serverTime_ = dateReceive;
  serverTimeReceived_ = UnscaledTime();
}

void SetServerTime(IServerTimeService* clock, const HttpResponse& answer) {
  const auto date = ParseDate(answer.Header("Date").value_or(""), "r");
  if (clock && date) clock->ReceiveServerTime(*date);
}

}  // namespace zedivi::web
