// The ways into a club that wait for an answer: the applications that the club's staff answers, and the clubs'
// invitations that a player in no club answers; and the clubs top.

#include <regex>
#include <set>

#include "clubs/requests/recruit_requests.h"
#include "engine/assets/bitmap.h"
#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

constexpr char kClose[] = "Clubs/TopMenu/Header/CloseButton";
constexpr char kApplications[] = "Members/ClubApplications";
constexpr char kCanvas[] = "CanvasClubsJoinRequests/Sheet";
constexpr char kTitle[] = "CanvasClubsJoinRequests/Sheet/Top/Title";

class ClubRequestsJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    ReachOnlineLobby(scenario, std::move(options));
    player().RunFor(1s);
    OpenClubs();
    player().RunFor(1s);
  }
  void OpenApplications() {
    if (!player().Sees(kApplications)) player().Tap("Clubs/TopMenu/Tabs/MembersButton");
    player().Tap(kApplications);
    player().Wait(kCanvas);
    player().RunFor(1s);
  }
  void CloseApplications() {
    player().Tap("CanvasClubsJoinRequests/Sheet/Top/Close");
    player().WaitGone(kCanvas);
  }
  /// The rows in sight, from the top: each one's node of that name.
  std::vector<drive::SeenNode> Rows(const std::string& name) {
    return InSight(player(), "CanvasClubsJoinRequests/", "/JoinRequest/" + name);
  }
  std::string RowText(size_t row, const std::string& name) {
    const auto rows = Rows(name);
    return row < rows.size() ? rows[row].text : "";
  }
  void TapRow(size_t row, const std::string& name) {
    const auto rows = Rows(name);
    ASSERT_LT(row, rows.size()) << name;
    player().Tap(rows[row].node);
  }
  std::vector<Json> Validations() {
    std::vector<Json> bodies;
    for (const auto& call : driver->StandIn().Calls("ValidateJoinClubRequest")) bodies.push_back(call.body);
    return bodies;
  }
  /// Opens a canvas, closes it, opens it again and closes it, then taps where its close was while it goes: it ends
  /// wholly open and answering, or put away, with no spinner left.
  void OpenAndCloseQuickly(const std::function<void()>& open, const std::string& close, const std::string& canvas) {
    open();
    player().Tap(close);
    player().Frames(2);
    open();
    Vec2 where;
    for (const auto& seen : player().Screen()) {
      if (seen.path.ends_with(close)) where = seen.rect.Center();
    }
    player().Tap(close);
    player().Frames(3);
    player().Click(where);
    player().RunFor(1s);
    if (player().Sees(canvas)) {
      EXPECT_TRUE(player().CanTap(close)) << canvas << " stays half open";
      player().Back();
      player().RunFor(1s);
    }
    EXPECT_FALSE(player().Sees(canvas));
    EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  }
  /// Closes the clubs screen by the back key: its root ends inactive, and the screen opens again.
  void CloseAndReopenClubs() {
    Ref<Node> root(&player().Wait(kClose));
    while (root && root->Parent() && root->Name() != "Clubs") root = Ref<Node>(root->Parent());
    ASSERT_TRUE(root && root->Name() == "Clubs");
    player().Back();
    player().WaitGone(kClose);
    player().RunFor(1s);
    EXPECT_TRUE(!root || !root->IsActiveSelf());
    EXPECT_FALSE(player().Sees("SpinnerTopMost"));
    OpenClubs();
    EXPECT_TRUE(player().CanTap(kClose));
  }
  bool BadgesShow(const std::string& count) {
    return player().Sees("MembersButton/Badge") && player().Read("MembersButton/Badge/Count") == count &&
           player().Sees("ClubApplications/Badge") && player().Read("ClubApplications/Badge/Count") == count;
  }
};

