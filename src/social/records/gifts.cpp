/*
 * Applies claim and wheel results to the gift records in place; the wheel row derives its
 * availability from its two wheels.
 */
#include "social/records/gifts.h"

#include "engine/core/time.h"

namespace zedivi::social {

void Gift::SetComplete(int chips) {
  SetAvailable(false);
  ChipsAmount = chips;
  InitReceivedTime(UnscaledTime().count());
}

void Gift::SetComplete(int chips, int next) {
  SetComplete(chips);
  NextInSeconds = next;
}

void Gift::SetComplete(int chips, int next, int remaining) {
  SetComplete(chips, next);
  RemainingClaimCount = remaining;
}

void WheelOfFortuneFree::SetComplete(int nextInSeconds) {
  NextInSeconds = nextInSeconds;
  IsAvailable = false;
}

void WheelOfFortunePremium::UpdateFromResult(const WheelOfFortuneResult& result) {
  IsAvailable = result.PremiumWheelAvailable;
  RemainingCount = result.PremiumWheelRemainingCount;
}

void WheelOfFortuneGift::InitAvailability() {
  IsAvailable = (Free && Free->IsAvailable) || (Premium && Premium->IsAvailable);
  if (Free) NextInSeconds = Free->NextInSeconds;
}

void WheelOfFortuneGift::Update(const WheelOfFortuneResult& result) {
  // While the free wheel stays available, the row keeps its chips and received time.
  if (!result.FreeWheelAvailable) {
    if (Free) Free->SetComplete(result.NextInSeconds);
    SetComplete(result.ChipsAmount, result.NextInSeconds);
  }
  if (Premium) Premium->UpdateFromResult(result);
  // Has to come last: SetComplete may have just marked the row unavailable, and an available
  // premium wheel must switch it back on.
  InitAvailability();
}

}  // namespace zedivi::social
