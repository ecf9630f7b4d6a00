#include "clubs/records/boosters.h"
#include "clubs/records/configuration.h"
#include "clubs/records/discovery.h"
#include "clubs/records/joining.h"
#include "clubs/records/licence_packs.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "foundation/platform/device.h"
#include "lobby/start/init_lobby.h"
#include "progression/events.h"
#include "progression/leaderboard.h"
#include "protocol/model/game_type.h"
#include "social/records/gifts.h"
#include "social/records/send_gifts_records.h"
#include "standin/world.h"
#include "web/transport/http_exchange.h"
#include "web/web_test.h"

namespace zedivi::web {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using users::LeagueId;

// Bodies are compared character by character, so the spaces and the bare member names are part of
// what is expected; tidying this text would break the rows that use it.
constexpr char kTokenBody[] = R"({ userToken:"$T", platform:2 })";
// Grows to {"userToken":"7.secret","platform":2} before it is compared. Unlike the token body
// above, its names are quoted and it has no spaces.
constexpr char kRecordBody[] = "{$R}";
// The rows that pass this location expect it in the body as the number 1, alone or in a list.
constexpr auto kBoosterShop = ads::VideoAdFreeProductLocationType::CLUB_BOOSTER_SHOP;

/// A sign-in's answer.
constexpr const char* kLogin = R"({ls:1,lt:2,ut:"9.token"})";
/// A call that reports that it did it.
constexpr const char* kDone = "{s:true}";
/// A league's board.
constexpr const char* kLeague = "{lId:3,urk:4,sid:5}";
/// An answer to a link's claim.
constexpr const char* kClaim = "{r:1,cb:2,ca:3}";

// One row of the table. Rows are filled by position, so the order of the members matters, and the
// trailing ones can be left out to keep their initial values.
struct Case {
  // Has to start exactly one call and lead its end into the fixture's got; otherwise Run waits for
  // its whole time limit and reports that it never ended.
  Action call;
  // The part of the address after /web/. It is also what the tests compare to single out rows with
  // special expectations, so renaming a path here means changing those lists too.
  std::string path;
  /// $T is the token, $R the two members that start a record, and $D the device's identifier.
  std::string body;
  /// Every member of it must be found in what the caller gets.
  std::string answer = "{unread:1}";
  /// And so must these, which the answer does not hold.
  std::string defaults;
  /// What the caller gets in place of the answer's members, when its record does not keep them all.
  std::string kept;
};

// Has no fallback for text that cannot be parsed, unlike Shown, so it is meant for the table's own
// texts and not for what a server sent.
Json Relaxed(std::string_view text) { return Json::TryParseRelaxed(text).value(); }

// Tells whether whole holds everything in part. Objects may have more members than asked for, but
// arrays must match in length and position: {a:1,b:2} includes {a:1}, while [1,2] does not include
// [1]. The rule applies at every depth, so objects inside an array may again hold more than is
// asked.
bool Includes(const Json& whole, const Json& part) {
  if (part.IsObject()) {
    // An empty object asks for nothing and therefore matches whatever stands in its place.
    return std::ranges::all_of(part.Members(),
                               [&](const auto& member) { return Includes(whole[member.key], member.value); });
  }
  // Anything that is neither object nor array has to be equal.
  if (!part.IsArray()) return whole == part;
  for (size_t i = 0; i < part.Size(); ++i) {
    if (!Includes(whole[i], part[i])) return false;
  }
  // The loop has only looked at as many elements as part has, so this is what turns down a longer
  // array in whole.
  return whole.Size() == part.Size();
}

/// What a caller got, as JSON again; nothing for a failure.
using Got = std::optional<Json>;

// For callbacks without arguments. The result holds an empty JSON value and so counts as success,
// which is different from the empty optional that stands for a failure.
Got Shown() { return Json(); }
// These are declared ahead of their bodies because the overloads call one another. A template body
// finds by plain lookup only what was declared before it, and unwrapping an answer has to reach
// the general form further down.
template <class T>
Got Shown(const T& value);
template <class T>
Got Shown(const Answer<T>& answer);
// The three-argument form below calls this one before its body appears.
Got Shown(const HttpExchange& request);
// Takes the callback of ReplyFriendInvitation, which gets the request together with the arguments
// of the call. That row passes "5" and false, so other values coming back are shown as a failure
// and the row fails.
Got Shown(const HttpExchange& request, const std::string& uid, bool accept) {
  return uid == "5" && !accept ? Shown(request) : std::nullopt;
}
// This callback and the next receive an interface; the concrete record is built from it so that
// ToJson has a type to write out. Being no templates, these overloads win over the general form
// for their types.
Got Shown(const clubs::IGetMyClubOverviewAnswer& answer) { return ToJson(clubs::GetMyClubOverviewAnswer{answer}); }
Got Shown(const clubs::IAcknowledgeStatusAnswer& answer) { return ToJson(clubs::AcknowledgeStatusAnswer{answer}); }
// There is no value to unwrap here, so success is shown as the empty JSON value, and the general
// form, which would ask for the value, must not be chosen.
Got Shown(const Result<void>& result) { return result.IsOk() ? Shown() : std::nullopt; }
/// A request handed on unread: its answer's text, as JSON where it reads.
Got Shown(const HttpExchange& request) {
  // Only the state of the request decides on failure; the text is not judged.
  if (!request.IsSuccess()) return std::nullopt;
  // Text that does not parse is kept as a JSON string. Garbage therefore still counts as an answer
  // here, and the fault test has to allow for that.
  return Json::TryParseRelaxed(request.Text()).value_or(Json(request.Text()));
}
/// An answer's text handed on unread, as JSON where it reads.
Got Shown(const std::string& text) { return Json::TryParseRelaxed(text).value_or(Json(text)); }

template <class T>
Got Shown(const Answer<T>& answer) {
  // An answer without a record is how such a call reports its failure.
  return answer.record ? Shown(*answer.record) : std::nullopt;
}

// The general form peels off one wrapper at a time and calls Shown again for what is inside. A
// Result<std::string> that is fine becomes its string, which then goes to the string overload; one
// that failed becomes nothing.
template <class T>
Got Shown(const T& value) {
  // The requires expressions ask whether the type has such a member at all, so the branches that
  // would not compile for it are dropped.
  if constexpr (requires { value.IsOk(); }) {
    return value.IsOk() ? Shown(value.Value()) : std::nullopt;
  } else if constexpr (requires { value.has_value(); }) {
    return value ? Shown(*value) : std::nullopt;
  } else {
    // No wrapper is left at this point, so the value itself is written out as JSON.
    return ToJson(value);
  }
}

/// Stands for a callback of any kind, and gathers the ends of calls.
struct Ends {
  // The compiler works out Args from the callback type a call's parameter asks for, which lets the
  // same object be passed to calls with quite different callbacks. The callback keeps a pointer to
  // this object, so the object must neither move nor go away while a call is under way.
  template <class... Args>
  operator WebCallback<Args...>() {
    return {owner, [this](const Args&... args) {
              // True if one of the arguments is a finished request, wherever it stands in the
              // list. For a callback without arguments the fold is over nothing and gives false.
              unread = (std::is_same_v<Args, HttpExchange> || ...);
              all.push_back(Shown(args...));
            }};
  }

