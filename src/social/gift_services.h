#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "social/records/diary.h"
#include "social/records/gifts.h"
#include "social/records/link_gifts.h"
#include "social/records/send_gifts_records.h"
#include "web/web_callback.h"

namespace zedivi::social {

/// What the message center asks of the server about the gifts.
struct IGiftsService {
  virtual ~IGiftsService() = default;
  virtual Task<Result<GiftsCollection>> GetMessages(CancellationToken cancellationToken) = 0;
  virtual Task<Result<DailyGiftAnswer>> AcceptDailyGift(std::string idGift, CancellationToken cancellationToken) = 0;
  virtual Task<Result<MysteryGiftAnswer>> AcceptMysteryGift(std::vector<std::string> ids,
                                                            CancellationToken cancellationToken) = 0;
  virtual Task<Result<ReminderGiftAnswer>> AcceptReminderGift(std::vector<std::string> ids,
                                                              CancellationToken cancellationToken) = 0;
  virtual Task<Result<MultipassGiftAnswer>> ClaimMultiPass(std::string idGift, CancellationToken cancellationToken) = 0;
  virtual Task<Result<RefundOrInviteGiftAnswer>> ValidateRefund(std::string id,
                                                                CancellationToken cancellationToken) = 0;
  /// The answer's text of the players who may receive a gift now, which the send-gifts screen reads.
  virtual Task<Result<std::string>> GetGiftUsers(CancellationToken cancellationToken) = 0;
  virtual Task<Result<void>> SendGifts(std::vector<SendGiftsUsers> users, CancellationToken cancellationToken) = 0;
};

/// The one way into the wheel screen. The task ends when the screen has closed: Ok with what the visit won and what the
/// gift offers now, Err when a spin or a purchase failed (the caller fetches its gifts again), cancelled with `token`.
struct IWheelOfFortuneService {
  virtual ~IWheelOfFortuneService() = default;
  virtual Task<Result<WheelOfFortuneResult>> ShowWheelOfFortune(WheelOfFortuneGift gift, CancellationToken token) = 0;
};

/// Asks the server to pay a share that was published. The sharer reads the finished request, and shows its own popup
/// for an answer that does not read.
struct IShareRewardGiftService {
  virtual ~IShareRewardGiftService() = default;
  virtual void ValidateShareRewardGift(web::RequestCallback callback) = 0;
};

/// The operators' news: the feed, and the report of what the player has read, whose answer is not read. The diary
/// closes on a feed that does not read, with no popup.
struct IDiaryService {
  virtual ~IDiaryService() = default;
  virtual void GetDiary(web::RequestCallback callback) = 0;
  virtual void SetDiaryAsRead(web::RequestCallback callback, const std::vector<std::string>& notificationIds) = 0;
};

/// Marks an invitation's mission completed; the game invitations do not read its finished request.
struct IDismissGameInviteService {
  virtual ~IDismissGameInviteService() = default;
  virtual void DismissGameInvite(web::RequestCallback callback, const std::string& missionID, int64_t missionType) = 0;
};

/// The answer's text of a link's claim, which its caller reads as a `DudeRivokAnswer`.
using ClaimResult = Result<std::string>;

/// The gifts that a link brings.
struct ILinkGiftsService {
  virtual ~ILinkGiftsService() = default;
  virtual Task<ClaimResult> GetDuderivoResult(std::string defiId, CancellationToken cancellationToken) = 0;
  virtual Task<ClaimResult> GetEventGiftResult(EventGiftDeepLinkStruct eventGiftStruct,
                                               CancellationToken cancellationToken) = 0;
  virtual Task<ClaimResult> GetLeagueGiftResult(LeagueGiftDeepLinkStruct leagueGiftStruct,
                                                CancellationToken cancellationToken) = 0;
  virtual Task<ClaimResult> GetFacebookGiftResult(FacebookGiftDeepLinkStruct facebookGiftStruct,
                                                  CancellationToken cancellationToken) = 0;
  virtual Task<ClaimResult> GetEndGameGiftResult(EndGameGiftDeeplinkStruct endGameGiftStruct,
                                                 CancellationToken cancellationToken) = 0;
};

/// The free turn of the wheel that a gift gives.
struct IWheelOfFortuneGiftService {
  virtual ~IWheelOfFortuneGiftService() = default;
  virtual Task<Result<WheelOfFortuneAnswer>> AcceptFreeWheelOfFortuneGift(std::string idGift,
                                                                          CancellationToken cancellationToken) = 0;
};

}  // namespace zedivi::social
