/*
 * Sends friend notices through the lobby messenger and checks that the handler passes on those
 * that arrive while the feature is active.
 */
#include "engine/di/container.h"
#include "game/friend_requests.h"
#include "net/messengers.h"
#include "support/engine_test.h"

namespace zedivi::game {
namespace {

using FriendNotices = EngineTest;

TEST_F(FriendNotices, PassOnlyWhileTheServerHasThemOn) {
  Ref<FriendBecomeOnlineNotificationMessageActionHandlerScript> handler;
  Node& root = LoadScene([&](Node& root) {
    root.Context().Bind<PersistentData>();
    root.Context().Bind<social::IsActiveProvider>();
    handler = net::AddFor<FriendBecomeOnlineNotificationMessageActionHandlerScript>(root, net::LobbyMessenger());
  });
  auto& active = root.Context().Resolve<social::IsActiveProvider>();
  std::vector<std::string> heard;
  handler->Subscribe(owner, [&](const std::string& uid) { heard.push_back(uid); });

  // The flag is set before each message is pumped, and CheckMessages delivers it within the same
  // round. Only "1002" meets an active flag; the two others are dropped and not kept for later, or
  // "1001" would follow once the flag is on.
  for (const auto& [uid, on] : {std::pair{"1001", false}, {"1002", true}, {"1003", false}}) {
    active.SetIsActive(on);
    net::LobbyMessenger().QueuedMessages().push_back(
        protocol::MakeMessage<protocol::FriendBecomeOnlineNotification>(uid));
    net::LobbyMessenger().CheckMessages();
  }
  EXPECT_EQ(heard, std::vector<std::string>{"1002"});
}

}  // namespace
}  // namespace zedivi::game