  // Does for a task what the conversion above does for a callback. The task is taken by value, so
  // it lives in this coroutine's own frame for as long as it is awaited.
  template <class T>
  Task<> Of(Task<T> task) {
    const T result = co_await task;
    // A task that ends in a plain string result has handed on the text of its answer and left the
    // reading to its caller.
    unread = std::is_same_v<T, Result<std::string>>;
    all.push_back(Shown(result));
  }

  // A reference, so the lifetime must outlast this object. In the fixture it belongs to the base
  // class, which is built before and destroyed after the members here.
  Lifetime& owner;
  // Holds one entry per end and not per success: a failed call adds an empty entry. An empty list
  // thus means not ended, and more than one entry means that a call ended twice.
  std::vector<Got> all;
  /// Whether the last call handed on its answer's text or its finished request, for its caller to read.
  bool unread = false;
};

// For calls that return a task. The call is made inside the lambda, so listing a row sends
// nothing. Both macros use names of the fixture and work only inside its members.
#define TASK(...) [this] { got.Of(__VA_ARGS__).Forget(owner); }
// For calls that take a callback; passing got as the argument makes it convert to the type wanted.
#define BACK(...) [this] { __VA_ARGS__; }

class CallsTest : public WebTest {
 protected:
  // The row for RequestDeleteAccount expects this stored value as the guestId in its body, so it
  // has to be there before that call runs.
  CallsTest() { Prefs().SetString("uniquePlayerId", "stored"); }

  // Runs one row to its end and returns what its caller got. Nothing is returned both for a call
  // that failed and for one that never ended; only the latter also fails an expectation here.
  Got Run(const Case& each) {
    // Without this the end of the row before would satisfy the wait below at once.
    got.all.clear();
    each.call();
    // The limit has to leave room for repeated tries, since a failing call may reach the server
    // three times before it gives up.
    EXPECT_TRUE(RunUntil([&] { return !got.all.empty(); }, 200s)) << "It never ended";
    // Runs on after the first end, so that a second one arriving late is still counted by the
    // check that follows.
    Frames();
    EXPECT_EQ(got.all.size(), 1);
    return got.all.empty() ? std::nullopt : got.all[0];
  }

  // The rows' lambdas capture this fixture, so they must not outlive it. Tests ask for a new table
  // each time they go through it.
  std::vector<Case> Cases();

