/*
 * Checks that the server's records are read from JSON, ordered, updated and written as the game
 * relies on. Most tests turn a short relaxed JSON text into a record through J or Record, call its
 * methods in the order the game's data would arrive, and compare several fields at once as a
 * tuple. Each pulls one field out of a list so that an order can be checked in one line. Tests
 * about time move the fixture's clock with RunFor, so their later expectations depend on the
 * seconds already run. The last part checks FormBody, which fills a text template from a record's
 * named fields.
 */
#include "clubs/records/discovery.h"
#include "clubs/records/licence_packs.h"
#include "engine/io/json_record.h"
#include "progression/events.h"
#include "progression/grand_slam.h"
#include "progression/league.h"
#include "progression/leagues/league_records.h"
#include "social/records/diary.h"
#include "social/records/facebook_friend.h"
#include "social/records/gifts.h"
#include "social/records/send_gifts_records.h"
#include "support/engine_test.h"
#include "users/friends_records.h"
#include "web/bodies.h"
#include "web/records/push.h"

namespace zedivi::web {
namespace {

using namespace clubs;
using namespace progression;
using testing::ElementsAre;
using testing::ElementsAreArray;
using RecordsTest = EngineTest;

// Relaxed parsing allows keys without quotes, which keeps the texts below short. League takes text
// instead of a Json, so the first test dumps the parsed value again to hand it strict JSON.
Json J(std::string_view text) { return Json::TryParseRelaxed(text).value(); }

// T appears only in the return type, so each caller has to name it.
template <class T>
T Record(std::string_view text) {
  return FromJson<T>(J(text));
}

// std::invoke lets member be a field pointer, a method pointer or a plain function, and also
// reaches through smart pointers in the list. The decayed type makes the result hold copies, even
// when a method returns a reference.
template <class Range, class Member>
auto Each(const Range& items, Member member) {
  std::vector<std::decay_t<std::invoke_result_t<Member, typename Range::value_type>>> values;
  for (const auto& item : items) values.push_back(std::invoke(member, item));
  return values;
}

// User 1 leads through lid although its score is null, then 2 through its score of 10. Among the
// scores of 9, neither wins nor losses alone give the order 3, 4, 5; the share of games won does:
// 1 of 1, then 6 of 8 and 3 of 4, a tie that the greater number of wins settles for 4. After that
// the lower p, then the lower r, comes first.
TEST_F(RecordsTest, RankedUsersAreOrderedKeyByKey) {
  // Each line beats the next on one key, and loses to it on a later one.
  const League league(J(R"({l:[{uid:7,s:9,w:3,l:1,p:2,r:5},{uid:6,s:9,w:3,l:1,p:2,r:4},{uid:5,s:9,w:3,l:1,p:1,r:9},
      {uid:4,s:9,w:6,l:2,p:9},{uid:3,s:9,w:1},{uid:2,s:"10"},{uid:1,lid:5,s:null}]})")
                          .Dump(),
                      users::LeagueType::FRIENDS);
  auto users = league.AllParticipant();
  SortRankedUsers(users);
  EXPECT_THAT(Each(users, &RankedUser::UId), ElementsAre("1", "2", "3", "4", "5", "6", "7"));
  // User 4 came without r, so its rank shows the default of -1, while p is its position.
  EXPECT_EQ(users[3].ToString(), "Uid : 4, Score: 9, Loses: 2, Wins: 6, Rank: -1, Position: 9");
  // A number may come as text or null, as above, but not as a list, a word or a value beyond 32
  // bits, and the user itself must be an object.
  for (const auto bad : {"3", "{s:[]}", "{s:3000000000}", R"({s:"many"})"}) {
    EXPECT_THROW(RankedUser(RankedUser::TypeInfos::EVENT_USER, J(bad)), JsonError) << bad;
  }
}

