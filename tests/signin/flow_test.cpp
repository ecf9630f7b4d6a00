#include "engine/io/files.h"
#include "foundation/localization/localization_manager.h"
#include "signin/account/delete_account.h"
#include "signin/account/support.h"
#include "signin/active_logins.h"
#include "signin/last_player.h"
#include "signin/login_manager.h"
#include "signin/partners/apple.h"
#include "signin/partners/google_wrapper.h"
#include "signin/protected_values.h"
#include "signin/sign_in_test.h"

namespace zedivi::signin {
namespace {

using standin::DialogOutcome;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

using SignInFlow = SignInTest;

TEST_F(SignInFlow, AHelpSectionOpensItsPageAndOneWithoutAnIdTheHelpsFrontPage) {
  SupportService& support = LoadScene().Add<SupportService>();
  support.ShowFAQSection("leagues");
  support.ShowFAQSection("");
  EXPECT_THAT(host.openedUrls, ElementsAre("https://zedivi.example/en/help/leagues", "https://zedivi.example/en/help"));
  // The help's other names open the same pages.
  support.ShowSingleFAQ("leagues");
  support.ShowFAQOrConversation();
  support.StartFlowShowFAQOrConversation();
  // The list still holds the two pages opened above, so the wildcards pass over them.
  EXPECT_THAT(host.openedUrls, ElementsAre(testing::_, testing::_, "https://zedivi.example/en/help/leagues",
                                           "https://zedivi.example/en/help", "https://zedivi.example/en/help"));
}

TEST(AccountLinks, AKindIsHeldAloneOrAmongOthers) {
  using enum UserAccountLinkType;
  using Links = UserAccountLinkTypeExtensions;
  // Kinds combine as bits, so an account linked to both partners is a single value.
  const auto both = static_cast<UserAccountLinkType>(static_cast<int>(Facebook) | static_cast<int>(Google));
  EXPECT_TRUE(Links::HasNoLinkTypes(None));
  EXPECT_FALSE(Links::HasNoLinkTypes(Google));
  EXPECT_TRUE(Links::HasLinkTypes(both, Google));
  // IsLinkTypes asks for that kind and no other: a value holding Facebook as well fails it, though
  // HasLinkTypes accepts it.
  EXPECT_FALSE(Links::IsLinkTypes(both, Google));
  EXPECT_TRUE(Links::IsLinkTypes(Google, Google));
  // None asks for no bit at all, so Apple contains it.
  EXPECT_TRUE(Links::HasLinkTypes(Apple, None));
}

// The Android build offers Facebook, never Apple, and Google where its plugin runs: not on this desktop.
TEST_F(SignInFlow, GoogleIsOfferedOnlyWhereItsPluginRuns) {
  const PartnerButtonVisibilityService buttons;
  // The service is built once and the plugin changes under it. Its answer must therefore be looked
  // up at each call, as one kept from construction would be wrong in one of the two turns.
  for (const bool plugin : {true, false}) {
    sdk::Kits::Current().Use<sdk::IGoogleSignInPlugin>(plugin ? kits.google : sdk::IGoogleSignInPlugin::Desktop());
    EXPECT_EQ(std::tuple(buttons.AppleLoginVisible(), buttons.GoogleLoginVisible(), buttons.FacebookLoginVisible()),
              std::tuple(false, plugin, true));
  }
}

TEST_F(SignInFlow, AGuestIsWelcomedOnceAndThenKnown) {
  Start();
  player.Tap("Guest");
  player.Wait("Keep your chips safe");
  EXPECT_FALSE(player.Sees("Apple"));
  // Its guest button hides only the screen, and the warning goes with it.
  player.Tap("StayGuest");
  player.WaitGone("Keep your chips safe");
  EXPECT_EQ(player.Read("WelcomePack"), LocalizeNumber(world.startUp.welcomePack));
  // The account exists by now, but the session does not count as online until the welcome has been
  // collected.
  EXPECT_FALSE(MainConfig().GetBoolean("OnlineMode"));
  player.Tap("Collect");
  AwaitLobby();
  EXPECT_TRUE(MainConfig().GetBoolean("OnlineMode"));
  EXPECT_EQ(Uid(), "5001");
  // The device held no guest id, so the client made one and says so; the second start below sends
  // the stored id with false.
  EXPECT_EQ(LastBody("Login/Guest")["isGenerated"], Json(true));
  EXPECT_EQ(kits.attribution->sessionParameters["uid"], "5001");
  EXPECT_TRUE(Get<IActiveLoginsService>().HasLoginType(LoginType::Guest, "5001"));
  // The token and the guest id both stand for the account, so neither may appear in the log.
  EXPECT_FALSE(WasLogged(world.Me().token));
  EXPECT_FALSE(WasLogged(world.Me().guestId));
  EXPECT_TRUE(LocalizationManager::Instance().MissingKeys().empty());

  // No button is tapped this time: the stored kind of login takes the guest straight through.
  Start();
  AwaitLobby();
  EXPECT_EQ(Uid(), "5001");
  EXPECT_EQ(LastBody("Login/Guest")["isGenerated"], Json(false));

  // Back from a game.
  Scenes().LoadNow(1);
  // The second leaves room for an unwanted login call to arrive. The total stays at two, one for
  // each Start().
  RunFor(1s);
  EXPECT_EQ(server.Calls("Login/Guest").size(), 2u);
}

TEST_F(SignInFlow, OfflineGivesTheLastPlayerBackUntilALogOut) {
  online = false;
  Start();
  AwaitLobby();
  // With no last player stored, an offline session gets this uid, and the log-out at the end of
  // the test leads back to it.
  EXPECT_EQ(Uid(), "1234");
  EXPECT_TRUE(server.Calls().empty());

  online = true;
  server.Publish("/own", ReadFile(DefaultAssetFolder() / "art/avatars/fox.png"));
  world.newcomer.nickname = "Camille";
  world.newcomer.pictureType = users::PictureType::PictureUrl;
  world.newcomer.pictureUrl = server.UrlOf("/own");
  StartAsGuest();
  // The result is not needed here: the request sets off the download, and the picture's file
  // follows some time later.
  Get<users::IUsersAvatarService>().GetUserAvatar(Uid());
  const auto picture = LastPlayerAvatarToPersistentDataScript::LastAvatarPath();
  ASSERT_TRUE(RunUntil([&] { return FileExists(picture); }));
  RunFor(2s);
  const auto saved = ReadFile(picture);
  // The preference does not hold the token in its plain form, yet the offline start below must
  // give the plain one back.
  EXPECT_NE(Prefs().GetString("LastPlayerUserToken"), world.Me().token);

  online = false;
  Start();
  AwaitLobby();
  RunFor(2s);
  // The loading scene has reset the configuration and unloaded the users. Without a connection,
  // the token, the name and the picture can come only from what the last sign-in left on the
  // device.
  EXPECT_EQ(MainConfig().GetString("UserToken"), world.Me().token);
  EXPECT_EQ(Get<users::IUsersInformationService>().GetUserInformation("5001")->Name, "Camille");
  EXPECT_EQ(Get<users::IUsersAvatarService>().GetUserAvatar("5001").EncodePng(), saved);
  EXPECT_EQ(saved, LoadSprite("avatars/fox").EncodePng());

  Get<IChangeLoginController>().Disconnect();
  // AwaitLobby would return at once, because loginEnds still counts the sign-in that finished
  // before the log-out.
  RunFor(2s);
  EXPECT_EQ(Uid(), "1234");
  EXPECT_FALSE(FileExists(picture));
  EXPECT_FALSE(Prefs().Has("LastPlayerName"));
}

TEST_F(SignInFlow, LinkingGoogleKeepsTheAccountAndUnlinkingFallsBack) {
  StartAsGuest();
  Get<IChangeLoginController>().TryToConnectWithGoogle();
  // The uid set by the guest's sign-in is gone as soon as the call returns, before the next
  // sign-in sets its own.
  EXPECT_TRUE(kits.attribution->sessionParameters.empty());
  // This is Google_IncentiveChipsAmount, which BuildLoading sets to 2500. AwaitLobby alone could
  // return too early here, on the count left by the guest's sign-in.
  player.Wait("2,500");
  AwaitLobby();
  EXPECT_EQ(Uid(), "5001");
  EXPECT_EQ(MainConfig().GetInt("UserAccountLinkTypes"), 2);
  EXPECT_EQ(Get<GoogleWrapperAPI>().GetGoogleId(), "g-100");

  // The restart waits for Google's sign-out.
  kits.google->outcome = DialogOutcome::Stalls;
  Get<IChangeLoginController>().TryToConnectWithFacebook();
  RunFor(1s);
  // The one restart is the one that linked Google. The Facebook request has added none while the
  // sign-out hangs.
  EXPECT_EQ(restarts, 1);
  kits.google->outcome = DialogOutcome::Succeeds;
  player.Wait("Your Facebook account is linked");
  // A sign-out leaves what the plugin then holds: nothing.
  EXPECT_EQ(Get<GoogleWrapperAPI>().GetGoogleId(), "");
  EXPECT_TRUE(MainConfig().GetBoolean("FacebookUser"));
  EXPECT_EQ(LastBody("Login/Facebook")["facebookToken"], Json("facebook-player"));

  // The argument names the kind to give up, not the one wanted: giving up Facebook falls back to
  // Google, and giving up Google falls back to the guest.
  Get<IChangeLoginController>().TryToConnectWithPreviousLogin(LoginType::Facebook);
  EXPECT_EQ(LoginTypePrefHelper::Get(), LoginType::Google);
  Get<IChangeLoginController>().TryToConnectWithPreviousLogin(LoginType::Google);
  EXPECT_EQ(LoginTypePrefHelper::Get(), LoginType::Guest);
  // Nothing on screen asks for the guest alone; asked, it is the kind that the restart takes.
  LoginTypePrefHelper::Set(LoginType::Facebook);
  Get<IChangeLoginController>().TryToConnectWithGuestOnly();
  EXPECT_EQ(LoginTypePrefHelper::Get(), LoginType::Guest);
}

TEST_F(SignInFlow, AnotherPlayersAccountIsTakenOnlyOnceConfirmed) {
  // The Google identity already belongs to account 1003, so the guest cannot simply link it.
  Command("partner google google-player 1003");
  StartAsGuest();
  const std::string guestId = Prefs().GetString("uniquePlayerId");
  // With this key absent, the notice that signing in has changed comes before the question about
  // the account.
  Prefs().Delete("RiskyUpdateToNewLoginSystem");
  Get<IChangeLoginController>().TryToConnectWithGoogle();
  player.Wait("Signing in has changed");
  player.Tap("PopupNotification");
  EXPECT_THAT(player.Read("SwitchAccount/Panel/Message"), HasSubstr("lost for good"));
  player.RunFor(1s);
  player.Back();
  player.Wait("Take a seat!");
  // Going back from the question ends no sign-in and leaves the guest id as it was, so the guest
  // can still return.
  EXPECT_EQ(loginEnds, 0);
  EXPECT_EQ(Prefs().GetString("uniquePlayerId"), guestId);

  player.Tap("Google");
  player.Tap("Switch");
  AwaitLobby();
  EXPECT_EQ(Uid(), "1003");
  EXPECT_EQ(LastBody("Login/Google")["confirmLogin"], Json(true));
  // One Google sign-in for the attempt that was turned back and one for the attempt that was
  // confirmed. The Switch button sends the confirmed call without opening Google's dialog again.
  EXPECT_EQ(kits.google->signIns, 2);
}

TEST_F(SignInFlow, AppleShowsItsSheetOnlyWhenTheKeptTokenWillNotDo) {
  StartAsGuest();
  Get<IChangeLoginController>().TryToConnectWithApple();
  player.Wait("Your Apple account is linked");
  EXPECT_EQ(LastBody("Login/Apple")["displayName"], Json("Camille"));
  // The preference holds the Apple user id in protected form. The quick login at the next start
  // sends it as appleUserId.
  EXPECT_EQ(Unprotect(Prefs().GetString("AppleSignInIdToken")), "a-100");

  Start();
  AwaitLobby();
  // Still the sheet of the first linking: the kept token was enough for the quick call.
  EXPECT_EQ(kits.apple->sheetsShown, 1);
  EXPECT_EQ(LastBody("Login/AppleQuick")["appleUserId"], Json("a-100"));

  // A token that cannot be read closes the quick road, so the sheet opens a second time and the
  // full Login/Apple call is sent.
  Prefs().SetString("AppleTaveloSignInToken", "damaged");
  kits.apple->user.userId = "a-200";
  Start();
  AwaitLobby();
  EXPECT_EQ(kits.apple->sheetsShown, 2);
  // Without a name from the sheet, the field is still sent, as empty text.
  EXPECT_EQ(LastBody("Login/Apple")["displayName"], Json(""));

  kits.apple->state = sdk::AppleCredentialState::NotFound;
  Start();
  player.Wait("Sign-in failed");
  EXPECT_THAT(TakeErrors(), ElementsAre("Error apple sign in failed"));
  // The failure also removes the kept user id, so a later start does not try it again.
  EXPECT_FALSE(Prefs().Has("AppleSignInIdToken"));
}

TEST_F(SignInFlow, StoredValuesKeepTheirCipher) {
  // The expected text is fixed on purpose. A change to the cipher, its key or its encoding would
  // leave values already stored on devices unreadable, and it shows here first.
  EXPECT_EQ(Protect("5001.secret"), "RpvyBzUr+0cTuIuwGtoxLL==");
  MainConfig().SetString("ProtectedPreferencesKey", "0123456789abcdef");
  // The key is read from the configuration at each call, so the same stored text no longer gives
  // the same value once the key has changed.
  EXPECT_NE(Unprotect("RpvyBzUr+0cTuIuwGtoxLL=="), "5001.secret");
}

TEST_F(SignInFlow, EveryRefusalIsToldAndLeadsBackToTheChoice) {
  // Each row holds the server's raw answer, the error to be logged and the notice to be shown.
  // Rows without a notice take the default one.
  const struct {
    const char *answer, *error, *notice = "Sign-in failed";
  } kCases[] = {
      {"[1]", "Login status not present"},
      {R"({"ls":0})", "receive 0 in login Status"},
      {R"({"ls":66,"lt":0,"ut":"1.a"})", "Login Ko Status: 66"},
      {R"({"ls":2,"ut":"1.a"})", "Link types not present"},
      {R"({"ls":2,"lt":0,"ut":null})", "Login token not present"},
      {R"({"ls":8193})", "Login Ko Status: 8193", "Account deactivated"},
      {R"({"ls":34,"lt":0,"ut":"1.a"})", "Login Impossible error: 34"},
  };
  Start();
  Prefs().SetString("uniquePlayerId", "mine");
  for (const auto& [answer, error, notice] : kCases) {
    SCOPED_TRACE(answer);
    // Checked at the top of each turn, this shows that the refusal before it left the guest id in
    // place.
    EXPECT_TRUE(Prefs().Has("uniquePlayerId"));
    Command(std::string("answer Login/Guest ") + answer);
    ChooseGuest();
    player.Wait(notice);
    player.Tap("PopupNotification");
    player.Wait("Take a seat!");
    // Exactly one error is expected in each turn, which works only because TakeErrors also empties
    // the list.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    // Were the kind kept, the next start would repeat the refused login instead of offering the
    // choice.
    EXPECT_FALSE(Prefs().Has("LoginType"));
  }
  // The id was still there when the last turn began, so status 34 is the one refusal in the table
  // that removes it.
  EXPECT_FALSE(Prefs().Has("uniquePlayerId"));
  EXPECT_EQ(loginEnds, 0);
}

TEST_F(SignInFlow, AStoredGuestIdThatIsNoTextCountsAsAbsent) {
  Start();
  // A number under a key that should hold text stands for a damaged entry.
  Prefs().SetInt("uniquePlayerId", 12345);
  ChooseGuest();
  player.Tap("Collect");
  AwaitLobby();
  const Json sent = LastBody("Login/Guest");
  EXPECT_EQ(sent["isGenerated"], Json(true));
  // If the id were not sent as text, value_or would give an empty string and the size check would
  // fail.
  EXPECT_THAT(sent["guestId"].ToText().value_or(""), testing::SizeIs(36));
  EXPECT_TRUE(WasLogged("The stored guest id is no text"));
  // The server's id replaces it.
  EXPECT_EQ(Prefs().GetString("uniquePlayerId"), world.Me().guestId);
}

// The guest id is the account: preferences damaged, or that cannot be read at all, must neither lose it nor make
// another guest in its place.
TEST_F(SignInFlow, PreferencesThatCannotBeReadLoseNoAccount) {
  StartAsGuest();
  ASSERT_EQ(Uid(), "5001");
  const size_t accounts = world.accounts.size();
  const std::filesystem::path file = home.Path() / "preferences.json";
  // Stops after the guest is chosen and does not wait for the lobby, since the last use below
  // expects the sign-in to be refused.
  const auto signInAgain = [&](const char* notice) {
    Start();
    player.Wait(Localize(notice));
    player.Tap("PopupNotification");
    ChooseGuest();
  };

  Restart();
  std::string flipped = ReadTextFile(file);
  // Turning the first colon into a semicolon breaks the JSON but leaves the rest of the text
  // whole. The file must hold at least one colon, or the index would lie outside the string.
  flipped[flipped.find(':')] = ';';
  WriteTextFile(file, flipped);
  signInAgain("LOGIN_SETTINGS_UNREAD_KEPT_DESC");
  AwaitLobby();
  EXPECT_EQ(Uid(), "5001");
  EXPECT_EQ(LastBody("Login/Guest")["isGenerated"], Json(false));

  Restart();
  std::filesystem::remove(file);
  // A folder in the file's place can be neither read nor overwritten as a file, so the trouble
  // lasts through several starts.
  MakeFolder(file);
  // The second start shows that the first neither used up the kept copy of the id nor made a new
  // guest.
  for (int start = 0; start < 2; ++start) {
    signInAgain("LOGIN_SETTINGS_UNREAD_KEPT_DESC");
    AwaitLobby();
    EXPECT_EQ(Uid(), "5001");
  }
  EXPECT_EQ(world.accounts.size(), accounts);

  // Without the copy, the guest's road stays closed while the preferences cannot be read.
  RemoveFile(home.Path() / "guest_id.json");
  const size_t calls = server.Calls("Login/Guest").size();
  signInAgain("LOGIN_SETTINGS_UNREAD_NO_GUEST_DESC");
  // signInAgain has already closed this notice once, at the start. Here it answers the choice of
  // guest, and the call count below shows that nothing was sent.
  player.Wait(Localize("LOGIN_SETTINGS_UNREAD_NO_GUEST_DESC"));
  player.Tap("PopupNotification");
  player.Wait("Take a seat!");
  EXPECT_EQ(server.Calls("Login/Guest").size(), calls);
  EXPECT_EQ(world.accounts.size(), accounts);
  EXPECT_EQ(loginEnds, 0);
}

TEST_F(SignInFlow, ANewGuestIdIsTriedOnlySoOften) {
  // The server refuses with status 17 often enough to use up the first call and all its resends.
  Command("signin 17 6");
  Start();
  Prefs().SetString("uniquePlayerId", "stale");
  ChooseGuest();
  player.Tap("PopupNotification");
  EXPECT_EQ(server.Calls("Login/Guest").size(), 1u + LoginManager::kMaxResends);
  // The stale id is given up: the last resend carries a newly generated one.
  EXPECT_EQ(LastBody("Login/Guest")["isGenerated"], Json(true));
  // A single error is logged for the whole series, not one for each refused call.
  EXPECT_THAT(TakeErrors(), ElementsAre("Login Ko Status: 17"));

  ChooseGuest();
  player.Wait("Collect");
}

TEST_F(SignInFlow, AFailedCallRestartsWithTheSameKind) {
  Command("fail Login/Google 3");
  Start();
  player.Tap("Google");
  player.Wait(Localize("POPUP_WEBSERVICE_ERROR_TITLE"));
  player.Tap("PopupNotification");
  // Nobody taps Google again: the restart takes up the kind it had stored and reaches the welcome.
  player.Wait("Collect");
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(kits.google->signOuts, 1);
  // The failed calls left nothing behind: the player ends with one partner link.
  EXPECT_EQ(world.Me().partners.size(), 1u);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error in login webservice")));
}

TEST_F(SignInFlow, FacebookIsTriedThreeTimes) {
  kits.facebook->initialises = false;
  Start();
  player.Tap("Facebook");
  player.Tap("PopupNotification");

  kits.facebook->initialises = true;
  kits.facebook->outcome = DialogOutcome::Fails;
  player.Tap("Facebook");
  player.Wait("Sign-in failed");
  // The count covers the whole test, so the first tap, with a kit that did not initialise, never
  // reached a log-in. Two log-outs for three log-ins leave none after the last try.
  EXPECT_EQ(kits.facebook->logIns.size(), 3u);
  EXPECT_EQ(kits.facebook->logOuts, 2);
  EXPECT_TRUE(server.Calls("Login/Facebook").empty());
}

TEST_F(SignInFlow, ADesktopSaysThatPartnersAreAbsentAndLetsAGuestIn) {
  // Start() reads this flag, so it must be cleared first. ChooseGuest reads it too and then
  // expects no warning.
  simulatesKits = false;
  // The first entry spells out std::pair because it alone gives the list its type; the bare braces
  // after it are converted to that type.
  for (const auto& [kind, partner] : {std::pair(2, "Game Center"), {4, "Apple"}, {1, "Facebook"}, {3, "Google"}}) {
    // A kind stored before Start() is tried at once, without a tap on any button.
    Prefs().SetInt("LoginType", kind);
    Start();
    EXPECT_THAT(player.Read("PopupNotification/Panel/Message"), HasSubstr(std::string(partner) + " is not available"));
    player.Tap("PopupNotification");
    player.Wait("Take a seat!");
  }
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("failed")));
  ChooseGuest();
  player.Tap("Collect");
  AwaitLobby();
}