  // Shared by every row, which is why only one call may be under way during Run.
  Ends got{owner};
  // Distinct values show which one is sent where: AppleSignIn sends "jwt" as its token, while
  // AppleQuickSignIn sends "u" and "kept". The fault test also looks for "jwt" and "kept" in the
  // log.
  signin::DeviceIdentifierAndAppleSignInInfo apple{"d", "kept", {.userId = "u", .idToken = "jwt"}};
  // Only the first six values are given. The body for CreateClub shows them up to ox 0.5 and then
  // the defaults: oy 0.0, sx 1.0 and sy 1.0.
  clubs::CoatOfArmPtr arms = clubs::MakeCoatOfArm(1, clubs::CoatOfArmElems{{1, 2, 3, true, 4, 0.5}});
  // Its 3 is the number that appears as tid or cid in the body for SaveCoatOfArms.
  clubs::CoatOfArmAssetPtr three =
      std::make_shared<clubs::CoatOfArmTexture>(3, 0, clubs::CoatOfArmAssetStatus::Locked, 1);
  // The body for SaveCoatOfArms has two entries for these three, one with tid 3 and cid 0 and one
  // with tid 0 and cid 3. A part that is null or left out is sent as 0.
  clubs::CoatOfArmEdit edit{{"_Layer3", {nullptr, three}}, {"_Layer1", {three}}, {"Other", {three}}};
};

// Some rows differ only in an argument because that argument decides the address:
// RequestLeagueLeaderboard goes to GetLeagueLeaderboard with leagueId "3" for Gold, but to
// GetCurrentLeagueGroup with no league for None. Others pass quotes, a backslash or a line break,
// to see that the caller's text stays inside its string in the body. An answer with s:false, as in
// the first AddFriend row, is a refusal that was read properly and so still a success.
std::vector<Case> CallsTest::Cases() {
  // In the InitLobby row, saet is 2^53 + 1, the first whole number that a double cannot hold.
  // Where a record drops members, the last column says what remains: GetClubsTop is answered with
  // coa but expected without it. Defaults are what the record adds: GetMyClubOverview is sent no r
  // and is expected to end up with r 99. A new row must have its body written exactly as it is
  // sent, down to the spaces.
  return {
      // Sign-in, the account and the device.
      {BACK(accountCalls->SendDeviceToken("g", "d", true, false, got)), "Login/Guest",
       R"({"deviceId":"d","guestId":"g","isGenerated":true,"locale":"en_US","platform":2,"confirmLogin":false})",
       kLogin},
      {BACK(accountCalls->SendFacebookAndDeviceToken("g", "d", true, got)), "Login/Facebook",
       R"({"deviceId":"d","guestId":"g","isGenerated":false,"locale":"en_US","platform":2,"facebookToken":"fb","confirmLogin":true})",
       kLogin},
      {BACK(accountCalls->SendFacebookWebGLAndDeviceToken(std::nullopt, "d", false, got)), "Login/Facebook",
       R"({"deviceId":"d","guestId":null,"isGenerated":false,"locale":"en_US","platform":2,"facebookToken":"fb","confirmLogin":false})",
       kLogin},
      {BACK(accountCalls->SendGoogleAndDeviceToken("g", "d", true, false, got)), "Login/Google",
       R"({"deviceId":"d","guestId":"g","isGenerated":true,"locale":"en_US","platform":2,"googleToken":"goo","confirmLogin":false})",
       kLogin},
      {BACK(accountCalls->AppleSignIn("g", apple, true, false, "Zoé", got)), "Login/Apple",
       R"({"deviceId":"d","guestId":"g","isGenerated":true,"locale":"en_US","platform":2,"appleToken":"jwt","confirmLogin":false,"displayName":"Zo\u00e9"})",
       kLogin},
      {BACK(accountCalls->AppleQuickSignIn("g", apple, false, true, std::nullopt, got)), "Login/AppleQuick",
       R"({"deviceId":"d","guestId":"g","isGenerated":false,"locale":"en_US","platform":2,"appleUserId":"u","appleTaveloSignInToken":"kept","confirmLogin":true,"displayName":null})",
       kLogin},
      {BACK(accountCalls->AppleLogin("g", "d", true, got)), "Security/AppleLogin",
       R"({ newDeviceId: "g", deviceId: "d", locale: "en_US", platform:2, publicKeyUrl:"key", signature:"sig", salt:"salt", timestamp:"now", playerId:"me", bundleId:"app", isGenerated: true })",
       kLogin},
      {BACK(accountCalls->RequestDeleteAccount(got)), "Login/DeleteAccount", R"({$R,"guestId":"stored"})", kDone},
      {BACK(accountCalls->ReactivateDeletedAccount("8.other", got)), "Login/ReactivateDeletedAccount",
       R"({"userToken":"8.other","platform":2})", kDone},
      {BACK(accountCalls->SaveUserEmail("a@b.c", got)), "Security/SaveUserEmail", R"({$R,"email":"a@b.c"})", kDone},
      {BACK(accountCalls->RegisterForPushNotificationsOnWebService(got, "o")), "Push/RegisterDevice",
       R"({ userToken:"$T",deviceId:"$D",notificationType:1,notificationId:"o", platform:2 })"},
      {BACK(accountCalls->RegisterFirebaseDevice(got, "r")), "Push/RegisterFirebaseDevice",
       R"({ userToken:"$T", platform:2, registrationId:"r" })"},
      {TASK(accountCalls->RegisterFirebaseDeviceAsync("r\"\\\n", {})), "Push/RegisterFirebaseDevice",
       R"({ userToken:"$T", platform:2, registrationId:"r\"\\\n" })", "true"},

      // The lobby and the table.
      {TASK(lobbyCalls->InitializeLobby({})), "Init/InitLobby", kTokenBody,
       R"({ca:1,er:true,am:{id:2,m:"hi"},gsip:"h",gsport:3,webgsuri:"w",fbrv2:true,fbroi:{mg:"a",iftp:"b",af:"c"},lrt:4,npsc:5,fsrs:6.5,ssga:7,mb:8,)"
       R"(e:{eid:1,n:"E",sid:2,rs:3.5,eg:{gra:4,mxr:5},aid:6,acid:7,tp:8},hs:true,pgr:true,ssbe:true,ssbt:2,apid:[9],uae:true,)"
       R"(lg:{sid:1,s:3,psrs:1.5,prs:2.5,ids:[4],r:true,lle:true,slk:"K",pspc:5,hls:6,lid:2},uac:3,gsr:{ra:true,gsid:4},)"
       R"(gsi:{id:"s",tid:1,av:[6],uspv:[{vid:6,us:2}],rs:9.5},ofn:{ia:true,dbn:1,dbsun:2,ndd:3},c:{dub:true},msip:"m",)"
       R"(saet:9007199254740993,lipf:4,cad:5,iads:{mcad:{ipop:true,fdft:true,sc:1,max:2},egad:{sc:3},pad:{sc:4}},)"
       R"(pi:{ascd:1,dd:2,cd:3,pids:[{Id:4,Price:"1",Currency:"EUR",OfferType:"Npu",ChipsAmount:5}]}})",
       "{pi:{maxcabl:1000}}"},
      {TASK(lobbyCalls->GetCurrentChipsAmount({})), "Lobby/GetUserChipsAmount", kTokenBody, "1250"},
      {TASK(lobbyCalls->GetGameOptions({})), "Game/GetGameOptions", kTokenBody, "{cm:[1,2],em:[3]}"},
      {TASK(lobbyCalls->GetGamePlayCount({})), "Game/GetGamePlayCount", kTokenBody, "{gpc:12}"},
      {BACK(lobbyCalls->GetPendingGameResult(got)), "Game/GetPendingGameResult", kTokenBody, "{ncb:5,gs:{vid:6}}"},
      {BACK(gameCalls->GetUserRoomInfo(got)), "Game/GetUserRoomInfo", R"({ userToken: "$T", platform:2 })",
       "{gpc:1,es:[{bt:2,bp:3,bs:2,bsc:4}],tdv:[6]}"},
      {BACK(gameCalls->ValidateTutorialDisplay(got, protocol::GameVariant::Coinche)), "Game/ValidateTutorialDisplay",
       R"({ userToken: "$T",variantId :2})", "{s:true}"},
      {TASK(gameCalls->CanUserRateGame({})), "Lobby/CanUserRateGame", kRecordBody, "{rp:true,r:5}"},
      {TASK(gameCalls->ValidateGameRating({})), "Lobby/ValidateGameRating", kRecordBody, "{s:true,r:5,cb:6}"},
      {BACK(lobbyCalls->DismissGameInvite(got, "m", 1)), "Lobby/SetMissionCompleted",
       R"({ userToken:"$T", id:"m", missionType:1, platform:2 })", "null"},
      {BACK(lobbyCalls->UpdateAdminMessage(got, 4)), "Lobby/UpdateAdminMessage",
       R"({ userToken:"$T", messageId: 4, platform:2 })", "true"},

      // Friends and profiles.
      {BACK(profileCalls->GetFriends(got)), "Lobby/GetFriends", kTokenBody, R"({s:[{uid:"5",w:2}]})"},
      {TASK(profileCalls->GetFriendsAsync({})), "Lobby/GetFriends", kTokenBody,
       R"({s:[{uid:"5",t:1,w:2,l:3}],finv:[{uid:"6"}]})"},
      {BACK(profileCalls->AddFriend(got, "5", -1)), "Lobby/AddFriend",
       R"({ userToken:"$T", uid:"5", gameRequestId:-1, platform:2 })", "{s:false,e:{t:2}}"},
      {TASK(profileCalls->AddFriendAsync("5", 9, {})), "Lobby/AddFriend",
       R"({ userToken:"$T", uid:"5", gameRequestId:9, platform:2 })", "{s:true,e:{t:2}}"},
      {BACK(profileCalls->RemoveFriend(got, "5")), "Lobby/RemoveFriend", R"({ userToken:"$T", uid:"5", platform:2 })",
       "true"},
      {TASK(profileCalls->RemoveFriendAsync("5", {})), "Lobby/RemoveFriend",
       R"({ userToken:"$T", uid:"5", platform:2 })", "true"},
      {BACK(profileCalls->ReplyFriendInvitation(got, "5", false)), "Lobby/ReplyFriendInvitation",
       R"({ userToken: "$T", uId: "5", accept: false, platform:2 })", R"({s:false,e:{t:2},grid:"12"})"},
      {BACK(profileCalls->GetUsersIdsWithFbIds({"10", "20"}, got)), "Lobby/GetIdsFromFbIds",
       R"({ userToken:"$T", fbids:["10","20"], platform:2 })", "null"},
      {TASK(profileCalls->ReportPlayer("123", users::ReportAbuseType::InsultingNickname, {})), "Profile/ReportAbuse",
       R"({ userToken:"$T", userId:123, type:6, platform:2 })", "{s:true}"},
      {TASK(profileCalls->GetHistoricalStats("42", {})), "Lobby/GetHistoricalStats",
       R"({ userToken:"$T",userId:42, platform:2 })",
       R"({rd:"d",s:{w:1,l:2,bws:3,c:4,bs:5,hs:6},sh:[{lid:2,urk:7,lk:"K"}]})"},
      {BACK(shopCalls->GetTransactionHistory(got)), "Lobby/GetTransactionHistory", kRecordBody,
       R"({TransList:[{Date:"d",Desc:"e",ChipsAmount:5}]})"},
      {BACK(profileCalls->GetUserAchievements(got)), "Lobby/GetUserAchievements", R"({ userToken: "$T", platform:2 })",
       "[{id:3,cv:4,tv:5}]"},
      {BACK(lobbyCalls->GetDiary(got)), "Diary/GetMobileNotifications", kTokenBody, R"({l:[{id:"12",t:"T"}]})"},
      {BACK(lobbyCalls->SetDiaryAsRead(got, {"12", "15"})), "Diary/MarkMobileNotificationsAsRead",
       R"({ userToken:"$T", notificationIds:["12","15"], platform:2 })", "null"},

      // Gifts.
      {TASK(giftCalls->GetDuderivoResult("c", {})), "MobileLobby/GetDuderivoResult",
       R"({userToken: "$T", duderivoId: "c", platform:2 })", kClaim},
      {TASK(giftCalls->GetEventGiftResult({"e", "42", "p", "s", "url"}, {})), "MobileLobby/GetEventGiftResult",
       R"({ userToken: "$T", eventId: "e", userId: 42, postId: "p", signature: "s", platform:2 })", kClaim},
      {TASK(giftCalls->GetLeagueGiftResult({"42", "e", "p", "s", "url"}, {})), "MobileLobby/GetLeagueGiftResult",
       R"({ userToken: "$T", seasonId: "e", userId: 42, postId: "p", signature: "s", platform:2 })", kClaim},
      {TASK(giftCalls->GetFacebookGiftResult({"42", "p", "s", "url"}, {})), "MobileLobby/GetShareRewardGiftResult",
       R"({ userToken: "$T", userId: 42, postId: "p", signature: "s", platform:2 })", kClaim},
      {TASK(giftCalls->GetEndGameGiftResult({"42", "p\",x:\"", "s", "url"}, {})), "MobileLobby/GetEndGameGiftResult",
       R"({userToken: "$T",userId: 42,postId: "p\",x:\"",signature: "s",platform: 2})", kClaim},
      {TASK(giftCalls->GetMessages({})), "Lobby/GetMessages", kRecordBody,
       R"({d:{id:"d",nis:1},wff:{id:"w",isa:true,nis:2,r:[3]},wfp:{isa:true,r:[{c:4,dr:5}],pid:6,rc:7,mc:8},)"
       R"(mp:{pid:1,tcc:2,rcc:3},mgs:[{uid:4,fbid:"f"}],r:[{isa:false}],ifgs:[{id:"i"}],agc:5,nbpc:6,pbq:7,aae:true,npb:8,)"
       R"(sr:{rsc:1,ra:2},rgs:[{id:"g"}]})",
       "{d:{isa:false},mgs:[{isa:true}]}"},
      {TASK(giftCalls->AcceptMysteryGift({"a1", "b2"}, {})), "Lobby/AcceptMysteryGift",
       R"({ userToken: "$T", ids: ["a1","b2"], platform:2 })", R"({cb:1,agc:2,nbpc:3,m:[{id:"a1",ca:4,grid:5}]})"},
      {TASK(giftCalls->AcceptDailyGift("g", {})), "Lobby/AcceptDailyGift",
       R"({ userToken: "$T", id: "g", platform:2 })", "{ca:1,cb:2,nis:3}"},
      {TASK(giftCalls->ValidateRefund("g", {})), "Lobby/ValidateRefund", R"({ userToken: "$T", id: "g", platform:2 })",
       R"({id:"g",ca:1,cb:2})"},
      {TASK(giftCalls->ClaimMultiPass("g", {})), "Lobby/ClaimMultiPass", R"({ "userToken":"$T", "id":"g" })",
       "{ca:1,cb:2,nis:3,rcc:4,cr:66}"},
      {TASK(giftCalls->AcceptReminderGift({"a"}, {})), "Lobby/AcceptReminderGift",
       R"({ "userToken":"$T", "ids":["a"] })", R"({cb:1,g:[{id:"a",ca:2}]})"},
      {TASK(giftCalls->AcceptFreeWheelOfFortuneGift("g", {})), "Lobby/AcceptFreeWheelOfFortuneGift",
       R"({ userToken: "$T", id: "g", platform:2 })", "{ca:1,cb:2,nis:3}"},
      {TASK(giftCalls->GetGiftUsers({})), "Lobby/GetGiftUsers", kTokenBody, R"({users:[{uid:"5",ia:true}]})"},
      {TASK(giftCalls->SendGifts({{{"5", "6"}, "-1"}}, {})), "Lobby/SendGifts",
       R"({$R,"users":[{"uIds":["5","6"],"grId":"-1"}]})", "null"},
      {BACK(giftCalls->ValidateShareRewardGift(got)), "Lobby/ValidateShareRewardGift", kTokenBody, "{rsc:2}"},

