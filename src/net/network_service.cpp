/*
 * Turns the bytes of one socket into queued messages, and requests into frames. Received chunks
 * pass through the policy decoder, then `CutFrames`, which records them if asked, decodes whole
 * frames and queues the results in `MessagesToProcess`. Socket events are passed on to the owner,
 * who must answer `TryConnectEvent` with `Connect`. A replaying service gets its chunks from
 * `FeedMessages` instead and joins the same path at `CutFrames`.
 */
#include "net/network_service.h"

#include <fmt/chrono.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "net/recording_file.h"
#include "protocol/codec/message_dictionary.h"
#include "protocol/messages/common.h"
#include "protocol/messages/translators.h"

namespace zedivi::net {

using namespace protocol;

NetworkService::NetworkService(NetworkConfig config, bool replaying, std::unique_ptr<ISocketClient> client)
    : config_(std::move(config)), replaying_(replaying), client_(std::move(client)) {
  InitTranslators();
  client_->Connected.Add([this] { ConnectionSucceed.Invoke(); });
  client_->Disconnected.Add([this] { Disconnected.Invoke(); });
  client_->SendKO.Add([this] { SendFailed.Invoke(); });
  client_->ConnectKO.Add([this] {
    LogError("HandleConnectKO: \"{}\" - \"{}\"", config_.ServerHost, config_.ServerPort);
    ConnectKO.Invoke();
  });
  client_->ReceiveData.Add([this](ByteSpan chunk) {
    if (replaying_) return;
    // A chunk for which the decoder returns nothing goes no further, so it is neither recorded nor
    // cut into frames.
    if (const auto frames = policyDecoder_.Decode(chunk)) CutFrames(*frames);
  });
}

void NetworkService::Start() {
  if (replaying_) return;
  policyDecoder_ = {};
  // Recording begins before the owner is told to connect, so the first chunk of the connection is
  // already kept.
  if (config_.Record) StartRecord(TheHost().Settings().dataFolder.string() + '/' + config_.RecordFile);
  TryConnectEvent.Invoke();
}

void NetworkService::Connect() {
  // A new connection brings its own policy document, and never the rest of the old one's last frame.
  if (!IsConnected()) {
    policyDecoder_ = {};
    cutter_ = {};
  }
  client_->Start(config_.ServerHost, config_.ServerPort);
}

void NetworkService::SendMessage(const IToServerMessage& message) {
  if (!replaying_) client_->SendData(EncodeFrame(message));
}

void NetworkService::ReceiveSync() {
  if (IsConnected()) client_->ReceiveSync();
}

void NetworkService::Close() {
  // Read before the close, which may change the answer.
  const bool wasConnected = IsConnected();
  client_->Close();
  if (wasConnected) StopRecord();
}

FromServerPtr NetworkService::GetReceivedMessage() {
  // `at` throws on an empty queue, so callers check `HasMessage` first.
  auto message = MessagesToProcess.at(0);
  MessagesToProcess.pop_front();
  return message;
}

void NetworkService::CutFrames(ByteSpan chunk) {
  if (Recording()) recordTempSream_.emplace_back(chunk.begin(), chunk.end());
  cutter_.Append(chunk);
  // One chunk may complete several frames or none. With one and a half frames, the first is queued
  // now and the half waits in the cutter for the next chunk.
  while (const auto frame = cutter_.Next()) {
    ByteReader payload(frame->payload);
    const auto message = MessageDictionary::GetMessage(frame->tagId, payload);
    if (!message) {
      LogWarning("#Network# Cannot convert message of type {} to IFromServerMessage", frame->tagId);
    } else if (frame->tagId == PingRequest::kTagId) {
      // Pings are answered here and never reach the queue, so no handler sees them. During a
      // replay `SendMessage` drops the answer.
      SendMessage(PongResponse());
    } else {
      message->Channel = frame->channel;
      MessagesToProcess.push_back(message);
    }
  }
}

void NetworkService::StartRecord(const std::filesystem::path& fileBase) {
  // The offset is added before a UTC conversion, so the file name shows local time: 12:00 UTC at
  // an offset of two hours gives 140000.
  const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(UtcNow() + LocalUtcOffset()));
  recordFileName_ = fmt::format("{}_{:%Y-%m-%d-%H%M%S}_{}.txt", fileBase.string(), now, RandomInt(0, 999'999'999));
  recordTempSream_.clear();
  LogDebug("#Network# NETWORK SOCKET RECORDER : Started");
}

void NetworkService::StopRecord() {
  // Taking the name ends the recording at once, so a second call finds it empty and returns.
  const std::string name = std::exchange(recordFileName_, {});
  if (name.empty()) return;
  try {
    // The chunks are taken out before the write, so they are gone even when it fails.
    WriteFile(name, WriteRecording(std::exchange(recordTempSream_, {})));
    LogDebug("#Network# NETWORK SOCKET RECORDER : Write Successful on {}", name);
  } catch (const FileError& failure) {
    LogError("#Network# NETWORK SOCKET RECORDER : There was a problem creating the file : {}", failure.what());
  }
}

void NetworkService::FeedMessages(ByteSpan fileContent) {
  const auto chunks = ReadRecording(fileContent);
  if (!chunks) return LogError("#Network# NETWORK SOCKET REPLAYER : There was a problem deserializing the file");
  // Recorded chunks have already been through the policy decoder, so they skip it here.
  for (const auto& chunk : *chunks) CutFrames(chunk);
}

}  // namespace zedivi::net
