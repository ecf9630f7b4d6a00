#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "net/messenger.h"
#include "net/socket_client.h"
#include "protocol/codec/frame.h"

namespace zedivi::net {

struct NetworkConfig {
  std::string Zone;
  std::string ServerHost;
  int32_t ServerPort = 0;
  /// Keeps what is received in a file of the data folder, for a replay.
  bool Record = false;
  std::string RecordFile;
};

/// One connection to one zone: turns bytes into queued messages and requests into frames, and answers pings.
class NetworkService {
 public:
  /// A replaying service neither connects, sends nor receives.
  NetworkService(NetworkConfig config, bool replaying,
                 std::unique_ptr<ISocketClient> client = std::make_unique<SocketClient>());

  /// Raises `TryConnectEvent`; the owner then calls `Connect`.
  void Start();
  void Connect();
  void SendMessage(const protocol::IToServerMessage& message);
  void ReceiveSync();
  bool IsConnected() const { return client_->IsConnected(); }
  /// Also abandons a connect that is under way.
  void Close();

  bool HasMessage() const { return !MessagesToProcess.empty(); }
  protocol::FromServerPtr GetReceivedMessage();

  void StartRecord(const std::filesystem::path& fileBase);
  void StopRecord();
  /// Queues the messages of a recording.
  void FeedMessages(protocol::ByteSpan fileContent);
  bool Recording() const { return !recordFileName_.empty(); }
  /// Empty while not recording.
  const std::string& RecordFileName() const { return recordFileName_; }
  /// The chunks recorded so far, as they came out of the policy decoder.
  const std::vector<protocol::Bytes>& RecordTempSream() const { return recordTempSream_; }
  bool Replaying() const { return replaying_; }

  MessageQueue MessagesToProcess;
  Event<> TryConnectEvent;
  Event<> ConnectionSucceed;
  Event<> ConnectKO;
  Event<> Disconnected;
  Event<> SendFailed;

 private:
  void CutFrames(protocol::ByteSpan chunk);

  NetworkConfig config_;
  bool replaying_;
  std::unique_ptr<ISocketClient> client_;
  protocol::PolicyServerDecoder policyDecoder_;
  protocol::FrameCutter cutter_;
  std::string recordFileName_;
  std::vector<protocol::Bytes> recordTempSream_;
};

}  // namespace zedivi::net