TEST_F(SignInFlow, GameCenterSendsItsSignedPlayerAndARefusalLeadsToTheChoice) {
  kits.gameCenter->player = sdk::GameCenterIdentity{"https://keys.example/gc", "sig", "salt", "1700", "G:42", "app"};
  Prefs().SetInt("LoginType", 2);
  Start();
  player.Wait("Sign-in failed");
  player.Tap("PopupNotification");
  player.Wait("Take a seat!");
  EXPECT_THAT(TakeErrors(), ElementsAre("Login Ko Status: 129"));
  // This tells of Game Center's own player and stays true although the server refused the login.
  EXPECT_TRUE(Get<GameCenterAuthentication>().IsAppleLogged());
  const Json body = LastBody("Security/AppleLogin");
  EXPECT_EQ(body["playerId"], Json("G:42"));
  EXPECT_EQ(body["publicKeyUrl"], Json("https://keys.example/gc"));
  EXPECT_EQ(body["signature"], Json("sig"));
  EXPECT_EQ(body["bundleId"], Json("app"));
}

// Nothing on this system's screens offers Game Center; chosen all the same, its road fails back to the choice.
TEST_F(SignInFlow, AChoiceOfGameCenterWithoutItsPlayerFailsBackToTheChoice) {
  Start();
  player.Wait("Take a seat!");
  // Called directly because no button leads here. Despite its name, it takes the Game Center road.
  Get<LoginManager>().SetAppleLogin();
  player.Wait("Not available here");
  player.Tap("PopupNotification");
  player.Wait("Take a seat!");
  EXPECT_THAT(TakeErrors(), ElementsAre("Error login apple failed"));
  EXPECT_FALSE(Get<GameCenterAuthentication>().IsAppleLogged());
  // Without a signed player there is nothing to send, so the road ends before the server is asked.
  EXPECT_TRUE(server.Calls("Security/AppleLogin").empty());
}

