#pragma once

#include <optional>
#include <string>

#include "engine/core/function.h"
#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/sign_in_contracts.h"
#include "social/records/gifts.h"
#include "ui/popups/popup_manager.h"
#include "web/web_callback.h"

// The share gift: a free-gift story published on the social network, which the lobby server then pays.

namespace zedivi::social {

struct IShareRewardGiftService;

/// Publishes one share gift at a time, has it validated, and tells its caller how it ended.
class FacebookGiftManagerScript final : public Component {
 public:
  static constexpr char POPUP_FACEBOOK_GIFT_SHARING_SUCCESS_TITLE_KEY[] = "POPUP_FACEBOOK_GIFT_SHARING_SUCCESS_TITLE";
  static constexpr char POPUP_FACEBOOK_GIFT_SHARING_SUCCESS_GIFT_AMOUNT_KEY[] = "%GIFT_COUNT%";
  /// The shares left after a success, which may be 0; none after a failure, which pays nothing.
  using ShareCallback = Function<void(std::optional<int>)>;

  /// Ends by calling `callback` exactly once. A new share replaces the one before.
  void ShareGift(int reward, ShareCallback callback);

  AbstractConfigAsset* config = &MainConfig();
  Ref<ui::PopupConfig> facebookGiftErrorPopupConfig, facebookGiftSuccessPopupConfig;

 private:
  void FacebookCallback(const signin::FacebookAPIResult& result, const signin::FacebookStatus& status);
  void WSCallback(const web::HttpExchange& request);
  void ShowPopupAndCallCallback(std::optional<int> remaining);

  Inject<signin::IFacebookWrapperAPI> facebook_;
  Inject<IShareRewardGiftService> webservice_;
  Inject<ui::IPopupManager> popupManager_;
  ShareCallback callback_;
  int rewardValue_ = 0;
  /// Counts the shares, so that the answers of a replaced one are dropped.
  int run_ = 0;
};

}  // namespace zedivi::social
