// The pending invitations: one for each club, each verdict taking its own invitation, and a joining taking them all.
// An invitation's row: the coat of arms that it holds, and the recruiter's name as it arrives.

#include <map>

#include "clubs/requests/join_requests.h"
#include "clubs/requests/recruit_requests.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"
#include "support/stub_users.h"
#include "ui/kit.h"
#include "ui/theme.h"
#include "ui/widgets/user_avatar.h"

namespace zedivi::clubs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The uuid tells a repeated delivery from a new invitation, while club and time decide which one
// supersedes which.
IClubRecruitRequest Invitation(std::string uuid, int64_t club, int64_t time) {
  IClubRecruitRequest invitation;
  invitation.SetUuid(std::move(uuid));
  invitation.ClubId = club;
  invitation.TimeStamp = time;
  return invitation;
}

// Runs the recruit request streams over two subjects that the tests feed: invitations received and
// club overviews. What comes out is noted as uuids, with counters for the notifications whose
// content alone would not show that they happened.
struct PendingInvitations : EngineTest {
  PendingInvitations() {
    Node& scene = LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(received).As<chat::IUserClubRecruitReceivedStream>();
      context.BindInstance(overviews).As<IMyClubOverviewSuccessStream>();
      RecruitRequestsStreams(context);
    });
    Container& context = scene.Context();
    // Each notification carries the whole list, so the copy is cleared first: pending is the
    // latest list in its order, whereas discarded below grows through the whole test.
    context.Resolve<IListRecruitRequestsStream>().Subscribe(owner, [this](const RecruitRequestListPtr& list) {
      ++lists;
      pending.clear();
      for (const auto& invitation : *list) pending.push_back(invitation.Uuid());
    });
    context.Resolve<IConsumeRecruitRequestStream>().Subscribe(owner,
                                                              [this](const std::vector<IClubRecruitRequest>& used) {
                                                                ++batches;
                                                                for (const auto& invitation : used)
                                                                  discarded.push_back(invitation.Uuid());
                                                              });
    context.Resolve<IUserAcceptRecruitSuccessStream>().Subscribe(owner, [this](Unit) { ++joined; });
    verdicts = &context.Resolve<IRecruitRequestVerdictSetter>();
  }

  // Binds the streams under test. The two streams that bring invitations and overviews are bound
  // by the constructor as plain subjects, so that a test decides when something arrives.
  static void RecruitRequestsStreams(Container& context) {
    BindStream<RecruitRequestVerdictStream>(context);
    BindStream<ListRecruitRequestsStream>(context);
    BindStream<RecruitRequestToSquashStream>(context);
    BindStream<ConsumeRecruitRequestStream>(context);
    BindStream<UserAcceptRecruitSuccessStream>(context);
  }

  // Stands for the end of a call to the server. A status becomes an answer, and nullopt leaves the
  // answer empty, as after a failed call. The invitation travels with the verdict, which lets
  // answers come in another order than the choices.
  void Verdict(const IClubRecruitRequest& invitation, bool accept,
               std::optional<ValidateRecruitUserRequestStatus> status) {
    std::optional<ValidateRecruitUserRequestAnswer> verdict;
    if (status) verdict = ValidateRecruitUserRequestAnswer{*status};
    verdicts->SetVerdict({{accept, invitation}, verdict});
  }

  SubjectStream<IClubRecruitRequest, chat::IUserClubRecruitReceivedStream> received;
  SubjectStream<IGetMyClubOverviewAnswer, IMyClubOverviewSuccessStream> overviews;
  IRecruitRequestVerdictSetter* verdicts = nullptr;
  Lifetime owner;
  std::vector<std::string> pending, discarded;
  int joined = 0, batches = 0, lists = 0;
};

