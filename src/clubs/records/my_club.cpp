/*
 * Works out whether a running booster still has time left.
 */
#include "clubs/records/my_club.h"

#include "engine/core/time.h"
#include "foundation/result/exception.h"

namespace zedivi::clubs {

bool IGetMyClubOverviewAnswer::Booster::IsActive() const {
  // Received at 100 with 60 seconds left, it is active at 130 (30 remain) and ends at 160.
  return timeReceived - static_cast<float>(RealTime().count()) + static_cast<float>(rs) > 0;
}

BoosterPriceQuantity* IGetMyClubOverviewAnswer::Booster::GetQtyObjectByQtyValue(int) {
  throw NotImplementedException();
}

void GetMyClubOverviewAnswer::SetTimeReceived(float time) {
  for (Booster& booster : Boosters) booster.timeReceived = time;
}

}  // namespace zedivi::clubs
