// Other clubs: when a club's information is fetched and how the cache follows the own club, the join button's state,
// the search's cool-down windows, and the join history's answers.

#include <map>

#include "clubs/discovery/club_information.h"
#include "clubs/discovery/join_history.h"
#include "clubs/discovery/search.h"
#include "clubs/discovery/search_requests.h"
#include "clubs/gap_closing.h"
#include "clubs/members/role_icons.h"
#include "clubs/records/joining.h"
#include "clubs/top/top.h"
#include "engine/canvas/mesh.h"
#include "foundation/streams/bindings.h"
#include "lists/list_view.h"
#include "support/engine_test.h"
#include "ui/kit.h"
#include "ui/ui_test.h"
#include "web/reading.h"
#include "web/transport/http_exchange.h"

namespace zedivi::clubs::discovery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each call makes a new object, so comparing pointers tells whether the cache kept its own entry
// or took over the answer's. The members are default-made: only their number matters here.
ClubsInformationsPtr Info(int64_t id, int members, bool isPrivate = false) {
  auto info = std::make_shared<ClubsInformations>();
  info->ClubId = id;
  info->Name = "Club " + std::to_string(id);
  info->AllMembers.resize(members);
  info->IsPrivate = isPrivate;
  return info;
}

// The default id is -1, the id of no club, for a status without one. The name is "Mine" whatever
// the id, so an entry that Info named "Club 42" shows by its name that an overview was written
// into it.
IGetMyClubOverviewAnswer Overview(MyClubOverviewAnswer status, int64_t id = -1, int members = 0) {
  IGetMyClubOverviewAnswer overview;
  overview.Status = status;
  overview.Id = id;
  overview.Name = "Mine";
  overview.MemberCount = members;
  return overview;
}

/// The requests and the caches, fed by the answers of a subject in place of the fetching controller.
struct InformationCache : EngineTest {
  // The streams and controllers are the real ones; only their two inputs and the setter for coats
  // of arms belong to the fixture. Both subscriptions are made before a test sends anything, so
  // `fetched` and `shown` hold the whole sequence from the first request on.
  InformationCache() {
    Node& scene = LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(answers).As<IClubsInformationsStream>();
      context.BindInstance(overviews).As<IMyClubOverviewSuccessStream>();
      BindStream<ClubsOverviewStream>(context);
      BindStream<ClubsListOverviewStream>(context);
      BindStream<ClubsInformationsCacheStream>(context);
      BindStream<ClubsInformationsRequestStream>(context);
      BindStream<ClubsInformationsWebrequestStream>(context);
      BindStream<ClubsInformationsFromRequestStream>(context);
      BindController<ClubsUpdateInfoFromMyOverviewController>(context);
      context.BindInstance(known).As<ICoatOfArmReceiveCoatOfArmSetter>();
      BindStream<ClubsOverviewCoatOfArmStream>(context);
      BindController<ClubsOverviewCoatOfArmController>(context);
    });
    Container& context = scene.Context();
    context.Resolve<IClubsInformationsWebrequestStream>().Subscribe(owner,
                                                                    [this](int64_t id) { fetched.push_back(id); });
    context.Resolve<IClubsInformationsFromRequestStream>().Subscribe(
        owner, [this](const ClubsInformationsPtr& club) { shown.push_back(club); });
    requests = &context.Resolve<IClubsInformationsRequestSetter>();
    overviewSetter = &context.Resolve<IClubsOverviewSetter>();
  }

  /// The coats of arms made known, in order.
  struct KnownCoatOfArms final : ICoatOfArmReceiveCoatOfArmSetter {
    void SetCoatOfArm(CoatOfArmList coa) override { received.insert(received.end(), coa.begin(), coa.end()); }
    CoatOfArmList received;
  };

  Lifetime owner;
  KnownCoatOfArms known;
  SubjectStream<ClubsInformationsPtr, IClubsInformationsStream> answers;
  SubjectStream<IGetMyClubOverviewAnswer, IMyClubOverviewSuccessStream> overviews;
  IClubsInformationsRequestSetter* requests = nullptr;
  IClubsOverviewSetter* overviewSetter = nullptr;
  std::vector<int64_t> fetched;
  std::vector<ClubsInformationsPtr> shown;
};