TEST_F(RecordsTest, AnEventsLeaderboardRewardsByBandAndIsReadAgainInPlace) {
  auto event = Record<GameEventInformation>(R"({eid:3,n:"Cup",rs:5,eg:{mxr:1}})");
  // The argument is the time of reception: with rs of 5 the event ends at 2 + 5 = 7, which the
  // wait of 8 seconds further down passes.
  event.Init(2);
  LeaderboardEventInformation top(
      J("{eId:3,eid:9,urk:2.5,l:[{uid:1,r:2},{uid:2,r:9}],rl:[{s:1,e:3,ra:500},7,{s:2,e:5,ra:900}]}"), event);
  // Rank 2 lies in both bands, 1 to 3 and 2 to 5, and takes the 500 of the one received first.
  // Rank 9 lies in neither and gets 0. The stray 7 in the list makes no band.
  EXPECT_THAT(Each(top.AllUsersEvent, &RankedUser::Reward), ElementsAre(500, 0));
  // The count of 5 is the last rank that any band rewards, not the number of bands.
  EXPECT_EQ(std::tuple(top.EventId, top.UserRank, top.RewardCount(), top.ContainUser("2")), std::tuple(3, 2, 5, true));
  EXPECT_TRUE(top.HasReceiveAllInformation());
  EXPECT_FALSE(LeaderboardEventInformation(J("{eId:3,l:[]}"), event).HasReceiveAllInformation()) << "no bands";
  // The bands stay as received; their comparison orders them by their first rank.
  using Band = LeaderboardEventInformation::RewardsInfo;
  // Only the first rank counts: two bands that both start at 2 compare equal whatever their end.
  EXPECT_EQ(std::tuple(Band::SortRewards(top.AllRewards[1], top.AllRewards[0]),
                       Band::SortRewards(top.AllRewards[0], top.AllRewards[1]), Band::SortRewards({2}, {2, 9})),
            std::tuple(1, -1, 0));
  // Reading again keeps the event's id and the highest reward seen, but the user's rank falls back
  // to -1 and the reward count to 0 because this text brings neither.
  top.Init(J("{rl:[]}"));
  EXPECT_EQ(std::tuple(top.EventId, top.UserRank, top.RewardCount(), top.MaxReward), std::tuple(3, -1, 0, 900));
  // A band without its reward amount is refused, not taken as 0.
  EXPECT_THROW(top.Init(J("{rl:[{s:1,e:2}]}")), JsonError);
  EXPECT_FALSE(top.IsEventOver());
  RunFor(8s);
  EXPECT_TRUE(top.IsEventOver());

  // An event without a name counts as no event: Init clears its id, gift and remaining time, so
  // the end is the reception time itself, 2 + 0.
  event.Name.clear();
  event.Init(2);
  EXPECT_EQ(std::tuple(event.Id, event.EventGift(), event.EndDate(), event.GiftRewardAmount()),
            std::tuple(-1, false, 2, 0));
  // Either amount alone makes an event gift.
  for (const auto& [gift, amount, isGift] : {std::tuple("{}", 0, false), {"{mxr:1}", 0, true}, {"{gra:1}", 1, true}}) {
    // Doubled braces are literal to fmt; the single pair takes the gift's text.
    auto described = Record<GameEventInformation>(fmt::format(R"({{eid:3,n:"Cup",eg:{}}})", gift));
    described.Init(0);
    EXPECT_EQ(std::tuple(described.GiftRewardAmount(), described.EventGift()), std::tuple(amount, isGift)) << gift;
  }

  // The flag is accepted as text, in capitals.
  const EventResultInfo result(J(R"({eid:4,tu:"TRUE",l:[{rnk:3,r:500}]})"));
  EXPECT_EQ(std::tie(result.EventId, result.TrophyUnlocked, result.AllUsers.at(0).Rank, result.AllUsers[0].Reward),
            std::tuple(4, true, 3, 500));
}

