// The own club's members: how their role changes are gathered, and what an answer makes of the list.

#include "clubs/chat/kind_streams.h"
#include "clubs/members/members.h"
#include "clubs/my_club/overview.h"
#include "engine/io/json_record.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/streams.h"
#include "support/engine_test.h"

namespace zedivi::clubs {
namespace {

using testing::ElementsAre;

template <class Record>
using Kind = SubjectStream<Record, chat::IKindStream<Record>>;

/// The changes of the group's messages, gathered from a scene's start.
struct RoleChanges : EngineTest {
  RoleChanges() {
    Node& scene = LoadScene([this](Node& root) {
      Container& context = root.Context();
      std::apply([&context](auto&... kind) { (BindKind(context, kind), ...); }, kinds);
      BindStream<ClubsMembersRoleUpdatedStream>(context);
    });
    scene.Context().Resolve<IClubsMembersRoleUpdatedStream>().Subscribe(
        owner, [this](const std::vector<ClubMemberUpdate>& updates) {
          for (const ClubMemberUpdate& update : updates) seen.push_back({update.MemberId, update.NewRole});
          lists.push_back(GameTime());
        });
  }
  template <class Record>
  static void BindKind(Container& context, Kind<Record>& kind) {
    context.BindInstance(kind).template As<chat::IKindStream<Record>>();
  }
  void Promote(int member, Role role = Role::Assistant) {
    chat::MemberPromoted promoted;
    promoted.ClubId = 42;
    promoted.PromotedId = member;
    promoted.TargetRole = role;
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
  const Seconds start = GameTime();
  RunFor(700ms);
  Promote(7);
  RunFor(200ms);
  Promote(8, Role::Member);
  RunFor(200ms);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_NEAR((lists[0] - start).count(), 1.0, 0.05);
  EXPECT_THAT(seen, ElementsAre(std::pair{7, Role::Assistant}, std::pair{8, Role::Member}));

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
      context.BindInstance(answers).As<IClubsMembersAnswerStream>();
      context.BindInstance(updates).As<IClubsMembersRoleUpdatedStream>();
      context.BindInstance(overviews).As<IMyClubOverviewSuccessStream>();
      BindStream<ClubsMembersDicoStream>(context);
      BindStream<MyClubMemberCountStream>(context);
    });
    scene.Context().Resolve<IClubsMembersDicoStream>().Subscribe(owner, [this](const ClubMembersDicoPtr& dico) {
      std::vector<int> uids;
      for (const ClubMember& member : dico->members) uids.push_back(member.Uid);
      lists.push_back(uids);
    });
    scene.Context().Resolve<IMyClubMemberCountStream>().Subscribe(owner,
                                                                  [this](int count) { counts.push_back(count); });
  }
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
  for (const char* unread :
       {R"({"s": 1})", R"({"s": 1, "m": null})", R"({"s": 2, "m": [{"uid": 9}]})", R"({"s": 99, "m": []})"}) {
    Answer(unread);
  }
  EXPECT_THAT(lists, ElementsAre(ElementsAre(7, 8)));
  EXPECT_THAT(counts, ElementsAre(2));
  Answer(R"({"s": 1, "m": []})");
  EXPECT_THAT(lists, ElementsAre(ElementsAre(7, 8), ElementsAre()));
  EXPECT_THAT(counts, ElementsAre(2, 0));
}

// The menu button's tint, by the viewer's role and the row's: the player's own row, then the others.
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
    const ClubMember shown = member(own ? 1 : 2, row);
    EXPECT_EQ(MemberMenuSelectable(shown, member(1, viewer)), selectable)
        << static_cast<int>(viewer) << " on " << static_cast<int>(row) << (own ? " (own)" : "");
  }
}

}  // namespace
}  // namespace zedivi::clubs