      // The grand slam, leagues and events.
      {TASK(grandSlamCalls->GetGrandSlamInfo(6, {})), "GrandSlam/GetGrandSlamInfo",
       R"({ userToken:"$T", platform:2, variantId:6 })", "{gsj:1,wc:2,cc:3,tc:4,gc:5}"},
      {TASK(grandSlamCalls->GetGrandSlamUserGamesStatus(6, {})), "GrandSlam/GetGrandSlamUserGamesStatus",
       R"({ userToken:"$T", platform:2, variantId:6 })", "{ps:2,hs:1,cs:3,rtc:4,gc:5,sn:6,hsb:true,g:[{s:7}]}",
       "{g:[{gs:1}]}"},
      {TASK(grandSlamCalls->GetGrandSlamUserStatus({})), "GrandSlam/GetGrandSlamUserStatus", kTokenBody,
       "{t:1,v:[{vid:2,rnk:3,s:4,rwd:5,p:true,wc:6,uwc:7,gpc:8,ad:9.5}]}"},
      {TASK(grandSlamCalls->GetGrandSlamUserResult(9, {})), "GrandSlam/GetGrandSlamUserResult",
       R"({ userToken:"$T", grandSlamId:9, platform:2 })", "{t:1}"},
      {TASK(grandSlamCalls->GetGrandSlamLeaderboardStatus(6, {})), "GrandSlam/GetGrandSlamLeaderboardStatus",
       R"({ userToken:"$T", variantId:6, platform:2 })", R"({l:[{rnk:1,rwd:2,u:{uid:"3",s:4,wc:5,gpc:6,ad:7.5}}]})"},
      {TASK(grandSlamCalls->GetGrandSlamLeaderboardResult(9, 6, {})), "GrandSlam/GetGrandSlamLeaderboardResult",
       R"({ userToken:"$T", variantId:6, grandSlamId:9, platform:2 })", "{l:[{rnk:1}]}"},
      {TASK(grandSlamCalls->GrandSlamSubscribe(6, {})), "GrandSlam/Subscribe",
       R"({ userToken:"$T", platform:2, variantId:6 })", "{s:true}"},
      {TASK(leagueCalls->RequestLeagueFriends({})), "Leagues/GetFriendsLeagues", R"({userToken:"$T", platform:2 })",
       kLeague},
      {TASK(leagueCalls->RequestLeagueLeaderboard(LeagueId::Gold, {})), "Leagues/GetLeagueLeaderboard",
       R"({ userToken:"$T", leagueId:"3", platform:2 })", kLeague},
      {TASK(leagueCalls->RequestLeagueLeaderboard(LeagueId::None, {})), "Leagues/GetCurrentLeagueGroup", kTokenBody,
       kLeague},
      {TASK(leagueCalls->RequestLeagueResultLeaderboard(LeagueId::Gold, {})), "Leagues/GetLeagueLeaderboardResult",
       R"({ userToken:"$T", leagueId:"3", platform:2 })", kLeague},
      {TASK(leagueCalls->RequestLeagueResultLeaderboard(LeagueId::None, {})), "Leagues/GetLeagueGroupResult",
       kTokenBody, kLeague},
      {BACK(leagueCalls->GetLeagueSeasonResult(got)), "Leagues/GetLeagueSeasonResult", kTokenBody},
      {TASK(webservice->GetUsersLeagueId({12, 345}, {})), "Leagues/GetUsersLeagueId",
       R"({ userToken:"$T", uids:[12,345], platform:2 })", "{ul:[{uid:12,lid:3}]}"},
      {TASK(competitionCalls->GetCurrentSeasonStats("42", {})), "Leagues/GetCurrentSeasonStats",
       R"({ userToken:"$T", userId:42, platform:2 })",
       "{sd:1,ed:2,w:3,l:4,bws:5,c:6,bs:7,hs:8,sh:[{p:1,lid:2,s:3,r:4,l:5,w:6}]}"},
      {TASK(eventCalls->GetEventTopLeaderboard({})), "Event/GetEventTopLeaderboard", kTokenBody, "{tl:[{uid:1}]}"},
      {TASK(eventCalls->GetEventResult({})), "Event/GetEventResult", kTokenBody, R"({urk:3,n:"N",eid:7})"},
      {BACK(eventCalls->GetEventLeaderboard(7, got)), "Event/GetEventLeaderboard",
       R"({ userToken:"$T", eventId:"7", platform:2 })"},
      {BACK(eventCalls->GetCurrentEventRewards(got)), "Event/GetEventRewards", kTokenBody},
      {BACK(eventCalls->GetLeaderboard(got)), "Lobby/GetLeaderboard", kTokenBody},

