/*
 * Packs a message into one block behind a 16-byte header, and cuts a received stream back into
 * frames. Incoming chunks are for the policy decoder first; what it lets through is for the
 * cutter, which keeps an unfinished frame until later chunks complete it.
 */
#include "protocol/codec/frame.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zedivi::protocol {
namespace {

// Out of line, so that reading a header saves no registers for the error's text.
[[noreturn, gnu::noinline]] void ThrowLengthOutOfBounds(int32_t length) {
  throw MessageParserException(fmt::format("Frame length out of bounds: {}", length));
}

}  // namespace

Bytes EncodeFrame(const IProtocolMessage& message) {
  const Bytes payload = message.ToByteArray();
  Bytes frame;
  frame.reserve(kFrameHeaderSize + payload.size());
  // The length counts the payload alone: a payload of 5 bytes gives a frame of 21 that starts with
  // 5.
  ByteConverter::WriteInt(frame, static_cast<int32_t>(payload.size()));
  ByteConverter::WriteInt(frame, message.GetTagId());
  ByteConverter::WriteLong(frame, message.Channel);
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

void FrameCutter::Append(ByteSpan chunk) {
  // Frames given out are dropped here and not in `Next`, so their payloads stay in place while the
  // caller loops.
  buffer_.erase(buffer_.begin(), buffer_.begin() + start_);
  start_ = 0;
  buffer_.insert(buffer_.end(), chunk.begin(), chunk.end());
}

std::optional<Frame> FrameCutter::Next() {
  if (Pending() < kFrameHeaderSize) return std::nullopt;
  ByteReader header(ByteSpan(buffer_).subspan(start_, kFrameHeaderSize));
  const int32_t length = ByteConverter::ReadInt(header);
  // Checked before the wait for the payload, or a huge length would keep the buffer growing.
  if (length < 0 || static_cast<size_t>(length) > kMaxPayloadSize) ThrowLengthOutOfBounds(length);
  if (Pending() < kFrameHeaderSize + length) return std::nullopt;
  const ByteSpan payload = ByteSpan(buffer_).subspan(start_ + kFrameHeaderSize, length);
  start_ += kFrameHeaderSize + length;
  // Braces evaluate from left to right, so the tag is read before the channel.
  return Frame{ByteConverter::ReadInt(header), ByteConverter::ReadLong(header), payload};
}

std::optional<ByteSpan> PolicyServerDecoder::Decode(ByteSpan chunk) {
  if (done_) return chunk;
  // A chunk that breaks off a start begun earlier may still be a start itself.
  if (!ContinueStart(chunk)) ContinueStart(chunk);
  if (!ReadingPolicy()) return std::nullopt;

  const size_t index = std::ranges::find(chunk, CrossDomainPolicyEnd) - chunk.begin();
  if (index == chunk.size()) return std::nullopt;
  done_ = true;
  const ByteSpan rest = chunk.subspan(index + 1);
  LogDebug("Policy Successfully Decoded ! Policyindex : {} resultLength : {}", index, rest.size());
  return rest;
}

bool PolicyServerDecoder::ContinueStart(ByteSpan chunk) {
  // With 2 of the 4 characters matched, the chunk "ro>" is compared with "ro" and the count
  // becomes 4. From then on `wanted` is empty and the count stays.
  const std::string_view wanted = CrossDomainPolicyStart.substr(matched_, chunk.size());
  const bool matches = std::equal(wanted.begin(), wanted.end(), chunk.begin());
  matched_ = matches ? matched_ + wanted.size() : 0;
  return matches;
}

}  // namespace zedivi::protocol
