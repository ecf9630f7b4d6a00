#pragma once

#include "engine/io/preferences.h"
#include "engine/rx/subject.h"
#include "player/player.h"
#include "signin/sign_in.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "support/engine_test.h"

namespace zedivi::signin {

/// The sign-in against the stand-in, between a loading scene that only resets the session and a lobby with nothing
/// else.
class SignInTest : public EngineTest {
 protected:
  /// Starts the application, or starts it again on the same data folder.
  void Start();
  /// Through the sign-in screen and the welcome, on a fresh device.
  void StartAsGuest();
  void ChooseGuest();
  void AwaitLobby();
  void Command(std::string_view line) { ASSERT_TRUE(server.Command(line)["ok"].AsBool()) << line; }
  /// The body of the latest call of that name.
  Json LastBody(std::string_view call) const;
  std::string Uid() const { return MainConfig().GetString("uid"); }
  template <class T>
  T& Get() {
    return Scenes().Root()->Context().Resolve<T>();
  }

  standin::StandIn server{host};
  standin::World& world = server.Shared<standin::World>();
  standin::SimulatedKits kits;
  drive::Player player{host};
  bool online = true;
  bool simulatesKits = true;
  int restarts = 0;
  /// In this visit to the lobby.
  int loginEnds = 0;

 private:
  void BuildLoading(Node& root);
  void BuildLobby(Node& root);
};

}  // namespace zedivi::signin