      // The shop and the videos.
      {TASK(shopCalls->GetChipsProducts(false, {})), "Shop/GetAndroidProducts",
       R"({"userToken":"$T","isClassic":false,"platform":2,"includeStopAds":true})", R"({ShopType:"Classic"})"},
      {TASK(shopCalls->InitPurchase(1117, {})), "Shop/InitPurchase", R"({$R,"productId":1117,"transactionType":3})",
       R"({ps:1,pid:"p",pit:2})"},
      {TASK(shopCalls->UpdatePurchaseStatus("p", shop::PurchaseStatus::Cancelled, {})), "Shop/UpdatePurchaseStatus",
       R"({"userToken":"$T","platform":0,"purchaseId":"p","purchaseStatus":2,"transactionType":3,"transactionId":""})",
       Case().answer},
      {BACK(adCalls->CanShowEarnChipsVideo(got)), "Lobby/CanShowEarnChipsVideo", kTokenBody},
      {BACK(adCalls->GetEarnChipsVideoReward(got)), "Lobby/GetEarnChipsVideoReward", kTokenBody,
       "{s:true,c:true,ca:50,cb:1050}", "", "{ca:50,cb:1050}"},
      {BACK(adCalls->GetEventScoreBoostReward(got, "n")), "Lobby/GetEventScoreBoostReward",
       R"({ userToken: "$T", platform:2, adNetwork:"n" })", "{s:3}"},
      {BACK(adCalls->DeclineEventScoreBonus(got)), "Game/DeclineEventScoreBonus",
       R"({ userToken: "$T", bonusSourceType:1 })", R"({s:"ok"})"},
      {BACK(adCalls->GetVideoAdFreeProductAvailability(got, kBoosterShop)), "Ad/GetVideoAdFreeProductAvailability",
       R"({ userToken: "$T",locationTypes:[1] })", "{l:[{lt:1,pid:2,q:3}]}"},
      {BACK(adCalls->GetVideoAdFreeProductReward(got, kBoosterShop, "n")), "Lobby/GetVideoAdFreeProductReward",
       R"({ userToken: "$T",locationType:1, platform:2, adNetwork:"n" })", "{s:2}"},
      {BACK(adCalls->DeclineVideoAdFreeProduct(got, kBoosterShop)), "Ad/DeclineVideoAdFreeProduct",
       R"({ userToken: "$T",locationType:1, platform:2 })", "{s:true}"},

