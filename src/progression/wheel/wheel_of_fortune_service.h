#pragma once

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "progression/progression_records.h"
#include "shop/products.h"
#include "shop/shop_records.h"
#include "social/records/gifts.h"

namespace zedivi::progression {

/// The one way into the wheel screen. The task ends when the screen has closed: Ok with what the visit won and what the
/// gift offers now, Err when a spin or a purchase failed (the caller fetches its gifts again), cancelled with `token`.
struct IWheelOfFortuneService {
  virtual ~IWheelOfFortuneService() = default;
  virtual Task<Result<WheelOfFortuneResult>> ShowWheelOfFortune(social::WheelOfFortuneGift gift,
                                                                CancellationToken token) = 0;
};

}  // namespace zedivi::progression
