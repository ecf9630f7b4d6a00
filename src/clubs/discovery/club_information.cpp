/*
 * Turns a request for a club into its information on screen. A request builds the canvas, then
 * asks the server unless the cache holds a valid entry; the cache keeps one entry a club, and each
 * of its changes brings the requested club out again. From there one controller opens the canvas
 * and lays the members out in sorted groups, while others fill the texts, the coat of arms and the
 * subscribe button. Entries are shared and changed in place, so whoever holds one sees later
 * updates. Views may not be built yet, so most code reaches them through late references that wait
 * or do nothing.
 */
#include "clubs/discovery/club_information.h"

#include <algorithm>
#include <cmath>

#include "clubs/members/members.h"
#include "clubs/records/coat_of_arm.h"
#include "engine/core/log.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::discovery {
namespace {

// Gives the cached entry itself, not a copy, so a change made through it is a change of the cache.
// An unknown club gives null; the list pointer must not be null.
ClubsInformationsPtr Find(const ClubsInformationsList& list, int64_t clubId) {
  const auto found =
      std::ranges::find_if(*list, [clubId](const ClubsInformationsPtr& entry) { return entry->ClubId == clubId; });
  return found == list->end() ? nullptr : *found;
}

/// Written at the number format of the language.
std::string Number(int64_t value) { return LocalizeNumber(static_cast<double>(value)); }

/// Runs `use` on each of the views, when they are built; nothing before.
template <class T, class Use>
void ForEachBuilt(LateAll<T>& views, const Lifetime& owner, Use use) {
  // The callback below holds `use` by reference, so it has to run within this call. Without this
  // check it could be kept for a later build, when `use` is gone.
  if (!views.IsSet()) return;
  views.Use(owner, [&use](const typename LateAll<T>::Views& built) {
    for (const Ref<T>& view : built) use(*view);
  });
}

/// A text of the canvas, which the request builds before it goes out.
void SetLateText(Lifetime& owner, Late<Text>& text, std::string value) {
  // The callback owns the text, since it may run after the caller's own string is gone.
  text.Use(owner, [value = std::move(value)](Text& label) { label.SetText(value); });
}

}  // namespace

// The order of the list is the order of precedence: {None, HasAClub, ClubIsFull, None} gives
// HasAClub. A list that is empty or holds only None gives None.
SubscribeButtonStatusEnum FirstStatus(std::initializer_list<SubscribeButtonStatusEnum> states) {
  for (const SubscribeButtonStatusEnum state : states) {
    if (state != SubscribeButtonStatusEnum::None) return state;
  }
  return SubscribeButtonStatusEnum::None;
}

// Requests and the cache.

void ClubsInformationsRequestStream::SetClubIdRequest(int64_t request) {
  // The canvas comes first because a club already in the cache can be shown within `OnNext`, and
  // `ShowClub` gives up when there is no canvas.
  if (canvas_) canvas_->panel.Built();
  OnNext(request);
}

Observable<int64_t> ClubsInformationsWebrequestStream::Describe() {
  // The cache side starts empty, so that the first request is judged at once.
  const Observable<ClubsInformationsList> cache =
      clubsInformationsCacheStream_->AsObservable().StartWith(std::make_shared<std::vector<ClubsInformationsPtr>>());
  // The latest request is judged anew at each change of the cache too. A club whose fetch failed
  // has no entry, so the next request for it goes out again.
  return clubsInformationsRequestStream_
      ->CombineLatest(cache,
                      [](int64_t clubId, const ClubsInformationsList& list) -> int64_t {
                        const ClubsInformationsPtr entry = Find(list, clubId);
                        // -1 marks that there is nothing to fetch, and the filter drops it; a club
                        // id can therefore never be -1. An entry marked invalid counts as absent
                        // and is asked for again.
                        return entry && !entry->IsInvalid ? -1 : clubId;
                      })
      .Filter([](int64_t clubId) { return clubId != -1; });
}