TEST_F(ClubRequestsJourney, ThePresidentAcceptsAnApplicantWhoLeavesWithTheServersUpdate) {
  Launch({"club newcomers 42 president"});
  Do("standin requests join 1012");
  player().RunFor(1s);
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  player().RunFor(1s);
  EXPECT_TRUE(BadgesShow("1"));
  Stage("badges");
  OpenApplications();
  Stage("applications");
  EXPECT_EQ(player().Read(kTitle), "Applications (1)");
  EXPECT_EQ(player().Read("CanvasClubsJoinRequests/Sheet/Content/Head/Desc"), "Places left in the club: 4");
  EXPECT_EQ(player().Read("Content/Head/BuyLicence"), "Licenses: 10");
  const std::string name = RowText(0, "Name");
  EXPECT_TRUE(name.ends_with(" would like to join the club.")) << name;
  EXPECT_TRUE(std::regex_match(RowText(0, "Date"), std::regex(R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2} [AP]M)")));

  const size_t fetches = Calls("GetMyClubMembers");
  TapRow(0, "AcceptRefuse/Accept");
  player().WaitUntil("no row", [&] { return Rows("Name").empty(); });
  ASSERT_EQ(Validations().size(), 1u);
  EXPECT_EQ(Validations()[0]["userId"].ToInt(), 1012);
  EXPECT_EQ(Validations()[0]["accept"].ToBool(), true);
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_EQ(player().Read(kTitle), "Applications");
  EXPECT_TRUE(player().Sees("No player has asked to join the club."));
  EXPECT_FALSE(player().Sees("ClubApplications/Badge"));
  // The newcomer takes a place at once, on this screen and in the members' list behind it.
  EXPECT_EQ(player().Read("CanvasClubsJoinRequests/Sheet/Content/Head/Desc"), "Places left in the club: 3");
  Stage("accepted");
  CloseApplications();
  EXPECT_FALSE(player().Sees("MembersButton/Badge"));
  EXPECT_EQ(Calls("GetMyClubMembers"), fetches + 1) << "the members are fetched again";
}

TEST_F(ClubRequestsJourney, ManyApplicationsScrollOnASmallScreenAndEveryRowOffersTheStaffItsAnswers) {
  Launch({"club newcomers 42 president"}, {.size = {800, 360}, .locale = "fr_FR"});
  for (int applier = 1001; applier <= 1012; ++applier) Do("standin requests join " + std::to_string(applier));
  player().RunFor(1s);
  OpenApplications();
  const auto first = Rows("Name");
  ASSERT_FALSE(first.empty());
  EXPECT_LT(first.size(), 12u);
  EXPECT_GE(Rows("AcceptRefuse/Accept").size(), first.size());
  Stage("first");

  for (int drag = 0; drag < 6; ++drag) player().DragBy(std::string(kCanvas) + "/Content/Area/List", {0, -300});
  player().RunFor(2s);
  // The rows that came in sight as the list scrolled were made then, and still answer to the president.
  const auto last = Rows("Name");
  ASSERT_FALSE(last.empty());
  EXPECT_NE(last.back().text, first.back().text);
  EXPECT_GE(Rows("AcceptRefuse/Accept").size(), last.size());
  Stage("last");
  TapRow(last.size() - 1, "AcceptRefuse/Accept");
  player().WaitUntil("one row fewer", [&] { return player().Read(kTitle).ends_with("(11)"); });
  ASSERT_EQ(Validations().size(), 1u);
}

// Licences lapse and members stay: the places left are then counted below zero.
TEST_F(ClubRequestsJourney, AClubWithMoreMembersThanLicencesCountsItsPlacesBelowZero) {
  Launch({"club newcomers 42 president", "club licences 4"});
  OpenApplications();
  EXPECT_EQ(player().Read("Content/Head/Desc"), "Places left in the club: -2");
  EXPECT_EQ(player().Read("Content/Head/BuyLicence"), "Licenses: 4");
}

TEST_F(ClubRequestsJourney, AnAcceptanceThatTheServerRefusesNamesTheApplicantAndKeepsTheRow) {
  Launch({"club newcomers 42 president", "club licences 6"}, {.locale = "fr_FR"});
  Do("standin requests join 1012");
  player().RunFor(1s);
  OpenApplications();
  EXPECT_EQ(player().Read(kTitle), "Candidatures (1)");
  EXPECT_EQ(player().Read("Content/Head/Desc"), "Places libres dans le club : 0");
  const std::string sentence = RowText(0, "Name");
  const std::string name = sentence.substr(0, sentence.find(" souhaite"));
  EXPECT_TRUE(std::regex_match(RowText(0, "Date"), std::regex(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2})")));
  Stage("applications");

  TapRow(0, "AcceptRefuse/Accept");
  player().Wait("Le club est complet : " + name +
                " ne peut pas le rejoindre. Achetez des licences pour faire de la place.");
  Stage("refused");
  player().Tap("PopupNotification");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_EQ(Validations().size(), 1u);
  EXPECT_EQ(Rows("Name").size(), 1u);
}

// An applicant who has joined another club meanwhile is named, and the server ends the request: the row goes.
TEST_F(ClubRequestsJourney, AnApplicantAlreadyInAClubIsNamedAndTheRowGoes) {
  Launch({"club newcomers 42 president"});
  Do("standin requests join 1007");
  player().RunFor(1s);
  OpenApplications();
  ASSERT_EQ(Rows("Name").size(), 1u);
  const std::string sentence = RowText(0, "Name");
  TapRow(0, "AcceptRefuse/Accept");
  player().Wait(sentence.substr(0, sentence.find(" would like")) + " is already a member of a club.");
  player().Tap("PopupNotification");
  player().WaitUntil("no row", [&] { return Rows("Name").empty(); });
  EXPECT_EQ(player().Read(kTitle), "Applications");
  EXPECT_FALSE(player().Sees("ClubApplications/Badge"));
}

TEST_F(ClubRequestsJourney, AMemberSeesTheApplicantsWithoutAnswersAndTheRowsStayLiveAfterAReopening) {
  Launch({"club newcomers 42 member"});
  Do("standin requests join 1011");
  player().RunFor(1s);
  OpenApplications();
  EXPECT_EQ(Rows("Name").size(), 1u);
  EXPECT_TRUE(Rows("AcceptRefuse/Accept").empty());
  Stage("member");
  CloseApplications();
  OpenApplications();
  // The row looked its applier up again: the avatar still opens their profile.
  TapRow(0, "Avatar");
  player().Wait("PlayerProfileOther/Top/Close");
  player().Wait("ID: 1011");
}

TEST_F(ClubRequestsJourney, AnotherStaffMembersAnswerTakesTheRowAndAnOlderOneDoesNot) {
  Launch({"club newcomers 42 assistant"});
  Do("standin requests join 1011");
  player().RunFor(1s);
  OpenApplications();
  Do("standin requests answered 1011 refused");
  player().WaitUntil("no row", [&] { return Rows("Name").empty(); });
  // The same applier asks again: the earlier answer stays behind it.
  Do("standin requests join 1011");
  player().WaitUntil("a row", [&] { return !Rows("Name").empty(); });
  EXPECT_EQ(player().Read(kTitle), "Applications (1)");
  // Its button to the licences opens their shop over it.
  player().Tap("CanvasClubsJoinRequests/Sheet/Content/Head/BuyLicence");
  player().Wait("CanvasLicencePackShop/Panel/Top/ButtonClose");
}

TEST_F(ClubRequestsJourney, QuickTapsAndBackKeysLeaveNoRequestsCanvasHalfOpenAndAnswerOnce) {
  Launch({"club newcomers 42 president"});
  Do("standin requests join 1012");
  Do("standin requests join 1011");
  player().RunFor(1s);
  player().Tap("Clubs/TopMenu/Tabs/MembersButton");
  OpenAndCloseQuickly([&] { player().Tap(kApplications); }, "CanvasClubsJoinRequests/Sheet/Top/Close", kCanvas);

  // Two panels up: the back key closes the history first, then the requests.
  // No spinner runs while the history is asked, and none is left once it shows.
  OpenApplications();
  Do("standin stall GetUserClubJoinHistory 1 2");
  TapRow(0, "History");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  player().Wait("CanvasUserClubJoinHistory/Panel");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  player().Back();
  player().WaitGone("CanvasUserClubJoinHistory/Panel");
  EXPECT_TRUE(player().Sees(kCanvas));
  player().Back();
  player().WaitGone(kCanvas);
  EXPECT_TRUE(player().Sees(kClose));

  // A second tap on accept before the answer accepts nobody else, not the applier whose row moves up.
  OpenApplications();
  const Vec2 accept = Rows("AcceptRefuse/Accept").at(0).rect.Center();
  Do("standin stall ValidateJoinClubRequest 1 2");
  TapRow(0, "AcceptRefuse/Accept");
  player().Frames(2);
  player().Click(accept);
  player().WaitUntil("one row", [&] { return Rows("Name").size() == 1; });
  player().RunFor(2s);
  EXPECT_EQ(Validations().size(), 1u);
  EXPECT_EQ(Validations()[0]["userId"].ToInt(), 1012);
  EXPECT_TRUE(RowText(0, "Name").starts_with("Marie-Antoinette"));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  CloseApplications();
  CloseAndReopenClubs();
}

class InvitationsJourney : public ClubRequestsJourney {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    std::vector<std::string> lines{"club newcomers 0 member"};
    lines.insert(lines.end(), scenario.begin(), scenario.end());
    ReachOnlineLobby(lines, std::move(options));
    player().RunFor(1s);
  }
  void OpenClubs() {
    Journey::OpenClubs();
    player().RunFor(1s);
  }
  void OpenInvitations() {
    player().Tap("RecuitClubButton");
    player().Wait("CanvasClubsRecruitRequests/Sheet");
    player().RunFor(1s);
  }
  /// The uuids of the invitations discarded on the chat server, in order.
  std::vector<std::string> Discarded() {
    std::vector<std::string> uuids;
    for (const auto& call : driver->StandIn().Calls()) {
      if (call.path == "chat/received 6") uuids.push_back(call.body["messageUuid"].ToText().value_or(""));
    }
    return uuids;
  }
  std::vector<std::string> Titles() {
    return TextsInSight(player(), "CanvasClubsRecruitRequests/", "/RecruitRequest/Title");
  }
  /// Taps that part of the row of that club: the rows' views all have the same path.
  void TapOnRow(const std::string& club, const std::string& name) {
    const auto screen = player().Screen();
    const auto centre = [](const drive::SeenNode& seen) { return seen.rect.Center().y; };
    const auto title = std::ranges::find_if(screen, [&](const drive::SeenNode& seen) {
      return seen.path.ends_with("/RecruitRequest/Title") && seen.text == club;
    });
    ASSERT_NE(title, screen.end()) << club;
    const drive::SeenNode* nearest = nullptr;
    for (const auto& seen : screen) {
      if (!seen.path.ends_with("/RecruitRequest/" + name)) continue;
      if (!nearest || std::abs(centre(seen) - centre(*title)) < std::abs(centre(*nearest) - centre(*title)))
        nearest = &seen;
    }
    ASSERT_TRUE(nearest) << name;
    player().Tap(nearest->node);
  }
  std::vector<Json> Validations() {
    std::vector<Json> bodies;
    for (const auto& call : driver->StandIn().Calls("ValidateRecruitUserRequest")) bodies.push_back(call.body);
    return bodies;
  }
};

TEST_F(InvitationsJourney, ThePlayerRefusesOneClubAndJoinsAnotherAndEveryInvitationIsDiscarded) {
  Launch();
  Do("standin requests invite 42 1001");
  Do("standin requests invite 7 1006");
  OpenClubs();
  player().Wait("RecuitClubButton");
  EXPECT_EQ(player().Read("RecuitClubButton/Badge/Count"), "2");
  EXPECT_EQ(player().Read("SearchButton/Badge/Count"), "2");
  Stage("button");

  // A newer invitation of the same club takes the older one's place, which is discarded once for each of the club's
  // two; a message delivered again changes nothing.
  Do("standin requests invite 42 1002");
  player().RunFor(1s);
  ASSERT_EQ(Discarded().size(), 2u);
  Do("standin chat again");
  player().RunFor(1s);
  EXPECT_EQ(Discarded().size(), 2u);
  EXPECT_EQ(player().Read("RecuitClubButton/Badge/Count"), "2");

  OpenInvitations();
  EXPECT_EQ(player().Read("CanvasClubsRecruitRequests/Sheet/Top/Title"), "Invitations");
  EXPECT_THAT(Titles(), testing::ElementsAre("Le Carré d'Atouts", "Les As"));
  EXPECT_TRUE(player().Sees("Invited by Hugo"));
  Stage("invitations");
  // Each row tells which invitation it shows, and its answers and avatar can be set from outside it.
  const auto answers = [&] {
    return std::ranges::count_if(player().Screen(), [](const drive::SeenNode& seen) {
      return seen.path.ends_with("/RecruitRequest/AcceptRefuse/Accept");
    });
  };
  clubs::RecruitRequestExposer* first = nullptr;
  for (const auto& seen : player().Screen()) {
    if (!seen.path.ends_with("/RecruitRequest/Title")) continue;
    auto* row = seen.node->Parent()->Parent()->Get<clubs::RecruitRequestExposer>();
    ASSERT_TRUE(row && row->GetExposedJoinRequest());
    EXPECT_EQ(row->GetExposedJoinRequest()->ClubName, seen.text);
    if (!first) first = row;
  }
  ASSERT_TRUE(first);
  EXPECT_EQ(answers(), 2);
  first->ActivateAcceptRefuse(false);
  EXPECT_EQ(answers(), 1);
  first->ActivateAcceptRefuse(true);
  EXPECT_EQ(answers(), 2);
  const users::AvatarSpriteInfo avatar("1006", Sprite::FromBitmap(Bitmap(2, 2)), Seconds(0));
  first->UpdateUserAvatar(avatar);
  EXPECT_EQ(first->imageAvatar->avatar->GetSprite(), avatar.Avatar);

  TapOnRow("Le Carré d'Atouts", "AcceptRefuse/Refuse");
  player().WaitUntil("one row", [&] { return Titles().size() == 1; });
  ASSERT_EQ(Validations().size(), 1u);
  EXPECT_EQ(Validations()[0]["clubId"].ToInt(), 7);
  EXPECT_EQ(Validations()[0]["accept"].ToBool(), false);
  EXPECT_EQ(Discarded().size(), 3u);

  TapOnRow("Les As", "AcceptRefuse/Accept");
  player().WaitGone("CanvasClubsRecruitRequests/Sheet");
  player().Wait("Clubs/TopMenu/Header/BlasonAndName/TopTitle");
  EXPECT_EQ(player().Read("Clubs/TopMenu/Header/BlasonAndName/TopTitle"), "Les As");
  EXPECT_FALSE(player().Sees("RecuitClubButton"));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_EQ(Discarded().size(), 4u);
  Stage("joined");
}

TEST_F(InvitationsJourney, AFullClubIsToldAndAFailedAnswerKeepsTheInvitation) {
  Launch({"fail ValidateRecruitUserRequest 3"}, {.locale = "fr_FR"});
  Do("standin requests invite 120 2001");
  Do("standin requests invite 99 1009");
  OpenClubs();
  OpenInvitations();
  EXPECT_THAT(Titles(), testing::ElementsAre("Les Trente", "Zedivi & Rezedivi"));
  Stage("invitations");

  // The call fails: the web service's popup, the spinner gone and the row kept.
  TapOnRow("Zedivi & Rezedivi", "AcceptRefuse/Accept");
  player().RunFor(5s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  // The failure is logged with its error.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("told to fail")));
  Stage("failed");
  while (player().Sees("PopupNotification")) {
    player().Tap("PopupNotification");
    player().RunFor(1s);
  }
  EXPECT_EQ(Titles().size(), 2u);

  TapOnRow("Les Trente", "AcceptRefuse/Accept");
  player().Wait("Ce club est complet.");
  Stage("full");
  player().Tap("PopupNotification");
  player().WaitUntil("one row", [&] { return Titles().size() == 1; });
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));

  // Its coat of arms opens the club's information.
  TapOnRow("Zedivi & Rezedivi", "CoatOfArms");
  player().RunFor(1s);
  const auto asked = driver->StandIn().Calls("GetClubInfo");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().body["clubId"].ToInt(), 99);
}

