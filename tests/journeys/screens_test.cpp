#include <fmt/format.h>

#include <map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen.h"
#include "foundation/session/const.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"
#include "standin/world.h"

// Every screen of the lobby that a tap reaches, the clubs' with theirs: the back key closes the top one only, and a
// window resized while one is open keeps it whole.

namespace zedivi {
namespace {

constexpr char kQuitQuestion[] = "Quit the game?";
constexpr char kPresident[] = "club newcomers 42 president";
constexpr char kClubs[] = "Clubs/TopMenu/Header/CloseButton";
/// On another member's row, the president may exclude them.

struct ScreenCase {
  const char* name;
  std::vector<std::string> scenario;
  std::vector<std::string> taps;
  /// What shows while each layer is open, from the lowest to the top one.
  std::vector<std::string> layers;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

const ScreenCase kScreens[] = {
    {"BurgerMenu", {}, {"Burger"}, {"BurgerMenu/Content/Panel/Rows"}},
    {"Options", {}, {"Burger", "Online/Options"}, {"PlayerProfile/Top/Close"}},
    {"Profile", {}, {"Portrait"}, {"PlayerProfile/Top/Close"}},
    {"AvatarMenu", {}, {"Portrait", "EditAvatar"}, {"PlayerProfile/Top/Close", "CustomAvatarMenu/Header/Close"}},
    {"OtherProfile",
     {},
     {"Portrait", "Tab1", "ShowProfile"},
     {"PlayerProfile/Top/Close", "PlayerProfileOther/Top/Close"}},
    {"LeagueHistory",
     {},
     {"Portrait", "PlayerProfile/Top/League"},
     {"PlayerProfile/Top/Close", "ProfileHistory/Top/Quit"}},
    {"Invitations", {"invite 1002 room-a 105"}, {"GameInvites"}, {"GameInvitations/Header/Close"}},
    {"Shop", {}, {"Shop"}, {"CanvasShop/Header/Close"}},
    {"ShopFromTheCounter", {}, {"Chips/More"}, {"CanvasShop/Header/Close"}},
    {"Gifts", {}, {"Gift"}, {"MessagesCenter/Header/Close"}},
    {"Requests", {}, {"Gift", "RequestsButton"}, {"MessagesCenter/Header/Close"}},
    // The center's shop button leaves the center for the shop.
    {"ShopFromGifts", {}, {"Gift", "MessagesCenter/Header/Shop"}, {"CanvasShop/Header/Close"}},
    // The wheel opens over the gifts; a computer is not asked about notifications.
    {"WheelOverGifts",
     {},
     {"Gift", "WHEEL OF FORTUNE"},
     {"MessagesCenter/Header/Close", "WheelOfFortune/Header/Close"}},
    {"News", {}, {"News"}, {"Diary/Header/Close"}},
    {"Rooms", {}, {"ZediviTile"}, {"Rooms/Carousel"}},
    {"League", {"league on"}, {"CompetitionStrip/League"}, {"Leagues/Top/Header/Close"}},
    {"Event", {"event on"}, {"CompetitionStrip/Competition"}, {"EventLeaderboard/Header/Close"}},
    {"GrandSlam", {"grandslam on 1"}, {"CompetitionStrip/Competition"}, {"GrandSlamLeaderboard/Top/Close"}},
    // The ticket bought from the leaderboard opens the Grand Slam's own panel in its place.
    {"GrandSlamTicket",
     {"grandslam on 1 2"},
     {"CompetitionStrip/Competition", "Coinche", "Ticket: 1,000"},
     {"GrandSlam/Panel/Header/Close"}},
    // The clubs, as their president.
    // A name of the longest length, in wide letters, at the title's size.
    {"Clubs", {kPresident, "club name WWWWWWWWWW WWWWWWWWW"}, {"Burger", "Online/Clubs"}, {kClubs}},
    // The open member menu goes with the clubs.
    {"MemberMenu", {kPresident}, {"Burger", "Online/Clubs", "MembersButton", "Member/MenuButton"}, {kClubs}},
    // A panel opened over the open menu closes first.
    {"ApplicationsOverTheMemberMenu",
     {kPresident},
     {"Burger", "Online/Clubs", "MembersButton", "Member/MenuButton", "Members/ClubApplications"},
     {kClubs, "CanvasClubsJoinRequests/Sheet/Top/Close"}},
    {"MemberProfile",
     {kPresident},
     {"Burger", "Online/Clubs", "MembersButton", "Member/Avatar"},
     {kClubs, "PlayerProfileOther/Top/Close"}},
    {"LicenceShop",
     {kPresident},
     {"Burger", "Online/Clubs", "MembersButton", "Members/LicencePack/BuyButton"},
     {kClubs, "CanvasLicencePackShop/Panel/Top/ButtonClose"}},
    {"BoostersShop",
     {kPresident},
     {"Burger", "Online/Clubs", "ActionsButton", "Journal/Boosters/BuyButton"},
     {kClubs, "CanvasBoostersShop/Panel/Top/ButtonClose"}},
    {"CoatOfArmsEditor",
     {kPresident},
     {"Burger", "Online/Clubs", "EditClubsButton", "ClubStartCoatOfArmsButton"},
     {kClubs, "CoatOfArmsEditor/Window/Close"}},
    {"ClubInformation",
     {kPresident},
     {"Burger", "Online/Clubs", "SearchButton", "SearchClub/Results/List"},
     {kClubs, "ClubsInformation/Panel/ButtonClose"}},
};

class ScreensJourney : public Journey, public testing::WithParamInterface<ScreenCase> {
 protected:
  int ServerChips() { return driver->StandIn().Shared<standin::World>().Me().chips; }

