// The pending invitations: one for each club, each verdict taking its own invitation, and a joining taking them all.

#include "clubs/requests/recruit_requests.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"

namespace zedivi::clubs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

IClubRecruitRequest Invitation(std::string uuid, int64_t club, int64_t time) {
  IClubRecruitRequest invitation;
  invitation.SetUuid(std::move(uuid));
  invitation.ClubId = club;
  invitation.TimeStamp = time;
  return invitation;
}

struct PendingInvitations : EngineTest {
  PendingInvitations() {
    Node& scene = LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(received).As<chat::IUserClubRecruitReceivedStream>();
      context.BindInstance(overviews).As<IMyClubOverviewSuccessStream>();
      RecruitRequestsStreams(context);
    });
    Container& context = scene.Context();
    context.Resolve<IListRecruitRequestsStream>().Subscribe(owner, [this](const RecruitRequestListPtr& list) {
      pending.clear();
      for (const auto& invitation : *list) pending.push_back(invitation.Uuid());
    });
    context.Resolve<IConsumeRecruitRequestStream>().Subscribe(owner,
                                                              [this](const std::vector<IClubRecruitRequest>& used) {
                                                                for (const auto& invitation : used)
                                                                  discarded.push_back(invitation.Uuid());
                                                              });
    context.Resolve<IUserAcceptRecruitSuccessStream>().Subscribe(owner, [this](Unit) { ++joined; });
    verdicts = &context.Resolve<IRecruitRequestVerdictSetter>();
    stream = &dynamic_cast<ListRecruitRequestsStream&>(context.Resolve<IListRecruitRequestsStream>());
  }

  static void RecruitRequestsStreams(Container& context) {
    BindStream<RecruitRequestVerdictStream>(context);
    BindStream<ListRecruitRequestsStream>(context);
    BindStream<ConsumeRecruitRequestStream>(context);
    BindStream<UserAcceptRecruitSuccessStream>(context);
  }

  void Verdict(const IClubRecruitRequest& invitation, bool accept,
               std::optional<ValidateRecruitUserRequestStatus> status) {
    std::optional<ValidateRecruitUserRequestAnswer> verdict;
    if (status) verdict = ValidateRecruitUserRequestAnswer{*status};
    verdicts->SetVerdict({{accept, invitation}, verdict});
  }

  SubjectStream<IClubRecruitRequest, chat::IUserClubRecruitReceivedStream> received;
  SubjectStream<IGetMyClubOverviewAnswer, IMyClubOverviewSuccessStream> overviews;
  IRecruitRequestVerdictSetter* verdicts = nullptr;
  ListRecruitRequestsStream* stream = nullptr;
  Lifetime owner;
  std::vector<std::string> pending, discarded;
  int joined = 0;
};

// A superseded invitation is told to the chat server once for each invitation of its club that the list held.
TEST_F(PendingInvitations, OnlyTheNewestOfEachClubStaysAndARepeatedMessageIsIgnored) {
  received.OnNext(Invitation("a", 42, 100));
  received.OnNext(Invitation("b", 7, 100));
  received.OnNext(Invitation("c", 42, 200));
  EXPECT_THAT(pending, ElementsAre("b", "c"));
  EXPECT_THAT(discarded, ElementsAre("a", "a"));
  // Delivered again, an invitation is neither listed twice nor discarded.
  received.OnNext(Invitation("c", 42, 200));
  received.OnNext(Invitation("b", 7, 100));
  EXPECT_THAT(pending, ElementsAre("b", "c"));
  EXPECT_THAT(discarded, ElementsAre("a", "a"));
  // Of two as old, the later stays.
  received.OnNext(Invitation("d", 7, 100));
  EXPECT_THAT(pending, ElementsAre("c", "d"));
  EXPECT_THAT(discarded, ElementsAre("a", "a", "b", "b"));
}

// A history of thousands: an invitation of a club not listed reads nothing of the list, one that supersedes reads it
// once, and what leaves keeps the list's index true.
TEST_F(PendingInvitations, AnArrivalReadsTheListOnlyWhenItsClubIsAlreadyListed) {
  constexpr int kClubs = 3'000;
  for (int club = 1; club <= kClubs; ++club) received.OnNext(Invitation("m" + std::to_string(club), club, 100));
  received.OnNext(Invitation("m1", 1, 100));
  EXPECT_EQ(pending.size(), size_t{kClubs});
  EXPECT_EQ(stream->EntriesRead(), 0u);

  received.OnNext(Invitation("newer", 2, 200));
  EXPECT_EQ(stream->EntriesRead(), size_t{kClubs + 1});
  EXPECT_THAT(discarded, ElementsAre("m2", "m2"));
  EXPECT_EQ(pending.back(), "newer");

  // Answered, an invitation leaves the index too: its club's next invitation supersedes nothing, and it may come again.
  Verdict(Invitation("m3", 3, 100), false, ValidateRecruitUserRequestStatus::Success);
  received.OnNext(Invitation("again", 3, 300));
  received.OnNext(Invitation("m3", kClubs + 1, 50));
  EXPECT_EQ(stream->EntriesRead(), size_t{kClubs + 1});
  EXPECT_THAT(discarded, ElementsAre("m2", "m2", "m3"));
  EXPECT_EQ(pending.size(), size_t{kClubs + 1});
  EXPECT_EQ(pending.back(), "m3");
}

TEST_F(PendingInvitations, EachVerdictTakesItsOwnInvitationAndOnlyItsOwnAcceptanceJoins) {
  const auto a = Invitation("a", 42, 100), b = Invitation("b", 7, 100);
  received.OnNext(a);
  received.OnNext(b);
  // A accepted, then B refused; B's verdict comes first.
  Verdict(b, false, ValidateRecruitUserRequestStatus::Success);
  EXPECT_THAT(pending, ElementsAre("a"));
  EXPECT_EQ(joined, 0);
  // A failed call keeps its invitation.
  Verdict(a, true, std::nullopt);
  EXPECT_THAT(pending, ElementsAre("a"));
  Verdict(a, true, ValidateRecruitUserRequestStatus::ClubFull);
  EXPECT_THAT(pending, IsEmpty());
  EXPECT_EQ(joined, 0);
  EXPECT_THAT(discarded, ElementsAre("b", "a"));
  // Superseded while its answer was on its way, an invitation is still told used up by its verdict.
  const auto c = Invitation("c", 42, 300);
  received.OnNext(c);
  received.OnNext(Invitation("d", 42, 400));
  Verdict(c, false, ValidateRecruitUserRequestStatus::Success);
  EXPECT_THAT(pending, ElementsAre("d"));
  EXPECT_THAT(discarded, ElementsAre("b", "a", "c", "c", "c"));
}

TEST_F(PendingInvitations, AnAcceptedInvitationJoinsAndTheClubsOverviewTakesEveryOther) {
  const auto a = Invitation("a", 42, 100);
  received.OnNext(a);
  received.OnNext(Invitation("b", 7, 100));
  received.OnNext(Invitation("c", 99, 100));
  Verdict(a, true, ValidateRecruitUserRequestStatus::Success);
  EXPECT_EQ(joined, 1);
  overviews.OnNext(IGetMyClubOverviewAnswer{});
  EXPECT_THAT(pending, IsEmpty());
  EXPECT_THAT(discarded, ElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace zedivi::clubs