TEST_F(InvitationsJourney, AHundredAndTwentyInvitationsShowNinetyNine) {
  Launch();
  Do("standin requests invitations 120");
  OpenClubs();
  player().WaitUntil("99", [&] {
    return player().Sees("RecuitClubButton/Badge/Count") && player().Read("RecuitClubButton/Badge/Count") == "99";
  });
  EXPECT_EQ(player().Read("SearchButton/Badge/Count"), "99");
  Stage("ninety-nine");
}

TEST_F(InvitationsJourney, QuickTapsAndBackKeysLeaveNoInvitationsCanvasHalfOpenAndAnswerOnce) {
  constexpr char kInvitations[] = "CanvasClubsRecruitRequests/Sheet";
  Launch();
  Do("standin requests invite 42 1001");
  Do("standin requests invite 7 1006");
  OpenClubs();
  OpenAndCloseQuickly([&] { player().Tap("RecuitClubButton"); }, "CanvasClubsRecruitRequests/Sheet/Top/Close",
                      kInvitations);

  // Two panels up: the back key closes the club's information first, then the invitations.
  OpenInvitations();
  TapOnRow("Les As", "CoatOfArms");
  player().Wait("ClubsInformation/Panel");
  player().RunFor(1s);
  player().Back();
  player().WaitGone("ClubsInformation/Panel");
  EXPECT_TRUE(player().Sees(kInvitations));
  player().Back();
  player().WaitGone(kInvitations);
  EXPECT_TRUE(player().Sees(kClose));

  // A second tap on accept before the answer sends one answer.
  OpenInvitations();
  Vec2 accept;
  const auto screen = player().Screen();
  const auto title = std::ranges::find_if(
      screen, [](const drive::SeenNode& seen) { return seen.text == "Les As" && seen.path.ends_with("/Title"); });
  ASSERT_NE(title, screen.end());
  Do("standin stall ValidateRecruitUserRequest 1 2");
  TapOnRow("Les As", "AcceptRefuse/Accept");
  for (const auto& seen : screen) {
    if (seen.path.ends_with("/RecruitRequest/AcceptRefuse/Accept") &&
        std::abs(seen.rect.Center().y - title->rect.Center().y) < seen.rect.Size().y)
      accept = seen.rect.Center();
  }
  player().Frames(2);
  player().Click(accept);
  player().WaitGone(kInvitations);
  player().RunFor(2s);
  EXPECT_EQ(Validations().size(), 1u);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_EQ(player().Read("Clubs/TopMenu/Header/BlasonAndName/TopTitle"), "Les As");
  CloseAndReopenClubs();
}