// A superseded invitation is told to the chat server once for each invitation of its club that the list held.
TEST_F(PendingInvitations, OnlyTheNewestOfEachClubStaysAndARepeatedMessageIsIgnored) {
  received.OnNext(Invitation("a", 42, 100));
  received.OnNext(Invitation("b", 7, 100));
  received.OnNext(Invitation("c", 42, 200));
  EXPECT_THAT(pending, ElementsAre("b", "c"));
  // When "c" comes, the list holds "a" and "c" for club 42, so "a" is told twice.
  EXPECT_THAT(discarded, ElementsAre("a", "a"));
  // Delivered again, an invitation is neither listed twice nor discarded.
  received.OnNext(Invitation("c", 42, 200));
  // Its time equals that of the "b" already listed. Were the uuid not recognised, the rule for two
  // as old would make "b" supersede itself.
  received.OnNext(Invitation("b", 7, 100));
  EXPECT_THAT(pending, ElementsAre("b", "c"));
  EXPECT_THAT(discarded, ElementsAre("a", "a"));
  // Of two as old, the later stays.
  received.OnNext(Invitation("d", 7, 100));
  // The newcomer goes to the end and "c" keeps its place. Club 7 had "b" and "d" in the list at
  // that moment, hence the two further "b" below.
  EXPECT_THAT(pending, ElementsAre("c", "d"));
  EXPECT_THAT(discarded, ElementsAre("a", "a", "b", "b"));
}

// Answered, an invitation leaves the list: its club's next invitation supersedes nothing, and it may come again.
TEST_F(PendingInvitations, AnAnsweredInvitationLeavesItsClubFreeAndMayComeAgain) {
  received.OnNext(Invitation("m2", 2, 100));
  received.OnNext(Invitation("m3", 3, 100));
  Verdict(Invitation("m3", 3, 100), false, ValidateRecruitUserRequestStatus::Success);
  received.OnNext(Invitation("again", 3, 300));
  // The uuid is the answered one's, the club is new and the time is older than both listed. It is
  // accepted all the same: a repeat is sought among the pending invitations only, and times are
  // compared only within one club.
  received.OnNext(Invitation("m3", 4, 50));
  EXPECT_THAT(discarded, ElementsAre("m3"));
  EXPECT_THAT(pending, ElementsAre("m2", "again", "m3"));
}

// Walks one pair of invitations through a refusal, a failed call and an answer that declines, then
// supersedes a third while its verdict is pending. The steps build on each other, so their order
// matters.
TEST_F(PendingInvitations, EachVerdictTakesItsOwnInvitationAndOnlyItsOwnAcceptanceJoins) {
  const auto a = Invitation("a", 42, 100), b = Invitation("b", 7, 100);
  received.OnNext(a);
  received.OnNext(b);
  // A accepted, then B refused; B's verdict comes first.
  Verdict(b, false, ValidateRecruitUserRequestStatus::Success);
  EXPECT_THAT(pending, ElementsAre("a"));
  // Success says that the server took the answer, here a refusal; joining needs an acceptance as
  // well.
  EXPECT_EQ(joined, 0);
  // A failed call keeps its invitation.
  Verdict(a, true, std::nullopt);
  EXPECT_THAT(pending, ElementsAre("a"));
  // A full club is an answer too, unlike the failed call above: the invitation is used up, though
  // nobody joins.
  Verdict(a, true, ValidateRecruitUserRequestStatus::ClubFull);
  EXPECT_THAT(pending, IsEmpty());
  EXPECT_EQ(joined, 0);
  // The order is that of the verdicts, "b" before "a", and the failed call has added nothing.
  EXPECT_THAT(discarded, ElementsAre("b", "a"));
  // Superseded while its answer was on its way, an invitation is still told used up by its verdict.
  const auto c = Invitation("c", 42, 300);
  received.OnNext(c);
  received.OnNext(Invitation("d", 42, 400));
  Verdict(c, false, ValidateRecruitUserRequestStatus::Success);
  EXPECT_THAT(pending, ElementsAre("d"));
  // "c" appears three times: twice when "d" superseded it, as the list then held two invitations
  // of club 42, and once more for its own verdict, which finds it no longer listed.
  EXPECT_THAT(discarded, ElementsAre("b", "a", "c", "c", "c"));
}

