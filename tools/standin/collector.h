#pragma once

#include <deque>

#include "standin/stand_in.h"

namespace zedivi::standin {

/// The analytics collection service: `standIn.Shared<Collector>()`.
struct Collector {
  struct Upload {
    std::string query;
    HttpHeaders headers;
    /// Unpacked, and verified against the schema.
    std::vector<uint8_t> batch;
  };

  /// The latest accepted ones.
  std::deque<Upload> uploads;
};

void InstallCollector(StandIn& standIn);

}  // namespace zedivi::standin
