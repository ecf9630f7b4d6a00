#pragma once

#include "web/client.h"
#include "web/endpoints.h"

// The calls of the web services that this feature makes, by area and name.

namespace zedivi::shell {

inline constexpr web::Endpoint kInitStartup{web::area::kInit, "InitStartup"};

}  // namespace zedivi::shell