Observable<ClubsInformationsList> ClubsInformationsCacheStream::Describe() {
  return clubsInformationsStream_->Map([this](const ClubsInformationsPtr& info) {
    if (const ClubsInformationsPtr entry = Find(cache_, info->ClubId)) {
      // A known club keeps its object and takes over the new values, so those who hold the entry
      // stay current. The same object coming back needs no update.
      if (entry != info) entry->Update(*info);
    } else {
      cache_->push_back(info);
    }
    // The same list object goes out each time: a reader learns of a change from the emission, not
    // by comparing pointers.
    return cache_;
  });
}

// A cached club comes out on the request alone; an unknown one is held back as null until the
// cache has it. Validity is not looked at, so an invalid entry is shown at once and again when its
// update arrives. A cache change for another club emits the requested club again too.
Observable<ClubsInformationsPtr> ClubsInformationsFromRequestStream::Describe() {
  return clubsInformationRequestStream_
      ->CombineLatest(*clubsInformationsCacheStream_,
                      [](int64_t clubId, const ClubsInformationsList& list) { return Find(list, clubId); })
      .Filter([](const ClubsInformationsPtr& entry) { return entry != nullptr; });
}

Observable<CoatOfArmPtr> ClubsOverviewCoatOfArmStream::Describe() {
  return overviews_->Map(
      [](const ClubOverviewPtr& overview) { return MakeCoatOfArm(overview->ClubId, overview->CoatOfArm); });
}

void ClubsOverviewCoatOfArmController::InitializeController() {
  coatOfArms_->Subscribe(*this, [this](const CoatOfArmPtr& coatOfArm) { receive_->SetCoatOfArm({coatOfArm}); });
}

Observable<ClubOverviewList> ClubsListOverviewStream::Describe() {
  // Shared, so that the cache is updated once for each overview and not once for each subscriber.
  // A club already listed is changed in place and never added twice.
  const Observable<ClubOverviewList> shared =
      clubsOverviewStream_
          ->Map([this](const ClubOverviewPtr& overview) {
            const auto found = std::ranges::find_if(
                *cache_, [&overview](const ClubOverviewPtr& entry) { return entry->ClubId == overview->ClubId; });
            if (found == cache_->end()) {
              cache_->push_back(overview);
            } else if (*found != overview) {
              (*found)->InitWith(*overview);
            }
            return cache_;
          })
          .Share();
  // Deferred, so that each subscriber starts with an empty list of its own. What the cache already
  // holds reaches it only with the next overview.
  return rx::Defer([shared] { return shared.StartWith(std::make_shared<std::vector<ClubOverviewPtr>>()); });
}

void ClubsUpdateInfoFromMyOverviewController::InitializeController() {
  // Only the latest list counts; an answer is applied to the entries in place, and nothing emits.
  clubsListOverviewStream_
      ->SwitchMap([this](const ClubOverviewList& list) {
        // The list is the same object at each emission after the first empty one, so without the
        // switch an answer would be applied once for every emission so far.
        return myClubOverviewSuccessStream_->Do([list](const IGetMyClubOverviewAnswer& mine) {
          for (const ClubOverviewPtr& entry : *list) {
            if (entry->ClubId == mine.Id) return entry->UpdateWithMyOverview(mine);
          }
        });
      })
      .Subscribe(*this, [](const IGetMyClubOverviewAnswer&) {});
  clubsInformationsCacheStream_
      ->SwitchMap([this](const ClubsInformationsList& list) {
        return myClubOverviewSuccessStream_->Do([list](const IGetMyClubOverviewAnswer& mine) {
          if (const ClubsInformationsPtr entry = Find(list, mine.Id)) entry->UpdateFromMyOverview(mine);
        });
      })
      .Subscribe(*this, [](const IGetMyClubOverviewAnswer&) {});
}

Observable<Unit> ClubsInformationsRequestCloseStream::Describe() {
  return rx::Merge(LateStream<Unit>(
                       *this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *buttonClose_),
                   LateEvent(*this, *fullscreenPopupScript_, &ui::FullscreenPopupScript::onCloseFullscreenPopup));
}