// The answer fills the cache and also emits the club that the pending request waits for. Asked for
// again, 7 is found in the cache, so `fetched` stays at one entry while `shown` grows to two.
TEST_F(InformationCache, AClubIsFetchedUntilItsAnswerAndShownFromMemoryAfter) {
  requests->SetClubIdRequest(7);
  EXPECT_THAT(fetched, ElementsAre(7));
  EXPECT_THAT(shown, IsEmpty());
  answers.OnNext(Info(7, 3));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->Name, "Club 7");

  requests->SetClubIdRequest(7);
  EXPECT_THAT(fetched, ElementsAre(7));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], shown[0]) << "one entry for the club";
  // The id of no club is never asked for.
  requests->SetClubIdRequest(-1);
  EXPECT_THAT(fetched, ElementsAre(7));
}

// A club looked at by the search can be drawn from its overview, before its information is ever fetched.
TEST_F(InformationCache, EachOverviewMakesItsClubsCoatOfArmsKnown) {
  auto overview = std::make_shared<ClubOverview>();
  overview->ClubId = 7;
  overview->CoatOfArm = {{.TextureId = 3, .ColorId = 1, .RgbCode = 0xff0000}};
  overviewSetter->SetNewOverview(overview);
  ASSERT_EQ(known.received.size(), 1u);
  // The elements as written above name no club, so the 7 can only come from the overview's ClubId.
  EXPECT_EQ(known.received[0]->ClubId(), 7);
  EXPECT_EQ(known.received[0]->GetAllOriginElems(), overview->CoatOfArm);
  EXPECT_THAT(fetched, IsEmpty());
}

// Only the latest request decides what is shown. The answer for 7 goes into the cache, but 9 has
// replaced 7 as the request, so nothing is shown. Code that counts fetches must expect the second
// one for 9.
TEST_F(InformationCache, TwoClubsAskedBeforeTheFirstAnswerAreBothFetchedAndTheLatestIsShown) {
  requests->SetClubIdRequest(7);
  requests->SetClubIdRequest(9);
  answers.OnNext(Info(7, 3));
  // The cache changed while 9 is still missing: 9 is judged again.
  EXPECT_THAT(fetched, ElementsAre(7, 9, 9));
  EXPECT_THAT(shown, IsEmpty());
  answers.OnNext(Info(9, 1));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->ClubId, 9);
  // A later answer for the club updates its entry in place.
  const ClubsInformationsPtr entry = shown[0];
  // Info makes a second object for 9 while `entry` keeps the first one alive. The new name read
  // through `entry` proves that the answer's values are written into the old object, so whoever
  // holds that pointer sees the update.
  auto newer = Info(9, 2);
  newer->Name = "Renamed";
  answers.OnNext(newer);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], entry);
  EXPECT_EQ(entry->Name, "Renamed");
}

// The overview's count is compared with the cached one. With 5 against 5 only the name changes;
// with 6 against 5 the entry is marked invalid but stays in the cache. It is still shown on the
// next request, one more fetch has gone out by then, and the answer clears the mark and brings the
// six members.
TEST_F(InformationCache, TheOwnClubFollowsItsOverviewAndAnotherMemberCountFetchesItAgain) {
  requests->SetClubIdRequest(42);
  answers.OnNext(Info(42, 5));
  const ClubsInformationsPtr entry = shown.at(0);

  overviews.OnNext(Overview(MyClubOverviewAnswer::Success, 42, 5));
  EXPECT_EQ(entry->Name, "Mine");
  EXPECT_FALSE(entry->IsInvalid);
  EXPECT_EQ(shown.size(), 1u) << "the overview emits nothing";

  overviews.OnNext(Overview(MyClubOverviewAnswer::Success, 42, 6));
  EXPECT_TRUE(entry->IsInvalid);
  requests->SetClubIdRequest(42);
  // Shown at once from memory, and fetched again.
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_THAT(fetched, ElementsAre(42, 42));
  answers.OnNext(Info(42, 6));
  EXPECT_FALSE(entry->IsInvalid);
  EXPECT_EQ(entry->AllMembers.size(), 6u);
}

