/*
 * Turns the shop's three calls into a shop, a status or a balance for the caller. Each public
 * method awaits its `Service` counterpart, which posts signed JSON through `PostRequestAsync` and
 * reads the answer's text into a record. A frame that the server accepts then passes through
 * `UpdateSelectedFrameLocal`, which changes the current user's record before it publishes the new
 * states of both frames.
 */
#include "users/customisation_service.h"

#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "foundation/session/persistent_data.h"
#include "users/endpoints.h"
#include "web/endpoints.h"

namespace zedivi::users {
namespace {

// The body that updating and purchasing share: the signed part, which the shop's call sends alone,
// plus the frame's id.
std::string FrameBody(int frameId) { return WriteJson(web::BuilderServiceFrameId{web::Signed(), frameId}); }

}  // namespace

Task<Result<std::string>> UsersCustomisationService::PostRequestAsync(std::string url, std::string jsonData,
                                                                      CancellationToken token) {
  return taskWWWService_->Post(std::move(url), web::JsonHeader(), ToBytes(jsonData), 3, std::move(token));
}

Task<Result<CustomisationShopJson>> UsersCustomisationService::GetCustomisationShopService(CancellationToken token) {
  const auto text = co_await PostRequestAsync(kGetCustomizationShop.Url(), WriteJson(web::Signed()), token);
  co_return text.MapSafe(ReadJson<CustomisationShopJson>);
}

Task<Result<FrameUpdateAnswer>> UsersCustomisationService::UpdateFrameService(int frameId, CancellationToken token) {
  const auto text = co_await PostRequestAsync(kUpdateFrame.Url(), FrameBody(frameId), token);
  co_return text.MapSafe(ReadJson<FrameUpdateAnswer>);
}

Task<Result<FramePurchaseAnswer>> UsersCustomisationService::PurchaseFrameService(int frameId,
                                                                                  CancellationToken token) {
  const auto text = co_await PostRequestAsync(kPurchaseFrame.Url(), FrameBody(frameId), token);
  co_return text.MapSafe(ReadJson<FramePurchaseAnswer>);
}

Task<CustomisationShopJson> UsersCustomisationService::GetCustomisationShopConfig(CancellationToken token) {
  const auto shop = co_await GetCustomisationShopService(token);
  // A failure is logged and replaced by a shop without frames, so the caller cannot tell it from a
  // shop that has nothing to offer.
  co_return shop.LogIfException().OrLazy([] {
    CustomisationShopJson none;
    none.EmptyFrame();
    return none;
  });
}

Task<FrameUpdateStatus> UsersCustomisationService::UpdateFrame(int frameId, CancellationToken token) {
  const auto answer = co_await UpdateFrameService(frameId, token);
  // A failed call and a server's own 99 reach the caller as the same `Error`.
  if (answer.IsErr()) co_return FrameUpdateStatus::Error;
  if (answer.Value().Status == FrameUpdateStatus::Ok) co_await UpdateSelectedFrameLocal(frameId, token);
  co_return answer.Value().Status;
}

Task<std::pair<FramePurchaseStatus, int>> UsersCustomisationService::PurchaseFrame(int frameId,
                                                                                   CancellationToken token) {
  using enum FramePurchaseStatus;
  const auto answer = co_await PurchaseFrameService(frameId, token);
  if (answer.LogIfException().IsErr()) co_return {Error, 0};
  // Binds by position: the members of `FramePurchaseAnswer` must stay in this order.
  const auto [status, balance] = answer.Value();
  // These two statuses alone mean that the frame was bought. For `NotEnoughChips` the result is
  // {NotEnoughChips, 0}: that 0 is no balance, and the stored one stays as it was.
  if (status != Ok && status != PurchasedButNotEquipped) co_return {status, 0};

  // Stored before the states are published, so a subscriber that reads the key then finds the new
  // balance.
  config_->SetInt(PersistentData::NbChipsKey, balance);
  if (status == Ok) {
    co_await UpdateSelectedFrameLocal(frameId, token);
  } else {
    frameStatusUpdateSubject_.OnNext({frameId, CustomisationItemState::Available});
  }
  co_return {status, balance};
}

Task<> UsersCustomisationService::UpdateSelectedFrameLocal(int frameId, CancellationToken token) {
  // Gives back the frame worn until now. Going from frame 3 to frame 4 publishes {4, Selected},
  // then {3, Available}.
  const int previous = co_await usersInformationService_->UpdateCurrentUserFrame(frameId, token);
  frameStatusUpdateSubject_.OnNext({frameId, CustomisationItemState::Selected});
  frameStatusUpdateSubject_.OnNext({previous, CustomisationItemState::Available});
}

}  // namespace zedivi::users