TEST_F(RecordsTest, LeaguesFollowTheClocks) {
  RunFor(10s);
  // An unknown key is reported as an error but does not stop the reading. The size sent in gs wins
  // over the single entry in the list.
  League league(R"({"ncb":70,"gs":50,"rs":3600,"tc":3,"odd":1,"l":[{}]})", users::LeagueType::CURRENT_GROUP);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("odd")));
  // Ten seconds have run when the league is read, so it ends at 10 + 3600.
  EXPECT_NEAR(league.TimeEnd(), 3610, 0.1);
  EXPECT_EQ(league.GroupSize(), 50);
  // A second reading without these keys keeps the chip balance but resets the top count, and the
  // group size is now the number of entries.
  league.Init(R"({"l":[{},{}]})", users::LeagueType::TOP_100);
  EXPECT_EQ(std::tuple(league.NewChipBalance, league.TopCount, league.GroupSize()), std::tuple(70, 0, 2));
  EXPECT_THROW(league.Init(R"({"l":3})", users::LeagueType::TOP_100), JsonError);
  EXPECT_EQ(LeagueHistory(J("{r:7,urk:4}")).Rank, 7);

  // Received at 10 with 5 seconds of pre-season left, so the ranked season starts at 15. The clock
  // stands at 10 here and at 16 after the next run.
  LeagueConfig config({.s = users::LeagueStatus::PRE_SEASON, .psrs = 5}, 10);
  EXPECT_EQ(config.Status(), users::LeagueStatus::PRE_SEASON);
  RunFor(6s);
  EXPECT_EQ(config.Status(), users::LeagueStatus::RANKED);
  EXPECT_FALSE(config.NeedRequestResult());
  // 20 is a moment on the clock, not a duration: the result is not yet due at 16 but is at 21.
  config.UpdatePeriodTimeOutAndCurrentLeague(20, users::LeagueId::Gold);
  EXPECT_FALSE(config.NeedRequestResult());
  RunFor(5s);
  EXPECT_TRUE(config.NeedRequestResult());
}

TEST_F(RecordsTest, AGrandSlamKeepsOneRecordForEachVariant) {
  using Slam = GrandSlamInformation;
  // The end is the reception time plus rs, 10 + 5 = 15.
  Slam slam(Record<Slam::GrandSlamConfig>("{rs:5,uspv:[{vid:2,us:1}]}"), 10);
  slam.HandleGetGrandSlamInfo(2, {.Jackpot = 1});
  // The second answer for variant 2 replaces the first, so the jackpot read back is 7.
  slam.HandleGetGrandSlamInfo(2, {.Jackpot = 7});
  slam.Subscribed(2);
  slam.Subscribed(6);
  Slam::VariantInfo info;
  EXPECT_TRUE(slam.TryGetVariantInfo(2, info));
  EXPECT_EQ(std::tuple(info.Jackpot, slam.EndDate()), std::tuple(7, 15));
  // Reset forgets the variant's information but keeps one status entry, which can be played again.
  // Variant 6, absent from the configuration, leaves no entry behind.
  slam.Reset();
  EXPECT_FALSE(slam.TryGetVariantInfo(2, info));
  EXPECT_THAT(Each(slam.StatusPerVariant(), &Slam::UserStatusPerVariant::us), ElementsAre(Slam::UserStatus::CanPlay));

  auto slots = Record<GrandSlamLeaderboardSlots>("{l:[{rnk:9},{rnk:1}]}");
  slots.AllSlots.emplace_back(
      "me", *Record<GrandSlamUserStatus>("{v:[{vid:1},{vid:2,rnk:4,wc:8,uwc:3}]}").GetVariantInfos(2));
  // By rank the slots become 1, 4, 9, so the added user lands at index 1. Its win count is the 3
  // from uwc, not the 8 from wc.
  slots.Sort();
  EXPECT_EQ(slots.AllSlots[1].LeaderboardUser.WinCount, 3);
}

