/*
 * Fetches the members of the player's club, keeps their roles current, draws them as rows and
 * drives the menu that acts on one of them. A request leads to an answer, the answer to a shared
 * list, and the list to sorted rows and to the player's own entry, whose role limits the menu.
 * Club messages patch roles in that list in batches, while joins, kicks and departures also ask
 * for a new fetch. A menu action passes through a confirmation, a service call and a popup for its
 * answer. Streams may speak before the screen exists, so its views sit in `Late` holders until
 * they are built.
 */
#include "clubs/members/members.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "clubs/my_club/overview.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/culture.h"
#include "engine/scene/node.h"
#include "foundation/helpers/time_stamps_converter.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"

namespace zedivi::clubs {

// Decides whether the viewer could act on this row. Someone who is no longer a member is refused
// first, even on the viewer's own row. An assistant gets true for a plain member and for himself,
// but false for the president or another assistant. The menu stream applies its own role rules, so
// a change here alters colours and not what opens.
bool MemberMenuSelectable(const ClubMember& member, const ClubMember& viewer) {
  // The tint alone: the menu decides by itself what it offers.
  if (member.Role == Role::NotAMember) return false;
  return member.Uid == viewer.Uid || viewer.Role == Role::President ||
         (viewer.Role == Role::Assistant && member.Role == Role::Member);
}

// A row.

void MyClubMembersExposer::UpdateUsersInfo(const users::UserInformation& user) {
  // Updates reach every row, so each one picks out its own user and ignores the rest.
  if (clubMember_ && user.UId == CurrentUserId()) textName->SetText(user.Name);
}

// The member and the viewer may come in either order: whichever arrives second causes the first
// full draw, and from then on each new value of either redraws the whole row.
void MyClubMembersExposer::SetMyClubMember(const ClubMember& member) {
  clubMember_ = member;
  if (currentUserMember_) SetEverythingToShow();
}

void MyClubMembersExposer::SetCurrentUserMember(const ClubMember& viewer) {
  currentUserMember_ = viewer;
  if (clubMember_) SetEverythingToShow();
}

void MyClubMembersExposer::ShowName(const users::UserInformationPtr& user) {
  textName->SetText(user ? user->Name : "");
}

// Needs both `clubMember_` and `currentUserMember_`, since both are dereferenced without a check;
// the two setters above ensure it.
void MyClubMembersExposer::SetEverythingToShow() {
  const ClubMember& member = *clubMember_;
  if (!RequestUserInformation.HasListeners()) {
    LogError("Impossible to request user information in club information member list, event not link");
  } else {
    RequestUserInformation.Invoke(CurrentUserId());
  }
  // The row may have shown someone else: the name is the cached one, empty until it comes.
  ShowName(users_->GetUserInformation(member.Uid));
  imageBackgound->SetFill(member.Uid == OwnUserId() ? colorBackIsMe : colorBackIsNotMe);
  const Color roleColor = GetRoleColor(member.Role);
  textRole->SetColor(roleColor);
  textRole->SetText(GetRoleName(member.Role));
  // A plain member has no role icon, so the image is hidden for that role, though its sprite is
  // set all the same.
  iconRole->GetNode().SetActive(member.Role != Role::Member);
  iconRole->SetSprite(roleIcons_->GetRoleSprite(member.Role));
  textScore->SetText(
      Localize("CLUB_MEMBERS_POINTS", {{"%NB_POINTS%", LocalizeNumber(static_cast<double>(member.Score))}}));
  // A known set of online users decides alone. Without one, the age of the last connection does:
  // with a `timeCache_` of 60, a connection 45 seconds old counts as online and one exactly 60
  // seconds old does not.
  bool online = false;
  if (onlineGroupMembers_) {
    online = onlineGroupMembers_->contains(CurrentUserId());
  } else {
    // On the servers' clock, on which the last connections are written.
    const auto now = std::chrono::floor<std::chrono::seconds>(serverTime_->ServerTime());
    const auto last = TimeStampsConverter::GetDateTimeFromUnixTimeStamps(member.LastConnection);
    online = std::chrono::duration<float>(now - last).count() < timeCache_;
  }
  SetOnlineStatus(online);
  if (const auto avatar = avatars_->GetUserAvatarInfo(CurrentUserId())) imageAvatar->SetAvatarInfo(*avatar);
  const Color tint = MemberMenuSelectable(member, *currentUserMember_) ? colorMemberMenuButtonSelectable
                                                                       : colorMemberMenuButtonNotSelectable;
  for (const Ref<Graphic>& image : imageMemberMenuButton) image->SetColor(tint);
}

// The date is read from `clubMember_`, so a member must be set before this is called with false.
// The online branch returns early because its text replaces the date and needs no member.
void MyClubMembersExposer::SetOnlineStatus(bool online) {
  imageOnlineStatus->SetEnabled(online);
  if (online) {
    imageOnlineStatus->SetSprite(spriteOnline);
    textLastConnected->SetText(Localize("CLUB_MEMBERS_ONLINE"));
    return;
  }
  auto& localization = LocalizationManager::Instance();
  const bool english = localization.LanguageIsEnglish();
  // English puts the month first; every other language takes the French day-first form. The fourth
  // of March 2024 gives 3/4/2024 in English and 04/03/2024 otherwise.
  textLastConnected->SetText(FormatDate(TimeStampsConverter::GetDateTimeFromUnixTimeStamps(clubMember_->LastConnection),
                                        english ? "M/d/yyyy" : "dd/MM/yyyy",
                                        english ? Culture::English : Culture::French));
}

// The set is kept even when the row has no member yet, so that the first full draw uses it instead
// of the last connection. It must not be null once a member is set, as it is then read at once.
void MyClubMembersExposer::UpdateUserOnlineStatus(std::shared_ptr<const std::set<std::string>> online) {
  onlineGroupMembers_ = std::move(online);
  if (clubMember_) SetOnlineStatus(onlineGroupMembers_->contains(CurrentUserId()));
}

void MyClubMembersExposer::ClickUserAvatarHandler() {
  if (clubMember_) profile_->Show(CurrentUserId());
}

// The tap carries a copy of the member, with the role it has now, and the row's transform, from
// which the menu's height is computed.
void MyClubMembersExposer::ClickMemberMenu() {
  if (clubMember_ && RequestMemberMenu.HasListeners())
    RequestMemberMenu.Invoke(MemberMenuStruct{*clubMember_, ExposedTransform});
}

// The data.

namespace {

// One of two kinds of event, merged so that a single `Scan` sees them in order: with `coolDown`
// set it brings a new length, without it a reason to fetch the list again.
struct RequestEvent {
  std::optional<int> coolDown;
  bool trigger = false;
};

/// Every opening, with whether it falls in a new window of `coolDown` seconds counted from the start.
Observable<Unit> FetchesOfACycle(const IObservable<Unit>& openings, int coolDown) {
  const Seconds start = GameTime();
  auto last = std::make_shared<std::optional<int64_t>>();
  // The leading item fetches at once, without waiting for an opening. It leaves `last` empty, so
  // the first opening afterwards also passes, even in window 0. With 30 seconds: fetch at 0,
  // opening at 5 passes, at 20 is dropped (window 0 again), at 31 passes (window 1).
  return rx::Return(Unit()).Concat(openings.Filter([start, coolDown, last](Unit) {
    // Zero or less turns the limit off, and also keeps the division below away from a zero
    // divisor.
    if (coolDown <= 0) return true;
    const auto window = static_cast<int64_t>((GameTime() - start).count() / coolDown);
    if (*last == window) return false;
    *last = window;
    return true;
  }));
}

}  // namespace

// Turns triggers, cool-downs and screen openings into fetch requests. A trigger starts a cycle,
// which fetches at once and then on openings, limited by the cool-down; `SwitchMap` ends the
// former cycle, so its windows count anew from the latest trigger.
Observable<Unit> ClubsMembersRequestStream::Describe() {
  const Observable<Unit> triggers = rx::Merge(overviews_->AsUnit(), joined_->AsUnit(), kicked_->AsUnit(),
                                              kickedByAdmin_->AsUnit(), left_->AsUnit(), kickedByLicence_->AsUnit());
  // A trigger that comes before the first cool-down waits for it, so that the list is fetched all the same.
  struct State {
    // `coolDown` is the latest length known, `pending` remembers a trigger that came before any
    // length, and `start` is set only on the step that must begin a cycle.
    std::optional<int> coolDown;
    bool pending = false;
    std::optional<int> start;
  };
  auto& openings = *openings_;
  return rx::Merge(coolDowns_->Map([](int seconds) { return RequestEvent{seconds, false}; }),
                   triggers.Map([](Unit) { return RequestEvent{std::nullopt, true}; }))
      .Scan(State{},
            [](State state, const RequestEvent& event) {
              // Cleared on each event, otherwise a mere change of cool-down would pass the filter
              // below and begin a cycle that nobody triggered.
              state.start.reset();
              if (event.coolDown) {
                // A new length alone leaves the running cycle on its old one and applies from the
                // next trigger. If a trigger was waiting, it starts now: trigger, then 60, gives a
                // cycle of 60; 60, then 90, gives none.
                state.coolDown = event.coolDown;
                if (state.pending) state.start = state.coolDown;
                state.pending = false;
              } else if (state.coolDown) {
                state.start = state.coolDown;
              } else {
                state.pending = true;
              }
              return state;
            })
      .Filter([](const State& state) { return state.start.has_value(); })
      .SwitchMap([&openings](const State& state) { return FetchesOfACycle(openings, *state.start); });
}

// Each request starts its own task, and a running one is not waited for, so answers are published
// in the order in which they come back.
void ClubMembersRequestController::InitializeController() {
  requests_->Subscribe(*this, [this] { GetClubMemberTask(Token()).Forget(*this); });
}

// On success the answer is published before `ended`, because the guard's destructor runs as the
// coroutine leaves its scope. On failure the error is logged and only `ended` is heard, so the
// last list stays in place.
Task<> ClubMembersRequestController::GetClubMemberTask(CancellationToken token) {
  // The spinner shown for the fetch hides at each of its ends.
  struct Ended {
    Subject<Unit>& ended;
    ~Ended() { ended.OnNext(); }
  } end{ended};
  const Result<MembersClubAnswer> result = (co_await service_->GetMyClubMembers(token)).LogIfException();
  MembersClubAnswer answer;
  if (result.TryUnwrap(answer)) OnNext(answer);
}

// Brings ten kinds of club message to one shape, a member with a new role, and groups them by the
// second. A departure is written as the role `NotAMember`. `Share` lets all subscribers use one
// batch instead of each running its own.
Observable<std::vector<ClubMemberUpdate>> ClubsMembersRoleUpdatedStream::Describe() {
  using Updates = std::vector<ClubMemberUpdate>;
  const auto one = [](int64_t club, int member, Role role) { return Updates{{member, role, club}}; };
  // A transfer changes two people. Both changes travel in one item, so they always fall in the
  // same batch and the list is never published with only one of them applied.
  const auto transfer = [](const auto& message) {
    return Updates{{message.NewOwnerId, Role::President, message.ClubId},
                   {message.FormerOwnerId, message.FormerOwnerNewRole, message.ClubId}};
  };
  const Observable<Updates> updates = rx::Merge(
      demotedByAdmin_->Map(
          [one](const chat::MemberDemotedByAdmin& m) { return one(m.ClubId, m.DemotedId, m.TargetRole); }),
      demoted_->Map([one](const chat::MemberDemoted& m) { return one(m.ClubId, m.DemotedId, m.TargetRole); }),
      promotedByAdmin_->Map(
          [one](const chat::MemberPromotedByAdmin& m) { return one(m.ClubId, m.PromotedId, m.TargetRole); }),
      promoted_->Map([one](const chat::MemberPromoted& m) { return one(m.ClubId, m.PromotedId, m.TargetRole); }),
      kickedByAdmin_->Map(
          [one](const chat::MemberKickedByAdmin& m) { return one(m.ClubId, m.KickedId, Role::NotAMember); }),
      kicked_->Map([one](const chat::MemberKicked& m) { return one(m.ClubId, m.KickedId, Role::NotAMember); }),
      left_->Map([one](const chat::MemberLeft& m) { return one(m.ClubId, m.MemberId, Role::NotAMember); }),
      joined_->Map([one](const chat::MemberJoined& m) { return one(m.ClubId, m.MemberId, Role::Member); }),
      transferredByAdmin_->Map(transfer), transferred_->Map(transfer));
  // The changes go in consecutive buffers of a second, counted from the subscription, so a burst re-sorts the list
  // once. Only a buffer that holds a change waits for the end of its second: a club at rest runs no timer.
  return rx::Defer([updates] {
           // Taken inside `Defer`, so the seconds count from the subscription and not from the
           // building of the stream, and each subscription has a batch of its own.
           const Seconds start = GameTime();
           auto batch = std::make_shared<Updates>();
           return updates.FlatMap([start, batch](const Updates& more) {
             // Only the change that finds the batch empty starts a timer; later ones join the
             // batch and return an empty stream. A second timer would be useless, as the first
             // takes everything.
             const bool first = batch->empty();
             batch->insert(batch->end(), more.begin(), more.end());
             if (!first) return rx::Empty<Updates>();
             // Rounds up to the next whole second since `start`. Subscribed at 10.0 with a change
             // at 12.3: floor(2.3) + 1 = 3, so the batch ends at 13.0 and the timer runs 0.7
             // seconds. A change at 12.8 leaves with it.
             const Seconds end = start + Seconds(std::floor((GameTime() - start).count()) + 1);
             // `std::exchange` hands over the changes and leaves the batch empty in one step, so
             // that the next change is again the first and starts a new timer.
             return rx::Timer(end - GameTime()).Map([batch](int64_t) { return std::exchange(*batch, {}); });
           });
         })
      .Filter([](const Updates& all) { return !all.empty(); })
      .Share();
}

// Publishes the list after each fetch and after each batch of role changes. Both paths share one
// holder: an answer puts a new list in it, while a batch edits the current list in place and
// publishes the same pointer again. Comparing pointers therefore does not reveal a role change,
// and a holder of an earlier pointer sees the edits too.
Observable<ClubMembersDicoPtr> ClubsMembersDicoStream::Describe() {
  auto dico = std::make_shared<std::shared_ptr<ClubMembersDico>>();
  // An answer without members is dropped, so it does not replace the list already held.
  const auto answers = answers_->Filter([](const MembersClubAnswer& answer) { return answer.HasMembers(); })
                           .Map([dico](const MembersClubAnswer& answer) {
                             *dico = std::make_shared<ClubMembersDico>(ClubMembersDico{answer.Members.value});
                             return ClubMembersDicoPtr(*dico);
                           });
  // Changes that come before the first list are dropped, as there is nothing to edit.
  const auto patched = updates_->Filter([dico](const auto&) { return *dico != nullptr; })
                           .Map([dico](const std::vector<ClubMemberUpdate>& updates) {
                             for (const ClubMemberUpdate& update : updates) {
                               // An unknown id is skipped and never added. Someone who has just
                               // joined is thus missing until the next fetch, which the join
                               // itself triggers in the request stream.
                               if (ClubMember* member = (*dico)->Find(update.MemberId))
                                 member->UpdateRole(update.NewRole);
                             }
                             return ClubMembersDicoPtr(*dico);
                           });
  return answers.Merge(patched);
}

// Picks the player's own entry out of each list, so it speaks again after every fetch and every
// batch of role changes, even when that entry is the same.
Observable<ClubMember> ClubsMembersCurrentUserStream::Describe() {
  return dico_
      ->Map([](const ClubMembersDicoPtr& dico) {
        const int me = OwnUserId();
        for (const ClubMember& member : dico->members) {
          if (member.Uid == me) return member;
        }
        // A player who is not in the list still gives an item, with his own id and the role
        // `NotAMember`. Without it, those who combine this stream would go on with his former
        // role.
        ClubMember none;
        none.Uid = me;
        none.Role = Role::NotAMember;
        return none;
      })
      .Share();
}

namespace {

/// A view that the screen builds late, once it is there.
template <class View>
View& Built(Late<View>& late) {
  View* view = late.Get();
  if (!view) throw std::logic_error("The members section is used before the screen is built");
  return *view;
}

/// The items of `source` from now on, the latest given at once to a later subscriber.
template <class T>
Observable<T> KeptFromNow(Lifetime& owner, const IObservable<T>& source) {
  // The subscription starts here and not when someone listens to the result, so the latest item
  // before the rows exist is not lost. The subject is held by both the subscription and the
  // returned stream.
  auto kept = std::make_shared<ReplaySubject<T>>(1);
  source.Subscribe(owner, [kept](const T& item) { kept->OnNext(item); });
  return kept->AsObservable();
}

}  // namespace

void ClubMembersListController::InitializeController() {
  // The list comes with the screen: it shows the latest members then, and each list after.
  const Observable<Unit> built =
      LateStream<Unit>(*this, [](MyClubMembersListManager&) { return rx::Return(Unit()); }, *list_);
  // Waits for both the list and the view, so `Built` finds its view when the lambda runs.
  dico_->CombineLatest(built, [](const ClubMembersDicoPtr& dico, Unit) { return dico; })
      .Subscribe(*this, [this](const ClubMembersDicoPtr& dico) {
        // Sorts a copy: the shared list is const here and is also read by others. The stable sort
        // keeps members that compare equal in their order from the list, so they do not swap
        // places on a redraw.
        std::vector<ClubMember> members = dico->members;
        std::ranges::stable_sort(members, ClubMember::Comparer);
        Built(*list_).SetClubMembers(std::move(members));
      });
}

void ClubMembersMyClubmemberExposerController::InitializeController() {
  // Heard from the lobby's start; the rows come with the screen.
  rows_->Use(*this, [this, viewer = KeptFromNow(*this, *viewer_), online = KeptFromNow(*this, *online_),
                     coolDowns = KeptFromNow(*this, *coolDowns_)](IMyClubMembersRows& rows) {
    Follow(rows, viewer, online, coolDowns);
  });
}

// Links the rows to user, avatar and status updates. `rows` is captured by reference in
// subscriptions that last as long as this controller, so the rows must live as long.
void ClubMembersMyClubmemberExposerController::Follow(
    IMyClubMembersRows& rows, const Observable<ClubMember>& viewer,
    const Observable<std::shared_ptr<const std::set<std::string>>>& online, const Observable<int>& coolDowns) {
  userUpdates_->Subscribe(*this, [&rows](const users::UserInformationPtr& user) {
    for (const Ref<MyClubMembersExposer>& row : rows.Rows()) row->UpdateUsersInfo(*user);
  });
  avatarUpdates_->Subscribe(*this, [&rows](const users::UserAvatarReceived& avatar) {
    // An update without an avatar leaves the row's picture as it is; the others go to the first
    // row that shows that user.
    if (!avatar.second) return;
    const auto found = std::ranges::find_if(
        rows.Rows(), [&](const Ref<MyClubMembersExposer>& row) { return row->CurrentUserId() == avatar.first; });
    if (found != rows.Rows().end()) (*found)->UpdateUserAvatar(*avatar.second);
  });
  // A row made later takes the latest of each, before its first member.
  lists::ToEveryRow(rows, viewer, *this,
                    [](MyClubMembersExposer& row, const ClubMember& viewer) { row.SetCurrentUserMember(viewer); });
  lists::ToEveryRow(rows, online, *this,
                    [](MyClubMembersExposer& row, const std::shared_ptr<const std::set<std::string>>& online) {
                      row.UpdateUserOnlineStatus(online);
                    });
  // The fetch cool-down also serves as the age under which a last connection counts as online, for
  // rows that have no online set yet.
  lists::ToEveryRow(rows, coolDowns, *this,
                    [](MyClubMembersExposer& row, int seconds) { row.SetTimeCache(static_cast<float>(seconds)); });
}

// The menu.

Observable<bool> ClubsMembersMemberMenuIsActiveStream::Describe() {
  const Observable<Unit> actions = rx::Merge(promote_->AsUnit(), demote_->AsUnit(), transfer_->AsUnit(),
                                             kick_->AsUnit(), disband_->AsUnit(), quit_->AsUnit());
  // The closings need the screen's views, from its build on.
  const auto gate = [actions](animbind::MyClubAnimatorDispatcher& panel, animbind::ClubsMainAnimatorDispatcher& screen,
                              animbind::MembersClubAnimatorReceiver& members, MyClubMembersListManager& list) {
    // Once the members tab has been left, every opening of the club's part closes the menu too.
    const Observable<Unit> leftMembers = panel.OnSectionsMembersOpenedExit.Observe();
    // `StartWith` makes this emit a closing as soon as it is subscribed, before any scroll.
    // Choosing any of the six actions closes the menu too.
    const Observable<Unit> closes = rx::Merge(
        leftMembers,
        leftMembers.First().FlatMap([&screen](Unit) { return screen.OnSectionsMyClubOpeningEnter.Observe(); }),
        screen.OnSectionsMyClubOpenedExit.Observe(),
        list.ScrollRect->onValueChanged.Observe().AsUnit().StartWith(Unit()), actions);
    // Nothing closes before the members view has been enabled; then each enabling closes, as does each trigger.
    // The lambda's copy of `closes` is its own, and cannot be given away.
    const auto closing = [closes](Unit) { return closes; };  // NOLINT(performance-no-automatic-move)
    return members.BecameEnabled().First().FlatMap(closing).Merge(members.BecameEnabled());
  };
  const Observable<Unit> gated = LateStream<Unit>(*this, gate, *panel_, *screen_, *members_, *list_);
  const Observable<ClubMember> folded =
      gated.Map([](Unit) { return EmptyClubMember; })
          .Merge(taps_->Map([](const MemberMenuStruct& tap) { return tap.Member; }))
          .Scan(EmptyClubMember, [](const ClubMember& shown, const ClubMember& incoming) {
            // A second tap on the same row closes its menu, while a tap on another row moves it:
            // taps on 7, 7, 8, 9 give 7, empty, 8, 9. A closing when nothing is shown stays empty,
            // so repeated closings do no harm.
            if (incoming.Uid == shown.Uid) return EmptyClubMember;
            return incoming;
          });
  // The viewer's role is applied after the fold, so a change of role is judged at once against the
  // row already tapped: a president who becomes a plain member sees another's menu close. Nothing
  // is published before the viewer is known.
  return folded
      .CombineLatest(*viewer_,
                     [](const ClubMember& menu, const ClubMember& viewer) {
                       // The viewer's own row opens whatever his role, since it offers him to quit
                       // or to disband. Otherwise an assistant may open the menu of plain members
                       // only, and a plain member nobody's.
                       if (menu.Uid == viewer.Uid) return menu;
                       if (viewer.Role == Role::Assistant) return menu.Role == Role::Member ? menu : EmptyClubMember;
                       if (viewer.Role == Role::Member) return EmptyClubMember;
                       return menu;
                     })
      .Map([](const ClubMember& shown) { return shown.Uid; })
      .DistinctUntilChanged()
      .Map([](int uid) { return uid != 0; });
}

void ClubsMembersMemberMenuController::InitializeController() {
  // The menu opens only once the screen is built.
  receiver_->Use(*this, [this](animbind::ClubsMemberMenuControllerReceiver& receiver) {
    // The first branch gives the latest state again each time the receiver becomes enabled. The
    // merged one passes changes while it is enabled, without needing to have heard an enabling
    // first.
    open_->CombineLatest(receiver.BecameEnabled(), [](bool open, Unit) { return open; })
        .Merge(open_->Filter([&receiver](bool) { return receiver.IsActiveAndEnabled(); }))
        .Subscribe(*this, [&receiver](bool open) {
          // After the first enabling, the combined branch also passes changes made while the
          // receiver is disabled; these are held back here, and the latest is given at the next
          // enabling.
          if (receiver.IsActiveAndEnabled()) receiver.OpenSet(open);
        });
  });
  dico_->CombineLatest(*viewer_, [](const ClubMembersDicoPtr&, const ClubMember& viewer) { return viewer; })
      .Subscribe(*this, [this](const ClubMember& viewer) {
        // Replacing the lifetime ends the former subscription to taps, along with a placement
        // still waiting for its frame. Otherwise one tap would be handled once for each list
        // received, with outdated viewers.
        placement_ = std::make_unique<Lifetime>();
        taps_->Subscribe(*placement_, [this, viewer](const MemberMenuStruct& tap) {
          HandleVisibleButtons(viewer, tap.Member);
          Node& row = *tap.ExposerTransform;
          Node& menu = Built(*menu_);
          // The row and the menu have different parents, so the row's position goes through world
          // space into that of the menu's parent. Only the height is taken over: a row at 120 with
          // a `DecalYPos` of 30 puts the menu at 90.
          const Vec2 rowInMenuParent = menu.Parent()->ToLocal(row.WorldPosition());
          menu.SetLocalPosition({menu.LocalPosition().x, rowInMenuParent.y - DecalYPos});
          CorrectionMenuPosition(row);
        });
      });
}

// Sets the buttons for one pair of viewer and member. On his own row the viewer gets disband if he
// is president and quit if not, never both, and none of the four others.
void ClubsMembersMemberMenuController::HandleVisibleButtons(const ClubMember& viewer, const ClubMember& member) {
  const bool own = member.Uid == viewer.Uid;
  const bool president = viewer.Role == Role::President;
  ui::IBaseButton& transfer = Built(*transfer_);
  ui::IBaseButton& kick = Built(*kick_);
  ui::IBaseButton& promote = Built(*promote_);
  ui::IBaseButton& demote = Built(*demote_);
  Built(*disband_).SetActive(own && president);
  Built(*quit_).SetActive(own && !president);
  if (own) {
    for (ui::IBaseButton* button : {&transfer, &kick, &promote, &demote}) button->SetActive(false);
    return;
  }
  if (president) {
    transfer.SetActive(true);
    kick.SetActive(true);
    // Promotion is for plain members and demotion for assistants, so at most one of the two shows.
    promote.SetActive(member.Role == Role::Member);
    demote.SetActive(member.Role == Role::Assistant);
    return;
  }
  transfer.SetActive(false);
  promote.SetActive(false);
  demote.SetActive(false);
  // Only an assistant reaches others' rows here with a right to use, and that right is to kick a
  // plain member. For a plain member the menu stream keeps the menu shut on anybody else's row.
  if (viewer.Role == Role::Assistant) kick.SetActive(member.Role == Role::Member);
}

void ClubsMembersMemberMenuController::CorrectionMenuPosition(const Node& row) {
  // A frame later, once the menu's size is known: kept between the two markers.
  const Ref<const Node> tapped = row;
  // Bound to `placement_`, so a new list or viewer before the next frame cancels the correction.
  rx::Return(Unit()).DelayFrames(1).Subscribe(*placement_, [this, tapped] {
    // The row may be gone after that frame, which is why it is held as a `Ref` and tested.
    if (!tapped) return;
    Node& menu = Built(*menu_);
    // Read anew, as the list may have moved during the frame.
    const float rowY = menu.Parent()->ToLocal(tapped->WorldPosition()).y;
    const float up = menu.ToLocal(Built(*limitUp_).WorldPosition()).y;
    const float down = menu.ToLocal(Built(*limitDown_).WorldPosition()).y;
    Vec2 position = menu.LocalPosition();
    // The limits are measured in the menu's own space, where 0 is its origin. A negative `up`
    // means that the origin lies above the upper marker: with the menu at 80 and `up` at -15, it
    // comes down to 65.
    if (up < 0) position.y = up + (rowY - DecalYPos);
    if (down > 0) position.y = down + rowY;
    menu.SetLocalPosition(position);
  });
}

}  // namespace zedivi::clubs