  void Open() {
    ReachOnlineLobby(GetParam().scenario);
    for (const std::string& target : GetParam().taps) player().Tap(target);
    for (const std::string& layer : GetParam().layers) player().Wait(layer);
    // Past the screens' intros.
    player().RunFor(6s);
  }

  /// Every text and button in sight lies within the window, and a button of a panel within that panel.
  /// What shows of a node, in pixels: a list's window cuts the rows at its edges.
  static Rect Shown(const drive::SeenNode& seen) {
    Rect bounds = seen.node->WorldBounds();
    for (const Node* above = seen.node->Parent(); above; above = above->Parent()) {
      if (above->Get<RectMask>()) bounds = bounds.Intersect(above->WorldBounds());
    }
    return {TheScreen().ToPixel({bounds.min.x, bounds.max.y}), TheScreen().ToPixel({bounds.max.x, bounds.min.y})};
  }

  void ExpectInside(const std::string& when) {
    const PictureSize pixels = TheScreen().Pixels();
    for (const drive::SeenNode& seen : player().Screen()) {
      if (seen.text.empty() && !seen.tap) continue;
      // The rooms' carousel shows its neighbours half off the screen on purpose.
      if (seen.path.find("Rooms/Carousel/Viewport") != std::string::npos) continue;
      const Rect rect = Shown(seen);
      EXPECT_GE(rect.min.x, -1) << when << ": " << seen.path;
      EXPECT_GE(rect.min.y, -1) << when << ": " << seen.path;
      EXPECT_LE(rect.max.x, pixels.width + 1) << when << ": " << seen.path;
      EXPECT_LE(rect.max.y, pixels.height + 1) << when << ": " << seen.path;
      if (seen.tap) ExpectWithinPanel(*seen.node, when);
    }
  }

