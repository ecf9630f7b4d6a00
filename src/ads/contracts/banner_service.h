#pragma once

#include <optional>

#include "ads/contracts/network_services.h"
#include "engine/di/inject.h"
#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"

namespace zedivi::ads::banner {

struct IBannerService {
  virtual ~IBannerService() = default;
  virtual void Enable(bool enabled) = 0;
  virtual void Show(Position position, std::optional<Color> backgroundColor) = 0;
  virtual void DefineSize(Size size) = 0;
  virtual void Hide() = 0;
  virtual void HideImmediate() = 0;
  virtual void SetAutoRefreshEnabled(bool enabled) = 0;
};

/// Where the banner is wished, and whether.
struct BannerRequest {
  bool visible = false;
  Position position = Position::Bottom;
  std::optional<Color> color;

  bool operator==(const BannerRequest&) const = default;
};

/// Turns the banner wishes into the fewest shows and hides of the adapter: the first call is always a show.
class BannerController final : public AbstractController, public Implements<IBannerService> {
 public:
  void Enable(bool enabled) override { enableBannerStream_.OnNext(enabled); }
  void Show(Position position, std::optional<Color> backgroundColor) override;
  void DefineSize(Size size) override;
  void Hide() override;
  void HideImmediate() override { bannerService_->HideImmediate(); }
  void SetAutoRefreshEnabled(bool enabled) override { bannerService_->SetAutoRefreshEnabled(enabled); }

 private:
  void InitializeController() override;

  Inject<IAdBannerService> bannerService_;
  Subject<bool> enableBannerStream_;
  Subject<BannerRequest> showBannerStream_;
  bool sizeDefined_ = false;
};

}  // namespace zedivi::ads::banner
