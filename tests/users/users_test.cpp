#include <ranges>
#include <set>

#include "engine/assets/remote_assets.h"
#include "engine/heap_count.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/rx/source.h"
#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "standin/bundle_writer.h"
#include "standin/stand_in.h"
#include "standin/world.h"
#include "support/engine_test.h"
#include "support/stub_partners.h"
#include "users/avatars/catalog_records.h"
#include "users/avatars/sprite_repositories.h"
#include "users/avatars/users_avatar_service.h"
#include "users/customisation_service.h"
#include "users/frame_shop_records.h"
#include "users/friends_service.h"
#include "users/lobby_user_informations.h"
#include "users/player_profile.h"
#include "users/settings.h"
#include "users/user_records.h"
#include "users/users_installer.h"
#include "web/collaborators.h"
#include "web/web_installer.h"
#include "webservice/webservice.h"

namespace zedivi::users {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Users : EngineTest {
  Users() {
    auto& config = MainConfig();
    config.SetString("BaseWebServiceURL", server.Settings().at("BaseWebServiceURL"));
    config.SetString("FBPicUrl", world.startUp.fbPicUrl);
    config.SetString("uid", me.Uid());
    config.SetString("UserToken", me.token);
    config.SetBool("OnlineMode", true);
    Scenes().BuildProject([&](Node& root) {
      root.Context().BindInstance(config);
      root.Context().BindInstance(partners).WithoutSelf();
      web::WebInstaller::InstallBindings(root.Context());
      UsersDataInstaller::InstallBindings(root.Context());
    });
    users = Scenes().Project().Resolve<IUsersInformationService>();
    avatars = Scenes().Project().Resolve<IUsersAvatarService>();
  }

  void LoadCatalogs() {
    avatars->InitializeOnline(world.startUp.resourceUrl, "", "");
    EXPECT_EQ(Await(avatars->GetCustomAvatarConfig({})).at(0).Keys.size(), 12u);
  }

  standin::Account& WithPicture(std::vector<uint8_t> bytes) {
    auto& account = world.SignUp(fmt::format("guest {}", world.accounts.size()));
    server.Publish("/own/" + account.Uid(), std::move(bytes));
    account.pictureType = PictureType::PictureUrl;
    account.pictureUrl = server.UrlOf("/own/" + account.Uid());
    return account;
  }

