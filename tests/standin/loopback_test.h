#pragma once

#include "standin/stand_in.h"
#include "support/engine_test.h"

namespace zedivi::standin {

/// An application and a stand-in that serves only what the test gives it.
class LoopbackTest : public EngineTest {
 protected:
  /// A new certificate for 127.0.0.1 that nobody has signed.
  static TlsIdentity SelfSigned();

  /// A port that nothing listens on.
  static int DeadPort() { return TcpListener().Port(); }

  void Command(std::string_view line) { ASSERT_TRUE(server.Command(line)["ok"].AsBool()) << line; }

  StandIn server{host, {.withAreas = false}};
};

}  // namespace zedivi::standin
