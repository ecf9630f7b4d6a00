#pragma once

#include "engine/di/inject.h"
#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "users/frame_shop_records.h"
#include "users/users_information_service.h"
#include "web/transport/task_http.h"

namespace zedivi::users {

enum class CustomisationItemState { None = 0, Loading = 1, Available = 2, NotPurchased = 3, Locked = 4, Selected = 5 };

struct FrameStatusUpdate {
  int FrameId = 0;
  CustomisationItemState Status{};

  bool operator==(const FrameStatusUpdate&) const = default;
};

/// The shop of avatar frames. Frame 0 is no frame.
struct IUsersCustomisationService {
  virtual ~IUsersCustomisationService() = default;

  /// Empty when the call fails.
  virtual Task<CustomisationShopJson> GetCustomisationShopConfig(CancellationToken token) = 0;
  virtual Task<FrameUpdateStatus> UpdateFrame(int frameId, CancellationToken token) = 0;
  /// With the new balance of chips when the frame was bought, else 0.
  virtual Task<std::pair<FramePurchaseStatus, int>> PurchaseFrame(int frameId, CancellationToken token) = 0;
};

class UsersCustomisationService final : public Implements<IUsersCustomisationService, IObservable<FrameStatusUpdate>> {
 public:
  Task<CustomisationShopJson> GetCustomisationShopConfig(CancellationToken token) override;
  Task<FrameUpdateStatus> UpdateFrame(int frameId, CancellationToken token) override;
  Task<std::pair<FramePurchaseStatus, int>> PurchaseFrame(int frameId, CancellationToken token) override;
  rx_detail::Source Untyped() const override { return frameStatusUpdateSubject_.Untyped(); }

 private:
  Task<> UpdateSelectedFrameLocal(int frameId, CancellationToken token);
  // The three calls, each with its answer read; an unreadable one is the error.
  Task<Result<CustomisationShopJson>> GetCustomisationShopService(CancellationToken token);
  Task<Result<FrameUpdateAnswer>> UpdateFrameService(int frameId, CancellationToken token);
  Task<Result<FramePurchaseAnswer>> PurchaseFrameService(int frameId, CancellationToken token);
  /// The answer's text, after three tries.
  Task<Result<std::string>> PostRequestAsync(std::string url, std::string jsonData, CancellationToken token);

  Inject<AbstractConfigAsset> config_;
  Inject<web::ITaskWWWService> taskWWWService_;
  Inject<IUsersInformationService> usersInformationService_;
  Subject<FrameStatusUpdate> frameStatusUpdateSubject_;
};

}  // namespace zedivi::users
