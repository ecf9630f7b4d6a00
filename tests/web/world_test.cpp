#include "standin/world.h"

#include "engine/io/text.h"
#include "web/reading.h"
#include "web/web_test.h"

namespace zedivi::web {
namespace {

using enum signin::LoginStatusEnum;

class WorldTest : public WebTest {
 protected:
  /// Takes the token of a sign-in answer, and gives its status.
  signin::LoginStatusEnum SignIn(auto send) {
    const auto answer = ReadAnswer<signin::LoginAnswer>(Called<HttpExchange>(send)).record.value();
    // An answer without a token leaves the previous one in place, so later calls go on as the
    // player signed in before.
    if (answer.ut) MainConfig().SetString("UserToken", *answer.ut);
    return static_cast<signin::LoginStatusEnum>(answer.ls.value);
  }
  signin::LoginStatusEnum Guest(std::string id) {
    return SignIn([&](auto back) { accountCalls->SendDeviceToken(id, "d", false, false, back); });
  }
  signin::LoginStatusEnum Google(std::string id, bool confirmed) {
    return SignIn([&](auto back) { accountCalls->SendGoogleAndDeviceToken(id, "d", false, confirmed, back); });
  }
  Json Post(std::string_view area, std::string_view name, Json body = Json::Object()) {
    // Adds the current token to the body at the moment of sending, so a Post after another sign-in
    // speaks for the new player.
    return Json::Parse(
        Await(client->PostRequestAsync(UrlOf(area, name), body.Set("userToken", UserToken()).Dump(), {})).Value());
  }
  int Chips() { return Await(lobbyCalls->GetCurrentChipsAmount({})).Value(); }
};

TEST_F(WorldTest, AccountsAreLinkedSwitchedDeletedAndReactivated) {
  // No one has signed in yet, and the token from the configuration belongs to no account of this
  // world.
  EXPECT_TRUE(Await(lobbyCalls->InitializeLobby({})).IsErr());
  EXPECT_EQ(Guest("a"), LoginOK | IsInstall);
  const std::string first = UserToken();
  EXPECT_EQ(Google("a", false), LoginOK | IsFirstPartnerLogin);
  EXPECT_EQ(Chips(), 7000);

  EXPECT_EQ(Guest("b"), LoginOK | IsInstall);
  // Guest "b" has an account of its own, which the switch would give up. Without confirmation the
  // answer only warns; with it the player ends on the first account, as the equal token shows.
  EXPECT_EQ(Google("b", false), AccountWillBeLost);
  EXPECT_EQ(Google("b", true), LoginOK | AccountLost);
  EXPECT_EQ(UserToken(), first);

  Called<HttpExchange>([&](auto back) { accountCalls->RequestDeleteAccount(back); });
  EXPECT_EQ(Guest("a"), LoginKO | AccountToBeDeleted);
  Called<HttpExchange>([&](auto back) { accountCalls->ReactivateDeletedAccount(UserToken(), back); });
  // Scripts the answer to one sign-in only: the first Guest below gets it, and the second signs in
  // normally.
  Command("signin 17");
  EXPECT_EQ(Guest("a"), LoginKO | MustRegenerateId);
  EXPECT_EQ(Guest("a"), LoginOK);
}

TEST_F(WorldTest, AScenarioSetUpBeforeSignInShowsOnceInTheLobby) {
  for (const auto line : {"player chips 40", "admin Back at noon", "pending won 900", "lobby lrt 5",
                          "invite 1001 r 101", "startup versionStatus 3"})
    Command(line);
  // Sent to the server directly, because the fixture's Command would fail the test on a refused
  // line.
  EXPECT_FALSE(server.Command("player nonsense 1")["ok"].AsBool());
  EXPECT_EQ(Post(area::kInit, "InitStartup")["versionStatus"], 3);
  Guest("a");
  lobby::InitLobby lobby = Await(lobbyCalls->InitializeLobby({})).Value();
  EXPECT_EQ(std::tie(lobby.ca, lobby.am.m, lobby.pgr, lobby.lrt), std::tuple(40, "Back at noon", true, 5));
  EXPECT_EQ(Post(area::kLobby, "GetMissionContents", Json::Object({{"count", 5}}))[0]["Parameters"], "1001;r;;101");

  const Json result = Post(area::kGame, "GetPendingGameResult");
  // The 40 chips set above plus the 900 won make 940. Asking for the result also settles it, so
  // the next lobby shows 940 chips and no pending game.
  EXPECT_EQ(result["ncb"], 940);
  // The player's id is the part of the token before the dot.
  EXPECT_TRUE(UserToken().starts_with(result["t"][0]["p"][0]["pid"].AsText() + "."));
  bool shown = false;
  lobbyCalls->UpdateAdminMessage({owner, [&](const HttpExchange& request) { shown = request.Text() == "true"; }},
                                 lobby.am.id);
  ASSERT_TRUE(RunUntil([&] { return shown; }, 200s));
  lobby = Await(lobbyCalls->InitializeLobby({})).Value();
  EXPECT_EQ(std::tie(lobby.ca, lobby.am.id, lobby.pgr), std::tuple(940, 0, false));

  // The same gift is asked for twice but paid once: 940 and a single 750.
  for (int i = 0; i < 2; ++i) Await(giftCalls->GetFacebookGiftResult({"1001", "post"}, {}));
  EXPECT_EQ(Chips(), 940 + 750);
}

TEST_F(WorldTest, WhatAPlayerChangesOthersSee) {
  Guest("a");
  EXPECT_EQ(Post(area::kProfile, "UpdateUserNickname", Json::Object({{"nickname", "Alice"}}))["s"], 1);
  EXPECT_EQ(Post(area::kProfile, "PurchaseFrame", Json::Object({{"frameId", 2}}))["ncb"], 2500);
  // Signs in as the second player, so the name and frame read below come from the server's record
  // of the first.
  Guest("b");
  const Json users =
      Post(area::kLobby, "GetUsersInformation", Json::Object({{"userIds", Json::Array({"5001", "9", "1002"})}}))["u"];
  EXPECT_EQ(std::tie(users[0]["n"], users[0]["fi"]), std::tuple("Alice", 2));
  EXPECT_TRUE(Await(SendHttp({.url = users[1]["p"].AsText()}, {})).IsSuccess());
  EXPECT_TRUE(Await(profileCalls->AddFriendAsync("5001", -1, {})).Value().Success);

  Guest("a");
  EXPECT_EQ(Await(profileCalls->GetFriendsAsync({})).Value().Invitations.at(0).Uid, "5002");
  profileCalls->ReplyFriendInvitation({}, "5002", true);
  // The reply was sent without a callback to wait for, so these frames give it time to take effect
  // before the friends are read.
  Frames(3);
  EXPECT_EQ(Await(profileCalls->GetFriendsAsync({})).Value().FriendsWinList.back().Uid, "5002");
  EXPECT_TRUE(Await(profileCalls->RemoveFriendAsync("5002", {})).Value());
  EXPECT_EQ(Post(area::kMobileLobby, "GetUserProfile", Json::Object({{"uid", 5002}}))["f"], false);
  // With this lobby field set, a repeated invitation is turned down with error type 2.
  Command("lobby mb 1");
  EXPECT_EQ(Await(profileCalls->AddFriendAsync("5002", -1, {})).Value().ErrorType(), 2);
}

}  // namespace
}  // namespace zedivi::web
