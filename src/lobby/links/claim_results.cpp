/*
 * Turns the server's answer to a gift or challenge link into a result type, then into the popup to
 * show. One table serves both steps: ResultOf searches it by kind and status, and Apply searches
 * it by type. A success also updates the stored balance, the analytics and the chips display.
 * AddClaimPopups must have run before Apply, which dereferences the popups it creates.
 */
#include "lobby/links/claim_results.h"

#include <algorithm>

#include "analytics/event_logger.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/localization/localize.h"
#include "foundation/result/result.h"
#include "foundation/session/persistent_data.h"
#include "lobby/menus/chips_amount_controller.h"

namespace zedivi::lobby {
namespace {

enum class ClaimKind { Gift, Challenge };

using enum ClaimKind;
using enum DeepLinkType;
using enum social::EventGiftStatus;

struct Outcome {
  ClaimKind kind;
  /// A gift's status; a challenge's has the same numbers.
  social::EventGiftStatus status;
  // Must be unique within the table, because Apply takes the first row that has it.
  DeepLinkType type;
  // Null marks a success; Apply branches on this rather than on the status.
  const char* errorKey;
};

// Challenges have no row for AlreadyRewardedOtherGift or OpenerIsSender, so those numbers end as
// DuderivokError with a warning.
constexpr Outcome kOutcomes[] = {
    {Gift, Success, EventGiftSuccess, nullptr},
    {Gift, MaxClickReached, EventGiftMaxClickReached, "POPUP_EVENTGIFT_ERROR_MAXCLICKREACHED"},
    {Gift, LimitDateExceeded, EventGiftLimitDateExceeded, "POPUP_EVENTGIFT_ERROR_LIMITDATEEXEEDED"},
    {Gift, AlreadyRewarded, EventGiftAlreadyRewarded, "POPUP_EVENTGIFT_ERROR_ALREADYREWARDED"},
    {Gift, AlreadyRewardedOtherGift, EventGiftAlreadyRewardedOtherGift,
     "POPUP_EVENTGIFT_ERROR_ALREADYREWARDEDOTHERGIFT"},
    {Gift, OpenerIsSender, EventGiftOpenerIsSender, "POPUP_EVENTGIFT_ERROR_OPENERISSENDER"},
    {Gift, Undefined, EventGiftError, "POPUP_EVENTGIFT_ERROR_UNDEFINED"},
    {Challenge, Success, DuderivokSuccess, nullptr},
    {Challenge, MaxClickReached, DuderivokMaxClickReached, "POPUP_DUDERIVOK_ERROR_MAXCLICKREACHED"},
    {Challenge, LimitDateExceeded, DuderivokLimitDateExceeded, "POPUP_DUDERIVOK_ERROR_LIMITDATEEXEEDED"},
    {Challenge, AlreadyRewarded, DuderivokAlreadyRewarded, "POPUP_DUDERIVOK_ERROR_ALREADYREWARDED"},
    {Challenge, Undefined, DuderivokError, "POPUP_DUDERIVOK_ERROR_UNDEFINED"},
};

DeepLinkType ResultOf(ClaimKind kind, social::EventGiftStatus status, std::string_view unrecognized) {
  for (const Outcome& outcome : kOutcomes) {
    if (outcome.kind == kind && outcome.status == status) return outcome.type;
  }
  // Reached only when no row fits. Undefined has a row for both kinds, so it gives the error type
  // without a warning. The text is passed as an argument, so braces in it would not be read as a
  // format.
  LogWarning("{0}", unrecognized);
  return kind == Gift ? EventGiftError : DuderivokError;
}

}  // namespace

// Text that cannot be read as an answer is logged and gives nullopt instead of an exception.
std::optional<social::DudeRivokAnswer> ReadClaimAnswer(const std::string& text) {
  const auto answer = Attempt([&] { return ReadJson<social::DudeRivokAnswer>(text); }).LogIfException();
  return answer.IsOk() ? std::optional(answer.Value()) : std::nullopt;
}

DeepLinkType ResultOfGift(social::EventGiftStatus status) {
  return ResultOf(Gift, status, "EventGift Status not recognized !");
}

DeepLinkType ResultOfChallenge(social::DuderivokStatus status, std::string_view unrecognized) {
  // The cast keeps the number, so the right row is found only while both enums number their
  // statuses alike.
  return ResultOf(Challenge, static_cast<social::EventGiftStatus>(status), unrecognized);
}

ui::PopupConfig& ClaimScript::Apply(DeepLinkType result, const social::DudeRivokAnswer& answer) {
  const auto* outcome = std::ranges::find(kOutcomes, result, &Outcome::type);
  // A type outside the table is no claim result and gets the general link error, with the balance
  // untouched.
  if (outcome == std::end(kOutcomes)) return *errorDeepLinkPopup;
  if (outcome->errorKey) {
    auto& popup = *(outcome->kind == Gift ? errorEventGiftPopup : errorDuderivokPopup);
    // The popup object is shared and rewritten by each call, so a reference kept from an earlier
    // call shows the newer text.
    popup.BottomText = outcome->errorKey;
    return popup;
  }
  // CurrentBank is the new total and ChipsAmount the gain: with 1500 and 500, 1500 is stored and
  // counted to, and the popup shows 500.
  config->SetInt(PersistentData::NbChipsKey, answer.CurrentBank);
  eventLogger_->SetStockCoins(answer.CurrentBank);
  // The controller may be absent; the balance is already stored by then.
  if (chipsAmountController_) chipsAmountController_->AnimateChipsAmount(answer.CurrentBank);
  auto& popup = *(outcome->kind == Gift ? successEventGiftPopup : successDuderivokPopup);
  popup.UpText1 = LocalizeNumber(answer.ChipsAmount);
  return popup;
}

void AddClaimPopups(ClaimScript& script) {
  const auto error = [&](const char* title, const char* message) -> ui::PopupConfig& {
    return ui::AddNotice(script.GetNode(), title, message, ui::TypePopup::Error);
  };
  const auto success = [&](const char* title) -> ui::PopupConfig& {
    auto& popup =
        ui::AddNotice(script.GetNode(), title, "", {.sizeImage = {112, 112}, .type = ui::TypePopup::Transaction});
    popup.UpText2 = "POPUP_DEEPLINK_SUCCESS_DESC";
    popup.ImgPopup = LoadSprite("rewards/gift");
    return popup;
  };
  script.errorDeepLinkPopup = error("POPUP_DEEPLINK_ERROR_TITLE", "POPUP_DEEPLINK_ERROR_DESC");
  script.errorEventGiftPopup = error("POPUP_EVENTGIFT_ERROR_TITLE", "");
  // Stands until Apply puts a more exact key in its place.
  script.errorEventGiftPopup->BottomText = "POPUP_EVENTGIFT_ERROR_UNDEFINED";
  script.errorDuderivokPopup = error("POPUP_DUDERIVOK_ERROR_TITLE", "");
  script.errorDuderivokPopup->BottomText = "POPUP_DUDERIVOK_ERROR_UNDEFINED";
  // Created without UpText1, which Apply fills with the gain before it returns the popup.
  script.successEventGiftPopup = success("POPUP_EVENTGIFT_SUCCESS_TITLE");
  script.successDuderivokPopup = success("POPUP_DUDERIVOK_SUCCESS_TITLE");
}

}  // namespace zedivi::lobby