// This fires when the closing layer's exit is reported, which is later than the request to close.
// The canvas is switched off and the coat of arms released on this event, not on the request.
Observable<Unit> ClubsInformationsClosedStream::Describe() {
  return LateEvent(*this, *clubsInformationsMainControllerDispatcher_,
                   &animbind::ClubsInformationsMainControllerDispatcher::OnBaseLayerClosingExit)
      .Share();
}

// The canvas's views.

void ClubsInformationsMembersItemExposer::SetClubMember(const ClubMember& member) {
  // Kept before the request goes out: an answer that comes back within `Invoke` is taken only if
  // its id is the current member's.
  currentMemberInfo_ = member;
  if (RequestUserInformation.HasListeners()) {
    RequestUserInformation.Invoke(std::to_string(member.Uid));
  } else {
    LogError("Impossible to request user information in club information member list, event not link");
  }
  // A plain member shows neither icon nor role name. Both are still set while hidden, so that a
  // reused slot never keeps the role of the member before.
  const bool ranked =
      member.Role == Role::President || member.Role == Role::Assistant || member.Role == Role::NotAMember;
  imageUserRank->SetSprite(roleIconResolver_->GetRoleSprite(member.Role));
  imageUserRank->GetNode().SetActive(ranked);
  textUserRank->SetText(GetRoleName(member.Role));
  textUserRank->GetNode().SetActive(ranked);
  isFriend->SetActive(member.IsFriends);
}

void ClubsInformationsMembersItemExposer::UpdateUsersInfo(const users::UserInformation& user) {
  // Every slot is offered every user, and only the one whose member has that id takes it. A late
  // answer for a member that the slot no longer shows is thus dropped. The member's id is a number
  // and the user's a text, so 42 is compared as "42".
  if (currentMemberInfo_ && std::to_string(currentMemberInfo_->Uid) == user.UId) textUserName->SetText(user.Name);
}

void ClubsInformationsMembersItemExposer::UpdateUserAvatar(const std::string& uid,
                                                           const users::AvatarSpriteInfo& avatar) {
  if (currentMemberInfo_ && std::to_string(currentMemberInfo_->Uid) == uid) imageAvatar->SetAvatarInfo(avatar);
}

void ClubsInformationsMembersItemExposer::ClickHandler() {
  if (currentMemberInfo_) wantToShowPlayerProfileSetter_->Show(std::to_string(currentMemberInfo_->Uid));
}

void ClubsInformationsMembersGroupExposer::SetExposedGroup(std::vector<ClubMember> group) {
  currentGroup_ = std::move(group);
  // The loop runs over the slots, not the members: with 4 slots and a group of 3 the fourth is
  // hidden. Members beyond the last slot would not show, which is why groups are cut to the number
  // of slots.
  for (int i = 0; i < std::ssize(clubsMemberItemsList); ++i) {
    ClubsInformationsMembersItemExposer& slot = *clubsMemberItemsList[i];
    const bool shown = i < std::ssize(currentGroup_);
    slot.GetNode().SetActive(shown);
    if (shown) slot.SetClubMember(currentGroup_[i]);
  }
}

void ClubsInformationsManagerList::SetAllMembers(const std::vector<std::vector<ClubMember>>& allMember) {
  Items.clear();
  // The width depends on the number of groups, so it is settled and the views are placed before
  // the collection starts on them.
  FitGroups(static_cast<int>(allMember.size()));
  if (views) InitializeCollection(views->items);
  std::vector<Item> groups;
  groups.reserve(allMember.size());
  // Each group is copied into an object of its own, so the caller's lists may go once this
  // returns.
  for (const auto& group : allMember) groups.push_back(std::make_shared<std::vector<ClubMember>>(group));
  AddRangeItem(groups);
}

