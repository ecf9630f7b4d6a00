// How fast a connection's bytes become messages, and the reverse.

#include <benchmark/benchmark.h>

#include "protocol/messages/catalog.h"
#include "protocol/messages/zedivi.h"

namespace {

using namespace zedivi::protocol;

constexpr int64_t kChannel = 7;
constexpr size_t kChunkSize = 1024;

/// What the server sends during one deal of Zedivi.
std::vector<MessagePtr> OneDeal() {
  std::vector<MessagePtr> messages{
      MakeMessageOn<UpdateOpenPlayerNotification>(kChannel, 0),
      MakeMessageOn<DistributeCards1>(kChannel, Bytes{0x11, 0x25, 0x38, 0x43, 0x47}, 0x23),
      MakeMessageOn<AskForTrumpRequest>(kChannel, 0),
      MakeMessageOn<AcceptedTrumpNotification>(kChannel, 0, true),
      MakeMessageOn<DistributeCards2>(kChannel, Bytes{0x14, 0x28, 0x23}),
  };
  // Eight rounds of nine messages, with the five before them and the one after, make 78 messages
  // in a deal. The byte list in each request shrinks with `left`, from eight entries in the first
  // round to one in the last.
  for (int left = 8; left > 0; --left) {
    for (int seat = 0; seat < 4; ++seat) {
      messages.push_back(MakeMessageOn<AskForPlayCardRequest>(kChannel, seat, Bytes(left, 0x25)));
      messages.push_back(MakeMessageOn<PlayedCardNotification>(kChannel, seat, 0x25));
    }
    messages.push_back(MakeMessageOn<TrickOverNotification>(kChannel, 20, left % 4));
  }
  messages.push_back(MakeMessageOn<RoundOverNotification>(kChannel, true, false, 92, 70));
  return messages;
}

void DecodeGameFrames(benchmark::State& state) {
  InitTranslators();
  Bytes stream;
  for (const MessagePtr& message : OneDeal()) std::ranges::copy(EncodeFrame(*message), std::back_inserter(stream));

  // The cutter outlives the iterations. The stream holds whole frames, so each pass ends on a
  // frame boundary and the next starts with nothing left over.
  FrameCutter cutter;
  int64_t frames = 0;
  for (auto _ : state) {
    for (size_t at = 0; at < stream.size(); at += kChunkSize) {
      // The last piece is cut to what remains: a stream of 2500 bytes would go in as 1024, 1024
      // and 452.
      cutter.Append(ByteSpan(stream).subspan(at, std::min(kChunkSize, stream.size() - at)));
      // One chunk can complete several frames or none, so the cutter is drained after each append,
      // and a frame cut by the chunk's end waits for the next one.
      while (const auto frame = cutter.Next()) {
        ByteReader payload(frame->payload);
        auto message = MessageDictionary::GetMessage(frame->tagId, payload);
        message->Channel = frame->channel;
        benchmark::DoNotOptimize(message);
        ++frames;
      }
    }
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(DecodeGameFrames);

void EncodeGameFrames(benchmark::State& state) {
  const std::vector<MessagePtr> messages = OneDeal();
  for (auto _ : state) {
    for (const MessagePtr& message : messages) benchmark::DoNotOptimize(EncodeFrame(*message));
  }
  // Each iteration encodes the whole deal, so the count is the iterations times 78.
  state.SetItemsProcessed(state.iterations() * std::ssize(messages));
}
BENCHMARK(EncodeGameFrames);

}  // namespace