// Keeps what the controller sets for a test to read back. Both states start as true, so a hidden
// or unusable button can only be the controller's doing.
class FakeButton final : public Lifetime, public Implements<ui::IBaseButton> {
 public:
  Task<> OnClickAsync(CancellationToken) override { co_return; }
  Observable<Unit> OnClickAsObservable() override { return clicks.AsObservable(); }
  void SetActive(bool value) override { active = value; }
  bool Interactable() const override { return interactable; }
  void SetInteractable(bool value) override { interactable = value; }

  Subject<Unit> clicks;
  bool active = true;
  bool interactable = true;
};

struct JoinButton : EngineTest {
  JoinButton() {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      caption = &ui::Label(root, "Caption", "", ui::theme::kName);
      context.Bind<Late<Text>>().WithId(kInfoSubscribeText);
      context.Bind<Late<ui::IBaseButton>>().WithId(kInfoSubscribe);
      context.BindInstance(configs).As<IClubsConfigStream>();
      context.BindInstance(overviews).As<IMyClubOverViewStream>();
      context.BindInstance(clubs).As<IClubsInformationsFromRequestStream>();
      BindController<ClubsInformationsSubscribeButtonController>(context);
      context.Resolve<Late<Text>>(kInfoSubscribeText).Set(*caption);
      context.Resolve<Late<ui::IBaseButton>>(kInfoSubscribe).Set(button);
    });
    // The maximum is sent once and holds for all the cases: 30 members are full, 29 are not.
    ClubsConfig config;
    config.MaxMemberCount = 30;
    configs.OnNext(config);
  }

  FakeButton button;
  Text* caption = nullptr;
  SubjectStream<ClubsConfig, IClubsConfigStream> configs;
  SubjectStream<IGetMyClubOverviewAnswer, IMyClubOverViewStream> overviews;
  SubjectStream<ClubsInformationsPtr, IClubsInformationsFromRequestStream> clubs;
};

// The cases run one after the other on the same button, so each must also undo the one before:
// after the hidden "private" case, the open club has to bring the button back.
TEST_F(JoinButton, TheOwnClubAClubWhenInOneAFullAndAPrivateClubEachHaveTheirState) {
  struct Case {
    const char* what;
    IGetMyClubOverviewAnswer mine;
    ClubsInformationsPtr club;
    bool shown;
    bool usable;
    std::string caption;
  };
  const auto none = Overview(MyClubOverviewAnswer::NoClubAssigned);
  // The cases fix a precedence. Being in a club, this one or another, hides the button; then a
  // full club shows it unusable; then a private club hides it; what is left can be joined. Info(7,
  // 30, true) is both full and private and gives "Club full".
  const Case cases[] = {
      {"the own club", Overview(MyClubOverviewAnswer::Success, 7, 3), Info(7, 3), false, false, ""},
      {"in another club", Overview(MyClubOverviewAnswer::Success, 8, 3), Info(7, 3), false, false, ""},
      {"full at the maximum", none, Info(7, 30), true, false, "Club full"},
      {"full before private", none, Info(7, 30, true), true, false, "Club full"},
      {"private", none, Info(7, 3, true), false, false, ""},
      {"open to the player", none, Info(7, 29), true, true, "Ask to join"},
  };
  for (const Case& test : cases) {
    overviews.OnNext(test.mine);
    clubs.OnNext(test.club);
    EXPECT_EQ(button.active, test.shown) << test.what;
    if (!test.shown) continue;
    EXPECT_EQ(button.interactable, test.usable) << test.what;
    EXPECT_EQ(caption->GetText(), test.caption) << test.what;
    // The caption's alpha follows the usable state: 1 for "Ask to join", 0.5 for "Club full".
    EXPECT_FLOAT_EQ(caption->GetColor().a, test.usable ? 1 : 0.5f) << test.what;
  }
}