      // The player's club.
      {TASK(clubCalls->GetClubConfig({})), "Clubs/GetClubConfig", kRecordBody,
       R"({pc:1,gc:2,oc:3,cp:4,minnl:5,maxnl:6,maxdl:7,scd:8,mmc:9,dcp:true,dtp:true,dfce:true,minsnl:10,maxsnl:11,)"
       R"(maxcml:12,coav:"v",bsa:true})",
       "{ogmcd:900}"},
      {TASK(clubCalls->UnlockClubs({})), "Clubs/ValidateClubPresentation", kRecordBody, "{s:true}"},
      {TASK(clubCalls->CreateClub("Aces", "d", arms, {})), "Clubs/CreateClub",
       R"({$R,"name":"Aces","description":"d","coa":[{"tid":1,"cid":2,"rgb":3,"ic":true,"pid":4,"ox":0.5,"oy":0.0,"sx":1.0,"sy":1.0}]})",
       "{s:8}"},
      {TASK(clubCalls->EditClub("d", "PLACEHOLDER", {})), "Clubs/UpdateClub",
       R"({$R,"description":"d","coa":"PLACEHOLDER"})", "{s:11}"},
      {BACK(clubCalls->SetClubPrivate(got, false)), "Clubs/SetClubPrivate", R"({$R,"isPrivate":false})", "{s:4}"},
      {TASK(clubCalls->GetMyClubOverview({})), "Clubs/GetMyClubOverview", kRecordBody,
       R"({s:1,coa:[{tid:2}],id:3,n:"N",d:"D",sc:4,mc:5,lc:6,bs:[{rs:7,bp:8,t:2,uid:9}],isp:true})", "{r:99,ced:true}"},
      {TASK(clubCalls->GetMyClubMembers({})), "Clubs/GetMyClubMembers", kRecordBody,
       "{s:1,m:[{uid:2,ifs:true,s:3,lc:5}]}", "{m:[{r:4}]}"},
      {TASK(clubCalls->QuitClub({})), "Clubs/QuitClub", kRecordBody, "{s:3}"},
      {TASK(clubCalls->DeleteClub({})), "Clubs/DeleteClub", kRecordBody, "{s:4}"},
      {TASK(clubCalls->UpdateUserRole(42, clubs::Role::Assistant, {})), "Clubs/UpdateUserRole",
       R"({$R,"userId":42,"targetRole":2})", "{s:3}"},
      {TASK(clubCalls->KickUserFromClub(42, {})), "Clubs/KickUserFromClub", R"({$R,"userId":42})", "{s:4}"},
      {TASK(clubCalls->GetBoosterList({})), "Clubs/GetBoosterList", kRecordBody,
       "{l:[{id:1,t:2,bp:50,d:3600,p:4.99,pt:2,pl:[{p:200,q:1},{p:920,q:5}]}]}"},
      {TASK(clubCalls->BuyBooster(7, 5, {})), "Clubs/BuyBooster", R"({$R,"boosterId":7,"quantity":5})",
       "{s:1,d:3600,bp:50,t:2}"},
      {TASK(clubCalls->GetLicencePackList({})), "Clubs/GetLicencePackList", kRecordBody,
       "{l:[{id:3,lc:5,p:999.9,pt:1}]}"},
      {TASK(clubCalls->BuyLicencePack(3, {})), "Clubs/BuyLicencePack", R"({$R,"productId":3})", "{s:101,lc:5}"},
      {BACK(clubCalls->AcknowledgeNewStatus(got)), "Clubs/AcknowledgeNewStatus", kRecordBody, "{s:true}"},
      {BACK(clubCalls->UpdateStickyNews("hi", got)), "Clubs/UpdateStickyNews", R"({$R,"content":"hi"})", "{s:5}"},
      {BACK(clubCalls->DeleteStickyNews(got)), "Clubs/DeleteStickyNews", kRecordBody, "{s:3}"},

