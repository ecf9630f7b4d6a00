#pragma once

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "social/gifts.h"

namespace zedivi::social {

/// What the message center asks of the server about the gifts.
struct IGiftsService {
  virtual ~IGiftsService() = default;
  virtual Task<Result<GiftsCollection>> GetMessages(CancellationToken cancellationToken) = 0;
};

}  // namespace zedivi::social
