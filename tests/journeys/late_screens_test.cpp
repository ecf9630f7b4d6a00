#include <fmt/format.h>

#include <map>

#include "engine/scene/scenes.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "foundation/session/persistent_data.h"
#include "journeys/table_journey.h"
#include "standin/stand_in.h"
#include "ui/screen_host.h"

// The screens and panels that the lobby builds at their first showing show and send what they would had the lobby
// built them with itself: everything that came before the first opening is kept for them.

namespace zedivi {
namespace {

constexpr char kPresident[] = "club newcomers 42 president";

class LateScreensJourney;

/// Where the game is when the taps begin.
enum class Reach {
  /// The online lobby, signed in as a guest.
  Lobby,
  /// The first start's sign-in, before any choice.
  SignIn,
  Offline,
};

struct LateCase {
  const char* name;
  /// Set up before the game starts.
  std::vector<std::string> scenario;
  /// Delivered in the lobby, before the first opening.
  std::vector<std::string> before;
  std::vector<std::string> taps;
  /// What shows once it is open.
  std::string shown;
  /// What the player does after the taps, if anything.
  void (LateScreensJourney::*then)() = nullptr;
  Reach reach = Reach::Lobby;
  /// `--set` lines of the start.
  std::vector<std::string> settings = {};
};

void PrintTo(const LateCase& screen, std::ostream* out) { *out << screen.name; }

class LateScreensJourney : public TableJourney, public testing::WithParamInterface<LateCase> {
 public:
  /// The first game's return to the lobby.
  void SitDownAndLeave() {
    SitDown("Zedivi");
    Leave();
  }
  void WinAndLeave() {
    SitDown("Zedivi");
    The<PersistentData>().LastGameWasVictory = true;
    Leave();
  }
  /// A club of the player's own, by the creation's form.
  void CreateClub() {
    player().Tap("CreateClub/Panel/ClubNameInput");
    player().Type("Les Tarots");
    player().Tap("CreateClub/Panel/CreateButton");
  }
  /// A room whose event score a video may boost: a first tap on a card that is not centred slides to it.
  void PlayTheBoostedRoom() {
    player().Tap("Room102/Card/Play");
    player().RunFor(1s);
    if (!player().Sees("BoostVideoPopup/Panel/Title")) player().Tap("Room102/Card/Play");
  }
  void CloseTheEventResult() { player().Tap("EventResult/Header/Close"); }
  /// Its row is the burger menu's last.
  void OpenTheDebugPanel() {
    player().DragBy("BurgerMenu/Content/Panel/Rows", {0, -600});
    player().Tap("Rows/Debug");
  }
  /// The partner's incentive in the message center, which signs in there.
  void ClaimThePartnersIncentive() { player().Tap("Gift/Action/Claim"); }

 protected:
  /// What a visit showed and sent.
  struct Visit {
    /// Each text in sight, under its node's path.
    std::multiset<std::string> shown;
    /// Each call and message that the servers received, with its body.
    std::multiset<std::string> sent;
  };