// Requests and releases go into one list, so a test checks their order as well as their number.
// The sign can tell them apart because the tests use ids above zero.
class FakeCoatsOfArms final
    : public Lifetime,
      public Implements<ICoatOfArmImageLowRequestSetter, ICoatOfArmDecreaseClubMaterialLowUseSetter> {
 public:
  void SetImageRequest(CoatOfArmImageRequest request) override { uses.push_back(request.IdCoatOfArm); }
  void SetDecreaseId(int64_t id) override { uses.push_back(-id); }

  /// Each request by its club, each release by the club negated.
  std::vector<int64_t> uses;
};

struct SearchRow : EngineTest {
  SearchRow() {
    LoadScene([this](Node& root) {
      root.Context()
          .BindInstance(coats)
          .As<ICoatOfArmImageLowRequestSetter, ICoatOfArmDecreaseClubMaterialLowUseSetter>();
      Node& node = root.AddChild("Row", Centered({600, 80}));
      row = &node.Add<ClubsSearchExposer>();
      row->imageBackground = ui::Plate(node, "Back", ui::theme::kRowShape);
      row->imageCoatOfArm = node.AddChild("Coat").Add<Image>();
      row->textName = ui::Label(node, "Name", "", ui::theme::kName);
      row->textMembers = ui::Label(node, "Members", "", ui::theme::kName);
      row->textPoints = ui::Label(node, "Points", "", ui::theme::kName);
      row->friendsLine = node.AddChild("Friends");
      row->textFriends = ui::Label(*row->friendsLine, "Count", "", ui::theme::kName);
    });
    row->SetMaxMemberCount(30);
  }
  static SearchClubInformationResult Club(int64_t id, int members, int64_t points) {
    return {.Name = "Club " + std::to_string(id), .Id = id, .Points = points, .MemberCount = members, .FriendCount = 2};
  }

  FakeCoatsOfArms coats;
  ClubsSearchExposer* row = nullptr;
};

// A row given the club that it shows does nothing: its texts stay, even where the count or the points moved, until a
// setting of the row draws them again.
TEST_F(SearchRow, TheSameClubAgainKeepsItsTextsAndItsOneCoatOfArms) {
  row->SetClubsInfo(Club(7, 3, 100));
  row->SetClubsInfo(Club(7, 4, 250));
  EXPECT_EQ(row->textMembers->GetText(), "3 (max. 30)");
  EXPECT_EQ(row->textPoints->GetText(), "100 points");
  EXPECT_THAT(coats.uses, ElementsAre(7));
  row->SetMaxMemberCount(40);
  // The redraw uses the club as the first call stored it, so the count is still 3: the ignored
  // call left nothing behind.
  EXPECT_EQ(row->textMembers->GetText(), "3 (max. 40)");
  // Another club takes the use's place; a row out of sight holds none.
  row->SetClubsInfo(Club(9, 1, 10));
  EXPECT_EQ(row->textPoints->GetText(), "10 points");
  row->GetNode().SetActive(false);
  row->GetNode().SetActive(true);
  // One use is held at a time. Club 9 releases 7 before it requests its own; hiding the row
  // releases 9 and showing it requests 9 again.
  EXPECT_THAT(coats.uses, ElementsAre(7, -7, 9, -9, 9));
}

struct TopRow : EngineTest {
  TopRow() {
    LoadScene([this](Node& root) {
      root.Context()
          .BindInstance(coats)
          .As<ICoatOfArmImageLowRequestSetter, ICoatOfArmDecreaseClubMaterialLowUseSetter>();
      Node& node = root.AddChild("Row", Centered({600, 80}));
      row = &node.Add<ClubTopExposer>();
      // Each of the four references gets a label of its own; they share a node name but not a
      // text, so a check on the rank cannot read the points.
      for (Ref<Text>* text : {&row->textNameClub, &row->textNbFriends, &row->textPoints, &row->textRank}) {
        *text = ui::Label(node, "Text", "", ui::theme::kName);
      }
      row->imageBackRank = node.AddChild("Badge", Centered({56, 56})).Add<Shape>();
      row->imageBackExposer = node.AddChild("Mine").Add<Shape>();
      row->imageCoatOfArm = node.AddChild("Coat").Add<Image>();
    });
  }