TEST_F(RecordsTest, TheWheelGiftFollowsItsTwoWheels) {
  const auto gifts = Record<social::GiftsCollection>("{wff:{isa:true},wfp:{isa:true,rc:2}}");
  social::WheelOfFortuneGift wheel;
  wheel.Free = gifts.WheelOfFortuneFree;
  wheel.Premium = gifts.WheelOfFortunePremium;
  // While the free wheel is available the gift shows no chips, even though 5 were sent, and the
  // premium wheel's remaining count of 2 drops to 0.
  wheel.Update({.ChipsAmount = 5, .FreeWheelAvailable = true});
  EXPECT_EQ(std::tie(wheel.IsAvailable, wheel.ChipsAmount, wheel.Premium->RemainingCount), std::tuple(true, 0, 0));
  RunFor(2s);
  // With the premium wheel the chips are shown, and the free wheel stops being available. The
  // reception time is the clock at this update.
  wheel.Update({.ChipsAmount = 5, .PremiumWheelAvailable = true, .NextInSeconds = 300});
  EXPECT_EQ(std::tie(wheel.IsAvailable, wheel.ChipsAmount, wheel.NextInSeconds, wheel.Free->IsAvailable),
            std::tuple(true, 5, 300, false));
  EXPECT_NEAR(wheel.ReceivedTime, 2, 0.1);
  wheel.Update({});
  EXPECT_FALSE(wheel.IsAvailable);
}

TEST_F(RecordsTest, TheShopsCatalogueIsReadOverItsReset) {
  shop::ShopInfos shop;
  // The flag set here must survive the reading, which fills the existing object instead of making
  // a new one.
  shop.ResetForRequest(true);
  ReadJsonInto(
      R"({"ShopType":"classic","FlashSale":{"Id":4,"RemainingSec":90},
      "ProductList":[{"Price":"1","Currency":"USD","OfferType":"Popular","ChipsAmount":9,"FreeChipsAmount":2},
      {"OfferType":"popular","ChipsAmount":9}]})",
      shop);
  EXPECT_EQ(std::tuple(shop.GetShopType(), shop.NbProduct(), shop.RequestClassic),
            std::tuple(shop::ShopInfos::TypeShop::CLASSIC, 2, true));
  shop::ShopProductChips& pack = *shop.ProductList[0];
  EXPECT_EQ(pack.GetOfferType(), shop::ShopOffer::Popular);
  // The offer type is matched with its exact case, and only when asked for: the lower-case word
  // passes the reading and fails here.
  EXPECT_THROW(shop.ProductList[1]->GetOfferType(), JsonError);
  EXPECT_GT(pack.CompareTo(shop.ProductList[1].get()), 0);
  EXPECT_EQ(std::tuple(pack.GetStringPrice(), pack.GetCurrencyCode()), std::tuple("1", "USD"));
  pack.SetPriceInfo("1,09 €", 1.09f, "EUR");
  EXPECT_EQ(std::tuple(pack.GetStringPrice(), pack.GetCurrencyCode()), std::tuple("1,09 €", "EUR"));
  // The sale ends at the reception time plus the remaining seconds, 10 + 90.
  shop.FlashSale.ReceiveTime = 10;
  EXPECT_EQ(shop.FlashSale.EndTime(), 100);
}

TEST_F(RecordsTest, SmallRecordsKeepTheirRules) {
  // The name shown is the first word and the initial of the second, even when a third follows. A
  // trailing space with nothing after it changes nothing, and an accented initial is kept whole
  // although it takes two bytes in UTF-8.
  for (const auto [name, shown] : {std::pair{"Marie Claire Dupont", "Marie C."},
                                   {"Marie", "Marie"},
                                   {"Marie ", "Marie "},
                                   {"Zoé Évrard", "Zoé É."}}) {
    EXPECT_EQ(social::FacebookFriend(Json::Object({{"name", name}})).Name, shown);
  }
  EXPECT_EQ(Record<users::AddFriendJson>("{}").ErrorType(), 1);

  EXPECT_EQ(ReadPushNotification(R"({"start":{"name":"GameInvitation","parameters":{"roomId":"r","roomTypeId":"3"}}})")
                ->Parameters(),
            (PushParameters{{"roomId", "r"}, {"roomTypeId", "3"}}));
  // Parameters sent with this kind of notification are not passed on.
  EXPECT_TRUE(
      ReadPushNotification(R"({"start":{"name":"DailyBonus","parameters":{"uid":"1"}}})")->Parameters().empty());

  const auto lines = Record<social::Diary>(R"({l:[{id:"a",c:2},{id:"B",c:2},{id:"z",c:1}]})").Lines;
  // With equal c the ids decide, and "a" ranks above "B". With different c the greater one wins,
  // whatever the ids.
  EXPECT_GT(lines[0]->CompareTo(*lines[1]), 0);
  EXPECT_GT(lines[1]->CompareTo(*lines[2]), 0);
  int redraws = 0;
  lines[0]->UpdateView.Connect(owner, [&] { ++redraws; });
  lines[0]->SetIsRead(false);
  EXPECT_EQ(redraws, 1);

  social::SendGiftsUsers group{{"1", "2", "3"}};
  // The arguments are an index and a count: this drops "1" and leaves "2" and "3". One entry from
  // index 1 is then "3", and asking for two runs past the end and throws.
  group.RemoveRange(0, 1);
  EXPECT_THAT(group.GetRange(1, 1), ElementsAre("3"));
  EXPECT_THROW(group.GetRange(1, 2), std::out_of_range);
}