  /// A button of a popup's panel lies on it: a knob that overhangs its edge looks misplaced. A list that scrolls within
  /// the panel cuts its rows at its own edge.
  static void ExpectWithinPanel(Node& node, const std::string& when) {
    const Node* panel = node.Parent();
    while (panel && panel->Name() != "Panel") {
      if (panel->Get<RectMask>()) return;
      panel = panel->Parent();
    }
    if (!panel) return;
    const auto corners = [](const Node& of) {
      const Rect local = of.LocalRect();
      return std::pair{of.ToWorld(local.min), of.ToWorld(local.max)};
    };
    const auto [low, high] = corners(*panel);
    const auto [from, to] = corners(node);
    for (const Vec2 point : {from, to}) {
      EXPECT_GE(point.x, std::min(low.x, high.x) - 1) << when << ": " << node.Name() << " overhangs its panel";
      EXPECT_LE(point.x, std::max(low.x, high.x) + 1) << when << ": " << node.Name() << " overhangs its panel";
      EXPECT_GE(point.y, std::min(low.y, high.y) - 1) << when << ": " << node.Name() << " overhangs its panel";
      EXPECT_LE(point.y, std::max(low.y, high.y) + 1) << when << ": " << node.Name() << " overhangs its panel";
    }
  }
};

TEST_P(ScreensJourney, TheBackKeyClosesOnlyTheTopScreen) {
  Open();
  const auto& layers = GetParam().layers;
  for (size_t top = layers.size(); top-- > 0;) {
    player().Back();
    player().WaitGone(layers[top]);
    player().RunFor(1s);
    for (size_t below = 0; below < top; ++below) EXPECT_TRUE(player().Sees(layers[below])) << layers[below];
    EXPECT_FALSE(player().Sees(kQuitQuestion)) << "after closing " << layers[top];
  }
  WaitForChooser();
  EXPECT_FALSE(player().Sees(kQuitQuestion));
  // With nothing left open, the back key asks whether to quit.
  player().Back();
  player().Wait(kQuitQuestion);
  player().Tap("Stay");
  player().WaitGone(kQuitQuestion);
}

TEST_P(ScreensJourney, AResizedWindowKeepsTheScreenWhole) {
  Open();
  const auto before = player().Screen();
  for (const PictureSize size : {PictureSize{1024, 768}, PictureSize{800, 360}, PictureSize{2400, 1080}}) {
    TheScreen().Resize(size);
    player().RunFor(1s);
    const std::string when = fmt::format("at {}x{}", size.width, size.height);
    for (const std::string& layer : GetParam().layers) {
      EXPECT_TRUE(player().Sees(layer)) << when << ": " << layer;
    }
    ExpectUsable();
    ExpectInside(when);
  }
  TheScreen().Resize({1280, 720});
  player().RunFor(1s);
  // Back at the first size, everything is where it was (timers that ticked meanwhile aside).
  std::map<std::pair<std::string, std::string>, std::vector<Rect>> after;
  for (const drive::SeenNode& seen : player().Screen()) after[{seen.path, seen.text}].push_back(seen.rect);
  std::map<std::pair<std::string, std::string>, size_t> matched;
  for (const drive::SeenNode& seen : before) {
    if (seen.path.find("/Timer/") != std::string::npos) continue;
    const auto found = after.find({seen.path, seen.text});
    if (found == after.end()) continue;
    const size_t index = matched[found->first]++;
    ASSERT_LT(index, found->second.size()) << seen.path;
    const Rect& rect = found->second[index];
    EXPECT_NEAR(rect.min.x, seen.rect.min.x, 1) << seen.path;
    EXPECT_NEAR(rect.min.y, seen.rect.min.y, 1) << seen.path;
    EXPECT_NEAR(rect.Width(), seen.rect.Width(), 1) << seen.path;
    EXPECT_NEAR(rect.Height(), seen.rect.Height(), 1) << seen.path;
  }
  EXPECT_GT(matched.size(), before.size() / 2);
}

// The test player's way to the lobby closes what a player opened, by its close button or the back key, and claims and
// buys nothing on its way: the gifts' center lists gifts to collect, and the Grand Slam's panel offers tickets.
TEST_P(ScreensJourney, TheWayToTheLobbyClosesItAndTakesNothing) {
  Open();
  const int chips = ServerChips();
  Do("goto lobby");
  for (const std::string& layer : GetParam().layers) EXPECT_FALSE(player().Sees(layer)) << layer;
  EXPECT_TRUE(player().CanTap("ZediviTile"));
  EXPECT_EQ(ServerChips(), chips);
}

using WayfinderJourney = ScreensJourney;

// After a purchase, the chest waits for a tap anywhere.
TEST_F(WayfinderJourney, TheWayToTheLobbyLeavesThePurchasesChest) {
  ReachOnlineLobby();
  player().Tap("TopMenu/Buttons/Shop");
  player().Tap("1.99\u20ac");
  player().Wait("CanvasAnimationFullScreen/Shadow");
  Do("goto lobby");
  EXPECT_FALSE(player().Sees("CanvasAnimationFullScreen/Shadow"));
  EXPECT_TRUE(player().CanTap("ZediviTile"));
}

// The carousel opens on the Grand Slam's room while one runs: the way to a table passes it by, and buys no ticket.
TEST_F(WayfinderJourney, TheWayToATablePassesTheGrandSlamBy) {
  ReachOnlineLobby({"grandslam on 1 2"});
  Do("goto table zedivi");
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelInGame);
  EXPECT_EQ(Calls("Subscribe"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensJourney, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zedivi