  FakeCoatsOfArms coats;
  ClubTopExposer* row = nullptr;
};

TEST_F(TopRow, TheFirstThreeRanksStandOnTheirOwnColoursAndTheOthersOnNone) {
  const std::vector<std::pair<int, std::optional<Color>>> cases{
      {1, Color::Hex(0xD49300)}, {2, Color::Hex(0x9E5EFE)}, {3, Color::Hex(0x43700E)}, {4, std::nullopt}};
  for (const auto& [rank, colour] : cases) {
    // The id must change with the rank: a row ignores the club that it already shows, so with one
    // fixed id the badge would stay as rank 1 made it.
    row->SetClubTopInfo({.Rank = rank, .Name = "Club", .Id = rank});
    EXPECT_EQ(row->textRank->GetText(), std::to_string(rank));
    EXPECT_EQ(row->imageBackRank->GetNode().IsActiveSelf(), colour.has_value()) << rank;
    if (!colour) continue;
    Mesh mesh;
    // The colour is looked for in the drawn mesh, and one vertex that has it is enough.
    row->imageBackRank->BuildMesh(mesh, {.rect = row->imageBackRank->GetNode().LocalRect()});
    EXPECT_THAT(mesh.vertices, testing::Contains(testing::Field(&Vertex::color, *colour))) << rank;
  }
}

// A new ranking that keeps a club in the same row leaves its rank, members and score as they were; a new maximum of
// members draws them again.
TEST_F(TopRow, TheSameClubAgainKeepsItsTextsAndItsOneCoatOfArms) {
  row->SetMaxMember(30);
  row->SetClubTopInfo({.Rank = 2, .Name = "Club", .Id = 7, .MemberCount = 3, .Score = 100});
  row->SetClubTopInfo({.Rank = 1, .Name = "Club", .Id = 7, .MemberCount = 4, .Score = 1250});
  EXPECT_EQ(row->textRank->GetText(), "2");
  EXPECT_EQ(row->textNbFriends->GetText(), "3 members, up to 30");
  EXPECT_EQ(row->textPoints->GetText(), "100 points");
  EXPECT_THAT(coats.uses, ElementsAre(7));
  row->SetMaxMember(40);
  EXPECT_EQ(row->textNbFriends->GetText(), "3 members, up to 40");
}

// A hidden row given a club asks for its coat of arms at once, and gives the use back as it is hidden again.
TEST_F(TopRow, AHiddenRowHoldsTheCoatOfArmsOfTheClubItIsGiven) {
  row->GetNode().SetActive(false);
  row->SetClubTopInfo({.Rank = 1, .Name = "Club", .Id = 7});
  EXPECT_THAT(coats.uses, ElementsAre(7));
  // Showing the row adds nothing to the list, since the use is already held from SetClubTopInfo. A
  // second request here would need a second release, and hiding the row makes only one.
  row->GetNode().SetActive(true);
  row->GetNode().SetActive(false);
  EXPECT_THAT(coats.uses, ElementsAre(7, -7));
}

// Either reason alone shows the line. The friends search shows it with the setting off, the name
// search hides it again, and the setting then shows it within that same name search.
TEST_F(SearchRow, TheFriendsLineShowsWhenTheConfigurationOrTheFriendsSearchAsks) {
  row->SetClubsInfo(Club(7, 3, 100));
  EXPECT_FALSE(row->friendsLine->IsActiveSelf());
  row->SetSearchType(SearchResultType::FriendResultType);
  EXPECT_TRUE(row->friendsLine->IsActiveSelf());
  EXPECT_EQ(row->textFriends->GetText(), "2 friends");
  row->SetSearchType(SearchResultType::NameResultType);
  EXPECT_FALSE(row->friendsLine->IsActiveSelf());
  row->SetFriendCountEnabled(true);
  EXPECT_TRUE(row->friendsLine->IsActiveSelf());
}

