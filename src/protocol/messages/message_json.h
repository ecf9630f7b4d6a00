#pragma once

// A message as JSON, for tools and traces:
// {"dir":"from","area":"Zedivi","name":"PlayedCardNotification","channel":7,"fields":{"PlayerId":2,"Card":37}}

#include "engine/io/json.h"
#include "protocol/codec/message.h"

namespace zedivi::protocol {

Json MessageToJson(const IProtocolMessage& message, Secrets secrets = Secrets::Blanked);

/// A field or a channel that is left out is zero. Throws `JsonError` for an unknown kind or field, and for a value
/// that does not suit its field.
MessagePtr MessageFromJson(const Json& json);

/// Reads "from" or "to".
std::optional<Direction> ParseDirection(std::string_view word);

}  // namespace zedivi::protocol