class ClubsTopJourney : public InvitationsJourney {
 protected:
  std::vector<std::string> Ranked(const std::string& name) {
    return TextsInSight(player(), "Ranking/Content/", "/ClubTop/" + name);
  }
};

TEST_F(ClubsTopJourney, TheRankingPinsTheOwnClubAsksAgainAtTheEndAndThePresentationShowsUntilSeen) {
  Launch({"club newcomers 42 member", "requests top 12 2", "club config dtp true"});
  OpenClubs();
  player().Tap("LeaderboardButton");
  player().Wait("CanvasClubsTopPresentation/Panel");
  player().RunFor(1s);
  Stage("presentation");
  player().Back();
  player().WaitGone("CanvasClubsTopPresentation/Panel");
  EXPECT_EQ(driver->StandIn().Calls("ValidateTopPresentation").size(), 1u);

  player().Wait("ClubTop/Name");
  EXPECT_THAT(Ranked("Rank/Number"), testing::ElementsAre("1", "2", "3", "4", "5"));
  EXPECT_EQ(Ranked("Name")[0], "Club 500");
  EXPECT_EQ(Ranked("Members")[0], "30 members, up to 30");
  EXPECT_EQ(Ranked("Score")[0], "900,000 points");
  EXPECT_TRUE(std::regex_match(player().Read("LeftDesc/Periode"), std::regex(R"(Ranking of [A-Z][a-z]+ \d{4})")));
  // The own club, 15th, is pinned while its row is out of sight.
  EXPECT_EQ(player().Read("Pinned/ClubTop/Name"), "Les As");
  EXPECT_EQ(player().Read("Pinned/ClubTop/Rank/Number"), "15");
  Stage("ranking");

  // The period's end asks again; the pinned club, the same club again, keeps what it showed.
  const size_t asked = driver->StandIn().Calls("GetTopClubs").size();
  Do("standin requests top 13 2");
  player().RunFor(4s);
  EXPECT_GT(driver->StandIn().Calls("GetTopClubs").size(), asked);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  EXPECT_EQ(player().Read("Pinned/ClubTop/Rank/Number"), "15");

  // A row opens its club's information.
  player().Tap("Pinned/ClubTop");
  player().RunFor(1s);
  const auto information = driver->StandIn().Calls("GetClubInfo");
  ASSERT_FALSE(information.empty());
  EXPECT_EQ(information.back().body["clubId"].ToInt(), 42);
}