namespace zedivi::clubs {

// The actions.

namespace {

// Uses the name at hand and falls back to a localized text when the user is unknown or has an
// empty name, so no popup shows a blank.
std::string NameOf(users::IUsersInformationService& users, int uid) {
  const users::UserInformationPtr user = users.GetUserInformation(uid);
  return user && !user->Name.empty() ? user->Name : Localize("USER_UNKNOWN_NAME");
}

// Without a `uid`, a booster of that type counts whoever owns it.
bool OwnsBooster(const std::vector<BoosterPtr>& boosters, Booster type, std::optional<int> uid) {
  return std::ranges::any_of(
      boosters, [&](const BoosterPtr& booster) { return booster->Type() == type && (!uid || booster->Uid() == *uid); });
}

}  // namespace

// Asks before acting: `act` is only a recipe, and the service call starts when the answer is yes.
// One popup serves all actions, so its text and handler are set just before it is shown.
void ClubsMembersMembersActionsController::Confirm(std::string question, std::optional<int> target,
                                                   Function<Task<>()> act) {
  auto& popup = *popupModalActionToConfirm_;
  // A question in sight keeps its action: a yes starts what it names.
  if (popups_->IsPopupShowing(popup)) return;
  popup.UpText0 = std::move(question);
  if (target) popup.SetKeyValueToReplace({{"%PLAYER_NAME%", NameOf(*users_, *target)}});
  popup.AddOnAnswer(*this, [this, act = std::move(act)](bool accepted) {
    if (accepted) act().Forget(*this);
  });
  popups_->ShowPopup(popup);
}

void ClubsMembersMembersActionsController::InitializeController() {
  promote_->Subscribe(*this, [this](int target) {
    // The lambda only calls a member coroutine, whose arguments are passed by value into its own
    // frame, so the running task does not depend on the popup's handler. The same holds for the
    // other actions.
    Confirm("MYCLUB_MEMBERS_CHANGE_ROLE_DEPUTY", target,
            [this, target] { return UpdateRole(target, Role::Assistant, Token()); });
  });
  demote_->Subscribe(*this, [this](int target) {
    Confirm("MYCLUB_MEMBERS_CHANGE_ROLE_MEMBER", target,
            [this, target] { return UpdateRole(target, Role::Member, Token()); });
  });
  transfer_->Subscribe(*this, [this](int target) {
    Confirm("MYCLUB_MEMBERS_CHANGE_ROLE_PRESIDENT", target,
            [this, target] { return UpdateRole(target, Role::President, Token()); });
  });
  disband_->Subscribe(
      *this, [this] { Confirm("MYCLUB_MEMBERS_DELETE_CLUB", std::nullopt, [this] { return Disband(Token()); }); });
  // A kick or a quit looks at the boosters running: a new list of them listens afresh.
  boosters_->Subscribe(*this, [this](const std::vector<BoosterPtr>& boosters) {
    // Ends the subscriptions made for the former list; keeping them would ask twice for one tap.
    // Until a first list of boosters has come, kicks and quits are not listened to.
    boosterWatch_ = std::make_unique<Lifetime>();
    kick_->Subscribe(*boosterWatch_, [this, boosters](int target) {
      // A target with a running booster cannot be kicked: a notice replaces the question and no
      // call is made. When he has both types, the collective one is named.
      if (OwnsBooster(boosters, Booster::Collective, target)) {
        forbidden_->BottomText = "MYCLUB_MEMBERS_ACTION_KICK_WARNING_COLLEC_BOOSTER";
        return popups_->ShowPopup(*forbidden_);
      }
      if (OwnsBooster(boosters, Booster::Personnal, target)) {
        forbidden_->BottomText = "MYCLUB_MEMBERS_ACTION_KICK_WARNING_PERSONAL_BOOSTER";
        forbidden_->SetKeyValueToReplace({{"%PLAYER_NAME%", NameOf(*users_, target)}});
        return popups_->ShowPopup(*forbidden_);
      }
      Confirm("MYCLUB_MEMBERS_ACTION_KICK_FROM_CLUB", target, [this, target] { return Kick(target, Token()); });
    });
    quit_->Subscribe(*boosterWatch_, [this, boosters] {
      const char* question = "MYCLUB_MEMBERS_ACTION_QUIT_CLUB";
      // A booster does not forbid quitting, it only changes the question. Here a collective
      // booster of anyone in the list counts, but a personal one only if it is the player's.
      if (OwnsBooster(boosters, Booster::Collective, std::nullopt)) {
        question = "MYCLUB_MEMBERS_ACTION_QUIT_WARNING_COLLEC_BOOSTER";
      } else if (OwnsBooster(boosters, Booster::Personnal, OwnUserId())) {
        question = "MYCLUB_MEMBERS_ACTION_QUIT_WARNING_PERSONAL_BOOSTER";
      }
      Confirm(question, std::nullopt, [this] { return Quit(Token()); });
    });
  });
}

// Serves promotion, demotion and transfer alike, the last by giving the target the role
// `President`. An answer is published whatever its status, so a refusal reaches the popups too; a
// call that gives no answer is only logged.
Task<> ClubsMembersMembersActionsController::UpdateRole(int target, Role role, CancellationToken token) {
  const auto result = (co_await service_->UpdateUserRole(target, role, token)).LogIfException();
  MembersActionsAnswerUpdateRole answer;
  if (result.TryUnwrap(answer)) Subject<MembersActionsAnswerUpdateRole>::OnNext(answer);
}

Task<> ClubsMembersMembersActionsController::Kick(int target, CancellationToken token) {
  const auto result = (co_await service_->KickUserFromClub(target, token)).LogIfException();
  MembersActionsAnswerKickFromClub answer;
  if (!result.TryUnwrap(answer)) co_return;
  // The target goes with the answer because several kicks may run at once. This pair is published
  // first, then the bare answer for those who do not need the target.
  Subject<std::pair<int, MembersActionsAnswerKickFromClub>>::OnNext({target, answer});
  Subject<MembersActionsAnswerKickFromClub>::OnNext(answer);
}

Task<> ClubsMembersMembersActionsController::Quit(CancellationToken token) {
  const auto result = (co_await service_->QuitClub(token)).LogIfException();
  MembersActionsAnswerQuitClub answer;
  if (result.TryUnwrap(answer)) Subject<MembersActionsAnswerQuitClub>::OnNext(answer);
}

Task<> ClubsMembersMembersActionsController::Disband(CancellationToken token) {
  const auto result = (co_await service_->DeleteClub(token)).LogIfException();
  MembersActionsAnswerDeleteClub answer;
  if (result.TryUnwrap(answer)) Subject<MembersActionsAnswerDeleteClub>::OnNext(answer);
}

// Shows the result in the success or the failure popup, with the title that goes with it. `member`
// is given for the messages that name a player.
void ClubsMembersMembersActionsAnswersController::Show(bool success, std::string messageKey,
                                                       std::optional<int> member) {
  ui::PopupConfig& popup = success ? *success_ : *failed_;
  popup.UpText0 = success ? "MYCLUB_MEMBERS_ACTION_SUCCESS_TITLE" : "MYCLUB_MEMBERS_ACTION_ERROR_TITLE";
  popup.BottomText = std::move(messageKey);
  if (member) popup.SetKeyValueToReplace({{"%PLAYER_NAME%", NameOf(*users_, *member)}});
  popups_->ShowPopup(popup);
}

void ClubsMembersMembersActionsAnswersController::InitializeController() {
  // Each kick names its own target, also when another was asked while it ran.
  kicks_->Subscribe(*this, [this](const std::pair<int, MembersActionsAnswerKickFromClub>& kick) {
    using Status = MembersActionsKickFromClubStatus;
    const auto& [target, answer] = kick;
    switch (answer.Status) {
      case Status::Success: return Show(true, "MYCLUB_MEMBERS_ACTION_SUCCESS_KICK", target);
      case Status::NotPartOfAClub: return Show(false, "MYCLUB_MEMBERS_ACTION_KICK_ERROR_NOT_IN_CLUB", std::nullopt);
      case Status::NotEnoughRight:
        return Show(false, "MYCLUB_MEMBERS_ACTION_KICK_ERROR_NOT_ENOUGHT_RIGHTS", std::nullopt);
      // The service can refuse for a booster that the local check did not see; the text is then
      // the same as for the local refusal.
      case Status::BoosterActif: return Show(false, "MYCLUB_MEMBERS_ACTION_KICK_WARNING_PERSONAL_BOOSTER", target);
      default: return Show(false, "MYCLUB_MEMBERS_ACTION_KICK_ERROR_UNKNOWN", std::nullopt);
    }
  });
  disbands_->Subscribe(*this, [this](const MembersActionsAnswerDeleteClub& answer) {
    using Status = MembersActionsDeleteClubStatus;
    switch (answer.Status) {
      case Status::Success: return Show(true, "MYCLUB_MEMBERS_ACTION_SUCCESS_DISBAND", std::nullopt);
      case Status::NotAMemberClub: return Show(false, "MYCLUB_MEMBERS_DELETE_CLUB_ERROR_NOT_IN_CLUB", std::nullopt);
      case Status::ClubNotExist: return Show(false, "MYCLUB_MEMBERS_DELETE_CLUB_ERROR_CLUB_NOT_EXIST", std::nullopt);
      case Status::NoEnoughRight:
        return Show(false, "MYCLUB_MEMBERS_DELETE_CLUB_ERROR_NOT_ENOUGHT_RIGHTS", std::nullopt);
      default: return Show(false, "MYCLUB_MEMBERS_DELETE_CLUB_ERROR_UNKNOWN", std::nullopt);
    }
  });
  quits_->Subscribe(*this, [this](const MembersActionsAnswerQuitClub& answer) {
    using Status = MembersActionsQuitClubStatus;
    switch (answer.Status) {
      case Status::Success: return Show(true, "MYCLUB_MEMBERS_ACTION_SUCCESS_QUIT", std::nullopt);
      case Status::NotAMemberClub: return Show(false, "MYCLUB_MEMBERS_QUIT_CLUB_ERROR_NOT_IN_CLUB", std::nullopt);
      case Status::CannotQuit: return Show(false, "MYCLUB_MEMBERS_QUIT_CLUB_ERROR_CANT_QUIT", std::nullopt);
      default: return Show(false, "MYCLUB_MEMBERS_QUIT_CLUB_ERROR_UNKNOWN", std::nullopt);
    }
  });
  roles_->Subscribe(*this, [this](const MembersActionsAnswerUpdateRole& answer) {
    using Status = MembersActionsUpdateUserRoleStatus;
    switch (answer.Status) {
      case Status::Success:
        // The number of the role is part of the text's key, so a role of value 1 looks for a key
        // ending in `_1`. Renumbering the `Role` enum would make this pick other texts.
        return Show(true,
                    "MYCLUB_MEMBERS_ACTION_SUCCESS_UPDATE_ROLE_" + std::to_string(static_cast<int>(answer.NewRole)),
                    answer.UpdatedUserUid);
      case Status::NotPartOfClub: return Show(false, "MYCLUB_MEMBERS_CHANGE_ROLE_ERROR_NOT_IN_CLUB", std::nullopt);
      case Status::NotEnoughRight:
        return Show(false, "MYCLUB_MEMBERS_CHANGE_ROLE_ERROR_NOT_ENOUGHT_RIGHTS", std::nullopt);
      default: return Show(false, "MYCLUB_MEMBERS_CHANGE_ROLE_ERROR_UNKNOWN", std::nullopt);
    }
  });
}

void ToLicencePackShopButtonTextController::InitializeController() {
  // The button comes with the screen: it shows the latest count then, and each one after.
  const Observable<Unit> built = LateStream<Unit>(*this, [](Text&) { return rx::Return(Unit()); }, *label_);
  licences_->CombineLatest(built, [](int count, Unit) { return count; }).Subscribe(*this, [this](int count) {
    Built(*label_).SetText(
        Localize("MYCLUB_MEMBERS_CLUB_LICENCES_BUTTON", {{"%LICENCE_COUNT%", LocalizeNumber(count)}}));
  });
}

// Declares an empty holder for each view that comes with the screen. Holders of the same type,
// such as the three nodes and the six buttons, are told apart only by their ids, so those must
// match the ids used where they are injected.
void BindMembersLateViews(Container& scene) {
  scene.Bind<Late<MyClubMembersListManager>>().WithId(kMembersList);
  scene.Bind<Late<IMyClubMembersRows>>().WithId(kMembersRows);
  scene.Bind<Late<Node>>().WithId(kMemberMenu);
  scene.Bind<Late<Node>>().WithId(kLimitUp);
  scene.Bind<Late<Node>>().WithId(kLimitDown);
  for (const char* button : {kDisbandButton, kTransferButton, kPromoteButton, kDemoteButton, kKickButton, kQuitButton})
    scene.Bind<Late<ui::IBaseButton>>().WithId(button);
  scene.Bind<Late<animbind::ClubsMemberMenuControllerReceiver>>();
  scene.Bind<Late<Text>>().WithId(kLicenceButtonText);
}

}  // namespace zedivi::clubs