TEST_F(PendingInvitations, AnAcceptedInvitationJoinsAndTheClubsOverviewTakesEveryOther) {
  const auto a = Invitation("a", 42, 100);
  received.OnNext(a);
  received.OnNext(Invitation("b", 7, 100));
  received.OnNext(Invitation("c", 99, 100));
  Verdict(a, true, ValidateRecruitUserRequestStatus::Success);
  EXPECT_EQ(joined, 1);
  // The default answer is enough, since the arrival of an overview is what empties the list.
  overviews.OnNext(IGetMyClubOverviewAnswer{});
  EXPECT_THAT(pending, IsEmpty());
  EXPECT_THAT(discarded, ElementsAre("a", "b", "c"));
  // With nothing pending, the next overview takes an empty batch, and the list is told again as it stands.
  const int before = batches, told = lists;
  overviews.OnNext(IGetMyClubOverviewAnswer{});
  // Only the counter can show an empty batch, because it adds nothing to the discarded uuids.
  EXPECT_EQ(batches, before + 1);
  EXPECT_EQ(lists, told + 1);
  EXPECT_THAT(pending, IsEmpty());
  EXPECT_THAT(discarded, ElementsAre("a", "b", "c"));
}

// Takes the place of both the requesting and the releasing side, writing to one list so that a
// test can check the order between them and not just the totals.
class CoatOfArmUses final
    : public Lifetime,
      public Implements<ICoatOfArmImageLowRequestSetter, ICoatOfArmDecreaseClubMaterialLowUseSetter> {
 public:
  void SetImageRequest(CoatOfArmImageRequest request) override { uses.push_back(request.IdCoatOfArm); }
  // The sign is the only mark of a release, so the tests need club ids above zero.
  void SetDecreaseId(int64_t id) override { uses.push_back(-id); }

  /// Each request by its club, each release by the club negated.
  std::vector<int64_t> uses;
};

/// A placeholder for each user until the test fills it.
struct PlaceholderUsers final : StubUsers {
  // The first request for a uid makes its record and later ones return the same record. A test can
  // therefore rename, through known, the very user that the row was given. A uid that nobody asked
  // for is absent there, and known.at throws for it.
  User Record(const std::string& uid) override {
    User& user = known[uid];
    if (!user) user = users::MakeUserInformation(uid);
    return user;
  }

  std::map<std::string, User> known;
};

/// No avatar is cached.
struct NoAvatars final : Implements<users::IUsersAvatarService> {
  // With every lookup empty, the avatar that a test waits for can come only through the update
  // stream.
  Sprite GetUserAvatar(const std::string&) override { return {}; }
  users::AvatarSpriteInfoPtr GetUserAvatarInfo(const std::string&) override { return nullptr; }
  void SetUserAvatar(const std::string&, Sprite) override {}
  void SetUserAvatar(const std::string&, const std::string&) override {}
  void UnloadAllAvatar() override {}
  void InitializeOnline(const std::string&, const std::string&, const std::string&) override {}
  void InitializeOffline() override {}
  Task<users::AvatarSpriteInfoPtr> GetUserAvatarTask(std::string, CancellationToken) override { return {}; }
  Task<std::pair<bool, Sprite>> GetUserPartnerAvatar(std::string, CancellationToken) override { return {}; }
  Task<Sprite> GetFacebookAvatar(std::string) override { return {}; }
  Task<std::vector<users::AvatarCategoryJson>> GetCustomAvatarConfig(CancellationToken) override { return {}; }
  Task<std::vector<users::FrameCategoryJson>> GetCustomFrameConfig(CancellationToken) override { return {}; }
  void ClearPartnerSprite(const Sprite&) override {}
  std::string GetFrameKeyFromId(int) const override { return {}; }
};

// Fills the binding for opening a player's profile; both calls do nothing.
struct NoProfiles final : Implements<users::IWantToShowPlayerProfileSetter> {
  void Show(const std::string&) override {}
  void ShowSpecificScreen(users::ProfileScreenRequest) override {}
};