TEST(SearchCoolDown, OnlyTheFirstWishOfEachWindowPasses) {
  CoolDownWindows windows(10s, 5s);
  // Pass keeps its state between calls, so the order of the wishes counts. The one at 10 s closes
  // the next five seconds: 11 and 14.9 are refused, and 15 passes because a window does not
  // include its end. Then 21 passes, 24 comes only three seconds later and is refused, and 40
  // passes.
  const std::pair<Seconds, bool> wishes[] = {{10s, true}, {11s, false}, {14.9s, false}, {15s, true},
                                             {21s, true}, {24s, false}, {40s, true}};
  for (const auto& [at, passes] : wishes) EXPECT_EQ(windows.Pass(at), passes) << at.count();
  // Without a cool-down every wish passes, and no window is counted.
  CoolDownWindows none(10s, 0s);
  EXPECT_TRUE(none.Pass(10s));
  EXPECT_TRUE(none.Pass(10s));
}

// The limit counts characters, not UTF-8 bytes. "Carré" has five characters in six bytes and fits
// a limit of 5 uncut. The playing card is one character of four bytes, so a limit of 1 keeps one
// whole card.
TEST(SearchName, ACutKeepsWholeCharacters) {
  EXPECT_EQ(CutName("Le Carré d'Atouts", 7), "Le Carr");
  EXPECT_EQ(CutName("Carré", 5), "Carré");
  EXPECT_EQ(CutName("Carré", 4), "Carr");
  EXPECT_EQ(CutName("🂡🂡", 1), "🂡");
}

// A request is only stored with its callback until the test answers it, so the test decides the
// order of the answers. Answered entries stay in `pending`, which keeps an index equal to the
// request's place: the third request is index 2, however many were answered before.
class FakeHistory final : public Lifetime, public Implements<IGetUserClubJoinHistoryService, ui::IPopupManager> {
 public:
  void GetUserClubJoinHistoryRequest(int userId, web::RequestCallback callback) override {
    pending.emplace_back(userId, std::move(callback));
  }
  void Answer(size_t index, int status, std::string body) {
    HttpResponse response{.status = status};
    response.body.assign(body.begin(), body.end());
    // The state is Finished even for a status of 500: the exchange itself came to its end, and
    // only the status tells the failure.
    pending.at(index).second(web::HttpExchange({.url = "u"}, {HttpState::Finished, "", response}));
  }
  void ShowPopup(ui::PopupConfig&) override { ++popups; }
  void CancelPopup(ui::PopupConfig&) override {}
  bool IsPopupWaitingOrShowing(const ui::PopupConfig&) const override { return false; }
  bool IsPopupShowing(const ui::PopupConfig&) const override { return false; }
  bool PopupOpen() const override { return false; }
  void BackFromCurrentPopup() override {}
  Task<ui::PopupAnswer> Ask(ui::PopupConfig&, CancellationToken) override { co_return ui::PopupAnswer{}; }

  std::vector<std::pair<int, web::RequestCallback>> pending;
  int popups = 0;
};

struct JoinHistory : EngineTest {
  JoinHistory() {
    Node& scene = LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(requests).As<IGetUserClubJoinHistoryRequestStream>();
      context.BindInstance(web).As<IGetUserClubJoinHistoryService, ui::IPopupManager>();
      context.BindInstance(ui::AddNotice(root, "", "")).WithId(kHistoryErrorPopup);
      BindController<GetUserClubJoinHistoryController>(context);
      BindStream<GetUserClubJoinHistoryRequestAnswerStream>(context);
    });
    scene.Context().Resolve<IGetUserClubJoinHistoryRequestAnswerStream>().Subscribe(
        owner, [this](const GetUserClubJoinHistoryRequestAnswer& answer) { answers.push_back(answer); });
  }
  void Ask(int userId) { requests.OnNext({userId}); }

  Lifetime owner;
  SubjectStream<GetUserClubJoinHistoryRequest, IGetUserClubJoinHistoryRequestStream> requests;
  FakeHistory web;
  std::vector<GetUserClubJoinHistoryRequestAnswer> answers;
};

