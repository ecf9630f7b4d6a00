// What the network costs a run on the virtual clock.

#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "standin/stand_in.h"

namespace zedivi::standin {
namespace {

// Members are built in the order declared: the host must stay first, since the server and the
// application are both constructed from it.
struct Rig {
  void Frame() {
    host.Advance(VirtualHost::kFrame);
    application.RunFrame();
  }

  VirtualHost host{{}};
  StandIn server{host, {.withAreas = false}};
  Application application{host};
};

void FrameWithIdleConnections(benchmark::State& state) {
  Rig rig;
  // Both connections live through the whole loop and their handlers do nothing, so the frames
  // carry no traffic of theirs.
  const TcpConnection lobby("127.0.0.1", rig.server.ListenTcp("lobby", [](Connection&) {}));
  const TcpConnection game("127.0.0.1", rig.server.ListenTcp("game", [](Connection&) {}));
  for (auto _ : state) rig.Frame();
}
BENCHMARK(FrameWithIdleConnections)->Unit(benchmark::kMicrosecond);

void FrameWithAWebCall(benchmark::State& state) {
  Rig rig;
  rig.server.OnCall("Ping", [](const Call&) { return Reply::OfText("pong"); });
  for (auto _ : state) {
    // Made anew in each pass and before the frame, so that one frame has to carry the request, the
    // reply and the result.
    const HttpCall call({.url = rig.server.UrlOf("/Ping")});
    rig.Frame();
    if (!call.Result().IsSuccess()) state.SkipWithError("The call did not succeed within its frame");
  }
}
BENCHMARK(FrameWithAWebCall)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zedivi::standin