void ClubsInformationsManagerList::ApplyConversion(ClubsInformationsMembersGroupExposer& view, int index) {
  ADismissibleCollectionManagerScript::ApplyConversion(view, index);
  const bool shown = HasModel(index);
  view.GetNode().SetActive(shown);
  // An index without a group has no entry in `Items`; going on would read past its end.
  if (!shown) return;
  ADismissibleCollectionManagerScript::ApplyConversion(view, index);
  view.SetExposedGroup(*Items[index]);
}

// Another width shows the groups again from the first, as wide as the new width has them.
void ClubsInformationsManagerList::OnResized() {
  // Without a least width the size of a group does not depend on the room, so there is nothing to
  // lay out again.
  if (leastGroupWidth <= 0 || Items.empty() || !scrollRect) return;
  // Copied first, because `SetAllMembers` clears `Items` before it reads its argument.
  std::vector<std::vector<ClubMember>> groups;
  for (const Item& group : Items) groups.push_back(*group);
  scrollRect->SetHorizontalPosition(0);
  if (views) views->ResetItems();
  SetAllMembers(groups);
}

void ClubsInformationsManagerList::FitGroups(int groups) {
  if (leastGroupWidth > 0) {
    // The last group needs no gap after it, so one gap is added to the width and each group then
    // counts as its width plus a gap. With 1000 wide, a gap of 20 and a least width of 320, room
    // is 1020 and three groups of 340 fit.
    const float room = GetNode().Size().x + groupGap;
    // At least one group fits, however narrow the node, which also keeps the bounds of the clamp
    // below in order.
    const int fit = std::max(1, static_cast<int>(std::floor(room / (leastGroupWidth + groupGap))));
    // Fewer groups than fit share the whole room: in the example two groups get 510 each, and five
    // get 340 with the rest reached by scrolling. No groups count as one, so there is no division
    // by zero.
    sizeElem = room / static_cast<float>(std::clamp(groups, 1, fit));
  }
  // `sizeElem` is the distance from one group to the next; the view itself is narrower by the gap.
  if (views) views->LayOut(sizeElem, sizeElem - groupGap);
}

void members::ClubsInformationsList::ResetItems() {
  for (const auto& view : items) view->GetNode().SetActive(false);
}

void members::ClubsInformationsList::LayOut(float pitch, float width) {
  // Placing goes by index, so the views return to their starting order first. Before `OnStart` no
  // order is saved and they are taken as they stand.
  if (!firstOrder_.empty()) items = firstOrder_;
  for (int i = 0; i < std::ssize(items); ++i) {
    items[i]->ExposedTransform->SetPlacement(LeftBand(width, pitch * static_cast<float>(i)).WithPivot({0.5f, 0.5f}));
  }
  // A view that passes the middle of the place before the first goes to the middle of the last place, and back.
  const float middle = 0.5f * width;
  // With a pitch of 340, a width of 320 and three views, the middles are at 160, 500 and 840; the
  // first mark is then at -180 and the last at 840.
  if (teleportFirst) teleportFirst->SetPlacement(MiddleLeft({middle - pitch, 0}, {}));
  if (teleportLast) {
    teleportLast->SetPlacement(MiddleLeft({middle + pitch * static_cast<float>(std::ssize(items) - 1), 0}, {}));
  }
  // Saved last, so that the positions kept are those of the new layout.
  SavePositions();
}

void members::ClubsInformationsList::OnStart() {
  // Copied before the base class starts, so that it is the order in which the views were set up.
  firstOrder_ = items;
  ADismissScript::OnStart();
}

Observable<std::string> ClubsInformationRequestUserInfo::Describe() {
  allClubsMembersItemsExposer_->Use(*this, [this](const LateAll<ClubsInformationsMembersItemExposer>::Views& slots) {
    for (const Ref<ClubsInformationsMembersItemExposer>& slot : slots) {
      // Gathers the slots' requests in one stream. It also gives each slot the listener without
      // which `SetClubMember` logs an error.
      slot->RequestUserInformation.Observe().Subscribe(*this,
                                                       [this](const std::string& uid) { requests_.OnNext(uid); });
    }
  });
  return requests_.AsObservable().Share();
}

