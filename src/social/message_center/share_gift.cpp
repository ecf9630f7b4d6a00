/*
 * Runs a share as a chain of callbacks: a login check, the story sent through the Facebook
 * wrapper, then validation by the web service. Each step either hands over to the next or ends in
 * ShowPopupAndCallCallback, which shows the popup and then reports to the caller. The steps share
 * the callback, the reward and the run number as members, so just one share is live at a time.
 */
#include "social/message_center/share_gift.h"

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "social/gift_services.h"
#include "web/reading.h"

namespace zedivi::social {
namespace {

// The story and the object that it carries.
constexpr char kGiveAction[] = "give";
constexpr char kFreeGiftParameter[] = "free_gift";
constexpr int kShareRewardGiftType = 3;

bool IsObject(const std::string& text) {
  const auto json = Json::TryParse(text);
  return json && json->IsObject();
}

}  // namespace

void FacebookGiftManagerScript::ShareGift(int reward, ShareCallback callback) {
  callback_ = std::move(callback);
  rewardValue_ = reward;
  // Raised before the login check, so even a share that stops there outdates the earlier ones. If
  // a first share holds 1 and a second raises the count to 2, the first one's late answer compares
  // 1 with 2 and is dropped.
  const int run = ++run_;
  if (!signin::FacebookStatus::CreateFacebookStatus().IsLoggedIn) return ShowPopupAndCallCallback(std::nullopt);
  std::map<std::string, std::string> data{
      {kFreeGiftParameter,
       facebook_->FreeGift(reward, config->GetString(PersistentData::UidKey), 0, kShareRewardGiftType)}};
  facebook_->FBGraphObject(kGiveAction, std::move(data), *this,
                           [this, run](const signin::FacebookAPIResult& result, const signin::FacebookStatus& status) {
                             if (run == run_) FacebookCallback(result, status);
                           });
}

void FacebookGiftManagerScript::FacebookCallback(const signin::FacebookAPIResult& result,
                                                 const signin::FacebookStatus& /*status*/) {
  const std::string& error = result.Error;
  const std::string& text = result.Text;
  LogDebug("FBGift result: {0}", text);
  if (error.empty() && IsObject(text)) {
    // Still this share's number, since FacebookCallback is entered only when the numbers match.
    const int run = run_;
    webservice_->ValidateShareRewardGift({*this, [this, run](const web::HttpExchange& request) {
                                            if (run == run_) WSCallback(request);
                                          }});
    return;
  }
  if (!error.empty()) {
    LogError("FBGift ERROR : {0}", error);
  } else {
    LogError("FBGift AppRequest ERROR : result was ill formatted : {0}", text);
  }
  ShowPopupAndCallCallback(std::nullopt);
}

void FacebookGiftManagerScript::WSCallback(const web::HttpExchange& request) {
  const auto answer = web::ReadAnswer<ShareRewardGiftAnswer>(request);
  if (answer.error == web::AnswerError::Unreadable) {
    LogError("FBGift WS ERROR : result was ill formatted : {0}", answer.text);
  } else if (const std::optional<int> remaining = answer.record ? answer.record->RemainingShareCount : std::nullopt) {
    return ShowPopupAndCallCallback(remaining);
  }
  LogError("FBGift WS ERROR : {0}", answer.error == web::AnswerError::Failed ? answer.why : "");
  ShowPopupAndCallCallback(std::nullopt);
}

void FacebookGiftManagerScript::ShowPopupAndCallCallback(std::optional<int> remaining) {
  if (remaining) {
    facebookGiftSuccessPopupConfig->UpText0 =
        Localize(POPUP_FACEBOOK_GIFT_SHARING_SUCCESS_TITLE_KEY,
                 {{POPUP_FACEBOOK_GIFT_SHARING_SUCCESS_GIFT_AMOUNT_KEY, std::to_string(rewardValue_)}});
    popupManager_->ShowPopup(*facebookGiftSuccessPopupConfig);
  } else {
    popupManager_->ShowPopup(*facebookGiftErrorPopupConfig);
  }
  // Emptied before the call, so a callback that starts another share doesn't have its new callback
  // wiped on return.
  if (auto callback = std::exchange(callback_, {})) callback(remaining);
}

}  // namespace zedivi::social
