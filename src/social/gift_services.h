#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "social/gifts.h"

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
};

}  // namespace zedivi::social
