/*
 * Combines an enabling switch with the latest banner wish and drives the network's banner service
 * from the result. Show and Hide only push a wish into a subject; the pipeline built in
 * InitializeController makes the calls. The size bypasses it and goes to the service directly.
 */
#include "ads/contracts/banner_service.h"

#include "engine/core/log.h"

namespace zedivi::ads::banner {

void BannerController::Show(Position position, std::optional<Color> backgroundColor) {
  showBannerStream_.OnNext({true, position, backgroundColor});
}

void BannerController::Hide() { showBannerStream_.OnNext({}); }

void BannerController::DefineSize(Size size) {
  // Asking for the current size does not count as defining it. A second real change is warned of
  // but still passed on.
  if (bannerService_->GetSize() == size) return;
  if (sizeDefined_) LogWarning("Define size more than once is not yet supported, create feature request if needed");
  sizeDefined_ = true;
  bannerService_->SetSize(size);
}

void BannerController::InitializeController() {
  // CombineLatest needs a value from both sides, so nothing comes out before the first Enable.
  // Show at the top and then Enable(true) gives one Show there, and a later Enable(false) gives a
  // Hide. SkipWhile drops the hidden states before the first show, when there is nothing to hide.
  enableBannerStream_.DistinctUntilChanged()
      .CombineLatest(showBannerStream_.DistinctUntilChanged().StartWith({}),
                     [](bool enabled, const BannerRequest& request) {
                       return BannerRequest{enabled && request.visible, request.position, request.color};
                     })
      .DistinctUntilChanged()
      .SkipWhile([](const BannerRequest& state) { return !state.visible; })
      .Subscribe(*this, [this](const BannerRequest& state) {
        if (state.visible) {
          bannerService_->Show(state.position, state.color);
        } else {
          bannerService_->Hide();
        }
      });
}

}  // namespace zedivi::ads::banner
