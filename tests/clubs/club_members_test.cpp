// The own club's members: how their role changes are gathered, and what an answer makes of the list.

#include <fmt/format.h>

#include "clubs/chat/kind_streams.h"
#include "clubs/members/members.h"
#include "clubs/my_club/overview.h"
#include "engine/io/json_record.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"
#include "support/engine_test.h"
#include "support/stub_users.h"
#include "ui/popups/popup_config.h"
#include "ui/ui_test.h"

namespace zedivi::clubs {
namespace {

using testing::ElementsAre;

// A subject for one record type, bound as that record's stream, so that a test can send the
// message by hand.
template <class Record>
using Kind = SubjectStream<Record, chat::IKindStream<Record>>;

/// The changes of the group's messages, gathered from a scene's start.
struct RoleChanges : EngineTest {
  RoleChanges() {
    Node& scene = LoadScene([this](Node& root) {
      Container& context = root.Context();
      // Unpacks the tuple and binds each subject in turn, so a kind added to the tuple is bound
      // with no further change here.
      std::apply([&context](auto&... kind) { (BindKind(context, kind), ...); }, kinds);
      BindStream<ClubsMembersRoleUpdatedStream>(context);
    });
    // Every change is flattened into one sequence, while the time is noted once for each list. The
    // size of lists therefore counts deliveries, and the size of seen counts changes.
    scene.Context().Resolve<IClubsMembersRoleUpdatedStream>().Subscribe(
        owner, [this](const std::vector<ClubMemberUpdate>& updates) {
          for (const ClubMemberUpdate& update : updates) seen.push_back({update.MemberId, update.NewRole});
          lists.push_back(GameTime());
        });
  }
  template <class Record>
  static void BindKind(Container& context, Kind<Record>& kind) {
    // The word template is needed because the binding's type depends on Record; without it the
    // angle bracket would be read as a comparison.
    context.BindInstance(kind).template As<chat::IKindStream<Record>>();
  }
  void Promote(int member, Role role = Role::Assistant) {
    chat::MemberPromoted promoted;
    promoted.ClubId = 42;
    promoted.PromotedId = member;
    promoted.TargetRole = role;
    // The lookup by type compiles only while each kind stands in the tuple exactly once.
    std::get<Kind<chat::MemberPromoted>>(kinds).OnNext(promoted);
  }

  Lifetime owner;
  std::tuple<Kind<chat::MemberDemotedByAdmin>, Kind<chat::MemberDemoted>, Kind<chat::MemberPromotedByAdmin>,
             Kind<chat::MemberPromoted>, Kind<chat::MemberKickedByAdmin>, Kind<chat::MemberKicked>,
             Kind<chat::MemberLeft>, Kind<chat::MemberJoined>, Kind<chat::OwnershipTransferredByAdmin>,
             Kind<chat::OwnershipTransferred>>
      kinds;
  std::vector<std::pair<int, Role>> seen;
  /// When each list came.
  std::vector<Seconds> lists;
};

// The buffers follow each other a second long from the start: a change late in one comes at its end, not a second
// after the change, and a quiet second gives nothing.
TEST_F(RoleChanges, EachSecondsChangesComeAtItsEndInOneList) {
  // Taken once the scene is loaded, as the zero of all the times below. The changes fall at 0.7
  // and 0.9 seconds, and the check at 1.1 comes just after the first buffer's end. A buffer that
  // opened with the first change would end only at 1.7, and there would be no list yet.
  const Seconds start = GameTime();
  RunFor(700ms);
  Promote(7);
  RunFor(200ms);
  Promote(8, Role::Member);
  RunFor(200ms);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_NEAR((lists[0] - start).count(), 1.0, 0.05);
  EXPECT_THAT(seen, ElementsAre(std::pair{7, Role::Assistant}, std::pair{8, Role::Member}));

  // Runs from 1.1 to 3.1 seconds, past two buffer ends with nothing gathered, so no empty list may
  // come. The next change, at 3.1, belongs to the buffer that ends at 4.0, which the last run to
  // 4.1 just passes.
  RunFor(2s);
  EXPECT_EQ(lists.size(), 1u);
  Promote(9);
  RunFor(1s);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_NEAR((lists[1] - start).count(), 4.0, 0.05);
}

/// The members list and count of the answers that the fetches give.
struct MembersAnswers : EngineTest {
  MembersAnswers() {
    Node& scene = LoadScene([this](Node& root) {
      Container& context = root.Context();
      // The three sources are the fixture's own subjects, and both streams under test hear the
      // same answers, so one call of Answer can move the list and the count together.
      context.BindInstance(answers).As<IClubsMembersAnswerStream>();
      context.BindInstance(updates).As<IClubsMembersRoleUpdatedStream>();
      context.BindInstance(overviews).As<IMyClubOverviewSuccessStream>();
      BindStream<ClubsMembersDicoStream>(context);
      BindStream<MyClubMemberCountStream>(context);
    });
    // Keeps only the ids, one inner vector for each list delivered, so a delivery too many shows
    // up as well as a wrong one.
    scene.Context().Resolve<IClubsMembersDicoStream>().Subscribe(owner, [this](const ClubMembersDicoPtr& dico) {
      std::vector<int> uids;
      for (const ClubMember& member : dico->members) uids.push_back(member.Uid);
      lists.push_back(uids);
    });
    scene.Context().Resolve<IMyClubMemberCountStream>().Subscribe(owner,
                                                                  [this](int count) { counts.push_back(count); });
  }
  // Goes through the JSON reader rather than a record built by hand, because the cases turn on the
  // difference between an array that is missing, null or empty.
  void Answer(std::string_view text) { answers.OnNext(ReadJson<MembersClubAnswer>(text)); }

