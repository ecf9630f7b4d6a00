// Feeds arbitrary text to the JSON parsers, to the readers of the web services' answers and what the game first does
// with each, and to the reader of their "Date" header, which sets the server's time.

#include <algorithm>
#include <cstdlib>

#include "ads/rewarded_video_records.h"
#include "clubs/records/boosters.h"
#include "clubs/records/coat_of_arm.h"
#include "clubs/records/configuration.h"
#include "clubs/records/discovery.h"
#include "clubs/records/joining.h"
#include "clubs/records/licence_packs.h"
#include "clubs/records/members.h"
#include "clubs/records/my_club.h"
#include "engine/core/log.h"
#include "engine/io/culture.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "foundation/helpers/json_helper.h"
#include "fuzz/game_application.h"
#include "lobby/game_records.h"
#include "lobby/links/claim_results.h"
#include "lobby/start/init_lobby.h"
#include "lobby/start/missions.h"
#include "progression/events.h"
#include "progression/grand_slam.h"
#include "progression/grand_slam/grand_slam_records.h"
#include "progression/league.h"
#include "progression/leagues/league_records.h"
#include "progression/progression_records.h"
#include "progression/ranked_user.h"
#include "shell/loading/start_up.h"
#include "shop/products.h"
#include "shop/transaction_history.h"
#include "social/gift_calls.h"
#include "social/records/diary.h"
#include "social/records/facebook_friend.h"
#include "social/records/gifts.h"
#include "social/records/link_gifts.h"
#include "social/send_gifts/send_gifts.h"
#include "users/frame_shop_records.h"
#include "users/friends_records.h"
#include "users/player_profile.h"
#include "users/profile_requests.h"
#include "users/user_records.h"
#include "web/bodies.h"
#include "web/reading.h"
#include "web/records/push.h"
#include "web/records/user_token.h"