// The time is 0, as a row shows a single invitation and compares it with no other. The recruiter's
// number is the uid in decimal: 1006 is asked for as "1006".
IClubRecruitRequest Invite(std::string uuid, int64_t club, int32_t recruiter) {
  IClubRecruitRequest invitation = Invitation(std::move(uuid), club, 0);
  invitation.ClubName = "Club " + std::to_string(club);
  invitation.RecruiterId = recruiter;
  return invitation;
}

// Builds one invitation row by hand, with its labels, avatar and buttons assigned as a finished
// layout would have them. Services are replaced by the recorders and empty versions above, and
// updates of users and avatars come from subjects that the test feeds.
struct RecruitRow : EngineTest {
  RecruitRow() {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(coats).As<ICoatOfArmImageLowRequestSetter, ICoatOfArmDecreaseClubMaterialLowUseSetter>();
      context.BindInstance(users).As<users::IUsersInformationService>();
      context.BindInstance(avatars).As<users::IUsersAvatarService>();
      context.BindInstance(profiles).As<users::IWantToShowPlayerProfileSetter>();
      context.BindInstance<users::IAvatarSpriteInfoStream>(avatarUpdates);
      context.BindInstance(userUpdates).As<users::ISingleUserUpdatedStream>();
      Node& node = root.AddChild("Row", Centered({600, 100}));
      row = &node.Add<RecruitRequestExposer>();
      // The loop goes over the addresses of the row's references, so that each assignment lands in
      // the row itself and not in a copy.
      for (Ref<Text>* text : {&row->title, &row->textName, &row->textTimeStamp}) {
        *text = ui::Label(node, "Text", "", ui::theme::kName);
      }
      row->imageAvatar = ui::BuildUserAvatar(node);
      row->imageCoatOfArm = node.AddChild("Coat").Add<Image>();
      Node& answers = node.AddChild("Answers");
      row->buttonsAcceptRefuseContainer = answers;
      row->buttonAccept = ui::IconButton(answers, "Accept", "", Centered({40, 40}));
      row->buttonRefuse = ui::IconButton(answers, "Refuse", "", Centered({40, 40}));
    });
  }

  CoatOfArmUses coats;
  PlaceholderUsers users;
  NoAvatars avatars;
  NoProfiles profiles;
  Subject<users::AvatarSpriteInfoPtr> avatarUpdates;
  SubjectStream<users::UserInformationPtr, users::ISingleUserUpdatedStream> userUpdates;
  RecruitRequestExposer* row = nullptr;
  Lifetime owner;
};

// Follows the balance of uses through hiding, showing, reuse of the row and destruction. A use not
// given back would leave a positive id without its negative.
TEST_F(RecruitRow, ItHoldsOneUseOfItsClubsCoatOfArmsAndGivesItBackBeforeTakingAnother) {
  Node& node = row->GetNode();
  // A listener, even an idle one, keeps the row from logging the error that the next test expects
  // of an unheard row.
  row->RequestUserInformation.Connect(owner, [](const std::string&) {});
  node.SetActive(false);
  row->SetRecruitRequest(Invite("a", 7, 1006), 0);
  // Shown again, the row already holds its club's use.
  node.SetActive(true);
  EXPECT_THAT(coats.uses, ElementsAre(7));
  node.SetActive(false);
  node.SetActive(true);
  row->SetRecruitRequest(Invite("b", 9, 1006), 1);
  row->SetRecruitRequest(Invite("c", 9, 1001), 2);
  // After the first 7, hiding gives -7 and showing 7. Invitation "b" gives -7, then 9. Invitation
  // "c" is of club 9 again, and the row still releases before it requests: -9, then 9.
  EXPECT_THAT(coats.uses, ElementsAre(7, -7, 7, -7, 9, -9, 9));
  node.Destroy();
  Frames(1);
  // Destruction gives back the last use, and the sum of the list is zero.
  EXPECT_THAT(coats.uses, ElementsAre(7, -7, 7, -7, 9, -9, 9, -9));
}