TEST_F(SignInFlow, ADeletedAccountCanBeReactivated) {
  StartAsGuest();
  auto& deletion = Get<IDeleteAccountController>();
  deletion.RequestDeleteAccount();
  player.Tap("Cancel");
  // Time for a deletion call to arrive, had Cancel sent one.
  RunFor(1s);
  EXPECT_TRUE(server.Calls("DeleteAccount").empty());

  // Asked again while it shows, the question still sends one deletion.
  deletion.RequestDeleteAccount();
  deletion.RequestDeleteAccount();
  player.Tap("Delete");
  player.Wait("Account deleted");
  EXPECT_EQ(server.Calls("DeleteAccount").size(), 1u);
  player.Back();
  // Nothing was tapped to sign in: the restart tries the stored guest, and the server answers that
  // the account is deleted.
  player.Wait("Reactivate");
  player.Tap("No");
  ChooseGuest();
  player.Tap("Reactivate");
  player.Wait("Welcome back!");
  player.Tap("PopupNotification");
  AwaitLobby();
  EXPECT_EQ(Uid(), "5001");
  EXPECT_EQ(restarts, 3);
  // Once for the sign-in answered with No, and once for the guest chosen again and then
  // reactivated.
  EXPECT_THAT(TakeErrors(), Contains("Login Ko Status: 16385").Times(2));

  Command(R"(answer DeleteAccount {"s":false})");
  // The restarts have built new lobbies since, so the controller is resolved from the present one
  // and not taken from `deletion`.
  Get<IDeleteAccountController>().RequestDeleteAccount();
  player.Tap("Delete");
  player.Wait("Something went wrong");
  player.Tap("PopupNotification");
  RunFor(1s);
  // A refused deletion leaves the session running, so the count does not move.
  EXPECT_EQ(restarts, 3);
}

}  // namespace
}  // namespace zedivi::signin