      // Other clubs and coats of arms.
      {TASK(clubCalls->GetDefaultSearchClubService({})), "Clubs/GetDefaultSearch", kRecordBody,
       R"({l:[{n:"N",id:1,coa:"c",s:2,mc:3,cd:4}],rc:5})", "{srt:0,l:[{fc:-1}]}",
       R"({l:[{n:"N",id:1,s:2,mc:3,cd:4}],rc:5})"},
      {TASK(clubCalls->SearchClubByCreationDate({})), "Clubs/SearchClubByCreationDate", kRecordBody, "{rc:1}",
       "{srt:2}"},
      {TASK(clubCalls->SearchClubByFriend({})), "Clubs/SearchClubByFriend", kRecordBody, "{rc:1}", "{srt:1}"},
      {TASK(clubCalls->SearchClubByName("Aces", {})), "Clubs/SearchClubByName", R"({$R,"name":"Aces"})", "{rc:1}",
       "{srt:3}"},
      {TASK(clubCalls->GetClubOverview(7, {})), "Clubs/GetClubOverview", R"({$R,"clubId":7})",
       R"({coa:[{tid:1}],n:"N",d:"D",pid:2,isp:true})"},
      {TASK(clubCalls->GetClubInfo(7, {})), "Clubs/GetClubInfo", R"({$R,"clubId":7})",
       R"({n:"N",d:"D",coa:[{tid:1}],s:2,m:[{r:1}],isp:true})"},
      {BACK(clubCalls->SendJoinClubRequest(7, got)), "Clubs/SendJoinClubRequest", R"({$R,"clubId":7})", "{s:4}"},
      {BACK(clubCalls->ValidateJoinClubRequest(42, true, got)), "Clubs/ValidateJoinClubRequest",
       R"({$R,"userId":42,"accept":true})", "{s:5}"},
      {BACK(clubCalls->GetUserClubJoinHistoryRequest(42, got)), "Clubs/GetUserClubJoinHistory", R"({$R,"userId":42})",
       R"({s:1,l:[{cn:"N",lur:1}]})"},
      {BACK(clubCalls->SendRecruitUserRequest("12", got)), "Clubs/SendRecruitUserRequest", R"({$R,"userId":12})",
       "{s:4}"},
      {TASK(clubCalls->ValidateRecruitUserRequest(7, true, {})), "Clubs/ValidateRecruitUserRequest",
       R"({$R,"clubId":7,"accept":true})", "{s:4}"},
      {BACK(clubCalls->GetClubsTop(got)), "Clubs/GetTopClubs", kRecordBody,
       R"({l:[{r:1,n:"N",id:2,mc:3,coa:"c",s:4}]})", "{rs:-1}", R"({l:[{r:1,n:"N",id:2,mc:3,s:4}]})"},
      {BACK(clubCalls->ValidateTopPresentation(got)), "Clubs/ValidateTopPresentation", kRecordBody, "{s:true}"},
      {BACK(clubCalls->GetClubsCoatOfArm({12, 40}, got)), "Clubs/GetClubsCoatOfArms", R"({$R,"clubIds":[12,40]})",
       "{l:[{coa:[{tid:1}],cid:12}]}"},
      {BACK(clubCalls->GetRandomCoatOfArm(got)), "Clubs/GetRandomCoatOfArms", kRecordBody, "{coa:[{rgb:255}]}",
       "{cid:-1}"},
      {TASK(clubCalls->GetCoatOfArmAssets({})), "Clubs/GetCoatOfArmsAssets", kRecordBody,
       "{s:1,sh:{t:[{id:1,cp:2,s:2,pid:3}],c:[{id:4,rgb:5}]}}", "{pt:{t:[{id:0,s:1,pid:1}]},sy:{t:[{id:0}]}}"},
      {TASK(clubCalls->SaveCoatOfArms(edit, {})), "Clubs/SaveCoatOfArms",
       R"({$R,"coa":[{"tid":3,"cid":0,"ox":0.0,"oy":0.0,"sx":1.0,"sy":1.0},{"tid":0,"cid":3,"ox":0.0,"oy":0.0,"sx":1.0,"sy":1.0}]})",
       "{pca:1,cb:2}", "{s:99}"},
      {BACK(clubCalls->GetBestClubInfo({5, 8}, got)), "Clubs/GetBestClubInfo", R"({$R,"userIds":[5,8]})",
       R"({cid:1,coa:[{tid:2}],n:"N",br:{r:3,ts:4}})"},
      {BACK(clubCalls->GetUsersClub({5, 8}, got)), "Clubs/GetUsersClub", R"({$R,"uids":[5,8]})", "{l:[{uid:5}]}",
       "{l:[{cid:-1}]}"},
  };
}

// Checks both directions for each row: the request as the server received it, and the answer as
// the caller got it.
TEST_F(CallsTest, EachHasItsAddressItsBodyAndItsRecord) {
  for (const Case& each : Cases()) {
    SCOPED_TRACE(each.path);
    const Json answer = Relaxed(each.answer);
    standin::Call received;
    // The handler refers to locals of this round, so each round sets its own before it runs the
    // call, also where a path occurs in several rows.
    server.OnCall(each.path, [&](const standin::Call& call) {
      // Copied out because the checks come after the call has ended, when the handler has long
      // returned.
      received = call;
      return standin::Reply::OfJson(answer);
    });
    const Got record = Run(each);

    // This has to come first, since the text put in for $R itself contains $T. For example,
    // {$R,"clubId":7} becomes {"userToken":"$T","platform":2,"clubId":7}, and the next line then
    // fills in the token.
    std::string body = ReplaceAll(each.body, "$R", R"("userToken":"$T","platform":2)");
    body = ReplaceAll(ReplaceAll(body, "$T", "7.secret"), "$D", DeviceUniqueIdentifier());
    EXPECT_EQ(received.method + " " + received.path, "POST /web/" + each.path);
    EXPECT_EQ(FindHeader(received.headers, "Content-Type"), "application/json;charset=utf-8");
    // Compared as text and not as JSON, so the order of members, the spacing and the escapes count
    // as well.
    EXPECT_EQ(AsChars(received.body), body);
    // The lines below dereference the record, so a failure has to leave the test here; the rows
    // after it are then not run.
    ASSERT_TRUE(record);
    // By inclusion, because a record may well write out more members than the answer had. Where
    // kept is given, it takes the place of the answer.
    EXPECT_TRUE(Includes(*record, each.kept.empty() ? answer : Relaxed(each.kept))) << record->Dump();
    // Checked apart from the answer, because the server did not send these values and the record
    // must have supplied them.
    EXPECT_TRUE(each.defaults.empty() || Includes(*record, Relaxed(each.defaults))) << record->Dump();
  }
  // Checked after the loop, so it covers all rows: a call that succeeds shows the player no popup.
  EXPECT_EQ(popup.shown, 0);
  // The token sent in these rows is "7.secret", so this finds it in the log even if only its
  // second half was written.
  EXPECT_FALSE(WasLogged("secret"));
}

TEST_F(CallsTest, TheStandInAnswersEach) {
  auto& world = server.Shared<standin::World>();
  world.SignUp("one").token = "7.secret";
  // ReactivateDeletedAccount sends this token in place of the usual one, so it needs an account as
  // well. Both accounts are set up once, and the rows run against the same world in the order of
  // the table.
  world.SignUp("two").token = "8.other";
  // Only success is checked, since the contents depend on the world and not on the row.
  for (const Case& each : Cases()) EXPECT_TRUE(Run(each)) << each.path;
  EXPECT_EQ(popup.shown, 0);
}