TEST_F(RecruitRow, TheRecruitersNameAndAvatarReplaceThePlaceholderAsTheyArrive) {
  // Unheard, the row says so and shows the placeholder.
  row->SetRecruitRequest(Invite("a", 7, 1006), 0);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::HasSubstr("Impossible to request user information in clubs recruit request list")));
  std::vector<std::string> asked;
  row->RequestUserInformation.Connect(owner, [&](const std::string& uid) { asked.push_back(uid); });
  row->SetRecruitRequest(Invite("b", 9, 1006), 1);
  // The request made while nobody listened was not kept for later: only the second invitation's
  // reaches the listener.
  EXPECT_THAT(asked, ElementsAre("1006"));
  EXPECT_EQ(row->title->GetText(), "Club 9");

  // An update for 1001 while the row shows 1006 must change nothing, as the stream carries the
  // updates of every user.
  auto other = users::MakeUserInformation("1001");
  other->SetNickname("Léa");
  userUpdates.OnNext(other);
  EXPECT_EQ(row->textName->GetText(), "Invited by ");
  // The entry exists because the row has already asked the service for 1006. Changing the record
  // alone does not refresh the row's text; the update sent next does.
  users.known.at("1006")->SetNickname("Hugo");
  userUpdates.OnNext(users.known.at("1006"));
  EXPECT_EQ(row->textName->GetText(), "Invited by Hugo");

  const auto avatar = std::make_shared<users::AvatarSpriteInfo>("1006", Sprite::FromBitmap(Bitmap(2, 2)), Seconds(0));
  avatarUpdates.OnNext(std::make_shared<users::AvatarSpriteInfo>("1001", Sprite::FromBitmap(Bitmap(2, 2)), Seconds(0)));
  EXPECT_NE(row->imageAvatar->avatar->GetSprite(), avatar->Avatar);
  avatarUpdates.OnNext(avatar);
  EXPECT_EQ(row->imageAvatar->avatar->GetSprite(), avatar->Avatar);
}

// The applicant's row has no coat of arms to request, and no test here listens to its requests, so
// it needs neither the recorder of uses nor a lifetime for handlers.
struct JoinRow : EngineTest {
  JoinRow() {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(users).As<users::IUsersInformationService>();
      context.BindInstance(avatars).As<users::IUsersAvatarService>();
      context.BindInstance(profiles).As<users::IWantToShowPlayerProfileSetter>();
      context.BindInstance<users::IAvatarSpriteInfoStream>(avatarUpdates);
      context.BindInstance(userUpdates).As<users::ISingleUserUpdatedStream>();
      Node& node = root.AddChild("Row", Centered({600, 100}));
      row = &node.Add<JoinRequestExposer>();
      row->textName = ui::Label(node, "Name", "", ui::theme::kName);
      row->textTimeStamp = ui::Label(node, "Date", "", ui::theme::kName);
      row->imageAvatar = ui::BuildUserAvatar(node);
      row->buttonsAcceptRefuseContainer = node.AddChild("Answers");
    });
  }

  PlaceholderUsers users;
  NoAvatars avatars;
  NoProfiles profiles;
  Subject<users::AvatarSpriteInfoPtr> avatarUpdates;
  SubjectStream<users::UserInformationPtr, users::ISingleUserUpdatedStream> userUpdates;
  JoinRequestExposer* row = nullptr;
};

TEST_F(JoinRow, TheAppliersNameIsShownAsItCameAndAnUnheardRowSaysSoEachTime) {
  // Time 0 will do, since no check here reads the date.
  const auto applier = [](int id) { return chat::IJoinRequest{.ClubId = 42, .ApplierId = id, .TimeStamp = 0}; };
  // The applier's data has come, and the row is still unheard: it says so all the same.
  users.Record("1006")->ForceInfoReceive();
  row->SetJoinRequest(applier(1006), 0);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::HasSubstr("Impossible to request user information in clubs join request list")));
  EXPECT_EQ(row->textName->GetText(), " would like to join the club.") << "an empty name stays empty";
  users.known.at("1006")->SetNickname("Hugo");
  // Updates reach the row by their own stream, so the name is filled in even though its request
  // went unheard.
  userUpdates.OnNext(users.known.at("1006"));
  EXPECT_EQ(row->textName->GetText(), "Hugo would like to join the club.");
}

}  // namespace
}  // namespace zedivi::clubs
