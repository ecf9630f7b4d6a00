#include "users/customisation_service.h"

#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "foundation/session/persistent_data.h"
#include "users/endpoints.h"
#include "web/client.h"
#include "web/endpoints.h"

namespace zedivi::users {
namespace {

std::string FrameBody(int frameId) { return WriteJson(web::BuilderServiceFrameId{web::Signed(), frameId}); }

}  // namespace

template <class Answer>
Task<Result<Answer>> UsersCustomisationService::PostRequestAsync(web::Endpoint endpoint, std::string jsonData,
                                                                 CancellationToken token) {
  const auto text = co_await taskClient_->Post(endpoint, jsonData, 3, token);
  co_return text.MapSafe(ReadJson<Answer>);
}

Task<CustomisationShopJson> UsersCustomisationService::GetCustomisationShopConfig(CancellationToken token) {
  const auto shop =
      co_await PostRequestAsync<CustomisationShopJson>(kGetCustomizationShop, WriteJson(web::Signed()), token);
  co_return shop.LogIfException().OrLazy([] {
    CustomisationShopJson none;
    none.EmptyFrame();
    return none;
  });
}

Task<FrameUpdateStatus> UsersCustomisationService::UpdateFrame(int frameId, CancellationToken token) {
  const auto answer = co_await PostRequestAsync<FrameUpdateAnswer>(kUpdateFrame, FrameBody(frameId), token);
  if (answer.IsErr()) co_return FrameUpdateStatus::Error;
  if (answer.Value().Status == FrameUpdateStatus::Ok) co_await UpdateSelectedFrameLocal(frameId, token);
  co_return answer.Value().Status;
}

Task<std::pair<FramePurchaseStatus, int>> UsersCustomisationService::PurchaseFrame(int frameId,
                                                                                   CancellationToken token) {
  using enum FramePurchaseStatus;
  const auto answer = co_await PostRequestAsync<FramePurchaseAnswer>(kPurchaseFrame, FrameBody(frameId), token);
  if (answer.LogIfException().IsErr()) co_return {Error, 0};
  const auto [status, balance] = answer.Value();
  if (status != Ok && status != PurchasedButNotEquipped) co_return {status, 0};

  config_->SetInt(PersistentData::NbChipsKey, balance);
  if (status == Ok) {
    co_await UpdateSelectedFrameLocal(frameId, token);
  } else {
    frameStatusUpdateSubject_.OnNext({frameId, CustomisationItemState::Available});
  }
  co_return {status, balance};
}

Task<> UsersCustomisationService::UpdateSelectedFrameLocal(int frameId, CancellationToken token) {
  const int previous = co_await usersInformationService_->UpdateCurrentUserFrame(frameId, token);
  frameStatusUpdateSubject_.OnNext({frameId, CustomisationItemState::Selected});
  frameStatusUpdateSubject_.OnNext({previous, CustomisationItemState::Available});
}

}  // namespace zedivi::users
