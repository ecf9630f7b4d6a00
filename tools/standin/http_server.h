#pragma once

#include <list>
#include <memory>

#include "engine/io/tcp.h"
#include "standin/call.h"

namespace zedivi::standin {

class StandIn;

/// Takes HTTP requests, one to a connection, and answers them as the stand-in's handlers and faults say.
class HttpServer final : public NetworkParty {
 public:
  HttpServer(StandIn& standIn, int port, TlsIdentity identity);
  ~HttpServer() override;

  int Port() const { return listener_.Port(); }

 private:
  struct Exchange;

  bool Transfer() override;
  bool Serve() override;
  bool Advance(Exchange& exchange);
  void Answer(Exchange& exchange);

  StandIn& standIn_;
  TcpListener listener_;
  std::list<Exchange> exchanges_;
};

}  // namespace zedivi::standin