TEST_F(RecordsTest, ClubMembersAndCachedClubs) {
  auto club = Record<ClubsInformations>("{m:[{uid:1,s:10,lc:5},{uid:2,s:9000000000,lc:1},{uid:3,s:9000000000,lc:9}]}");
  // The highest s comes first, here beyond 32 bits, and the greater lc settles the tie between 3
  // and 2.
  std::ranges::sort(club.AllMembers, ClubMember::Comparer);
  EXPECT_THAT(Each(club.AllMembers, &ClubMember::Uid), ElementsAre(3, 2, 1));
  // The overview's member count is checked against the members held: 3 agrees, while the 4 given
  // next marks the club as out of date.
  club.UpdateFromMyOverview({.Name = "Aces", .MemberCount = 3});
  EXPECT_EQ(std::tie(club.Name, club.IsInvalid), std::tuple("Aces", false));
  club.UpdateFromMyOverview({.MemberCount = 4});
  EXPECT_TRUE(club.IsInvalid);

  // An overview marked to be fetched again is valid once it has been.
  auto overview = Record<ClubOverview>(R"({n:"Aces",pid:7})");
  overview.Invalidate();
  EXPECT_TRUE(overview.IsInvalide);
  // A partial update takes the new name, keeps the president and leaves the mark in place;
  // InitWith, a full reading, clears it.
  overview.UpdateWithMyOverview({.Name = "Kings"});
  EXPECT_EQ(std::tie(overview.Name, overview.PresidentId, overview.IsInvalide), std::tuple("Kings", 7, true));
  overview.InitWith(Record<ClubOverview>(R"({n:"Queens"})"));
  EXPECT_EQ(std::tie(overview.Name, overview.IsInvalide), std::tuple("Queens", false));

  // The searches and the ranking leave the coat of arms to the views, which fetch it by the club's id; a search keeps
  // the club's creation date.
  const auto found = Record<SearchClubResult>(R"({l:[{n:"Aces",id:4,coa:[{tid:1}],cd:1700000000}]})").List.at(0);
  EXPECT_EQ(std::tie(found.Name, found.CoatOfArm, found.CreationDate), std::tuple("Aces", "", 1700000000));
  const auto ranked = Record<GetClubsTopAnswer>(R"({l:[{n:"Aces",coa:"shield"}]})").ClubsTop.at(0);
  EXPECT_EQ(std::tie(ranked.Name, ranked.CoatOfArm), std::tuple("Aces", ""));
}