  /// Opens the screen by taps, with everything late built as the lobby starts when `early`.
  Visit Open(bool early) {
    const LateCase& screen = GetParam();
    const bool online = screen.reach != Reach::Offline;
    Prepare({.online = online, .launch = {.config = {.assignments = screen.settings}}});
    if (online) Do("standin player tutorialsSeen [1,2,6]");
    for (const std::string& line : screen.scenario) Do("standin " + line);
    Lifetime hook;
    if (early) {
      driver->starting.Connect(hook, [&hook] {
        Scenes().sceneLoaded.Connect(hook, [](int index) {
          if (index == Const::LevelLobby) Scenes().Root()->Context().Resolve<ui::ScreenHost>().BuildEveryLate();
        });
      });
    }
    Start();
    if (screen.reach == Reach::Lobby) PlayAsGuest();
    if (screen.reach != Reach::SignIn && !screen.taps.empty()) WaitForChooser();
    for (const std::string& line : screen.before) Do("standin " + line);
    player().RunFor(3s);
    for (const std::string& target : screen.taps) player().Tap(target);
    if (screen.then) (this->*screen.then)();
    player().Wait(screen.shown);
    player().RunFor(6s);
    Visit visit;
    for (const drive::SeenNode& seen : player().Screen()) {
      // Clocks tick on their own.
      if (seen.text.empty() || seen.path.find("Timer") != std::string::npos) continue;
      visit.shown.insert(seen.path + ": " + seen.text);
    }
    for (const standin::LoggedCall& call : online ? driver->StandIn().Calls() : std::vector<standin::LoggedCall>()) {
      const std::string name = call.kind + " " + call.path + " ";
      // The players asked for in one frame go in one call: each counts alone.
      if (const Json& players = call.body["userIds"]; players.IsArray()) {
        for (const Json& uid : players.Items()) visit.sent.insert(name + uid.Dump());
        continue;
      }
      visit.sent.insert(name + call.body.Dump());
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << (early ? "built at the start" : "built late");
    hook.End();
    driver->Stop();
    driver.reset();
    return visit;
  }

  /// What one of the two has and the other has not.
  static std::vector<std::string> Apart(const std::multiset<std::string>& from, const std::multiset<std::string>& to) {
    std::vector<std::string> apart;
    std::ranges::set_difference(from, to, std::back_inserter(apart));
    return apart;
  }
};

const LateCase kLate[] = {
    {"Rooms", {}, {}, {"ZediviTile"}, "Rooms/Carousel"},
    {"Profile", {}, {}, {"Portrait"}, "PlayerProfile/Top/Close"},
    {"AvatarMenu", {}, {}, {"Portrait", "EditAvatar"}, "CustomAvatarMenu/Header/Close"},
    {"OtherProfile", {}, {}, {"Portrait", "Tab1", "ShowProfile"}, "PlayerProfileOther/Top/Close"},
    {"LeagueHistory", {}, {}, {"Portrait", "PlayerProfile/Top/League"}, "ProfileHistory/Top/Quit"},
    {"Invitations", {"invite 1002 room-a 105"}, {}, {"GameInvites"}, "GameInvitations/Header/Close"},
    {"Options", {}, {}, {"Burger", "Online/Options"}, "PlayerProfile/Top/Close"},
    // These two show by themselves as the lobby starts.
    {"AdminMessage", {"admin Tonight the tables close at midnight."}, {}, {}, "AdminMessage/Panel/Buttons/Ok"},
    {"EventResult", {"event on", "event join", "event end 3"}, {}, {}, "EventResult/Header/Title"},
    {"Shop", {}, {}, {"Shop"}, "CanvasShop/Header/Close"},
    {"Gifts", {}, {}, {"Gift"}, "MessagesCenter/Header/Close"},
    {"Requests", {}, {}, {"Gift", "RequestsButton"}, "MessagesCenter/Header/Close"},
    {"Wheel", {}, {}, {"Gift", "WHEEL OF FORTUNE"}, "WheelOfFortune/Header/Close"},
    {"News", {}, {}, {"News"}, "Diary/Header/Close"},
    {"League", {"league on"}, {}, {"CompetitionStrip/League"}, "Leagues/Top/Header/Close"},
    {"Event", {"event on"}, {}, {"CompetitionStrip/Competition"}, "EventLeaderboard/Header/Close"},
    {"GrandSlam", {"grandslam on 1"}, {}, {"CompetitionStrip/Competition"}, "GrandSlamLeaderboard/Top/Close"},
    {"GrandSlamTicket",
     {"grandslam on 1 2"},
     {},
     {"CompetitionStrip/Competition", "Coinche", "Ticket: 1,000"},
     "GrandSlam/Panel/Header/Close"},
    // The club's past comes with the lobby, long before the clubs screen first opens.
    {"ClubChat", {"chat seed 42 5"}, {}, {"Burger", "Online/Clubs"}, "Clubs/TopMenu/Header/CloseButton"},
    {"ClubJournal",
     {"chat seed 42 5"},
     {R"(chat group member_joined {"clubId":42,"memberId":1003})"},
     {"Burger", "Online/Clubs", "ActionsButton"},
     "Boosters/Infos"},
    {"ClubsLaunch",
     {"club config dcp true", "club config pc 3", "club config gc 10"},
     {},
     {"Burger", "Online/Clubs"},
     "ClubsLaunch/Panel/Progress/Count"},
    {"BoosterInformation",
     {"club booster 1001 100 3600 collective"},
     {},
     {"Burger", "Online/Clubs", "ActionsButton", "Journal/Boosters/BoosterCurrent"},
     "ClubsBooster/Panel"},
    {"RecruitRequests",
     {"club newcomers 0 member"},
     {"requests invite 42 1001", "requests invite 7 1006"},
     {"Burger", "Online/Clubs", "RecuitClubButton"},
     "CanvasClubsRecruitRequests/Sheet"},
    {"JoinHistory",
     {kPresident},
     {"requests join 1012"},
     {"Burger", "Online/Clubs", "MembersButton", "Members/ClubApplications", "JoinRequest/History"},
     "CanvasUserClubJoinHistory/Panel"},
    {"ClubMembers", {kPresident}, {}, {"Burger", "Online/Clubs", "MembersButton"}, "Member/MenuButton"},
    {"JoinRequests",
     {kPresident},
     {},
     {"Burger", "Online/Clubs", "MembersButton", "Member/MenuButton", "Members/ClubApplications"},
     "CanvasClubsJoinRequests/Sheet/Top/Close"},
    {"LicenceShop",
     {kPresident},
     {},
     {"Burger", "Online/Clubs", "MembersButton", "Members/LicencePack/BuyButton"},
     "CanvasLicencePackShop/Panel/Top/ButtonClose"},
    {"BoostersShop",
     {kPresident},
     {},
     {"Burger", "Online/Clubs", "ActionsButton", "Journal/Boosters/BuyButton"},
     "CanvasBoostersShop/Panel/Top/ButtonClose"},
    {"CoatOfArmsEditor",
     {kPresident},
     {},
     {"Burger", "Online/Clubs", "EditClubsButton", "ClubStartCoatOfArmsButton"},
     "CoatOfArmsEditor/Window/Close"},
    {"ClubInformation",
     {kPresident},
     {},
     {"Burger", "Online/Clubs", "SearchButton", "SearchClub/Results/List"},
     "ClubsInformation/Panel/ButtonClose"},
    {"ClubCreationSuccess",
     {"club newcomers 0 member", "player chips 20000"},
     {},
     {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/EditClubsButton"},
     "ClubsCreationSuccess/Window/Pages/Page1/Title",
     &LateScreensJourney::CreateClub},
    {"SendGifts", {"gift friends 57", "gift daily off"}, {}, {"Gift", "AcceptAll"}, "Friend 1"},
    // These come by themselves, after a game or a result.
    {"EventGift",
     {"event on", "event join", "event end 1", "event on gift"},
     {},
     {},
     "EventGift/Panel/Subtitle",
     &LateScreensJourney::CloseTheEventResult},
    {"RatingPrompt",
     {"player ratingProposed true", "startup googleIncentiveReward 0", "startup msnr 4"},
     {},
     {},
     "RatePopup/Panel/Title",
     &LateScreensJourney::WinAndLeave},
    {"IncentiveToLink",
     {},
     {},
     {},
     "CanvasLoginIncentiveConnectionAfterGamePopup/Panel/Message",
     &LateScreensJourney::SitDownAndLeave},
    // The sign-in's screens, as the first start shows them.
    {"SignInChoice", {}, {}, {}, "Guest", nullptr, Reach::SignIn},
    {"GuestWarning", {}, {}, {"Guest"}, "StayGuest", nullptr, Reach::SignIn},
    {"WelcomeGift", {}, {}, {"Guest", "StayGuest"}, "Collect", nullptr, Reach::SignIn},
    {"SwitchAccount",
     {"startup googleIncentiveReward 2000", "gift daily off", "gift wheel off", "partner google google-player 1003"},
     {},
     {"Gift"},
     "SwitchAccount/Panel/Message",
     &LateScreensJourney::ClaimThePartnersIncentive},
    {"DebugPanel",
     {},
     {},
     {"Burger"},
     "AdMediationDiagnostic",
     &LateScreensJourney::OpenTheDebugPanel,
     Reach::Lobby,
     {"DebugPanel=true"}},
    {"BoostVideo",
     {R"(player es [{"bs":2,"bsc":3}])"},
     {},
     {"ZediviTile"},
     "BoostVideoPopup/Panel/Title",
     &LateScreensJourney::PlayTheBoostedRoom},
};

TEST_P(LateScreensJourney, ShowsAndSendsWhatItWouldBuiltAtTheStart) {
  const Visit early = Open(true);
  const Visit late = Open(false);
  EXPECT_THAT(Apart(early.shown, late.shown), testing::IsEmpty()) << "shown only when built at the start";
  EXPECT_THAT(Apart(late.shown, early.shown), testing::IsEmpty()) << "shown only when built late";
  EXPECT_THAT(Apart(early.sent, late.sent), testing::IsEmpty()) << "sent only when built at the start";
  EXPECT_THAT(Apart(late.sent, early.sent), testing::IsEmpty()) << "sent only when built late";
}

INSTANTIATE_TEST_SUITE_P(Late, LateScreensJourney, testing::ValuesIn(kLate),
                         [](const testing::TestParamInfo<LateCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zedivi
