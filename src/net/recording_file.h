#pragma once

#include <optional>
#include <vector>

#include "protocol/codec/byte_converter.h"

// A recording is the received chunks, stored as one MS-NRBF object: a list of byte arrays.

namespace zedivi::net {

protocol::Bytes WriteRecording(const std::vector<protocol::Bytes>& chunks);

/// Reads that one shape, and nothing else that the format allows.
std::optional<std::vector<protocol::Bytes>> ReadRecording(protocol::ByteSpan file);

}  // namespace zedivi::net
