/*
 * Asks the server for a player's current league season stats with one POST and reads the answer
 * into a LeagueSeasonJson.
 */
#include "progression/competition_calls.h"

#include "engine/io/text.h"
#include "progression/endpoints.h"
#include "progression/requests.h"
#include "users/requests.h"
#include "web/bodies.h"
#include "web/client.h"
#include "web/reading.h"

namespace zedivi::progression {

using namespace web;

Task<Result<progression::LeagueSeasonJson>> CompetitionCalls::GetCurrentSeasonStats(std::string userId,
                                                                                    CancellationToken token) {
  // The id is reduced to its bare form first. If that fails, the caller gets that error as the
  // call's result and nothing is sent.
  const auto id = BareId(userId);
  if (id.IsErr()) co_return Result<progression::LeagueSeasonJson>::Err(id.Error());
  const auto body = FormBody(R"({{ userToken:"{userToken}", userId:{userId}, platform:{platform} }})",
                             users::UserIdRequest{UserToken(), id.Value(), kPlatform});
  co_return Read<progression::LeagueSeasonJson>(
      co_await client_->Post(progression::kGetCurrentSeasonStats, body, token));
}

}  // namespace zedivi::progression
