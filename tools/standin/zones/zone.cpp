#include "standin/zones/zone.h"

#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/session/const.h"
#include "protocol/messages/catalog.h"
#include "protocol/messages/common.h"
#include "protocol/messages/message_json.h"
#include "standin/world.h"
#include "standin/zones/scenario.h"

namespace zedivi::standin {
namespace {

using namespace protocol;

constexpr int64_t kSystemChannel = ProtocolMessageConsts::SYSTEM_CHANNEL_ID;
constexpr Seconds kPingPeriod{15};
/// Sent with its closing zero.
constexpr char kPolicy[] = "<cross-domain-policy></cross-domain-policy>";

}  // namespace

void Client::Send(int64_t channel, const IFromServerMessage& message) {
  // One message serves several clients and channels, so its frame is readdressed instead.
  Bytes frame = EncodeFrame(message);
  for (size_t i = 0; i < sizeof channel; ++i) frame[kFrameHeaderSize - 1 - i] = static_cast<uint8_t>(channel >> 8 * i);
  connection_->Send(frame, KindOf(message).name);
}

Zone::Zone(StandIn& standIn, std::string name, std::map<std::string, int64_t> channels)
    : standIn_(standIn),
      name_(std::move(name)),
      channels_(std::move(channels)),
      port_(standIn.ListenTcp(name_, [this](Connection& connection) { Accept(connection); })) {
  Scenario& scenario = standIn.Shared<Scenario>();
  On<LoginRequest>(kSystemChannel, [this, &scenario](Client& client, const LoginRequest& login) {
    if (scenario.TakeSilence(Step::Login)) return;
    Account* account = standIn_.Shared<World>().FindByToken(login.Token);
    std::optional<int> error = scenario.TakeRefusal(Step::Login);
    if (!account || login.Zone != "lumo." + name_) error = Const::PasswordCheckFail;
    if (error) return client.Answer<LogKOResponse>(login, *error);
    client.account = account;
    client.Answer<LogOKResponse>(login, "1", account->id, account->Uid());
  });
  On<JoinChannelRequest>(kSystemChannel, [this, &scenario](Client& client, const JoinChannelRequest& join) {
    if (scenario.TakeSilence(Step::Channel)) return;
    std::optional<int> error = scenario.TakeRefusal(Step::Channel);
    if (!client.account || !channels_.contains(join.Name)) error = Const::BadGameId;
    if (error) return client.Answer<JoinChannelKOResponse>(join, join.Name, *error);
    client.channels.insert(channels_[join.Name]);
    client.Answer<JoinChannelOKResponse>(join, join.Name, channels_[join.Name]);
  });
  On<ClientPingRequest>(kSystemChannel,
                        [](Client& client, const Request& ping) { client.Answer<ClientPongResponse>(ping); });
  On<PongResponse>(kSystemChannel, [](Client&, const Request&) {});
}

std::string Zone::Address() const { return fmt::format("127.0.0.1:{}", port_); }

Client* Zone::ClientOf(const Account& account) {
  const auto found = std::ranges::find(clients_.rbegin(), clients_.rend(), &account, &Client::account);
  return found == clients_.rend() ? nullptr : &*found;
}

void Zone::Accept(Connection& connection) {
  const auto client = clients_.emplace(clients_.end(), connection);
  connection.onData = [this, client](const Bytes& bytes) { Receive(*client, bytes); };
  connection.onClosed = [this, client] {
    if (client->account) onGone(*client);
    clients_.erase(client);
  };
  connection.Send(AsBytes({kPolicy, sizeof kPolicy}));
  PingLater(*client);
}

void Zone::Receive(Client& client, ByteSpan bytes) {
  client.cutter_.Append(bytes);
  try {
    while (const std::optional<Frame> frame = client.cutter_.Next()) {
      const ToServerPtr request = DecodeRequest(*frame);
      if (request && client.connection_->IsOpen()) Handle(client, *request);
    }
  } catch (const MessageParserException& error) {
    LogWarning("The stand-in drops a client of its {} zone: {}", name_, error.what());
    client.connection_->Drop();
  }
}

void Zone::Handle(Client& client, const Request& request) {
  standIn_.RecordMessage(*client.connection_, KindOf(request).name, MessageToJson(request)["fields"]);
  if (const auto handler = handlers_.find({request.Channel, request.GetTagId()});
      handler != handlers_.end() && (request.Channel == kSystemChannel || client.channels.contains(request.Channel))) {
    handler->second(client, request);
  } else if (client.account) {
    onOtherRequest(client, request);
  }
}

void Zone::PingLater(Client& client) {
  standIn_.After(kPingPeriod, client, [this, &client] {
    client.Send(kSystemChannel, PingRequest());
    PingLater(client);
  });
}

}  // namespace zedivi::standin
