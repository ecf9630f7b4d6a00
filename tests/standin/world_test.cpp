// The stand-in's world: the players that a scenario adds, and the accounts found by their tokens.

#include <ranges>

#include "standin/stand_in.h"
#include "standin/world.h"
#include "support/engine_test.h"

namespace zedivi::standin {
namespace {

using testing::SizeIs;
using testing::UnorderedElementsAre;

struct StandInWorld : EngineTest {
  StandIn server{host};
  World& world = server.Shared<World>();
};

// Friends made before the player signs up wait for the player, and only the player takes them: a thousand friends
// are a thousand friendships, not one between every two of them.
TEST_F(StandInWorld, TheFriendsOfAScenarioAreThePlayersAloneAndEachTokenFindsItsAccount) {
  const size_t known = world.newcomer.friends.size();
  ASSERT_TRUE(server.Command("gift friends 1000")["ok"].AsBool());
  Account& player = world.SignUp("");
  ASSERT_THAT(player.friends, SizeIs(known + 1'000));
  for (const int id : player.friends | std::views::drop(known)) {
    // The friendship made before the sign-up names the newcomer whom the player was then.
    ASSERT_THAT(world.Find(id)->friends, UnorderedElementsAre(world.newcomer.id, player.id))
        << world.Find(id)->nickname;
  }

  EXPECT_EQ(world.FindByToken(player.token), &player);
  EXPECT_EQ(world.FindByToken(std::to_string(player.id) + ".guess"), nullptr);
  // A token set by hand need not start with its account's id.
  Account& other = world.SignUp("other");
  other.token = std::to_string(player.id) + ".byhand";
  EXPECT_EQ(world.FindByToken(other.token), &other);
}

}  // namespace
}  // namespace zedivi::standin
