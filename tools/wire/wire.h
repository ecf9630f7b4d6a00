#pragma once

#include <string>
#include <string_view>

#include "protocol/codec/message.h"

namespace zedivi::wire {

/// Takes either case, with or without blanks between the digits. Throws `std::invalid_argument`.
protocol::Bytes FromHex(std::string_view hex);
std::string ToHex(const protocol::Bytes& bytes);

/// One whole frame in hex as JSON, or `{"error":"..."}`.
std::string DecodeLine(protocol::Direction direction, std::string_view line);

/// A message's JSON as a frame in hex, or `{"error":"..."}`.
std::string EncodeLine(std::string_view line);

}  // namespace zedivi::wire
