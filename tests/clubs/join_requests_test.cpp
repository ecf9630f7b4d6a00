// The join requests waiting for the staff, and the staff's answers.

#include "clubs/requests/join_requests.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"
#include "support/stub_users.h"
#include "ui/kit.h"

namespace zedivi::clubs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The default club is the one `Update` always uses, so a request and an answer built here agree on
// the club unless a test passes another.
chat::IJoinRequest Request(int applier, int64_t time, int64_t club = 42) {
  return {.ClubId = club, .ApplierId = applier, .TimeStamp = time};
}
chat::IJoinRequestUpdated Update(int applier, int64_t time, bool accepted) {
  return {.ClubId = 42, .ApplierId = applier, .Accepted = accepted, .TimeStamp = time};
}
// Keeps the order of `InOrder()`, so comparing the result with `ElementsAre` checks each applier's
// place as well as who is waiting.
std::vector<int> Appliers(const JoinRequestWaiting& waiting) {
  std::vector<int> appliers;
  for (const auto& request : waiting.InOrder()) appliers.push_back(request.ApplierId);
  return appliers;
}

TEST(JoinRequestWaiting, OneRequestForEachApplierThatOnlyANewerAnswerEnds) {
  JoinRequestWaiting waiting;
  waiting.Set(Request(1, 100));
  waiting.Set(Request(1, 200));
  EXPECT_EQ(waiting.Count(), 1);
  EXPECT_EQ(waiting.InOrder()[0].TimeStamp, 200);

  // Neither answer may end the request: the first has the same time as the request (200), so it
  // isn't newer, and the second is for an applier who has nothing waiting.
  waiting.Answered(Update(1, 200, true));
  waiting.Answered(Update(2, 900, true));
  EXPECT_EQ(waiting.Count(), 1);
  waiting.Answered(Update(1, 201, false));
  EXPECT_EQ(waiting.Count(), 0);
  // Refused, the applier asks again: the new request waits.
  waiting.Set(Request(1, 300));
  EXPECT_THAT(Appliers(waiting), ElementsAre(1));
}

TEST(JoinRequestWaiting, ANewcomerTakesThePlaceThatWasLeftLast) {
  JoinRequestWaiting waiting;
  for (const int applier : {1, 2, 3}) waiting.Set(Request(applier, 10));
  // Applier 2 frees the second place, then applier 1 the first. The place freed last is filled
  // first: 4 goes to the first, 5 to the second, and 6, finding none free, goes to the end, which
  // gives 4, 5, 3, 6.
  waiting.Answered(Update(2, 20, true));
  waiting.Answered(Update(1, 20, true));
  waiting.Set(Request(4, 30));
  waiting.Set(Request(5, 30));
  waiting.Set(Request(6, 30));
  EXPECT_THAT(Appliers(waiting), ElementsAre(4, 5, 3, 6));
}

TEST(JoinRequestWaiting, OnlyTheRequestsOfTheLatestOwnClubStay) {
  JoinRequestWaiting waiting;
  waiting.Set(Request(1, 10, 7));
  waiting.Set(Request(2, 10, 42));
  waiting.KeepClub(42);
  EXPECT_THAT(Appliers(waiting), ElementsAre(2));
  // The kept club also filters requests that come later, not just those already waiting.
  waiting.Set(Request(3, 20, 7));
  EXPECT_THAT(Appliers(waiting), ElementsAre(2));
  // In another club, the staff sees none of the former club's appliers.
  waiting.KeepClub(7);
  EXPECT_THAT(Appliers(waiting), IsEmpty());
  waiting.Set(Request(3, 30, 7));
  EXPECT_THAT(Appliers(waiting), ElementsAre(3));
}

// Builds the name from the uid, so a popup's text shows which applier was looked up: "1012" gives
// "Player 1012".
struct NamedUsers final : StubUsers {
  User Record(const std::string& uid) override {
    auto user = users::MakeUserInformation(uid);
    user->Name = "Player " + uid;
    return user;
  }
};