std::vector<std::vector<ClubMember>> ClubsInformationsController::CreateOrdreredMemberShowList(
    const std::vector<ClubMember>& origin) const {
  // 0 means not yet known: the first built group decides how many members go into each. A group
  // that exposes none counts as 1, as a step of 0 would never end the loop below.
  size_t size = 0;
  ForEachBuilt(*allMembersGroups_, *this, [&size](const ClubsInformationsMembersGroupExposer& group) {
    if (size == 0) size = std::max(1, group.NbMembersExposed());
  });
  if (size == 0) {
    LogError("Error in Clubsinformations controller, impossible to know size Member group, list is empty!");
    return {};
  }
  // A copy is sorted, so the cached club keeps its own order.
  std::vector<ClubMember> sorted = origin;
  std::ranges::sort(sorted, ClubMember::Comparer);
  std::vector<std::vector<ClubMember>> result;
  // Ten members in groups of four give 4, 4 and 2; the end is capped at the list's size for the
  // last one. No members give no groups.
  for (size_t start = 0; start < sorted.size(); start += size) {
    const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(std::min(sorted.size(), start + size));
    result.emplace_back(sorted.begin() + static_cast<std::ptrdiff_t>(start), end);
  }
  return result;
}

void ClubsInformationsController::InitializeController() {
  clubsInformationsWebrequestStream_->Subscribe(
      *this, [this](int64_t clubId) { GetClubInfoTask(clubId, Token()).Forget(*this); });
  clubsInformationsFromRequestStream_->Subscribe(*this, [this](const ClubsInformationsPtr& club) { ShowClub(club); });
  // The members are laid out a frame later, for the latest club of that frame only.
  toLayOut_.ThrottleFrames(1).Subscribe(*this, [this](const ClubsInformationsPtr& club) { LayOutMembers(club); });
  // The canvas's views are there once it is built: the first request of a club builds it before it goes out.
  clubsInformationsRequestCloseStream_->Subscribe(*this, [this](Unit) {
    // Only starts the closing. The canvas stays active until the closed event below, so that the
    // closing can play out.
    if (auto* receiver = clubsInformationsMainControllerReceiver_->Get()) receiver->OpenSetFalse();
  });
  clubsInformationsClosedStream_->Subscribe(*this, [this](Unit) {
    if (Node* canvas = canvasClubsInformation_->Get()) canvas->SetActive(false);
  });

  // The members' names and avatars, as they become known: each slot keeps what is its member's.
  userInformationsReceivedLobbyStream_->Subscribe(*this, [this](const users::UserInformationPtr& user) {
    if (!user) return;
    ForEachBuilt(*allItemsExposer_, *this,
                 [&user](ClubsInformationsMembersItemExposer& slot) { slot.UpdateUsersInfo(*user); });
  });
  userAvatarReceivedLobbyStream_->Subscribe(*this, [this](const users::UserAvatarReceived& avatar) {
    if (!avatar.second) return;
    ForEachBuilt(*allItemsExposer_, *this, [&avatar](ClubsInformationsMembersItemExposer& slot) {
      slot.UpdateUserAvatar(avatar.first, *avatar.second);
    });
  });
}

Task<> ClubsInformationsController::GetClubInfoTask(int64_t clubId, CancellationToken token) {
  Result<ClubsInformations> answer = co_await clubsInfoUpdater_->GetClubInfo(clubId, token);
  answer.LogIfException();
  if (!answer.IsOk()) {
    // Nothing is shown, and the wait ends.
    failed.OnNext();
    co_return;
  }
  auto info = std::make_shared<ClubsInformations>(answer.Value());
  // The id asked for is written over the answer's, because the cache and the requests find a club
  // by it.
  info->ClubId = clubId;
  clubInformations_.OnNext(info);
}

