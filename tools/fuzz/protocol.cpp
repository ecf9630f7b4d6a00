// Feeds arbitrary bytes to the policy decoder, the frame cutter and every message reader.

#include <cstdlib>

#include "engine/core/log.h"
#include "protocol/messages/catalog.h"
#include "protocol/messages/message_json.h"

namespace {

using namespace zedivi;
using namespace zedivi::protocol;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// Whatever reads must stay in proportion to its payload, print, and survive both the wire and JSON unchanged.
void Exercise(Direction direction, const Frame& frame) {
  const MessagePtr message = DecodeFrame(direction, frame);
  if (!message) return;
  const Bytes bytes = EncodeFrame(*message);
  // A malformed byte grows into a replacement character of three.
  Require(bytes.size() <= kFrameHeaderSize + 3 * frame.payload.size() + ByteReader::kMaxMissingBytes);
  Require(!message->ToString().empty());

  const Frame again{frame.tagId, frame.channel, ByteSpan(bytes).subspan(kFrameHeaderSize)};
  Require(EncodeFrame(*DecodeFrame(direction, again)) == bytes);
  const std::string json = MessageToJson(*message, Secrets::Shown).Dump();
  Require(EncodeFrame(*MessageFromJson(Json::Parse(json))) == bytes);
}

void ReadConnection(ByteSpan stream, size_t chunkSize) {
  // The stream follows none, some or all of a policy document, which the fuzzer would be slow to guess.
  constexpr uint8_t kPolicy[] = "<cro";
  PolicyServerDecoder policy;
  policy.Decode(ByteSpan(kPolicy).first(chunkSize % (sizeof kPolicy + 1)));
  FrameCutter cutter;
  for (size_t at = 0; at < stream.size(); at += chunkSize) {
    const auto passed = policy.Decode(stream.subspan(at, std::min(chunkSize, stream.size() - at)));
    if (!passed) continue;
    cutter.Append(*passed);
    while (const auto frame = cutter.Next()) Exercise(Direction::FromServer, *frame);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetLogPrinted(false);
  return 0;
}

/// The first byte picks the kind whose payload follows, so that no tag has to be guessed. Its values past the last
/// kind pick a whole connection instead, and the size of its chunks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto kinds = MessageKinds();
  const size_t choice = data[0];
  const ByteSpan rest(data + 1, size - 1);
  try {
    if (choice < kinds.size()) {
      Exercise(kinds[choice].direction, {kinds[choice].tagId, 7, rest});
    } else {
      ReadConnection(rest, choice - kinds.size() + 1);
    }
  } catch (const MessageParserException&) {
    // The one way in which bad input may fail.
  }
  return 0;
}
