/*
 * Answers HTTP requests, each held in an `Exchange` that moves from reading to answering.
 * `Transfer` accepts connections and collects bytes until a request is whole; `Serve` then records
 * the call, waits out a stall, builds the reply and sends it piece by piece. The fault is chosen
 * once, on arrival, and kept in the exchange for the later steps to obey.
 */
#include "standin/http_server.h"

#include <fmt/format.h>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/vector_body.hpp>

#include "engine/io/culture.h"
#include "engine/io/text.h"
#include "engine/io/url.h"
#include "standin/stand_in.h"

namespace zedivi::standin {
namespace {

namespace http = boost::beast::http;
using enum FaultKind;
using Parser = http::request_parser<http::vector_body<uint8_t>>;

// 16 MiB, set in place of the parser's own default limit.
constexpr size_t kMaxBodySize = 16 << 20;

Call CallOf(Parser::value_type request) {
  const std::string_view target = request.target();
  // The query is split off before unescaping, so an escaped question mark stays in the path:
  // "/a%3Fb?x=1" gives the path "/a?b" and the query "x=1". The query itself is kept escaped.
  const size_t mark = target.find('?');
  Call call{.method = request.method_string(),
            .path = UnescapeUrl(target.substr(0, mark)),
            .query = std::string(mark == target.npos ? "" : target.substr(mark + 1)),
            .body = std::move(request.body())};
  for (const auto& header : request) call.headers.emplace_back(header.name_string(), header.value());
  // A body that is not JSON is no error: `json` is left empty and the bytes remain in `body`.
  call.json = Json::TryParseRelaxed(AsChars(call.body)).value_or(Json());
  return call;
}

std::vector<uint8_t> BytesOf(const Reply& reply, std::chrono::sys_seconds date) {
  const std::string_view reason = http::obsolete_reason(http::int_to_status(reply.status));
  std::string head = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status, reason,
                                 reply.body.size());
  // A handler can set its own date; adding ours as well would send the header twice.
  if (!FindHeader(reply.headers, "Date")) head += fmt::format("Date: {}\r\n", FormatDate(date, "r"));
  for (const auto& [name, value] : reply.headers) head += fmt::format("{}: {}\r\n", name, value);
  std::vector<uint8_t> bytes = ToBytes(head + "\r\n");
  bytes.insert(bytes.end(), reply.body.begin(), reply.body.end());
  return bytes;
}

}  // namespace

struct HttpServer::Exchange {
  enum class Step { Reading, Arrived, Waiting, Answering };

  explicit Exchange(std::unique_ptr<TcpConnection> accepted) : connection(std::move(accepted)) {
    parser.body_limit(kMaxBodySize);
    // Lets one `put` go on from the headers into the body instead of stopping between them.
    parser.eager(true);
  }

  /// True once the whole request is there.
  bool Read() {
    if (connection->Available() == 0) return false;
    unparsed += AsChars(connection->Receive());
    boost::beast::error_code error;
    // `put` returns how many bytes it used. The rest stay in `unparsed` and are offered again
    // together with the next ones, as when a header line arrives in two parts.
    unparsed.erase(0, parser.put(boost::asio::buffer(unparsed), error));
    // `need_more` only means that the request is incomplete. Any other error closes the
    // connection, and `Serve` then removes the exchange.
    if (error && error != http::error::need_more) connection->Close();
    return !error && parser.is_done();
  }

  std::unique_ptr<TcpConnection> connection;
  Step step = Step::Reading;
  Parser parser;
  std::string unparsed;
  Call call;
  Subscription hold;
  std::optional<Fault> fault;
  Faults::Stall stall;
  std::vector<std::vector<uint8_t>> pieces;
  std::optional<Seconds> lastSent;
};

HttpServer::HttpServer(StandIn& standIn, int port, TlsIdentity identity)
    : standIn_(standIn), listener_(port, std::move(identity)) {}

HttpServer::~HttpServer() = default;