// The bodies name no user, so an answer's UserId has to come from the request it belongs to.
// Answering index 1 before index 0 puts 1002 before 1001 in `answers`; a single remembered
// "current user" would get this wrong.
TEST_F(JoinHistory, EachAnswerIsAboutItsOwnRequestAndAFailureIsAnUnknownError) {
  Ask(1001);
  Ask(1002);
  ASSERT_EQ(web.pending.size(), 2u);
  // The first request's answer comes last.
  web.Answer(1, 200, R"({"s":1,"l":[{"jdt":100,"ldt":0,"cn":"Les As","lur":1}]})");
  web.Answer(0, 200, R"({"s":2})");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].UserId, 1002);
  ASSERT_EQ(answers[0].ClubJoinHistoryItems.size(), 1u);
  EXPECT_EQ(answers[0].ClubJoinHistoryItems[0].LatestUserRole, Role::President);
  EXPECT_EQ(answers[1].UserId, 1001);
  EXPECT_EQ(answers[1].Status, GetUserClubJoinHistoryStatusEnum::UserNotFound);
  EXPECT_EQ(web.popups, 1);

  // Two ways to fail end in the same status. The 500 logs no error, while the 200 with an
  // unreadable body logs one. Each opens a popup, so the count goes from 1, left by UserNotFound,
  // to 3.
  Ask(1003);
  web.Answer(2, 500, "");
  Ask(1004);
  web.Answer(3, 200, "not a record");
  ASSERT_EQ(answers.size(), 4u);
  for (size_t i : {2u, 3u}) EXPECT_EQ(answers[i].Status, GetUserClubJoinHistoryStatusEnum::UnknownError);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("could not be read")));
  EXPECT_EQ(web.popups, 3);
}

struct NoRoleMarks final : Implements<IRoleIconResolver> {
  Sprite GetRoleSprite(Role) const override { return {}; }
};
struct NoProfiles final : Implements<users::IWantToShowPlayerProfileSetter> {
  void Show(const std::string&) override {}
  void ShowSpecificScreen(users::ProfileScreenRequest) override {}
};

/// Another club's members in groups of one, on five group views in a list 1000 wide, laid out as the canvas has them:
/// groups at least 300 wide, 16 apart.
class InformationMembers : public ui::UiTest {
 protected:
  // The pitch of 316 is the least width of 300 plus the gap of 16, the numbers that the models get
  // below. Each group view holds one member view, so a member's id is enough to tell which group a
  // view shows.
  InformationMembers() {
    Open([this](Node& scene) {
      scene.Context().BindInstance(marks).As<IRoleIconResolver>();
      scene.Context().BindInstance(profiles).As<users::IWantToShowPlayerProfileSetter>();
      const auto assembled = lists::AssembleList<members::ClubsInformationsList, ClubsInformationsManagerList>(
          scene, "MemberList", Centered({1000, 200}), {.vertical = false, .pitch = 316, .views = 5},
          [this](Node& slot) -> ClubsInformationsMembersGroupExposer& {
            auto& group = slot.AddChild("Group", Stretch()).Add<ClubsInformationsMembersGroupExposer>();
            Node& node = group.GetNode().AddChild("Member0", Stretch());
            auto& member = node.Add<ClubsInformationsMembersItemExposer>();
            member.imageUserRank = node.AddChild("RoleImage").Add<Image>();
            member.textUserRank = node.AddChild("Role").Add<Text>();
            member.isFriend = node.AddChild("Friend");
            // Records the last id that the view asked about. The entry is never removed, so a view
            // hidden later still has its old number here; this is why Showing also checks that the
            // view is active.
            member.RequestUserInformation.Connect(
                owner, [this, &group](const std::string& uid) { shown[&group] = std::stoi(uid); });
            group.clubsMemberItemsList.emplace_back(member);
            return group;
          });
      assembled.views.addAnimation = false;
      ClubsInformationsManagerList& models = assembled.models;
      models.views = assembled.views;
      models.leastGroupWidth = 300;
      models.groupGap = 16;
      models.decal = -16;
      list = models;
      views = assembled.views;
    });
  }