// The request builds the canvas before it goes out: its views are there for every club to show.
void ClubsInformationsController::ShowClub(const ClubsInformationsPtr& club) {
  Node* canvas = canvasClubsInformation_->Get();
  const members::ClubsInformationsList* list = clubsInformationsList_->Get();
  if (!canvas || !list) return;
  // Opening is done only when the list is not yet active. A club that comes again while the canvas
  // is open goes straight to the layout.
  if (!list->IsActiveAndEnabled()) {
    // The canvas is made active before its receiver is told to open.
    canvas->SetActive(true);
    clubsInformationsMainControllerReceiver_->Get()->OpenSetTrue();
  }
  toLayOut_.OnNext(club);
}

void ClubsInformationsController::LayOutMembers(const ClubsInformationsPtr& club) {
  // The views are used unchecked here: a club gets this far only through `ShowClub`, which has
  // found the canvas and the list. The scroll goes back to the start before the views are checked
  // for repositioning, and old views are hidden before the new groups come.
  scrollRect_->Get()->SetHorizontalPosition(0);
  members::ClubsInformationsList& list = *clubsInformationsList_->Get();
  list.CheckForRepositionning();
  list.ResetItems();
  clubsInformationsManagerList_->Get()->SetAllMembers(CreateOrdreredMemberShowList(club->AllMembers));
}

void ClubsInformationsTextController::InitializeController() {
  // Needs both a configuration and a club, and writes the count again when either changes.
  clubsConfig_
      ->CombineLatest(*fromRequest_,
                      [](const ClubsConfig& config, const ClubsInformationsPtr& club) {
                        return std::pair{config.MaxMemberCount, std::ssize(club->AllMembers)};
                      })
      .Subscribe(*this, [this](const std::pair<int, std::ptrdiff_t>& counts) {
        SetLateText(*this, *textClubsInformationNbMembers_,
                    Localize("CLUB_INFORMATION_NB_MEMBERS", {{"%CURRENT_MEMBERS_COUNT%", Number(counts.second)},
                                                             {"%MAX_MEMBERS_COUNT%", Number(counts.first)}}));
      });
  fromRequest_->Subscribe(*this, [this](const ClubsInformationsPtr& club) {
    const auto friends = std::ranges::count_if(club->AllMembers, [](const ClubMember& m) { return m.IsFriends; });
    // A club without friends hides the text, though the text is still set to 0.
    textClubsInformationNbFriends_->Use(*this, [shown = friends > 0](Text& text) { text.GetNode().SetActive(shown); });
    SetLateText(*this, *textClubsInformationNbFriends_,
                Localize("CLUB_INFORMATION_NB_FRIENDS", {{"%NB_FRIENDS%", Number(friends)}}));
  });
  fromRequest_->Subscribe(*this, [this](const ClubsInformationsPtr& club) {
    SetLateText(*this, *textClubsInformationName_, club->Name);
    SetLateText(*this, *textClubsInformationDescription_, club->Description);
    // The id is written digit by digit, not in the language's number format as the counts are.
    SetLateText(*this, *textClubsInformationClubId_,
                Localize(KeyClubId, {{KeyReplaceClubId, std::to_string(club->ClubId)}}));
  });
}

void ClubsInformationsCoatOfArmController::InitializeController() {
  infos_->Subscribe(*this, [this](const ClubsInformationsPtr& info) {
    receive_->SetCoatOfArm({MakeCoatOfArm(info->ClubId, info->CoatOfArm)});
  });
  // One use for each club drawn: the same club shown again keeps its use, another club's takes its place.
  fromRequest_->Subscribe(*this, [this](const ClubsInformationsPtr& club) {
    // The requested club comes out again at each cache change. Without this check every such
    // repeat would take another use, with only one release to match them.
    if (drawn_ == club->ClubId) return;
    // The former club is released before the new one is requested. Showing 7, 7, 9 and closing
    // gives: request 7, release 7, request 9, release 9.
    Release();
    imageCoatOfArm_->Use(*this,
                         [this, clubId = club->ClubId](Image& image) { request_->SetImageRequest({image, clubId}); });
    drawn_ = club->ClubId;
  });
  closed_->Subscribe(*this, [this](Unit) { Release(); });
}