  Lifetime owner;
  SubjectStream<MembersClubAnswer, IClubsMembersAnswerStream> answers;
  SubjectStream<std::vector<ClubMemberUpdate>, IClubsMembersRoleUpdatedStream> updates;
  SubjectStream<IGetMyClubOverviewAnswer, IMyClubOverviewSuccessStream> overviews;
  std::vector<std::vector<int>> lists;
  std::vector<int> counts;
};

// Only a successful answer that holds its array replaces the list and the count; an empty array is a club of none.
TEST_F(MembersAnswers, OnlyASuccessWithItsArrayReplacesTheList) {
  Answer(R"({"s": 1, "m": [{"uid": 7}, {"uid": 8}]})");
  // Two answers succeed without an array, and two carry an array without success. The last is the
  // sharpest: its empty array would clear the list if the status were not looked at first.
  for (const char* unread :
       {R"({"s": 1})", R"({"s": 1, "m": null})", R"({"s": 2, "m": [{"uid": 9}]})", R"({"s": 99, "m": []})"}) {
    Answer(unread);
  }
  // Five answers have gone out by now, and only the first may have left a trace in either vector.
  EXPECT_THAT(lists, ElementsAre(ElementsAre(7, 8)));
  EXPECT_THAT(counts, ElementsAre(2));
  Answer(R"({"s": 1, "m": []})");
  EXPECT_THAT(lists, ElementsAre(ElementsAre(7, 8), ElementsAre()));
  EXPECT_THAT(counts, ElementsAre(2, 0));
}

// The menu button's tint, by the viewer's role and the row's: the player's own row, then the others.
/// The actions' confirmations, on the scene's popups, with the calls counted.
struct MemberActions : ui::UiTest, Implements<IClubsMembersActionsService> {
  MemberActions() {
    // The tests tap "Yes" and "No" and compare whole questions, so the language has to be fixed
    // before the scene builds its popups.
    LocalizationManager::Instance().ForceLanguage(LocalizationManager::English);
    Open([this](Node& scene) {
      Container& context = scene.Context();
      // The question and the notice are told apart by their ids.
      context.BindInstance(ui::AddQuestion(scene, "", "COMMON_NO", "COMMON_YES")).WithId(kPopupMemberActionToConfirm);
      context.BindInstance(ui::AddNotice(scene, "", "")).WithId(kPopupMemberActionForbidden);
      context.BindInstance(promote).As<IClubsMembersActionPromoteDeputyStream>();
      context.BindInstance(demote).As<IClubsMembersActionDemoteDeputyStream>();
      context.BindInstance(transfer).As<IClubsMembersActionTransferPresidencyStream>();
      context.BindInstance(kick).As<IClubsMembersActionKickFromClubStream>();
      context.BindInstance(disband).As<IClubsMembersActionDisbandClubStream>();
      context.BindInstance(quit).As<IClubsMembersActionQuitClubStream>();
      context.BindInstance(boosters).As<IMyClubOverviewActiveBoostersStream>();
      // The fixture itself is the service, so a confirmed action ends in one of the overrides
      // below, which write it into calls.
      context.BindInstance<IClubsMembersActionsService>(*this);
      context.BindInstance(users).As<users::IUsersInformationService>();
      BindController<ClubsMembersMembersActionsController>(context);
    });
  }
  // The task returned is already complete and successful, so no waiting stands between the call
  // and its answer. The role is written as its number: a promotion of member 7 reads "role 7 2".
  Task<Result<MembersActionsAnswerUpdateRole>> UpdateUserRole(int userId, Role role, CancellationToken) override {
    calls.push_back(fmt::format("role {} {}", userId, static_cast<int>(role)));
    return TaskFromResult(Result<MembersActionsAnswerUpdateRole>::Ok({}));
  }
  Task<Result<MembersActionsAnswerKickFromClub>> KickUserFromClub(int userId, CancellationToken) override {
    calls.push_back(fmt::format("kick {}", userId));
    return TaskFromResult(Result<MembersActionsAnswerKickFromClub>::Ok({}));
  }
  Task<Result<MembersActionsAnswerQuitClub>> QuitClub(CancellationToken) override {
    calls.emplace_back("quit");
    return TaskFromResult(Result<MembersActionsAnswerQuitClub>::Ok({}));
  }
  Task<Result<MembersActionsAnswerDeleteClub>> DeleteClub(CancellationToken) override {
    calls.emplace_back("disband");
    return TaskFromResult(Result<MembersActionsAnswerDeleteClub>::Ok({}));
  }
  // The second after the tap gives the popup time to leave and the confirmed call time to start
  // before a test looks at either.
  void Answer(const char* button) {
    player.Tap(button);
    RunFor(1s);
  }