TEST_F(RecordsTest, BoosterPricesAndDurations) {
  const auto booster = Record<GetBoostersListAnswer>("{l:[{pl:[{p:100,q:1},{p:250,q:3},{p:5,q:0}]}]}").Boosters.at(0);
  BoosterPriceQuantity& three = *booster->GetQtyObjectByQtyValue(3);
  // Three bought singly would cost 300, so 250 saves 16.7 percent, held as a whole 17.
  three.CalculateDiscount(booster->PriceList[0]);
  EXPECT_NEAR(three.Discount, 17, 0.001);
  // A quantity of 0 gives a unit price of 0 instead of a division by zero.
  EXPECT_EQ(booster->PriceList[2].UnitPrice(), 0);
  // Multipliers such as 1.1 have no exact binary form, so a conversion back that merely truncated
  // could lose a point. Every whole bonus up to 1000 has to survive the round trip.
  for (int bonus = 0; bonus <= 1000; ++bonus) {
    ASSERT_EQ(BoosterHelper::BonusPercentageFromMultiplier(BoosterHelper::MultiplierFromBonusPercentage(bonus)), bonus);
  }
  // Only the largest unit that fits is shown, rounded down: 90000 seconds is 25 hours and reads as
  // one day, and 3599 stays at 59 minutes.
  EXPECT_THAT(
      Each(std::vector{172800, 90000, 7200, 3600, 3599, 60}, BoosterHelper::GetCorrectDurationTextFromBoosterDuration),
      ElementsAre("2 days", "1 day", "2 hours", "1 hour", "59 minutes", "1 minute"));
  EXPECT_EQ(Record<BuyLicencePackAnswer>("{s:2,lc:5}").ToString(), "Status: NotEnoughChips - LicenceCount: 5");
}

TEST_F(RecordsTest, ACoatOfArmsIsEditedFromItsCatalogue) {
  auto catalogue = Record<GetCoatOfArmAssetsAnswer>(R"({sh:{t:[{id:3,s:1,pid:2}],c:[{id:8,s:1,rgb:255},{id:9,s:1}]},
      pt:{t:[{id:1,s:2},{id:2,cp:100,s:1},{id:9,cp:50,s:1},{id:4,cp:50,s:1}]}})");
  // Patterns are ordered by s, then cp, then id, behind an added empty entry with id 0. This has
  // to come before the edits below, which pick patterns by index: index 1 is now id 4.
  catalogue.SortAndAddEmptyToPatternsAndSymbolesAsset();
  EXPECT_THAT(Each(catalogue.Patterns.Textures, &CoatOfArmAsset::Id), ElementsAre(0, 4, 9, 2, 1));

  CoatOfArm arms(1, {{3, 8, 255, true, 2}, {0, 0, 0xFFFFFF, false, 1}});
  int changes = 0;
  arms.AddUpdateListener(owner, [&] { ++changes; });
  // The working copy is built from the saved layers, so the editor starts out showing no change.
  arms.SetTempAssets(CoatOfArmHelpers::GetAssetsFromCoaElems(arms.GetAllOriginElems(), catalogue));
  EXPECT_EQ(arms.GetAllElems(), arms.GetAllOriginElems());
  EXPECT_FALSE(arms.HasChangeInEditor());

  // The first edit recolours layer 1 with colour 9. The second gives the so far missing layer 3
  // both a texture and colour 8, hence the colours 9, 0, 8 after saving.
  arms.ChangeTempAssets(catalogue.Shapes.Colors[1], nullptr, "_Layer1", "EditorSubColor");
  arms.ChangeTempAssets(catalogue.Patterns.Textures[1], catalogue.Shapes.Colors[0], "_Layer3", "EditorSubShape");
  EXPECT_TRUE(arms.HasChangeInEditor());
  // Kept as saved while the editor still shows it: what is drawn stays, so nobody is told.
  arms.SaveTempsAssets();
  // One call for setting the working copy and one for each of the two edits.
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(arms.HasChangeInEditor());
  EXPECT_THAT(Each(arms.GetAllOriginElems(), &CoatOfArm::CoatOfArmElem::ColorId), ElementsAre(9, 0, 8));
  arms.SaveAssets(arms.GetAllTempAssets());
  // Dropping the working copy shows the saved layers, which already hold the edits. This call and
  // SaveAssets bring the count from 3 to 5.
  arms.ResetToOrigin();
  EXPECT_THAT(Each(arms.GetAllElems(), &CoatOfArm::CoatOfArmElem::ColorId), ElementsAre(9, 0, 8));
  EXPECT_EQ(changes, 5);
}

