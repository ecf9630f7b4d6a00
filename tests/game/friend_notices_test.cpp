#include "engine/di/container.h"
#include "game/friend_requests.h"
#include "net/messengers.h"
#include "support/engine_test.h"

namespace zedivi::game {
namespace {

using FriendNotices = EngineTest;

TEST_F(FriendNotices, PassOnlyWhileTheyAreSwitchedOn) {
  Event<bool> option;
  Ref<FriendBecomeOnlineNotificationMessageActionHandlerScript> handler;
  LoadScene([&](Node& root) {
    root.Context().Bind<PersistentData>();
    users::FriendsNotificationCommonInstaller::InstallBindings(root.Context(), option.Observe());
    handler = net::AddFor<FriendBecomeOnlineNotificationMessageActionHandlerScript>(root, net::LobbyMessenger());
  });
  std::vector<std::string> heard;
  handler->Subscribe(owner, [&](const std::string& uid) { heard.push_back(uid); });

  for (const char* uid : {"1001", "1002"}) {
    net::LobbyMessenger().QueuedMessages().push_back(
        protocol::MakeMessage<protocol::FriendBecomeOnlineNotification>(uid));
    net::LobbyMessenger().CheckMessages();
    option.Invoke(false);
  }
  EXPECT_EQ(heard, std::vector<std::string>{"1001"});
}

}  // namespace
}  // namespace zedivi::game
