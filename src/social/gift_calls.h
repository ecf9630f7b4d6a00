#pragma once

#include <string>

#include "engine/scene/component.h"
#include "social/records/gifts.h"
#include "social/records/link_gifts.h"
#include "social/records/send_gifts_records.h"
#include "web/client.h"

namespace zedivi::social {

/// These web calls of the feature, in each scene that makes them. `Webservice` answers with them.
class GiftCalls final : public Component {
 public:
  Task<Result<social::GiftsCollection>> GetMessages(CancellationToken cancellationToken);
  Task<Result<social::MysteryGiftAnswer>> AcceptMysteryGift(std::vector<std::string> ids,
                                                            CancellationToken cancellationToken);
  Task<Result<social::DailyGiftAnswer>> AcceptDailyGift(std::string idGift, CancellationToken cancellationToken);
  Task<Result<social::RefundOrInviteGiftAnswer>> ValidateRefund(std::string id, CancellationToken cancellationToken);
  Task<Result<social::MultipassGiftAnswer>> ClaimMultiPass(std::string idGift, CancellationToken cancellationToken);
  Task<Result<social::ReminderGiftAnswer>> AcceptReminderGift(std::vector<std::string> ids,
                                                              CancellationToken cancellationToken);
  Task<Result<social::WheelOfFortuneAnswer>> AcceptFreeWheelOfFortuneGift(std::string idGift,
                                                                          CancellationToken cancellationToken);
  Task<Result<std::string>> GetGiftUsers(CancellationToken cancellationToken);
  Task<Result<void>> SendGifts(std::vector<social::SendGiftsUsers> users, CancellationToken cancellationToken);
  void ValidateShareRewardGift(web::RequestCallback callback);
  Task<Result<std::string>> GetDuderivoResult(std::string defiId, CancellationToken cancellationToken);
  Task<Result<std::string>> GetEventGiftResult(social::EventGiftDeepLinkStruct eventGiftStruct,
                                               CancellationToken cancellationToken);
  Task<Result<std::string>> GetLeagueGiftResult(social::LeagueGiftDeepLinkStruct leagueGiftStruct,
                                                CancellationToken cancellationToken);
  Task<Result<std::string>> GetFacebookGiftResult(social::FacebookGiftDeepLinkStruct facebookGiftStruct,
                                                  CancellationToken cancellationToken);
  Task<Result<std::string>> GetEndGameGiftResult(social::EndGameGiftDeeplinkStruct endGameGiftStruct,
                                                 CancellationToken cancellationToken);

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::social