void ClubsInformationsCoatOfArmController::Release() {
  // The id is cleared as it is read, so a second close releases nothing.
  if (drawn_) release_->SetDecreaseId(*std::exchange(drawn_, std::nullopt));
}

void ClubsInformationsSubscribeButtonController::InitializeController() {
  using Status = SubscribeButtonStatusEnum;
  // Each of the four inputs gives its own status or None, and their order in the final call is
  // their precedence. My own club also counts as having a club, and IsMyClub wins by coming first.
  const auto mine = myClubOverView_->CombineLatest(
      *fromRequest_, [](const IGetMyClubOverviewAnswer& answer, const ClubsInformationsPtr& club) {
        return answer.Id == club->ClubId ? Status::IsMyClub : Status::None;
      });
  const auto inAClub = myClubOverView_->Map([](const IGetMyClubOverviewAnswer& answer) {
    return answer.Status == MyClubOverviewAnswer::Success ? Status::HasAClub : Status::None;
  });
  const auto full =
      clubsConfig_->CombineLatest(*fromRequest_, [](const ClubsConfig& config, const ClubsInformationsPtr& club) {
        // A club at the limit is already full: 30 members of 30 give ClubIsFull, 29 do not.
        return std::ssize(club->AllMembers) >= config.MaxMemberCount ? Status::ClubIsFull : Status::None;
      });
  const auto isPrivate = fromRequest_->Map(
      [](const ClubsInformationsPtr& club) { return club->IsPrivate ? Status::ClubIsPrivate : Status::None; });
  // Nothing is applied until my overview, a configuration and a requested club have all come. A
  // new club changes several inputs in turn, so `Apply` may run more than once and its last call
  // settles the button. Full comes before private: a club that is both keeps a visible button that
  // cannot be pressed.
  rx::CombineLatest([](Status a, Status b, Status c, Status d) { return FirstStatus({a, b, c, d}); }, mine, inAClub,
                    full, isPrivate)
      .Subscribe(*this, [this](Status state) { Apply(state); });
}

void ClubsInformationsSubscribeButtonController::Apply(SubscribeButtonStatusEnum state) {
  using Status = SubscribeButtonStatusEnum;
  // In these states joining is no option, so the button goes away and its text is left as it was.
  // The other states set visibility, interaction, colour and text each time, which undoes what an
  // earlier club left.
  if (state == Status::IsMyClub || state == Status::HasAClub || state == Status::ClubIsPrivate) {
    buttonSubscribe_->Use(*this, [](ui::IBaseButton& button) { button.SetActive(false); });
    return;
  }
  const bool full = state == Status::ClubIsFull;
  buttonSubscribe_->Use(*this, [full](ui::IBaseButton& button) {
    button.SetActive(true);
    button.SetInteractable(!full);
  });
  textSubscribe_->Use(*this, [full](Text& text) {
    text.SetColor(full ? TextColorButtonDesactive : TextColorButtonActive);
    text.SetText(Localize(full ? KeyComplet : KeySubscribe));
  });
}

// Joining.

Observable<int64_t> WantToSubcribeToClubStream::Describe() {
  const Observable<Unit> clicks =
      LateStream<Unit>(*this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *buttonSubscribe_);
  // Only the latest club listens to the button; without the switch one click would ask to join
  // every club shown so far. Clicks before the first club give nothing.
  return fromRequest_->SwitchMap([clicks](const ClubsInformationsPtr& club) { return clicks.MapTo(club->ClubId); });
}

void ClubsSubscribeController::InitializeController() {
  wishes_->Subscribe(*this, [this](int64_t clubId) {
    // The callback is bound to this controller's lifetime. Its answer is passed on as it comes, an
    // empty one included, so the readers of the setter have to handle that case.
    sendJoinClubRequestService_->SendJoinClubRequest(
        clubId, {*this, [this](const std::optional<SendJoinRequestAnswer>& answer) {
                   clubJoinRequestAnswserSetter_->SetJoinRequestAnswer(answer);
                 }});
  });
}

}  // namespace zedivi::clubs::discovery