/// Keeps each call's answer until the test gives it; notes the popups' messages, names replaced.
class HeldValidations final : public Lifetime, public Implements<IValidateJoinClubRequestService, ui::IPopupManager> {
 public:
  void ValidateJoinClubRequest(int userId, bool, web::AnswerCallback<ValidateJoinClubAnswer> callback) override {
    held.emplace_back(userId, std::move(callback));
  }
  void ShowPopup(ui::PopupConfig& config) override {
    // The text is copied when the popup is shown, so later changes to `config` don't alter what
    // was noted. Each replacement is appended as " key=value" rather than substituted.
    std::string text = config.BottomText;
    for (const auto& [key, value] : config.GetKeyValueToReplace()) text += " " + key + "=" + value;
    shown.push_back(text);
  }
  void CancelPopup(ui::PopupConfig&) override {}
  bool IsPopupWaitingOrShowing(const ui::PopupConfig&) const override { return false; }
  bool IsPopupShowing(const ui::PopupConfig&) const override { return false; }
  bool PopupOpen() const override { return false; }
  void BackFromCurrentPopup() override {}
  Task<ui::PopupAnswer> Ask(ui::PopupConfig&, CancellationToken) override { co_return ui::PopupAnswer{}; }

  // Answers the oldest held call for `userId`; no status stands for a failed call. The callback is
  // copied and its entry erased before it runs, so it outlives the entry and may add to `held`
  // without upsetting the iterator. A missing call fails the test but returns only from this
  // method.
  void Answer(int userId, std::optional<ValidateJoinClubStatusEnum> status) {
    const auto found = std::ranges::find(held, userId, &Held::first);
    ASSERT_NE(found, held.end());
    const auto callback = found->second;
    held.erase(found);
    callback(status ? std::optional(ValidateJoinClubAnswer{*status}) : std::nullopt);
  }

  using Held = std::pair<int, web::AnswerCallback<ValidateJoinClubAnswer>>;
  std::vector<Held> held;
  std::vector<std::string> shown;
};

// Runs the controller on a decision stream that the tests feed, with `calls` standing in for both
// the web service and the popups. A test pushes decisions, answers the held calls in an order of
// its choosing, then reads `shown` and `answers`.
struct StaffAnswers : EngineTest {
  StaffAnswers() {
    Node& scene = LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(calls).As<IValidateJoinClubRequestService, ui::IPopupManager>();
      context.BindInstance(users).As<users::IUsersInformationService>();
      context.BindInstance(decisions).As<IJoinRequestAnswerStream>();
      context.BindInstance(ui::AddNotice(root, "", "")).WithId(kPopupValidateJoinRequestError);
      BindStream<ValidateJoinRequestAnswerStream>(context);
      BindController<JoinRequestController>(context);
    });
    // The spinner hides on every answer, absent ones included.
    scene.Context().Resolve<IValidateJoinRequestAnswerStream>().Subscribe(
        owner, [this](const std::optional<ValidateJoinClubAnswer>&) { ++answers; });
  }

  HeldValidations calls;
  NamedUsers users;
  SubjectStream<JoinRequestUserAnswer, IJoinRequestAnswerStream> decisions;
  Lifetime owner;
  int answers = 0;
};

TEST_F(StaffAnswers, EachRefusalNamesTheApplierOfItsOwnDecision) {
  // Both calls are pending before either is answered, and the answers come in reverse. A
  // controller that remembered only the latest applier would name 1012 in both popups.
  decisions.OnNext({1011, true});
  decisions.OnNext({1012, true});
  calls.Answer(1012, ValidateJoinClubStatusEnum::NotEnoughRight);
  calls.Answer(1011, ValidateJoinClubStatusEnum::FullClub);
  EXPECT_THAT(calls.shown, ElementsAre("CLUB_DIARY_JOIN_REQUEST_ERROR4 %NAME%=Player 1012",
                                       "CLUB_DIARY_JOIN_REQUEST_ERROR5 %NAME%=Player 1011"));
  EXPECT_EQ(answers, 2);
}

TEST_F(StaffAnswers, ASuccessOrAFailedCallShowsNothingAndAnUnknownStatusIsTheGenericError) {
  decisions.OnNext({1, true});
  decisions.OnNext({2, false});
  decisions.OnNext({3, false});
  calls.Answer(1, ValidateJoinClubStatusEnum::Success);
  calls.Answer(2, std::nullopt);
  calls.Answer(3, ValidateJoinClubStatusEnum{0});
  EXPECT_THAT(calls.shown, ElementsAre("CLUB_DIARY_JOIN_REQUEST_ERROR99 %NAME%=Player 3"));
  // The count covers the success and the failed call too, though only one of the three showed a
  // popup.
  EXPECT_EQ(answers, 3);
}

}  // namespace
}  // namespace zedivi::clubs