  /// As the canvas lays out each club's members: from the start, the views hidden until the groups come.
  void LayOut(int first, int count) {
    std::vector<std::vector<ClubMember>> groups;
    for (int uid = first; uid < first + count; ++uid) groups.push_back({ClubMember{.Uid = uid}});
    list->scrollRect->SetHorizontalPosition(0);
    views->CheckForRepositionning();
    views->ResetItems();
    list->SetAllMembers(groups);
  }
  /// The view that shows this member, or the number of views.
  int Showing(int uid) {
    const auto& groups = views->GetItems();
    return std::ranges::find_if(
               groups, [&](const auto& group) { return group->GetNode().IsActiveSelf() && shown[&*group] == uid; }) -
           groups.begin();
  }
  float Width() const { return list->scrollRect->content->Size().x; }

  NoRoleMarks marks;
  NoProfiles profiles;
  Ref<ClubsInformationsManagerList> list;
  Ref<members::ClubsInformationsList> views;
  std::map<const ClubsInformationsMembersGroupExposer*, int> shown;
};

// Twelve groups on five views: three share the width, the content is as wide as all twelve, and scrolled to the end the
// views moved from one end to the other show the last ones. A group taken out there closes its gap, the views after
// it gliding in turn, and the content narrows by one group. Another club then starts at the first view, two groups
// sharing the whole width.
TEST_F(InformationMembers, ScrolledGroupsCloseTheGapOfOneTakenOutAndTheNextClubStartsAtTheFirst) {
  const Ref<ClubsInformationsMembersGroupExposer> first = views->GetItems()[0];
  LayOut(1, 12);
  Frames(2);
  // (1000 + 16) / (300 + 16) is about 3.2, so three groups fit, and each takes a third of 1016,
  // about 338.67 with its gap. Twelve of them less the last gap make a content 4048 wide.
  const float group = 1016.f / 3;
  EXPECT_FLOAT_EQ(Width(), 12 * group - 16);
  EXPECT_EQ(Showing(1), 0);
  EXPECT_EQ(Showing(3), 2);
  EXPECT_EQ(Showing(4), 3) << "the next one beside them, out of sight";

  list->scrollRect->SetHorizontalPosition(1);
  Frames(2);
  EXPECT_EQ(views->GetItems().size(), 5u);
  EXPECT_LT(Showing(12), 5);
  EXPECT_EQ(Showing(1), 5);

  // The place of group 10 depends on how the views were moved, so it is looked up. It must be
  // below 4, the last index, or no view would be left after it to glide into the gap.
  const int position = Showing(10);
  ASSERT_LT(position, 4) << "views come after it";
  const auto closing = DismissAndFollow(*views, position, 60, [this] { Frames(); });
  EXPECT_TRUE(closing.InTurn()) << testing::PrintToString(closing.moves);
  EXPECT_TRUE(closing.closed);
  EXPECT_FALSE(closing.earlierMoved);
  EXPECT_EQ(list->Count(), 11);
  EXPECT_EQ(Showing(11), position) << "the group after it in its place";
  EXPECT_EQ(Showing(10), 5);
  EXPECT_FLOAT_EQ(Width(), 11 * group - 16);

  // Two groups are fewer than the three that fit, so each takes 1016 / 2 = 508 with its gap and
  // 492 without, and 2 * 508 - 16 fills the 1000 exactly.
  LayOut(21, 2);
  Frames(2);
  EXPECT_EQ(views->GetItems()[0], first);
  EXPECT_EQ(Showing(21), 0);
  EXPECT_EQ(Showing(22), 1);
  EXPECT_EQ(Showing(11), 5) << "the other club's groups hidden";
  EXPECT_FLOAT_EQ(Width(), 1000);
  EXPECT_FLOAT_EQ(first->ExposedTransform->Size().x, 1016.f / 2 - 16);
}

}  // namespace
}  // namespace zedivi::clubs::discovery