// A long ranking on a small screen: every club is reached by dragging, the own club is pinned at the edge past which
// its row has gone and hides while the row is wholly in sight, and a row made as the list scrolled opens its club.
TEST_F(ClubsTopJourney, EveryRankedClubIsReachedByDraggingOnASmallScreenWithTheOwnClubPinnedWhereItsRowWent) {
  Launch({"club newcomers 42 member"}, {.size = {800, 360}});
  std::string clubs;
  for (int rank = 1; rank <= 25; ++rank) {
    clubs +=
        fmt::format(R"({}{{"r":{},"n":"{}","id":{},"mc":5,"coa":"","s":{}}})", rank == 1 ? "" : ",", rank,
                    rank == 20 ? "Les As" : fmt::format("Club {}", rank), rank == 20 ? 42 : 9000 + rank, 1000 - rank);
  }
  Do(R"(standin answer GetTopClubs {"rs":-1,"l":[)" + clubs + "]}");
  OpenClubs();
  player().Tap("LeaderboardButton");
  player().Wait("ClubTop/Name");
  player().RunFor(1s);
  Stage("long ranking small");
  ExpectUsable();

  const auto window = [&] { return InSight(player(), "Clubs/", "/List/Ranking").at(0).rect; };
  // Where the pinned row shows against the window: "bottom", "top", or "" while it hides.
  const auto pinnedAt = [&]() -> std::string {
    const auto pinned = InSight(player(), "Ranking/", "Ranking/Pinned/ClubTop");
    if (pinned.empty()) return "";
    EXPECT_EQ(player().Read("Pinned/ClubTop/Name"), "Les As");
    // The row's plate stands a few pixels in from its band.
    if (std::abs(pinned[0].rect.max.y - window().max.y) < 6) return "bottom";
    return std::abs(pinned[0].rect.min.y - window().min.y) < 6 ? "top" : "elsewhere";
  };
  std::set<std::string> reached, pins;
  const auto look = [&] {
    const auto names = Ranked("Name");
    reached.insert(names.begin(), names.end());
    const auto own = InSight(player(), "Ranking/Content/", "/ClubTop/Name");
    const bool wholly = std::ranges::any_of(own, [&](const drive::SeenNode& seen) {
      return seen.text == "Les As" && seen.rect.min.y >= window().min.y && seen.rect.max.y <= window().max.y;
    });
    const std::string pin = pinnedAt();
    pins.insert(pin);
    EXPECT_EQ(pin.empty(), wholly) << pin;
  };
  look();
  EXPECT_EQ(pinnedAt(), "bottom");
  EXPECT_LT(reached.size(), 25u);
  for (int drag = 0; drag < 30 && !reached.contains("Club 25"); ++drag) {
    player().DragBy("Clubs/Sections/Leaderboard/Top/List/Ranking", {0, -100}, 30);
    player().RunFor(1s);
    look();
  }
  Stage("long ranking small scrolled");
  EXPECT_EQ(reached.size(), 25u);
  EXPECT_EQ(pinnedAt(), "top");
  EXPECT_THAT(pins, testing::ElementsAre("", "bottom", "top"));

  const auto rows = InSight(player(), "Ranking/Content/", "/ClubTop");
  ASSERT_FALSE(rows.empty());
  player().Tap(rows.back().node);
  player().RunFor(1s);
  const auto information = driver->StandIn().Calls("GetClubInfo");
  ASSERT_FALSE(information.empty());
  EXPECT_EQ(information.back().body["clubId"].ToInt(), 9025);
}