namespace {

using namespace zedivi;
using namespace zedivi::web;
using namespace zedivi::lobby;
using namespace zedivi::progression;
using namespace zedivi::shell;
using namespace zedivi::shop;
using namespace zedivi::social;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// What the game then does with a record that has rules of its own.
void Use(auto&) {}
void Use(clubs::GetCoatOfArmAssetsAnswer& answer) { answer.SortAndAddEmptyToPatternsAndSymbolesAsset(); }
void Use(clubs::ClubsInformations& club) { std::ranges::sort(club.AllMembers, clubs::ClubMember::Comparer); }
void Use(GrandSlamLeaderboardSlots& slots) { slots.Sort(); }
void Use(ShopInfos& shop) {
  shop.ToString();
  for (const auto& pack : shop.ProductList) pack->GetOfferType();
}
void Use(clubs::GetBoostersListAnswer& answer) {
  for (const auto& booster : answer.Boosters) {
    for (auto& level : booster->PriceList) level.CalculateDiscount(booster->PriceList[0]);
  }
}

void Use(GetTransactionHistoryModel& history) { history.ToString(); }
/// The teams and their players are read one by one, as the pending result's manager reads them.
void Use(PendingGameResultJson& result) {
  for (const Json& item : result.Teams.value.Items()) {
    const auto team = FromJson<PendingResultTeamJson>(item);
    for (const Json& player : team.Players.value.Items()) FromJson<PendingResultPlayerJson>(player);
  }
}

/// A claim's answer gives a result of either kind, and a text that is no answer gives nothing.
void ReadClaim(std::string_view text) {
  if (const auto answer = ReadClaimAnswer(std::string(text))) {
    ResultOfGift(answer->Status);
    ResultOfChallenge(static_cast<social::DuderivokStatus>(answer->Status));
  }
}

/// The players whom a gift can go to; an unreadable list is nobody.
void ReadGiftUsers(std::string_view text) {
  if (const auto users = social::ReadGiftUsers(Result<std::string>::Ok(std::string(text))); users.IsOk()) {
    for (const auto& user : users.Value()) Require(user && user->Selected);
  }
}

template <class T>
void ReadRecord(std::string_view text) {
  T record = ReadJson<T>(text);
  Require(Json::TryParse(WriteJson(record)).has_value());
  Use(record);
}

/// No text can leave the quotes of a body's form, or pass for a bare id without being a number.
void WriteBody(std::string_view text) {
  const auto id = BareId(text);
  const Json fields = Json::Object({{"text", text}, {"id", id.IsOk() ? id.Value() : 0}});
  const auto body = Json::TryParseRelaxed(FormBody(R"({{ text:"{text}", id:{id} }})", fields));
  Require(body && body->Size() == 2 && body->At("text").AsText() == ToText(AsBytes(text)));
}

constexpr void (*kReaders[])(std::string_view) = {
    ReadRecord<zedivi::shell::InitStartUpAnswer>,
    ReadRecord<InitLobby>,
    ReadRecord<zedivi::lobby::UserRoomInfo>,
    ReadRecord<std::vector<zedivi::lobby::MissionJson>>,
    ReadRecord<zedivi::social::GiftsCollection>,
    ReadRecord<zedivi::social::MultipassGiftAnswer>,
    ReadRecord<zedivi::shop::ShopInfos>,
    ReadRecord<Diary>,
    ReadRecord<GrandSlamInformation::UserGamesStatus>,
    ReadRecord<GrandSlamLeaderboardSlots>,
    ReadRecord<users::UsersInformationJsonAnswer>,
    ReadRecord<users::PlayerProfile>,
    ReadRecord<users::CustomisationShopJson>,
    ReadRecord<users::AddFriendJson>,
    ReadRecord<clubs::ClubsConfig>,
    ReadRecord<clubs::GetMyClubOverviewAnswer>,
    ReadRecord<clubs::ClubsInformations>,
    ReadRecord<clubs::GetBoostersListAnswer>,
    ReadRecord<clubs::GetLicencePackListAnswer>,
    ReadRecord<clubs::GetClubsCoatOfArmAnswer>,
    ReadRecord<clubs::GetCoatOfArmAssetsAnswer>,
    ReadRecord<clubs::GetClubsTopAnswer>,
    ReadRecord<clubs::GetBestClubInfoAnswer>,
    ReadRecord<clubs::GetUsersClubAnswer>,
    ReadRecord<clubs::ClubOverview>,
    ReadRecord<clubs::SearchClubResult>,
    ReadRecord<clubs::GetUserClubJoinHistoryRequestAnswer>,
    ReadRecord<clubs::SendJoinRequestAnswer>,
    ReadRecord<clubs::ValidateJoinClubAnswer>,
    ReadRecord<clubs::SendRecruitUserRequestAnswer>,
    ReadRecord<clubs::ValidateRecruitUserRequestAnswer>,
    ReadRecord<clubs::UnlockClubsAnswer>,
    ReadRecord<clubs::ValidateTopPresentationAnswer>,
    ReadRecord<clubs::MembersClubAnswer>,
    ReadRecord<clubs::MembersActionsAnswerUpdateRole>,
    ReadRecord<clubs::MembersActionsAnswerKickFromClub>,
    ReadRecord<clubs::MembersActionsAnswerQuitClub>,
    ReadRecord<clubs::MembersActionsAnswerDeleteClub>,
    ReadRecord<clubs::CreateClubAnswer>,
    ReadRecord<clubs::EditClubAnswer>,
    ReadRecord<clubs::SetClubPrivateAnswer>,
    ReadRecord<clubs::UpdateStickyNewsAnswer>,
    ReadRecord<clubs::DeleteStickyNewsAnswer>,
    ReadRecord<clubs::AcknowledgeStatusAnswer>,
    ReadRecord<clubs::SaveCoatOfArmAnswer>,
    ReadRecord<clubs::BuyBoosterAnswer>,
    ReadRecord<clubs::BuyLicencePackAnswer>,
    ReadRecord<zedivi::social::WheelOfFortuneAnswer>,
    ReadRecord<zedivi::social::DailyGiftAnswer>,
    ReadRecord<zedivi::social::MysteryGiftAnswer>,
    ReadRecord<zedivi::social::RefundOrInviteGiftAnswer>,
    ReadRecord<zedivi::social::ReminderGiftAnswer>,
    ReadRecord<zedivi::shop::InitPurchaseAnswer>,
    ReadRecord<zedivi::shop::UpdatePurchaseStatusAnswer>,
    ReadRecord<GetTransactionHistoryModel>,
    ReadRecord<PendingGameResultJson>,
    ReadRecord<CanUserRateGameAnswer>,
    ReadRecord<ValidateGameRatingAnswer>,
    ReadRecord<ValidateTutorialDisplayAnswer>,
    ReadRecord<GamePlayCountJson>,
    ReadRecord<GameOptions>,
    ReadRecord<GrandSlamUserStatus>,
    ReadRecord<GrandSlamSubscribeAnswer>,
    ReadRecord<UsersLeagueJson>,
    ReadRecord<LeagueSeasonJson>,
    ReadRecord<ads::BoostRewardAnswer>,
    ReadRecord<ads::GetVideoAdFreeProductAvailabilityAnswer>,
    ReadRecord<ads::GetVideoAdFreeProductRewardAnswer>,
    ReadRecord<ads::DeclineVideoAdFreeProductAnswer>,
    ReadRecord<users::HistoricalStatsJson>,
    ReadRecord<users::FriendsJson>,
    ReadRecord<users::ReportAbuseAnswer>,
    ReadRecord<WebserviceStatusAnswer>,
    [](std::string_view text) { JsonHelper::DeserializeFromArray<users::GetUserAchievementsItem>(text); },
    [](std::string_view text) { ReadPushNotification(text); },
    [](std::string_view text) { FacebookFriend{Json::Parse(text)}; },
    [](std::string_view text) { progression::LeagueHistory{Json::Parse(text)}; },
    [](std::string_view text) {
      EventResultInfo(Json::Parse(text)).Sort(zedivi::progression::RankedUser::SortRankedFunction);
    },
    [](std::string_view text) { LeaderboardEventInformation(Json::Parse(text), {}).RewardCount(); },
    [](std::string_view text) {
      progression::League league(text, users::LeagueType::TOP_100);
      SortRankedUsers(league.AllParticipant());
    },
};

/// Readers that the game calls as they are, which must take any text without throwing.
constexpr void (*kSafeReaders[])(std::string_view) = {
    ReadClaim,
    ReadGiftUsers,
    [](std::string_view text) { Read<zedivi::shell::InitStartUpAnswer>(TextResult::Ok(std::string(text))); },
};

/// The keys of lists and of numbers that are computed with, which the fuzzer would be slow to guess.
constexpr std::string_view kKeys[] = {
    "l",         "rl", "m",  "pl",    "t",  "c",         "pt",          "sh",  "coa", "bs",    "s",    "e",
    "ra",        "w",  "r",  "p",     "q",  "rs",        "cp",          "id",  "uid", "start", "name", "ProductList",
    "OfferType", "cb", "ca", "users", "ia", "TransList", "ChipsAmount", "ncb", "gs",  "v",     "vid"};

/// Makes a well-formed object of any bytes: two choose each member's key and value.
Json BuildObject(std::span<const uint8_t>& choices, int depth) {
  const Json scalars[] = {nullptr,   true, 0,     1,  -1,   7,     INT32_MAX, INT32_MIN,
                          INT64_MAX, 2.5,  1e300, "", "12", "A B", "Popular", "GameInvitation"};
  Json object = Json::Object();
  while (choices.size() >= 2 && choices[0] < 224) {
    const std::string_view key = kKeys[choices[0] % std::size(kKeys)];
    const uint8_t kind = choices[1];
    choices = choices.subspan(2);
    Json value = scalars[kind % std::size(scalars)];
    if (kind >= 192 && depth < 4) {
      value = Json::Array();
      for (int i = 0; i < kind % 4; ++i) value.Append(BuildObject(choices, depth + 1));
    } else if (kind >= 160 && depth < 4) {
      value = BuildObject(choices, depth + 1);
    }
    object.Set(key, std::move(value));
  }
  if (!choices.empty()) choices = choices.subspan(1);
  return object;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zedivi::fuzz::StartGameApplication();
  return 0;
}

/// The input goes to every reader if it is JSON, and else the object that it describes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = AsChars({data, size});
  ParseDate(input, "r");
  WriteBody(input);
  Json::TryParse(input);
  std::optional<Json> json = Json::TryParseRelaxed(input);
  if (!json) {
    std::span<const uint8_t> choices(data, std::min<size_t>(size, 400));
    json = BuildObject(choices, 0);
  }
  const std::string text = json->Dump(JsonStyle::Ascii);
  Require(Json::TryParse(text).has_value());
  for (const auto read : kReaders) {
    try {
      read(text);
    } catch (const JsonError&) {
      // The one way in which a bad answer may fail: the shared reader makes it the call's failure.
    }
  }
  for (const auto read : kSafeReaders) {
    read(input);
    read(text);
  }
  return 0;
}