  StubPartners partners;
  standin::StandIn server{host};
  standin::World& world = server.Shared<standin::World>();
  standin::Account& me = world.SignUp("me");
  const std::vector<uint8_t> png = ReadFile(DefaultAssetFolder() / "art/avatars/fox.png");
  Ref<IUsersInformationService> users;
  Ref<IUsersAvatarService> avatars;
};

TEST(Catalogs, TheDebugSamplesReadAsAServersAnswerWould) {
  CustomisationShopJson shop;
  shop.DebugFrame();
  std::vector<std::string> frames;
  for (const FrameJson& frame : shop.Frames) {
    frames.push_back(
        fmt::format("{} {} {}", frame.Id, frame.UnlockValue, frame.Status == CustomisationStatus::Purchased));
  }
  EXPECT_THAT(frames, ElementsAre("0  true", "3 1 false", "4 2 true", "5 3 false", "6 4 false", "7 5 false"));
  shop.EmptyFrame();
  EXPECT_TRUE(shop.Frames.empty());
  CustomisationIconConfig icon;
  icon.DebugFrame();
  EXPECT_EQ(std::tuple(icon.Name, icon.Size.x, icon.Size.y), std::tuple("Icon_human", 34.f, 40.f));
}

TEST_F(Users, AnOfflineStartLoadsTheCatalogsFromTheRootsThatTheLastOnlineStartKept) {
  ASSERT_TRUE(world.startUp.resourceUrl.ends_with('/'));
  avatars->InitializeOnline(world.startUp.resourceUrl, "", "");
  EXPECT_EQ(Prefs().GetString("AvatarRemotePath"), world.startUp.resourceUrl + "custom-avatars/0.3.0/Android");
  EXPECT_EQ(Await(avatars->GetCustomAvatarConfig({})).at(0).Keys.size(), 12u);

  avatars->InitializeOffline();
  EXPECT_EQ(Await(avatars->GetCustomAvatarConfig({})).size(), 1u);
  for (const char* key : {"AvatarRemotePath", "FrameRemotePath"}) Prefs().Delete(key);
  avatars->InitializeOffline();
  EXPECT_TRUE(Await(avatars->GetCustomAvatarConfig({})).empty()) << "the default address names no server";
  EXPECT_TRUE(Await(avatars->GetCustomFrameConfig({})).empty());
}

TEST_F(Users, UnknownUsersAreFetchedFiftyAtATime) {
  std::vector<std::string> uids;
  for (int i = 0; i < 120; ++i) uids.push_back(world.SignUp(std::to_string(i)).Uid());
  const auto placeholder = users->GetUserInformation(uids[0]);
  EXPECT_EQ(placeholder->Name, "Player");

  EXPECT_EQ(Await(users->GetUsersInformationTask(uids, {})).at(0), placeholder);
  EXPECT_EQ(placeholder->Name, "Guest " + uids[0]);
  std::vector<size_t> sizes;
  for (const auto& call : server.Calls("GetUsersInformation")) sizes.push_back(call.body["userIds"].Size());
  EXPECT_THAT(sizes, ElementsAre(50, 50, 20));
  EXPECT_EQ(server.Calls("GetUserProfile").size(), 1u);
}

TEST_F(Users, TheUsersAskedLastGoOutFirstInBatchesOfFiftyEveryHalfSecond) {
  std::vector<std::string> uids;
  for (int i = 0; i < 120; ++i) uids.push_back(world.SignUp(std::to_string(i)).Uid());
  // A list asks for all its rows at once, then for the rows that it shows as they show.
  users->GetUsersInformation(uids);
  for (const int row : {112, 111, 110}) users->GetUserInformation(uids[row]);
  const Seconds start = UnscaledTime();
  int received = 0;
  Scenes().Project().Resolve<ISingleUserUpdatedStream>().Subscribe(owner,
                                                                   [&](const UserInformationPtr&) { ++received; });
  ASSERT_TRUE(RunUntil([&] { return received == 120; }));

  std::vector<std::vector<std::string>> batches;
  for (const auto& call : server.Calls("GetUsersInformation")) {
    auto& batch = batches.emplace_back();
    for (const Json& uid : call.body["userIds"].Items()) batch.push_back(uid.ToText().value_or(""));
  }
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_THAT(std::vector(batches[0].begin(), batches[0].begin() + 4),
              ElementsAre(uids[110], uids[111], uids[112], uids[0]));
  EXPECT_EQ(batches[1].front(), uids[47]);
  for (const auto& batch : batches) EXPECT_LE(batch.size(), 50u);
  // Three batches, each half a second after the one before.
  EXPECT_GE(UnscaledTime() - start, 1.5s);
  EXPECT_TRUE(users->GetUserInformation(uids[0])->InfoReceive);
}

TEST_F(Users, UsersAskedOfflineLeaveWithTheFirstBatchOnceOnline) {
  MainConfig().SetBool("OnlineMode", false);
  auto asked = users->GetUsersInformationTask({"1001", "1002"}, {});
  RunFor(3s);
  EXPECT_FALSE(asked.IsDone());
  EXPECT_TRUE(server.Calls("GetUsersInformation").empty());

  // Nobody else is asked for: the lobby only turns online.
  MainConfig().SetBool("OnlineMode", true);
  ASSERT_TRUE(RunUntil([&] { return asked.IsDone(); }, 1s));
  EXPECT_EQ(server.Calls("GetUsersInformation").size(), 1u);
  EXPECT_EQ(Await(std::move(asked)).at(1)->Name, "Hugo");
}

TEST_F(Users, AKeptRecordCostsItsFieldsAndOneSlotOfTheCache) {
  if (!HeapCount::kCounts) GTEST_SKIP() << "Only the sanitizers' allocator counts";
  constexpr int kPlayers = 2'000;
  std::vector<std::string> uids;
  for (int i = 0; i < kPlayers; ++i) {
    standin::Account& player = world.SignUp("");
    player.nickname = fmt::format("Friend {}", i);
    uids.push_back(player.Uid());
  }
  Await(users->GetUsersInformationTask({me.Uid()}, {}));
  RunFor(1s);
  server.ForgetCalls();
  const HeapCount count;
  Await(users->GetUsersInformationTask(uids, {}));
  RunFor(1s);
  server.ForgetCalls();
  // The record, one block of 104 bytes with its texts in place and its count of holders, and its slot in the cache
  // with room to grow: 137 bytes, where a shared pointer's block and texts of 32 bytes made it 258, and a map's node
  // with a copy of the id 313.
  EXPECT_LE(count.Bytes() / kPlayers, 150);
  EXPECT_LE(count.Blocks(), kPlayers * 11 / 10) << "a record is one block when its texts are short";
  EXPECT_EQ(users->GetUserInformation(uids.back())->Name, "Friend 1999");
}

TEST_F(Users, AWaitingPlayerCostsAPlaceInTheQueueAndNoCopyOfItsId) {
  if (!HeapCount::kCounts) GTEST_SKIP() << "Only the sanitizers' allocator counts";
  constexpr int kPlayers = 2'000;
  std::vector<std::string> uids;
  for (int i = 0; i < kPlayers; ++i) uids.push_back(world.SignUp("").Uid());
  Await(users->GetUsersInformationTask({me.Uid()}, {}));
  RunFor(1s);
  server.ForgetCalls();
  const HeapCount count;
  const auto records = users->GetUsersInformation(uids);
  // A list asks for its rows in sight again and again as it scrolls back and forth over them.
  for (int pass = 0; pass < 20; ++pass) {
    for (int row = 0; row < 100; ++row) users->GetUserInformation(uids[pass % 2 ? row : 99 - row]);
  }
  const long waiting = count.Bytes();
  ASSERT_TRUE(RunUntil([&] { return records.back()->InfoReceive; }, 30s));
  RunFor(1s);
  {
    const auto calls = server.Calls("GetUsersInformation");
    EXPECT_EQ(calls.size(), size_t{kPlayers / 50}) << "each asked once";
    EXPECT_EQ(calls.at(0).body["userIds"].Items().front().ToText(), uids[99]) << "the last asked goes out first";
  }
  server.ForgetCalls();
  // What the waiting added beside the records: a pointer to the record in the queue and a place in an index by its
  // id, with their room to grow: 25 bytes, where a shared pointer made it 41, and a copy of the id in a list's node
  // and another in a map's 103.
  EXPECT_LE((waiting - count.Bytes()) / kPlayers, 32);
  // Under a pointer a player, the drained queue kept its storage.
  EXPECT_GE((waiting - count.Bytes()) / kPlayers, 8);
}

TEST_F(Users, AProfileWithoutALimitKeepsNamesAtTwelveAndNobodyWaitsForEver) {
  server.Command("answer GetUserProfile {}");
  server.Command("player 1002 nickname Léa-Marie_👩\u200D💻");
  const auto found = Await(users->GetUsersInformationTask({"1011", "77", "1002"}, {}));
  EXPECT_EQ(found[0]->Name, "Marie-Antoin.");
  EXPECT_EQ(found[2]->Name, "Léa-Marie_.");  // never half of a joined emoji
  EXPECT_EQ(found[1]->Name, "Player");
  EXPECT_THAT(TakeErrors(), ElementsAre("Impossible to find user \"77\""));

  for (const char* fault : {"garbage GetUsersInformation", "fail GetUsersInformation always"}) {
    server.Command(fault);
    users->UnloadAllUsersInfo();
    EXPECT_TRUE(Await(users->GetUserInformationTask("1001", {}))->InfoReceive);
    EXPECT_THAT(TakeErrors(), Contains("Impossible to find user \"1001\""));
  }
  EXPECT_FALSE(WasLogged(me.token));
}

TEST_F(Users, ACraftedIdIsNotSent) {
  auto& profiles = Scenes().Project().Resolve<IPlayerProfileServices>();
  EXPECT_TRUE(Await(profiles.GetUserProfile("1,admin:true", {})).IsErr());
  EXPECT_THAT(server.Calls(), testing::IsEmpty());
}

TEST_F(Users, OwnChangesReachTheRecordAndItsPictures) {
  LoadCatalogs();
  const auto entry = Await(avatars->GetUserAvatarTask(me.Uid(), {}));
  auto& shop = Scenes().Project().Resolve<IUsersCustomisationService>();
  std::vector<FrameStatusUpdate> updates;
  Scenes().Project().Resolve<IObservable<FrameStatusUpdate>>().Subscribe(
      owner, [&](FrameStatusUpdate update) { updates.push_back(update); });

  EXPECT_EQ(Await(users->UpdateUserNickname("Lucien", {})).Value(), UpdateUserNicknameResponseCode::Success);
  // A failed change is logged with its cause and told to the caller as unknown.
  server.Command("garbage UpdateUserNickname 1");
  const auto refused = Await(users->UpdateUserNickname("Lucienne", {}));
  EXPECT_EQ(refused.IsErr() ? refused.Error().Message() : "", "Unknown error");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_TRUE(Await(users->UpdateAvatarId("owl", {})).IsOk());
  EXPECT_EQ(Await(shop.GetCustomisationShopConfig({})).Frames.size(), world.frames.size());
  // An unreadable shop is logged and has no frames.
  server.Command("garbage GetCustomizationShop");
  EXPECT_TRUE(Await(shop.GetCustomisationShopConfig({})).Frames.empty());
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(Await(shop.UpdateFrame(1, {})), FrameUpdateStatus::NotPurchased);
  const auto bought = Await(shop.PurchaseFrame(1, {}));
  EXPECT_EQ(bought, std::pair(FramePurchaseStatus::Ok, me.chips));
  EXPECT_EQ(Await(shop.PurchaseFrame(1, {})), std::pair(FramePurchaseStatus::AlreadyPurchased, 0));
  RunFor(1s);

  EXPECT_EQ(users->GetUserInformation(me.id)->Name, "Lucien");
  EXPECT_EQ(MainConfig().GetInt("NbChips"), me.chips);
  EXPECT_EQ(std::pair(entry->Avatar.Name(), entry->Frame.Name()),
            (std::pair<std::string, std::string>("owl", "silver")));
  using enum CustomisationItemState;
  EXPECT_THAT(updates, ElementsAre(FrameStatusUpdate{1, Selected}, FrameStatusUpdate{0, Available}));
}

TEST_F(Users, OnlyABrokenOrAnimatedPictureGivesTheDefaultOne) {
  auto withGifInside = png;
  withGifInside.insert(withGifInside.end(), {'G', 'I', 'F'});
  const std::pair<std::vector<uint8_t>, PictureType> cases[] = {
      {withGifInside, PictureType::PictureUrl},
      {ToBytes("GIF89a and more"), PictureType::Default},
      {ToBytes("<html>"), PictureType::Default},
      {{png.begin(), png.begin() + 100}, PictureType::Default},
  };
  for (const auto& [bytes, expected] : cases) {
    const auto entry = Await(avatars->GetUserAvatarTask(WithPicture(bytes).Uid(), {}));
    EXPECT_EQ(entry->PictureType, expected);
    EXPECT_EQ(entry->Avatar == LoadSprite("avatars/default"), expected == PictureType::Default);
  }

  auto& withFacebook = WithPicture({});
  withFacebook.facebookId = "42";
  // The partner's picture comes with false, to be freed; a player with no picture address gets the default one.
  const auto [isDefault, picture] = Await(avatars->GetUserPartnerAvatar(withFacebook.Uid(), {}));
  EXPECT_FALSE(isDefault);
  EXPECT_EQ(server.Calls("owl.png").size(), 1u);
  auto& withoutPicture = world.SignUp("no picture");
  withoutPicture.pictureType = PictureType::PictureUrl;
  EXPECT_EQ(Await(avatars->GetUserPartnerAvatar(withoutPicture.Uid(), {})),
            std::pair(true, LoadSprite("avatars/default")));
  avatars->ClearPartnerSprite(picture);
  avatars->ClearPartnerSprite(LoadSprite("avatars/default"));
  EXPECT_FALSE(picture);
  EXPECT_TRUE(LoadSprite("avatars/default"));
}

// An entry fetched again while its load still runs: that load stops and leaves the default look, published, and the
// new one's picture replaces it.
TEST_F(Users, AnEntryFetchedAgainWhileItLoadsStartsAgain) {
  const std::string uid = WithPicture(png).Uid();
  server.Command("stall " + uid + " 1");
  std::vector<PictureType> published;
  Scenes().Project().Resolve<IAvatarSpriteInfoStream>().Subscribe(owner, [&](const AvatarSpriteInfoPtr& entry) {
    if (entry->Uid == uid) published.push_back(entry->PictureType);
  });
  auto first = avatars->GetUserAvatarTask(uid, {});
  RunFor(1s);
  ASSERT_FALSE(first.IsDone());
  ASSERT_EQ(avatars->GetUserAvatarInfo(uid)->AvatarSpriteState, AvatarSpriteState::Pending);

  const auto entry = Await(avatars->GetUserAvatarTask(uid, {}));
  EXPECT_EQ(Await(std::move(first)), entry);
  ASSERT_TRUE(RunUntil([&] { return published.size() == 2; }, 5s));
  EXPECT_THAT(published, ElementsAre(PictureType::Default, PictureType::PictureUrl));
  EXPECT_EQ(entry->AvatarSpriteState, AvatarSpriteState::Complete);
  EXPECT_EQ(server.Calls(uid).size(), 2u);
}

// As the offline start does: a picture given to a cached entry frees the one that it replaces.
TEST_F(Users, APictureGivenToACachedEntryFreesTheOneBefore) {
  LoadCatalogs();
  const auto downloaded = Await(avatars->GetUserAvatarTask(WithPicture(png).Uid(), {}));
  const auto custom = Await(avatars->GetUserAvatarTask("1001", {}));
  const Sprite before[] = {downloaded->Avatar, custom->Avatar};
  ASSERT_TRUE(before[0] && before[1]);
  const Sprite saved = Sprite::Decode(png);

  avatars->SetUserAvatar(std::string(downloaded->Uid.View()), saved);
  avatars->SetUserAvatar("1001", "fox");
  EXPECT_FALSE(before[0]);
  EXPECT_FALSE(before[1]);
  EXPECT_EQ(downloaded->Avatar, saved);
  EXPECT_TRUE(saved);
  EXPECT_EQ(custom->Avatar, LoadSprite("avatars/default"));
  // Given again, the same picture stays.
  avatars->SetUserAvatar(std::string(downloaded->Uid.View()), saved);
  EXPECT_TRUE(saved);
}

TEST_F(Users, EvictionSparesThePlayerAndThePicturesThatGoAreFreed) {
  LoadCatalogs();
  const auto custom = Await(avatars->GetUserAvatarTask("1001", {}));
  // The player wears the same avatar and frame, which stay as long as an entry holds them.
  me.pictureType = PictureType::Avatar;
  me.avatarId = std::string(custom->AvatarId.View());
  me.frameId = custom->FrameId;
  const auto mine = Await(avatars->GetUserAvatarTask(me.Uid(), {}));
  ASSERT_EQ(std::pair(mine->Avatar, mine->Frame), std::pair(custom->Avatar, custom->Frame));
  const Sprite shown[] = {custom->Avatar, custom->Frame, Await(avatars->GetUserAvatarTask("1002", {}))->Avatar};
  std::vector<std::string> dropped;
  Scenes().Project().Resolve<IAvatarSpriteInfoStream>().Subscribe(owner, [&](const AvatarSpriteInfoPtr& entry) {
    if (entry->PictureType == PictureType::Default) dropped.push_back(entry->Uid);
  });

  std::string last;
  for (int i = 0; i < 48; ++i) avatars->GetUserAvatar(last = WithPicture(png).Uid());
  RunFor(2s);

  EXPECT_THAT(dropped, ElementsAre("1001", "1002"));
  EXPECT_EQ(avatars->GetUserAvatarInfo(me.Uid()), mine);
  EXPECT_TRUE(mine->Avatar && mine->Frame);
  const Sprite downloaded = avatars->GetUserAvatarInfo(last)->Avatar;
  ASSERT_TRUE(downloaded);
  dropped.clear();
  avatars->UnloadAllAvatar();
  EXPECT_TRUE(dropped.empty());
  // The custom avatar and the frame go back to the catalogs, the downloaded picture is destroyed, the default stays.
  for (const Sprite& sprite : shown) EXPECT_FALSE(sprite);
  EXPECT_FALSE(downloaded);
  EXPECT_TRUE(LoadSprite("avatars/default"));
}

// The player's own picture is tried at the server's address alone, unless the player signed in with Facebook here:
// then with the session's token while it is open, and without.
TEST_F(Users, ThePlayersOwnPictureIsAskedOfFacebookOnlyAfterAFacebookSignIn) {
  me.pictureType = PictureType::PictureUrl;
  me.pictureUrl = server.UrlOf("/own/none.png");
  me.facebookId = "77";
  struct Case {
    bool signedInWithFacebook, sessionOpen;
    std::vector<std::string> facebookQueries;
  };
  const Case cases[] = {
      {false, true, {}},
      {true, true, {"api=&id=77&width=180&height=180&access_token=tok"}},
      {true, false, {"api=&id=77&width=180&height=180"}},
  };
  std::vector<std::string> queries;
  server.OnCall("owl.png", [&](const standin::Call& call) {
    queries.push_back(call.query);
    return standin::Reply::OfBytes(png, "image/png");
  });
  for (const auto& [signedIn, open, expected] : cases) {
    partners.facebookUids = signedIn ? std::set{me.Uid()} : std::set<std::string>{};
    partners.session = {.IsLoggedIn = open, .AccessToken = "tok"};
    avatars->UnloadAllAvatar();
    server.ForgetCalls();
    queries.clear();
    const auto entry = Await(avatars->GetUserAvatarTask(me.Uid(), {}));
    EXPECT_EQ(server.Calls("none.png").size(), 1u);
    EXPECT_EQ(queries, expected) << signedIn << open;
    EXPECT_EQ(entry->PictureType, expected.empty() ? PictureType::Default : PictureType::PictureUrl);
  }
}

TEST_F(Users, AFullCacheDropsTheFirstThatCameInAndNeverTheOneComing) {
  Await(avatars->GetUserAvatarTask(me.Uid(), {}));
  std::vector<std::string> uids;
  for (int i = 1; i < 50; ++i) uids.push_back(WithPicture(png).Uid());
  Await(users->GetUsersInformationTask(uids, {}));
  // A dropped entry's load, cut short, also ends with the default picture.
  std::set<std::string> dropped;
  Scenes().Project().Resolve<IAvatarSpriteInfoStream>().Subscribe(owner, [&](const AvatarSpriteInfoPtr& entry) {
    if (entry->PictureType == PictureType::Default) dropped.insert(entry->Uid);
  });

  // Made in one frame, so seen last at the same time; the last one asked, the first by id, fills the cache.
  for (const std::string& uid : uids | std::views::reverse) avatars->GetUserAvatarInfo(uid);
  RunFor(2s);

  EXPECT_THAT(dropped, ElementsAre(uids.back()));
  EXPECT_EQ(avatars->GetUserAvatarInfo(uids.front())->PictureType, PictureType::PictureUrl);
}

TEST_F(Users, ACachedAvatarAtRestCostsItsEntryAndItsPlaceInTheCache) {
  if (!HeapCount::kCounts) GTEST_SKIP() << "Only the sanitizers' allocator counts";
  // Players with the default picture and no frame: their loads run and end, and nothing is downloaded.
  Await(avatars->GetUserAvatarTask(world.SignUp("").Uid(), {}));
  constexpr int kPlayers = 40;
  std::vector<std::string> uids;
  for (int i = 0; i < kPlayers; ++i) uids.push_back(world.SignUp("").Uid());
  Await(users->GetUsersInformationTask(uids, {}));
  RunFor(1s);
  server.ForgetCalls();
  const HeapCount count;
  for (const std::string& uid : uids) Await(avatars->GetUserAvatarTask(uid, {}));
  RunFor(1s);
  server.ForgetCalls();
  ASSERT_EQ(avatars->GetUserAvatarInfo(uids.back())->AvatarSpriteState, AvatarSpriteState::Complete);
  // The entry, texts in place, with its count of holders, and its slot in the cache's table: 192 bytes in one block,
  // where the lifetimes of its two loads, the tokens that they kept once the loads were over and a map's node made it
  // 576 in four.
  EXPECT_LE(count.Bytes() / kPlayers, 250);
  EXPECT_LE(count.Blocks(), kPlayers * 3 / 2);
}

TEST_F(Users, DownloadsByAddressAreSharedAndBounded) {
  auto& repository = LoadScene().Add<SpriteDownloadedRepoScript>();
  const std::string url = server.UrlOf("/pictures/fox.png?");
  int received = 0;
  Lifetime leaving;
  const SpriteCallback staying{owner, [&](const Sprite&) { ++received; }};
  repository.RequestSprite({leaving, staying.receive}, url + "0");
  for (int i = 0; i <= 20; ++i) repository.RequestSprite(staying, url + std::to_string(i));
  repository.RemoveRequest({leaving, {}}, url + "0");
  RunFor(1s);
  repository.RequestSprite(staying, url + "0");

  EXPECT_EQ(received, 21);
  EXPECT_EQ(server.Calls("fox.png").size(), 20u);
  EXPECT_THAT(TakeErrors(), ElementsAre("More than 20 image request at the same time!"));
}

// A download waits on its repository: it stops while the repository is disabled and goes on as it is enabled again,
// and one left halfway by a repository that went serves whoever asks for the address next.
TEST_F(Users, ADownloadWaitsOnItsRepository) {
  Node& scene = LoadScene();
  Node& first = scene.AddChild("Pictures");
  auto& repository = first.Add<SpriteDownloadedRepoScript>();
  const std::string url = server.UrlOf("/pictures/fox.png?");
  int received = 0;
  const SpriteCallback callback{owner, [&](const Sprite& sprite) { received += sprite ? 1 : 100; }};

  repository.RequestSprite(callback, url + "0");
  first.SetActive(false);
  RunFor(1s);
  EXPECT_EQ(received, 0);
  first.SetActive(true);
  ASSERT_TRUE(RunUntil([&] { return received == 1; }, 2s));

  auto& other = scene.AddChild("Others").Add<SpriteDownloadedRepoScript>();
  RunFor(0.1s);
  repository.RequestSprite(callback, url + "1");
  first.Destroy();
  RunFor(1s);
  other.RequestSprite(callback, url + "1");
  ASSERT_TRUE(RunUntil([&] { return received == 3; }, 2s)) << "both callers of the address are called";
  EXPECT_TRUE(TakeErrors().empty());
}

// The portraits are remote assets: a catalog's portrait takes the place of the game's own, each is loaded once for
// all who ask, a failed one is tried again, and they are released when the repository goes.
TEST_F(Users, ComputerPlayersPortraitsAreRemoteAssets) {
  standin::BundleWriter bots, more;
  bots.Add<Sprite>("bots/bot_2", png);
  more.Add<Sprite>("bots/bot_4", png);
  standin::PublishWithCatalog(server, "/bots/catalog.json", {{"bots.bundle", bots}, {"more.bundle", more}});
  Await(TheRemoteAssets().LoadCatalog(server.UrlOf("/bots/catalog.json")));
  int failures = 0;
  TheRemoteAssets().onError = [&](const std::exception_ptr&) { ++failures; };
  Node& node = LoadScene().AddChild("Bots");
  auto& npcs = node.Add<NPCRepoScript>();
  npcs.npcConfigs.push_back({9, "bots/nobody"});

  Task<Sprite> asked[] = {npcs.GetNPCByIdAsync(2, {}), npcs.GetNPCByIdAsync(2, {})};
  const Sprite portrait = Await(std::move(asked[0]));
  EXPECT_EQ(Await(std::move(asked[1])), portrait);
  EXPECT_EQ(portrait.PixelSize().width, Sprite::Decode(png).PixelSize().width);
  EXPECT_NE(portrait, FindSprite("bots/bot_2"));
  EXPECT_EQ(server.Calls("bots.bundle").size(), 1u);

  EXPECT_EQ(Await(npcs.GetNPCByIdAsync(9, {})), npcs.GetDefaultAvatar());
  EXPECT_EQ(Await(npcs.GetNPCByIdAsync(9, {})), npcs.GetDefaultAvatar());
  EXPECT_EQ(failures, 2) << "each asking tries again";

  const Sprite own = Await(npcs.GetNPCByIdAsync(3, {}));
  server.Command("stall more.bundle always");
  auto waiting = npcs.GetNPCSpriteInfoByIdAsync(4, {});
  RunFor(0.1s);
  node.Destroy();
  RunFor(0.1s);
  EXPECT_THROW(Await(std::move(waiting)), OperationCanceled);
  EXPECT_FALSE(portrait) << "released with the repository";
  EXPECT_TRUE(own && own == FindSprite("bots/bot_3")) << "the game's own are never released";
}

TEST_F(Users, ComputerPlayersHaveNamesAndPortraitsOffline) {
  MainConfig().SetBool("OnlineMode", false);
  auto& npcs = LoadScene().Add<NPCRepoScript>();
  for (const auto& npc : npcs.npcConfigs) {
    EXPECT_NE(Await(npcs.GetNPCSpriteInfoByIdAsync(npc.Id, {}))->Avatar, npcs.GetDefaultAvatar());
    EXPECT_THAT(npcs.GetNPCName(npc.Id), testing::Not(HasSubstr("BOT_NAME")));
  }
  EXPECT_EQ(Await(npcs.GetNPCByIdAsync(99, {})), npcs.GetDefaultAvatar());
}

TEST_F(Users, ARemovedFriendIsPublishedWhateverTheOutcome) {
  struct NoPopup : Implements<web::IWebserviceErrorPopup> {
    void Show() override {}
    void SetCloseHandler(Lifetime&, Action) override {}
  };
  auto& context = LoadScene([](Node& root) {
                    root.Context().Bind<NoPopup>();
                    root.Context().Bind<PersistentData>();
                    webservice::AddWebservice(root);
                    FriendsServiceInstaller::InstallBindings(root.Context());
                  }).Context();
  std::vector<bool> published;
  context.Resolve<IObservable<RemoveFriendConfirmed>>().Subscribe(
      owner, [&](const RemoveFriendConfirmed& removal) { published.push_back(removal.Success); });
  Await(context.Resolve<IRemoveFriendsRequestService>().RequestRemoveFriend("1001", {}));
  server.Command("fail RemoveFriend always");
  Await(context.Resolve<IRemoveFriendsRequestService>().RequestRemoveFriend("1002", {}));
  EXPECT_THAT(published, ElementsAre(true, false));
}

/// The ids that one of the club screens asks for.
template <class Screen>
struct Requests final : SubjectStream<std::string, Screen> {};

void BindClubScreensRequests(Container& context) {
  context.Bind<Requests<IClubsInformationRequestUserInfo>>();
  context.Bind<Requests<IClubsMembersRequestUserInfo>>();
  context.Bind<Requests<IChatBubbleUserInfoRequestStream>>();
  context.Bind<Requests<IJoinRequestsUserInformationStream>>();
  context.Bind<Requests<IRecruitRequestUserInformationStream>>();
}

TEST_F(Users, TheLobbysScreensHearOfEachAskedPlayerOnceTheDataIsThere) {
  auto& context = LoadScene([](Node& root) {
                    BindClubScreensRequests(root.Context());
                    UserInformationsLobbyInstaller::InstallBindings(root.Context());
                  }).Context();
  std::vector<std::string> received, pictures;
  context.Resolve<IUserInformationsReceivedLobbyStream>().Subscribe(
      owner, [&](const UserInformationPtr& user) { received.push_back(user->UId + " " + user->Name); });
  context.Resolve<IUserAvatarReceivedLobbyStream>().Subscribe(
      owner, [&](const UserAvatarReceived& avatar) { pictures.push_back(avatar.first); });
  ASSERT_TRUE(Await(users->GetUserInformationTask("1002", {}))->InfoReceive);

  // An unknown player comes once the batch has answered, after one already known; one asked twice, here by two
  // screens, comes twice.
  context.Resolve<Requests<IClubsMembersRequestUserInfo>>().OnNext("1001");
  context.Resolve<Requests<IChatBubbleUserInfoRequestStream>>().OnNext("1002");
  context.Resolve<Requests<IRecruitRequestUserInformationStream>>().OnNext("1001");
  EXPECT_THAT(received, ElementsAre("1002 Hugo"));
  ASSERT_TRUE(RunUntil([&] { return received.size() == 3; }));
  EXPECT_THAT(received, ElementsAre("1002 Hugo", "1001 Camille", "1001 Camille"));
  EXPECT_THAT(pictures, testing::IsSupersetOf({"1002", "1001"}));

  // A picture change of a player that nobody asked for is told too; the screens keep their own.
  pictures.clear();
  avatars->SetUserAvatar("1011", "fox");
  EXPECT_THAT(pictures, Contains("1011"));
}

// A club list scrolled through thousands of rows asks for each of their players: the players still waiting cost the
// stream of updates no work of their own at each update.
TEST_F(Users, PlayersWaitingForTheirDataCostEachUpdateNothing) {
  /// The service's updates, through a hub that counts its work.
  struct CountedUpdates final : ISingleUserUpdatedStream {
    explicit CountedUpdates(const ISingleUserUpdatedStream& from) : feed(hub->Connect(from.Untyped())) {}
    rx_detail::Source Untyped() const override { return hub->AsSource(); }
    std::shared_ptr<rx_detail::Hub> hub = std::make_shared<rx_detail::Hub>();
    Subscription feed;
  } updates(Scenes().Project().Resolve<ISingleUserUpdatedStream>());
  auto& context = LoadScene([&](Node& root) {
                    BindClubScreensRequests(root.Context());
                    root.Context().BindInstance(updates).As<ISingleUserUpdatedStream>();
                    UserInformationsLobbyInstaller::InstallBindings(root.Context());
                  }).Context();
  std::vector<std::string> received;
  context.Resolve<IUserInformationsReceivedLobbyStream>().Subscribe(
      owner, [&](const UserInformationPtr& user) { received.push_back(user->UId); });
  auto& requests = context.Resolve<Requests<IJoinRequestsUserInformationStream>>();
  // Asked last, the first batch takes 1001 and 49 of them: the others wait through its answer.
  for (int player = 0; player < 2'000; ++player) {
    requests.OnNext(std::to_string(server.Shared<standin::World>().SignUp("").id));
  }
  requests.OnNext("1001");
  requests.OnNext("1001");
  const uint64_t before = updates.hub->Visits();
  ASSERT_TRUE(RunUntil([&] { return std::ranges::count(received, "1001") == 2; }));
  EXPECT_EQ(received.size(), 51u);
  EXPECT_LT(updates.hub->Visits() - before, 1'000u) << "a visit for each player waiting, at each update";
}

TEST_F(Users, SwitchesStartOnAndAreStoredOnlyWhenChanged) {
  Prefs().SetInt("SfxActivated", 2);
  struct Option final : SubjectStream<bool, IAcceptFriendOnlineNotificationStream> {};
  Container container;
  MusicAndSoundInstaller::InstallBindings(container);
  BindController<AcceptFriendOnlineNotificationProvider>(container);
  BindController<AcceptFriendOnlineNotificationInitialValueProvider>(container);
  container.Bind<Option>();
  container.Start();
  auto& option = container.Resolve<Option>();
  EXPECT_TRUE(container.Resolve<IUpdateMusicPreferenceController>().HasValue());
  EXPECT_TRUE(container.Resolve<IUpdateSoundEffectsPreferenceController>().HasValue());
  option.OnNext(true);
  EXPECT_TRUE(container.Resolve<IUpdateMusicPreferenceController>().Value());
  EXPECT_FALSE(container.Resolve<IUpdateSoundEffectsPreferenceController>().Value());
  EXPECT_FALSE(Prefs().Has("MusicActivated") || Prefs().Has("AcceptFriendOnlineNotification"));

  container.Resolve<IUpdateMusicPreferenceSetter>().UpdateMusic(false);
  option.OnNext(false);
  EXPECT_EQ(Prefs().GetInt("MusicActivated", 1), 0);
  EXPECT_FALSE(container.Resolve<IAcceptFriendOnlineNotificationInitialValueProvider>()
                   .AcceptFriendOnlineNotificationInitialValue());
  EXPECT_FALSE(container.Resolve<IAcceptFriendOnlineNotificationProvider>().AcceptFriendOnlineNotification());
}

}  // namespace
}  // namespace zedivi::users