TEST_F(ClubsTopJourney, TheSeenPresentationStaysAwayAndAFailedRankingKeepsTheRows) {
  Launch({"club newcomers 42 member", "requests top 0 -1", "club config dtp true"}, {.locale = "fr_FR"});
  OpenClubs();
  player().Tap("LeaderboardButton");
  player().Tap("CanvasClubsTopPresentation/Panel/Bottom/Close");
  player().WaitGone("CanvasClubsTopPresentation/Panel");
  player().Wait("ClubTop/Name");
  EXPECT_EQ(Ranked("Name")[0], "Le Carré d'Atouts");
  EXPECT_EQ(Ranked("Score")[0], "48\u00A0210 points");
  EXPECT_TRUE(std::regex_match(player().Read("LeftDesc/Periode"), std::regex(R"(Classement de [A-Z].+ \d{4})")));
  // No countdown: the period has no end.
  EXPECT_FALSE(player().Sees("LeftDesc/EndTimer"));
  Stage("ranking");

  Do("standin fail GetTopClubs always");
  player().Tap("SearchButton");
  player().RunFor(1s);
  player().Tap("LeaderboardButton");
  player().RunFor(6s);
  EXPECT_FALSE(TakeErrors().empty());
  Stage("failed");
  EXPECT_FALSE(player().Sees("CanvasClubsTopPresentation/Panel"));
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  ASSERT_FALSE(Ranked("Name").empty());
  EXPECT_EQ(Ranked("Name")[0], "Le Carré d'Atouts");
  EXPECT_EQ(driver->StandIn().Calls("ValidateTopPresentation").size(), 1u);
}

TEST_F(ClubsTopJourney, ThePresentationOpenedAndClosedQuicklyEndsClosedAndTheScreenReopens) {
  // The server never takes the presentation as seen: it shows at each opening of the section.
  Launch({"club newcomers 42 member", "club config dtp true"});
  Do(R"(standin answer ValidateTopPresentation {"s":false})");
  OpenClubs();
  int opened = 0;
  OpenAndCloseQuickly(
      [&] {
        // The section opens again from another one, once that one has come in.
        if (opened++) {
          player().Tap("SearchButton");
          player().RunFor(1s);
        }
        player().Tap("LeaderboardButton");
      },
      "CanvasClubsTopPresentation/Panel/Bottom/Close", "CanvasClubsTopPresentation/Panel");
  EXPECT_EQ(driver->StandIn().Calls("ValidateTopPresentation").size(), 2u);
  player().Wait("ClubTop/Name");
  CloseAndReopenClubs();
}

}  // namespace
}  // namespace zedivi