bool HttpServer::Transfer() {
  const StandIn::ServingClock clock(standIn_);
  while (auto connection = listener_.Accept()) exchanges_.emplace_back(std::move(connection));
  for (Exchange& exchange : exchanges_) {
    if (exchange.step != Exchange::Step::Reading || !exchange.Read()) continue;
    exchange.step = Exchange::Step::Arrived;
    auto& held = Loop().heldClientPorts;
    // The port stays listed from the arrival of the whole request until the exchange is destroyed.
    // Erasing by iterator removes this exchange's entry alone, even if the same port is listed
    // twice.
    exchange.hold = Subscription([&held, entry = held.insert(exchange.connection->PeerPort())] { held.erase(entry); });
  }
  return false;
}

// Each exchange advances as far as it can in one turn, so a request without a stall goes from
// arrival to its first piece sent.
bool HttpServer::Serve() {
  const StandIn::ServingClock clock(standIn_);
  bool acted = false;
  for (Exchange& exchange : exchanges_) {
    while (Advance(exchange)) acted = true;
  }
  // A connection still being set up is not open either, so without the second test it would be
  // removed before its request came.
  exchanges_.remove_if([](const Exchange& exchange) {
    return !exchange.connection->IsOpen() && exchange.connection->GetState() != TcpConnection::State::Connecting;
  });
  return acted;
}

bool HttpServer::Advance(Exchange& exchange) {
  Faults& faults = standIn_.faults;
  switch (exchange.step) {
    case Exchange::Step::Reading: return false;
    case Exchange::Step::Arrived: {
      const std::initializer_list<FaultKind> kinds = {Fail, Stall, Garbage, Split, Drop, Cut};
      // `release` moves the request out of the parser, so this may happen only once; the change of
      // step below sees to that.
      exchange.call = CallOf(exchange.parser.release());
      exchange.fault = faults.Take(exchange.call.path, kinds);
      if (!exchange.fault) exchange.fault = faults.Roll(kinds);
      if (exchange.fault && exchange.fault->kind == Stall) {
        exchange.stall = faults.StartStall(*exchange.fault, standIn_.Now());
      }
      // Recording comes before the wait and the answer, so the log also shows calls that are
      // stalled or dropped.
      standIn_.Record(exchange.call, exchange.fault);
      exchange.step = Exchange::Step::Waiting;
      return true;
    }
    case Exchange::Step::Waiting:
      if (faults.Holds(exchange.stall, standIn_.Now())) return false;
      Answer(exchange);
      exchange.step = Exchange::Step::Answering;
      return true;
    case Exchange::Step::Answering:
      // One piece goes out for each time the clock shows; `lastSent` starts empty, so the first
      // need not wait. No pieces means that all were sent or that the call was dropped.
      if (exchange.pieces.empty() || exchange.lastSent == standIn_.Now()) return false;
      exchange.lastSent = standIn_.Now();
      exchange.connection->Send(exchange.pieces.front());
      exchange.pieces.erase(exchange.pieces.begin());
      if (exchange.pieces.empty()) exchange.connection->Close();
      return true;
  }
}

void HttpServer::Answer(Exchange& exchange) {
  const auto suffers = [&](FaultKind kind) { return exchange.fault && exchange.fault->kind == kind; };
  // Leaves `pieces` empty, so the answering step has nothing to send.
  if (suffers(Drop)) return exchange.connection->Abort();
  const Reply reply = suffers(Fail)      ? Reply::OfStatus(exchange.fault->status, "The stand-in was told to fail")
                      : suffers(Garbage) ? Reply::OfBytes(standIn_.faults.Nonsense())
                                         : standIn_.Answer(exchange.call);
  std::vector<uint8_t> bytes = BytesOf(reply, standIn_.Date());
  // Cuts the body, rounding the loss up: of 10 bytes 5 remain, of 1 byte none. An empty body has
  // nothing to cut, so only the first 5 bytes of the head, "HTTP/", are kept. `Content-Length`
  // still states the full size, which lets the client notice.
  if (suffers(Cut)) bytes.resize(reply.body.empty() ? 5 : bytes.size() - (reply.body.size() + 1) / 2);
  exchange.pieces = suffers(Split) ? standIn_.faults.SplitUp(bytes) : std::vector(1, bytes);
}

}  // namespace zedivi::standin
