/*
 * Gathers the gift calls of four service interfaces in one scene component, so that a caller
 * depends on the interface it needs and not on the web client. Every call goes through the one
 * injected client, and the component holds no other state: calls do not depend on each other's
 * order. Failures come back in the Result of the task, or through the callback for the one call
 * that takes it.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "social/gift_services.h"
#include "social/records/gifts.h"
#include "social/records/link_gifts.h"
#include "social/records/send_gifts_records.h"
#include "web/client.h"

namespace zedivi::social {

/// These web calls of the feature, in each scene that makes them, bound under the interfaces that they answer.
class GiftCalls final
    : public Component,
      public Implements<IGiftsService, IShareRewardGiftService, ILinkGiftsService, IWheelOfFortuneGiftService> {
 public:
  Task<Result<social::GiftsCollection>> GetMessages(CancellationToken cancellationToken) override;
  // Takes several ids and claims them in one request, as AcceptReminderGift does; the other claims
  // of gifts take one id each.
  Task<Result<social::MysteryGiftAnswer>> AcceptMysteryGift(std::vector<std::string> ids,
                                                            CancellationToken cancellationToken) override;
  Task<Result<social::DailyGiftAnswer>> AcceptDailyGift(std::string idGift,
                                                        CancellationToken cancellationToken) override;
  Task<Result<social::RefundOrInviteGiftAnswer>> ValidateRefund(std::string id,
                                                                CancellationToken cancellationToken) override;
  Task<Result<social::MultipassGiftAnswer>> ClaimMultiPass(std::string idGift,
                                                           CancellationToken cancellationToken) override;
  Task<Result<social::ReminderGiftAnswer>> AcceptReminderGift(std::vector<std::string> ids,
                                                              CancellationToken cancellationToken) override;
  // The only call here for IWheelOfFortuneGiftService; it claims the free turn and does not open
  // the wheel's screen.
  Task<Result<social::WheelOfFortuneAnswer>> AcceptFreeWheelOfFortuneGift(std::string idGift,
                                                                          CancellationToken cancellationToken) override;
  Task<Result<std::string>> GetGiftUsers(CancellationToken cancellationToken) override;
  // Ok carries no value: it tells that the request succeeded, not what the server answered.
  Task<Result<void>> SendGifts(std::vector<social::SendGiftsUsers> users, CancellationToken cancellationToken) override;
  void ValidateShareRewardGift(web::RequestCallback callback) override;
  // This and the four claims below return the answer as text, which the caller reads. The four
  // that take a link's record can also fail before any request, when the link's user id does not
  // convert.
  Task<ClaimResult> GetDuderivoResult(std::string defiId, CancellationToken cancellationToken) override;
  Task<ClaimResult> GetEventGiftResult(social::EventGiftDeepLinkStruct eventGiftStruct,
                                       CancellationToken cancellationToken) override;
  Task<ClaimResult> GetLeagueGiftResult(social::LeagueGiftDeepLinkStruct leagueGiftStruct,
                                        CancellationToken cancellationToken) override;
  Task<ClaimResult> GetFacebookGiftResult(social::FacebookGiftDeepLinkStruct facebookGiftStruct,
                                          CancellationToken cancellationToken) override;
  Task<ClaimResult> GetEndGameGiftResult(social::EndGameGiftDeeplinkStruct endGameGiftStruct,
                                         CancellationToken cancellationToken) override;

 private:
  // Must be injected before the first call, since no method checks for it.
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::social
