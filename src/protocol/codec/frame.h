#pragma once

// How messages travel on a connection: the server's policy document first, then frames in both directions.

#include <optional>
#include <string_view>

#include "protocol/codec/byte_converter.h"
#include "protocol/codec/message.h"

namespace zedivi::protocol {

/// The payload's length, the tag and the channel.
inline constexpr size_t kFrameHeaderSize = 16;
inline constexpr size_t kMaxPayloadSize = 1024 * 1024;

struct Frame {
  int32_t tagId = 0;
  int64_t channel = 0;
  ByteSpan payload;
};

/// The header and the payload of a message of either direction, as one block.
Bytes EncodeFrame(const IProtocolMessage& message);

/// Cuts one connection's stream into frames: `Append(chunk)`, then `while (auto frame = cutter.Next())`.
class FrameCutter {
 public:
  void Append(ByteSpan chunk);

  /// The next whole frame, whose payload is valid until the next `Append`. Throws `MessageParserException` at a
  /// header whose length is negative or past the bound; the stream cannot be followed from there.
  std::optional<Frame> Next();

  /// Bytes that belong to no frame given out yet.
  size_t Pending() const { return buffer_.size() - start_; }

 private:
  Bytes buffer_;
  size_t start_ = 0;
};

/// Drops the policy document that opens one connection, and any chunk that comes before it.
class PolicyServerDecoder {
 public:
  static constexpr std::string_view CrossDomainPolicyStart = "<cro";
  static constexpr uint8_t CrossDomainPolicyEnd = 0;

  /// The part of the chunk that belongs to frames; nothing until the document has ended.
  std::optional<ByteSpan> Decode(ByteSpan chunk);

  bool ReadingPolicy() const { return matched_ == CrossDomainPolicyStart.size(); }
  bool Done() const { return done_; }

 private:
  bool ContinueStart(ByteSpan chunk);

  /// How much of the document's start has come, since it may be split over chunks.
  size_t matched_ = 0;
  bool done_ = false;
};

}  // namespace zedivi::protocol