// Follows a league from the web call to its reader. The call hands on plain text, and ReadLeague
// then lays that text over a league already held, or starts afresh without one.
TEST_F(CallsTest, ALeagueFetchedAgainIsReadByTheLeaderboardOverTheOneHeld) {
  using progression::League;
  League held(LeagueId::Gold, users::LeagueType::TOP_100);
  // The rewards and the trophy are not in the answer below, so they can only come from here if
  // they are found later.
  held.Rewards = {{1, 1, 500}};
  held.TrophyUnlocked = true;
  // A participant the answer does not name. Were the lists joined, there would be three in the end
  // and not two.
  held.AllParticipant().push_back(
      progression::RankedUser(progression::RankedUser::TypeInfos::LEAGUE_USER, std::string("9")));
  // Brings the league's number, a top count and two participants, and says nothing of rewards or a
  // trophy.
  Command(R"(answer GetLeagueLeaderboard {"lId":3,"tc":2,"l":[{"uid":"1","s":5},{"uid":"2","s":4}]})");
  const auto text = Await(leagueCalls->RequestLeagueLeaderboard(LeagueId::Gold, {}), 200s);
  const auto again = progression::ReadLeague(text, users::LeagueType::TOP_100, held);
  // Value is only asked for once the reading is known to have worked.
  ASSERT_TRUE(again.IsOk());
  // What the answer brings replaces, the participants included; what it leaves out is kept.
  EXPECT_EQ(again.Value().AllParticipant().size(), 2u);
  EXPECT_EQ(again.Value().TopCount, 2);
  EXPECT_EQ(again.Value().Rewards.size(), 1u);
  EXPECT_TRUE(again.Value().TrophyUnlocked);
  // The same text without a league held shows that the rewards and the trophy above came from the
  // held one and not from the answer.
  const auto first = progression::ReadLeague(text, users::LeagueType::TOP_100, std::nullopt);
  ASSERT_TRUE(first.IsOk());
  EXPECT_TRUE(first.Value().Rewards.empty());
  EXPECT_FALSE(first.Value().TrophyUnlocked);
}

// Puts every row through every fault. The call must end exactly once, which Run checks, must
// report failure where it can notice it, and must reach the server the expected number of times.
TEST_F(CallsTest, EachEndsOnceWhateverGoesWrongAndLogsNoToken) {
  for (const std::string fault : {"fail", "cut", "garbage"}) {
    // Removes the fault of the round before, so that only one is in force at a time.
    Command("clear");
    Command(fault + " * always");
    for (const Case& each : Cases()) {
      SCOPED_TRACE(fault + " " + each.path);
      // The count of calls below is meant for this row alone.
      server.ForgetCalls();
      const Got record = Run(each);
      // A call that hands on the text, or does not look at it, cannot tell garbage.
      const bool reads = !got.unread && each.answer != Case().answer && each.answer != "null" && each.answer != "true";
      // And some only say that they ended.
      const bool unread = each.path == "Lobby/GetIdsFromFbIds" || each.path == "Lobby/SetMissionCompleted" ||
                          each.path == "Diary/MarkMobileNotificationsAsRead" || each.path == "Lobby/UpdateAdminMessage";
      // Under garbage only the calls that read their answer must fail; GetFriends does, while
      // GetLeagueSeasonResult hands its answer on. Under the other two faults the rest must fail
      // as well, apart from the four that only say they ended. Where neither part holds, nothing
      // is claimed about the result.
      if (reads || (fault != "garbage" && !unread)) EXPECT_FALSE(record);
      // The club shops' calls are tried once: a purchase that reached the server must not be made twice.
      const bool once = each.path == "Leagues/GetUsersLeagueId" || each.path == "Clubs/GetBoosterList" ||
                        each.path == "Clubs/BuyBooster" || each.path == "Clubs/GetLicencePackList" ||
                        each.path == "Clubs/BuyLicencePack";
      // The condition groups as (garbage or once) ? 1 : 3. Garbage is a complete answer and is not
      // asked for again, whereas "fail" and "cut" lead to three tries, unless the call is one of
      // those tried once.
      EXPECT_EQ(server.Calls().size(), fault == "garbage" || once ? 1 : 3);
    }
  }
  // The faults make calls log errors, which are expected here and taken out.
  TakeErrors();
  // Covers more than the session's token: "8.other" is sent by ReactivateDeletedAccount, and "jwt"
  // and "kept" by the two Apple sign-ins. Failures are the harder test, since that is when a
  // request may be described in the log.
  for (const auto secret : {"7.secret", "8.other", "jwt", "kept"}) EXPECT_FALSE(WasLogged(secret)) << secret;
}

TEST_F(CallsTest, TheEventBoardsCallsHandTheFinishedRequestOnUnread) {
  // Their answers have no fixed form: what comes is the caller's to read, so garbage is no failure of theirs.
  Command("garbage * always");
  std::vector<std::string> texts;
  // Makes a new callback for each call, all of them adding to the same list. Both lambdas hold
  // references to locals, so the calls have to end before the test does.
  const auto keep = [&] {
    return RequestCallback{owner, [&](const HttpExchange& request) {
                             EXPECT_TRUE(request.IsSuccess());
                             // Stored as a string of its own, because the request is only lent to
                             // the callback.
                             texts.push_back(request.Text());
                           }};
  };
  // The three calls are started together and awaited together, so nothing is assumed about which
  // ends first.
  eventCalls->GetEventLeaderboard(7, keep());
  eventCalls->GetCurrentEventRewards(keep());
  eventCalls->GetLeaderboard(keep());
  EXPECT_TRUE(RunUntil([&] { return texts.size() == 3; }, 200s));
  // Garbage must arrive as some text; an empty one would mean that it was lost on the way.
  EXPECT_THAT(texts, testing::Each(testing::Not(testing::IsEmpty())));
  EXPECT_EQ(popup.shown, 0);
  // One call each: an unreadable answer leads to no second try.
  EXPECT_EQ(server.Calls().size(), 3u);
}

// These four calls are tried once, so a failure leaves a single line in the log, and that line has
// to name the request it belongs to.
TEST_F(CallsTest, TheClubShopsCallsLogTheirFailureUnderTheirRequest) {
  Command("fail * always");
  for (const Case& each : Cases()) {
    // The paths are listed by hand, as in the fault test; a new call of this kind has to be added
    // in both places.
    if (each.path != "Clubs/GetBoosterList" && each.path != "Clubs/BuyBooster" &&
        each.path != "Clubs/GetLicencePackList" && each.path != "Clubs/BuyLicencePack") {
      continue;
    }
    SCOPED_TRACE(each.path);
    // Drops what was logged before this row, so that the list checked below holds only this call's
    // errors.
    TakeErrors();
    EXPECT_FALSE(Run(each));
    // Requires exactly one error. For BuyBooster it has to begin with the prefix given here and
    // contain "/web/Clubs/BuyBooster) error: "; the host in between is left open.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("WebRequest Post (http"), HasSubstr("/web/" + each.path + ") error: "))));
  }
  // The failure is given to the caller and to the log, but no popup is raised for it.
  EXPECT_EQ(popup.shown, 0);
}

}  // namespace
}  // namespace zedivi::web