TEST_F(RecordsTest, ACoatOfArmsKeepsEveryLayerItIsGiven) {
  // Three layers are kept in the record, more apart; each reading and update replaces what was kept, whatever its kind.
  auto arms = Record<CoatOfArm>("{cid:7,coa:[{tid:1},{tid:2},{tid:3},{tid:4}]}");
  EXPECT_THAT(Each(arms.GetAllOriginElems(), &CoatOfArm::CoatOfArmElem::TextureId), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(ToJson(arms)["coa"].Size(), 4u);
  EXPECT_EQ(arms.GetAllOriginElems().size(), 4u) << "writing changes nothing";
  // The sizes cross the limit of three in both directions and include none at all, so layers left
  // over from a longer list would show up here.
  for (const std::vector<int>& layers : std::vector<std::vector<int>>{{5, 6}, {1, 2, 3, 4, 5}, {}, {8, 9, 10}}) {
    CoatOfArm::Elems elems;
    for (const int texture : layers) elems.push_back({.TextureId = texture});
    arms.UpdateFrom(CoatOfArm(7, elems));
    EXPECT_THAT(Each(arms.GetAllElems(), &CoatOfArm::CoatOfArmElem::TextureId), ElementsAreArray(layers));
  }
  EXPECT_EQ(arms.ClubId(), 7);

  // More layers and the editor's working copy are kept apart together: letting either go keeps the other.
  const CoatOfArmEdit working{{"_Layer1", {}}};
  arms.UpdateFrom(CoatOfArm(7, {{.TextureId = 1}, {.TextureId = 2}, {.TextureId = 3}, {.TextureId = 4}}));
  arms.SetTempAssets(working);
  // The working copy goes, and all four saved layers must still be there.
  arms.ResetToOrigin();
  EXPECT_THAT(Each(arms.GetAllElems(), &CoatOfArm::CoatOfArmElem::TextureId), ElementsAre(1, 2, 3, 4));
  arms.SetTempAssets(working);
  // The reverse case: going from four layers to one must not take the working copy along.
  arms.UpdateFrom(CoatOfArm(7, {{.TextureId = 5}}));
  EXPECT_EQ(arms.GetAllTempAssets().size(), 1u);
  EXPECT_THAT(Each(arms.GetAllOriginElems(), &CoatOfArm::CoatOfArmElem::TextureId), ElementsAre(5));
}

}  // namespace
}  // namespace zedivi::web

namespace zedivi::web {
namespace {

// A record for the template tests; requests that name only the token rely on the default platform
// and an empty list.
struct Request {
  std::string userToken;
  int platform = 2;
  std::vector<std::string> ids;

  // The names given here are what the placeholders in a template refer to. Each call on field has
  // to return something callable for the chain to work.
  void Fields(auto& field) { field("userToken", userToken)("platform", platform)("ids", ids); }
};

TEST(FormBodyTest, WritesARecordInTheServersOwnForm) {
  const Request request{R"(7."x\)", 2, {"a", "b"}};
  // Doubled braces come out as single ones. Text is escaped but gets no quotes of its own, so the
  // template supplies them, whereas a list brings its brackets and quotes.
  EXPECT_EQ(FormBody(R"({{ userToken:"{userToken}", ids:{ids}, platform:{platform} }})", request),
            R"({ userToken:"7.\"x\\", ids:["a","b"], platform:2 })");
  EXPECT_EQ(FormBody(R"({{ "version":"{userToken}","platform":{platform}}})", Request{"1.0.0"}),
            R"({ "version":"1.0.0","platform":2})");
  // A placeholder that names no field of the record throws instead of being left in the body, and
  // so does one that the template never closes.
  EXPECT_THROW(FormBody("{{ uid:{uid} }}", request), std::invalid_argument);
  EXPECT_THROW(FormBody("{{ uid:{uid", request), std::invalid_argument);
}

}  // namespace
}  // namespace zedivi::web
