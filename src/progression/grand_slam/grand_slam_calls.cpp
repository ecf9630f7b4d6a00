/*
 * Sends the Grand Slam's requests and turns their answers into records. Each method writes a body,
 * posts it to its endpoint, waits, and lets Read make the typed result or pass on the error. The
 * bodies differ by what the call must identify: the player alone, a variant, a finished slam, or a
 * slam and a variant together.
 */
#include "progression/grand_slam/grand_slam_calls.h"

#include "progression/grand_slam/endpoints.h"
#include "progression/grand_slam/requests.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::progression {

using namespace web;

namespace {

// Doubled braces stand for literal ones and single braces name a field of the request. For variant
// 2 the text ends in variantId:2 }, with the key unquoted.
std::string VariantBody(int variantId) {
  return FormBody(R"({{ userToken:"{userToken}", platform:{platform}, variantId:{variantId} }})",
                  progression::VariantRequest{UserToken(), kPlatform, variantId});
}

}  // namespace

Task<Result<progression::GrandSlamInformation::VariantInfo>> GrandSlamCalls::GetGrandSlamInfo(int variantId,
                                                                                              CancellationToken token) {
  co_return Read<progression::GrandSlamInformation::VariantInfo>(
      co_await client_->Post(progression::kGetGrandSlamInfo, VariantBody(variantId), token));
}

Task<Result<progression::GrandSlamInformation::UserGamesStatus>> GrandSlamCalls::GetGrandSlamUserGamesStatus(
    int variantId, CancellationToken token) {
  co_return Read<progression::GrandSlamInformation::UserGamesStatus>(
      co_await client_->Post(progression::kGetGrandSlamUserGamesStatus, VariantBody(variantId), token));
}

Task<Result<progression::GrandSlamUserStatus>> GrandSlamCalls::GetGrandSlamUserStatus(CancellationToken token) {
  co_return Read<progression::GrandSlamUserStatus>(
      co_await client_->Post(progression::kGetGrandSlamUserStatus, TokenBody(), token));
}

Task<Result<progression::GrandSlamUserStatus>> GrandSlamCalls::GetGrandSlamUserResult(int slamId,
                                                                                      CancellationToken token) {
  // The finished slam is named by its id, whereas the status call above needs no more than the
  // usual token body.
  const auto body = FormBody(R"({{ userToken:"{userToken}", grandSlamId:{grandSlamId}, platform:{platform} }})",
                             progression::GrandSlamResultRequest{UserToken(), slamId, kPlatform});
  co_return Read<progression::GrandSlamUserStatus>(
      co_await client_->Post(progression::kGetGrandSlamUserResult, body, token));
}

Task<Result<progression::GrandSlamLeaderboardSlots>> GrandSlamCalls::GetGrandSlamLeaderboardStatus(
    int variantId, CancellationToken token) {
  // The same request type as in VariantBody, with the keys written in another order: the
  // placeholders go by name, so the order of the struct's members does not matter to the text.
  const auto body = FormBody(R"({{ userToken:"{userToken}", variantId:{variantId}, platform:{platform} }})",
                             progression::VariantRequest{UserToken(), kPlatform, variantId});
  co_return Read<progression::GrandSlamLeaderboardSlots>(
      co_await client_->Post(progression::kGetGrandSlamLeaderboardStatus, body, token));
}

Task<Result<progression::GrandSlamLeaderboardSlots>> GrandSlamCalls::GetGrandSlamLeaderboardResult(
    int slamId, int variantId, CancellationToken token) {
  // The request takes the variant before the slam, the reverse of this method's parameters. Both
  // are integers, so the compiler would accept them swapped.
  const auto body = FormBody(
      R"({{ userToken:"{userToken}", variantId:{variantId}, grandSlamId:{grandSlamId}, platform:{platform} }})",
      progression::GrandSlamLeaderboardResultRequest{UserToken(), variantId, slamId, kPlatform});
  co_return Read<progression::GrandSlamLeaderboardSlots>(
      co_await client_->Post(progression::kGetGrandSlamLeaderboardResult, body, token));
}

// A result without error means that an answer was read, not that the ticket was granted: the
// caller must still look at the answer's s flag.
Task<Result<progression::GrandSlamSubscribeAnswer>> GrandSlamCalls::GrandSlamSubscribe(int variantId,
                                                                                       CancellationToken token) {
  co_return Read<progression::GrandSlamSubscribeAnswer>(
      co_await client_->Post(progression::kSubscribe, VariantBody(variantId), token));
}

}  // namespace zedivi::progression