  // The name is built from the id, so the question's text tells which member it is about.
  struct Named final : StubUsers {
    User Record(const std::string& uid) override {
      auto user = users::MakeUserInformation(uid);
      user->Name = "Player " + uid;
      return user;
    }
  } users;
  // The four streams of int carry the id of the member concerned; the two of Unit need none, as
  // they are about the club or the player.
  SubjectStream<int, IClubsMembersActionPromoteDeputyStream> promote;
  SubjectStream<int, IClubsMembersActionDemoteDeputyStream> demote;
  SubjectStream<int, IClubsMembersActionTransferPresidencyStream> transfer;
  SubjectStream<int, IClubsMembersActionKickFromClubStream> kick;
  SubjectStream<Unit, IClubsMembersActionDisbandClubStream> disband;
  SubjectStream<Unit, IClubsMembersActionQuitClubStream> quit;
  SubjectStream<std::vector<BoosterPtr>, IMyClubOverviewActiveBoostersStream> boosters;
  // Grows through a whole test and is not cleared between steps, so each check lists all the calls
  // made so far.
  std::vector<std::string> calls;
};

// The question is one shared popup: an action asked while it is in sight leaves it be, and one yes starts the one
// call that it names; a no starts none.
TEST_F(MemberActions, OneYesStartsTheOneCallThatTheQuestionNames) {
  // The popup for 7 has had a second to appear when 8 is asked. The text must still name 7, and
  // the yes must give one call, for 7, with none for 8 afterwards.
  promote.OnNext(7);
  RunFor(1s);
  promote.OnNext(8);
  RunFor(1s);
  EXPECT_TRUE(player.Sees("Make Player 7 a deputy?"));
  Answer("Yes");
  EXPECT_THAT(calls, ElementsAre("role 7 2"));
  EXPECT_FALSE(popups->PopupOpen());

  boosters.OnNext({});
  kick.OnNext(9);
  RunFor(1s);
  Answer("No");
  EXPECT_THAT(calls, ElementsAre("role 7 2"));
  // Asked after a refusal, this shows that a no frees the popup for the next action and leaves
  // nothing of the kick behind for this yes to start.
  quit.OnNext();
  RunFor(1s);
  Answer("Yes");
  EXPECT_THAT(calls, ElementsAre("role 7 2", "quit"));
}

// Runs on plain records without a scene, since the tint depends on nothing but the two members
// passed in.
TEST(MemberMenuTint, SelectableForTheOwnRowTheStaffsAndNoOneElse) {
  const auto member = [](int uid, Role role) {
    ClubMember m;
    m.Uid = uid;
    m.Role = role;
    return m;
  };
  struct Case {
    Role viewer, row;
    bool own, selectable;
  };
  // On the own row the viewer and the row have the same role, and NotAMember alone is refused. On
  // other rows the president reaches an assistant but not someone outside the club, and an
  // assistant reaches a plain member but neither an equal nor the president.
  for (const auto& [viewer, row, own, selectable] : std::vector<Case>{
           {Role::Member, Role::Member, true, true},
           {Role::None, Role::None, true, true},
           {Role::NotAMember, Role::NotAMember, true, false},
           {Role::President, Role::Assistant, false, true},
           {Role::President, Role::NotAMember, false, false},
           {Role::Assistant, Role::Member, false, true},
           {Role::Assistant, Role::Assistant, false, false},
           {Role::Assistant, Role::President, false, false},
           {Role::Member, Role::Member, false, false},
           {Role::None, Role::Member, false, false},
       }) {
    // The viewer has id 1, so a row with id 1 is the viewer's own and one with id 2 is someone
    // else's.
    const ClubMember shown = member(own ? 1 : 2, row);
    EXPECT_EQ(MemberMenuSelectable(shown, member(1, viewer)), selectable)
        << static_cast<int>(viewer) << " on " << static_cast<int>(row) << (own ? " (own)" : "");
  }
}

}  // namespace
}  // namespace zedivi::clubs
