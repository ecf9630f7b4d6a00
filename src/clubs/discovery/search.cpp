/*
 * Runs the search section, from the rows of found clubs to the controllers that feed them and
 * react to their taps. Results shown fill the list, the notice of no result, the menu and the
 * rows' kind; taps on rows become one shared stream that drives the selection, the club
 * information and the overview fetch. Views arrive later than the controllers, so both meet in
 * Late slots: a controller waits with Use, or reads the slot with Get and checks it. The installer
 * binds the slots first, then the controllers and streams.
 */
#include "clubs/discovery/search.h"

#include <memory>
#include <optional>

#include "clubs/discovery/club_information.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::discovery {

// A row.

void ClubsSearchExposer::SetClubsInfo(const SearchClubInformationResult& info) {
  // The club it shows already: nothing is drawn again, so a list scrolled over the same clubs costs nothing.
  if (currentInfo_ && currentInfo_->Id == info.Id) return;
  // Must come before currentInfo_ is replaced, since the release reads the old club's id from it.
  // When a visible row goes from club 7 to club 9, the use of 7 is given back and then 9 is
  // requested.
  ReleaseCoatOfArm();
  currentInfo_ = info;
  DrawTexts();
  RequestCoatOfArm();
  DrawBackground();
}

// Every setter that changes a text calls this, also before the row has a club. It then draws
// nothing, and the values kept in the fields are used when SetClubsInfo draws, so the setters may
// come in any order.
void ClubsSearchExposer::DrawTexts() {
  if (!currentInfo_) return;
  const SearchClubInformationResult& club = *currentInfo_;
  textName->SetText(club.Name);
  textMembers->SetText(Localize(ClubSearchItemMembers, {{"%NB_MEMBERS%", LocalizeNumber(club.MemberCount)},
                                                        {"%MAX_MEMBERS%", LocalizeNumber(maxMemberCount_)}}));
  textFriends->SetText(Localize(ClubSearchItemFriends, {{"%NB_FRIENDS%", LocalizeNumber(club.FriendCount)}}));
  textPoints->SetText(
      Localize(ClubSearchItemPoints, {{"%NB_POINTS%", LocalizeNumber(static_cast<double>(club.Points))}}));
  // The line of friends shows when the configuration allows it, and for a friend search even when
  // it does not.
  friendsLine->SetActive(friendCountEnabled_ || currentSearchType_ == SearchResultType::FriendResultType);
}

// A row without a club has the normal colour, whatever id is selected.
void ClubsSearchExposer::DrawBackground() {
  imageBackground->SetFill(currentInfo_ && currentInfo_->Id == currentSelected_ ? colorSelected : colorNormal);
}

// Each row hears the selected id, not just the one concerned, so the row selected before returns
// to its normal colour by the same call.
void ClubsSearchExposer::SetCurrentSelected(int64_t id) {
  currentSelected_ = id;
  DrawBackground();
}

void ClubsSearchExposer::SetMaxMemberCount(int max) {
  maxMemberCount_ = max;
  DrawTexts();
}

void ClubsSearchExposer::SetFriendCountEnabled(bool enabled) {
  friendCountEnabled_ = enabled;
  DrawTexts();
}

void ClubsSearchExposer::SetSearchType(SearchResultType kind) {
  currentSearchType_ = kind;
  DrawTexts();
}

void ClubsSearchExposer::ClickedHandler() {
  if (currentInfo_ && ClubClicked.HasListeners()) ClubClicked.Invoke(currentInfo_->Id);
}

// Takes at most one use of the coat of arms at a time, with useCoa_ as the mark. A row given its
// club while hidden asks for nothing here; OnEnabled calls again once it is in sight.
void ClubsSearchExposer::RequestCoatOfArm() {
  if (!currentInfo_ || useCoa_ || !GetNode().IsActiveInHierarchy()) return;
  coatOfArmImageLowRequestSetter_->SetImageRequest({*imageCoatOfArm, currentInfo_->Id});
  useCoa_ = true;
}

// The counterpart of RequestCoatOfArm: each request is given back once. A row disabled and then
// destroyed calls this twice, and the cleared mark makes the second call do nothing.
void ClubsSearchExposer::ReleaseCoatOfArm() {
  if (!currentInfo_ || !useCoa_) return;
  coatOfArmDecreaseClubMaterialLowUseSetter_->SetDecreaseId(currentInfo_->Id);
  useCoa_ = false;
}

// Streams.

Observable<int64_t> ClubSearchClickedStream::Describe() {
  // Several controllers listen to the taps, and Share lets them use one subscription to the rows
  // instead of one each.
  return LateStream<int64_t>(
             *this, [](IClubsSearchRows& rows) { return lists::RowEvents(rows, &ClubsSearchExposer::ClubClicked); },
             *rows_)
      .Share();
}

// Looks up again on a new tap and also on a new result. After a tap on club 7, a following result
// that lacks 7 changes the value to none without another tap.
Observable<std::optional<SearchClubInformationResult>> SearchClubResultMyClubStream::Describe() {
  return results_
      ->CombineLatest(
          *clicks_,
          [](const std::optional<SearchClubResult>& result, int64_t id) -> std::optional<SearchClubInformationResult> {
            // A failed search has no list to look in, so the tapped club is dropped as well.
            if (!result) return std::nullopt;
            for (const auto& club : result->List) {
              if (club.Id == id) return club;
            }
            return std::nullopt;
          })
      .Share();
}

// Controllers.

namespace {

/// Gives each value to the rows made so far, and the latest one to each row made later, while `owner` lives; the
/// values heard before the clubs screen is built go to its rows once they are there, and none once they are gone.
template <class T, class Apply>
void ToEveryRow(Late<IClubsSearchRows>& rows, const Observable<T>& values, Lifetime& owner, Apply apply) {
  // Held by a shared pointer because the callbacks outlive this call and must all see the same
  // value: the first one writes it, and the others read it for rows that come later.
  const auto latest = std::make_shared<std::optional<T>>();
  values.Subscribe(owner, [&rows, latest, apply](const T& value) {
    *latest = value;
    // The slot is read at each value, not kept, so a value that comes while there are no rows is
    // just remembered.
    if (const IClubsSearchRows* built = rows.Get()) {
      for (const auto& row : built->Rows()) apply(*row, value);
    }
  });
  rows.Use(owner, [&owner, latest, apply](IClubsSearchRows& built) {
    // Without a value so far, the rows keep their own defaults.
    if (*latest) {
      for (const auto& row : built.Rows()) apply(*row, **latest);
    }
    // The list can still make rows after the screen is built, and they missed the loop above. Each
    // takes the latest value when it is made.
    built.RowMade().Observe().Subscribe(owner, [latest, apply](const Ref<ClubsSearchExposer>& row) {
      if (*latest) apply(*row, **latest);
    });
  });
}

}  // namespace

// The section's controllers that follow what its own views raise start to listen once the views are there: nothing
// reaches them before.

void SearchClubAnimatorControllerController::InitializeController() {
  receiver_->Use(*this, [this](animbind::SearchClubAnimatorReceiver&) {
    // The opening stream emits on both the opening and the opened state, and the closing stream
    // also has two sources. Without DistinctUntilChanged the animator would be told twice: true,
    // true, false becomes true, false.
    rx::Merge(openings_->MapTo(true), closings_->MapTo(false))
        .DistinctUntilChanged()
        .Subscribe(*this, [this](bool open) {
          // Read again at each change instead of captured from Use, because the receiver may be
          // gone by then.
          if (auto* receiver = receiver_->Get()) receiver->OpenedSet(open);
        });
  });
}

void SearchClubListController::InitializeController() {
  list_->Use(*this, [this](ClubsSearchListManager&) {
    // An absent result, after a failed search, leaves the list as it was.
    results_->Subscribe(*this, [this](const std::optional<SearchClubResult>& result) {
      if (auto* list = list_->Get(); list && result) list->SetClubsFounds(result->List);
    });
    results_->Subscribe(*this, [this](const std::optional<SearchClubResult>& result) {
      if (!result) return;
      // The flag is worked out now and copied, as the notice may be applied after this result has
      // been let go.
      noResult_->Use(*this, [empty = result->List.empty()](Node& notice) { notice.SetActive(empty); });
    });
  });
}

void SearchClubNameCharacterLimitController::InitializeController() {
  // The latest length waits for the field when the configuration comes before the screen.
  maxLength_->Subscribe(
      *this, [this](int length) { field_->Use(*this, [length](TextField& field) { field.characterLimit = length; }); });
}

void SearchClubMenuTopController::InitializeController() {
  receiver_->Use(*this, [this](animbind::ClubsTopSearchMenuAnimatorReceiver& receiver) {
    // Either side triggers the marking: a new result, or the menu becoming enabled, which sends
    // the last kind again. Failed searches are filtered out first, so reading SearchType from the
    // optional is valid.
    results_->Filter([](const std::optional<SearchClubResult>& result) { return result.has_value(); })
        .CombineLatest(receiver.BecameEnabled(),
                       [](const std::optional<SearchClubResult>& result, Unit) { return result->SearchType; })
        .Subscribe(*this, [this](SearchResultType kind) {
          // The enum's number is the animator's state, so reordering SearchResultType would change
          // which entry is marked.
          if (auto* menu = receiver_->Get()) menu->StateSet(static_cast<int>(kind));
        });
  });
}

// Follow needs both views, so the second wait is nested in the first and the subscriptions start
// only when field and placeholder are there.
void SearchClubNameResetFieldController::InitializeController() {
  field_->Use(*this, [this](TextField& field) {
    placeholder_->Use(*this, [this, &field](Text& placeholder) { Follow(field, placeholder.GetNode()); });
  });
}

void SearchClubNameResetFieldController::Follow(TextField& field, Node& placeholder) {
  byName_->Subscribe(*this, [&field](const std::string&) { field.SetText(""); });
  rx::Merge(byName_->AsUnit(), cancels_->AsObservable()).Subscribe(*this, [&placeholder](Unit) {
    placeholder.SetActive(true);
  });
  field.onBeginEdit.Observe().Subscribe(*this, [&placeholder](Unit) { placeholder.SetActive(false); });
  field.onEndEdit.Observe().Subscribe(*this, [&placeholder](const std::string&) { placeholder.SetActive(true); });
  // Lowered one frame after the name is sent, so that code running in the frame of the search can
  // still read the field as being edited.
  byName_->DelayFrames(1).Subscribe(*this, [this](const std::string&) { IsEditing.SetAndNotify(false); });
  field.onBeginEdit.Observe().Subscribe(*this, [this](Unit) { IsEditing.SetAndNotify(true); });
  rx::Merge(byName_->AsUnit(), cancels_->AsObservable()).Subscribe(*this, [&field](Unit) {
    field.SetText("");
    // The focus is taken only from a field that has it; a search or cancel may come when the
    // editing is already over.
    if (field.IsEditing()) field.StopEditing();
  });
}

void SearchExposerController::InitializeController() {
  // The clubs' limits come with the configuration, before the screen is built: the latest reaches the rows.
  ToEveryRow(*rows_, maxMembers_->AsObservable(), *this,
             [](ClubsSearchExposer& row, int max) { row.SetMaxMemberCount(max); });
  ToEveryRow(*rows_, friendCountEnabled_->AsObservable(), *this,
             [](ClubsSearchExposer& row, bool enabled) { row.SetFriendCountEnabled(enabled); });
  rows_->Use(*this, [this](IClubsSearchRows&) {
    // The absent results are removed before Map, which reads the kind without a test.
    const Observable<SearchResultType> kinds =
        results_->Filter([](const std::optional<SearchClubResult>& result) { return result.has_value(); })
            .Map([](const std::optional<SearchClubResult>& result) { return result->SearchType; });
    ToEveryRow(*rows_, kinds, *this, [](ClubsSearchExposer& row, SearchResultType kind) { row.SetSearchType(kind); });
  });
}

void SearchExposerSelectedController::InitializeController() {
  rows_->Use(*this, [this](IClubsSearchRows&) {
    // Turns taps and closings into the selected id, with -1 for none. Taps on 7, 7 and 9 give 7,
    // -1 and 9. A closing sends -1, which gives -1 whether or not a club was selected.
    const Observable<int64_t> selection =
        rx::Merge(clicks_->AsObservable(), closings_->MapTo(int64_t{-1}))
            .Scan(int64_t{-1}, [](int64_t previous, int64_t id) { return id == previous ? -1 : id; });
    ToEveryRow(*rows_, selection, *this,
               [](ClubsSearchExposer& row, int64_t selected) { row.SetCurrentSelected(selected); });
  });
}

void SearchClubShowClubInformationController::InitializeController() {
  // Follows the raw taps, not the selection, so the second tap that clears a club's selection asks
  // for its information too.
  clicks_->Subscribe(*this, [this](int64_t id) { requests_->SetClubIdRequest(id); });
}

void SearchClubOverviewRequestController::InitializeController() {
  // The cache is only looked at when a tap comes; a change in it starts no fetch by itself.
  clicks_
      ->WithLatestFrom(*overviews_,
                       [](int64_t clubId, const ClubOverviewList& list) {
                         // An entry marked IsInvalide counts as absent, so a tap on its club
                         // fetches it again.
                         const bool cached = std::ranges::any_of(*list, [clubId](const ClubOverviewPtr& entry) {
                           return entry->ClubId == clubId && !entry->IsInvalide;
                         });
                         return cached ? std::optional<int64_t>() : clubId;
                       })
      .Subscribe(*this, [this](std::optional<int64_t> clubId) {
        if (clubId) FetchOverview(*clubId, Token()).Forget(*this);
      });
}

// A failure is logged and stores nothing, so the next tap on the club tries again.
Task<> SearchClubOverviewRequestController::FetchOverview(int64_t clubId, CancellationToken token) {
  Result<ClubOverview> answer = co_await clubsInfoUpdater_->GetClubOverview(clubId, token);
  answer.LogIfException();
  if (!answer.IsOk()) co_return;
  auto overview = std::make_shared<ClubOverview>(answer.Value());
  // The cache test above compares ClubId, so the copy is stamped with the id asked for before it
  // is stored.
  overview->ClubId = clubId;
  overviewSetter_->SetNewOverview(std::move(overview));
}

// Expects a status other than Success, which the caller handles first; here it would fall to the
// unknown error like any status without its own text.
std::string JoinErrorKey(SendJoinClubEnum status) {
  switch (status) {
    case SendJoinClubEnum::AlreadyMember: return "CLUB_JOIN_REQUEST_ANSWER_ERROR_DESC_ALREADY_MEMBER";
    case SendJoinClubEnum::NoClub: return "CLUB_JOIN_REQUEST_ANSWER_ERROR_DESC_NOCLUB";
    case SendJoinClubEnum::IsPrivate: return "CLUB_JOIN_REQUEST_ANSWER_ERROR_DESC_CLUB_IS_PRIVATE";
    default: return "CLUB_JOIN_REQUEST_ANSWER_ERROR_DESC_UNKNOWN";
  }
}

void SearchClubJoinRequestAnswerController::InitializeController() {
  // A failed call has shown the web service's popup already.
  answers_->Subscribe(*this, [this](const std::optional<SendJoinRequestAnswer>& answer) {
    if (!answer) return;
    if (answer->Status == SendJoinClubEnum::Success) return popups_->ShowPopup(*success_);
    // The error configuration is one object reused for each failure, so its text has to be set
    // before the popup is shown.
    error_->BottomText = JoinErrorKey(answer->Status);
    popups_->ShowPopup(*error_);
  });
}

// The order of the lines is the order of the start, so moving a binding can change when it begins
// to listen. Controllers stand before streams they inject, so the whole list must be bound before
// the first of them is resolved.
void SearchClubInstaller::InstallBindings(Container& container) {
  // The section's views, given by its build.
  container.Bind<Late<animbind::SearchClubAnimatorReceiver>>();
  container.Bind<Late<animbind::SearchClubAnimatorDispatcher>>();
  container.Bind<Late<animbind::ClubsTopSearchMenuAnimatorReceiver>>();
  container.Bind<Late<ClubsSearchListManager>>();
  container.Bind<Late<IClubsSearchRows>>().WithId(kClubsSearchList);
  container.Bind<Late<Node>>().WithId(kNoResult);
  container.Bind<Late<TextField>>().WithId(kClubNameInput);
  container.Bind<Late<Text>>().WithId(kClubNameInputPlaceholder);
  container.Bind<Late<ui::InputFieldManager>>().WithId(kClubNameInputFieldManager);
  // Two slots have the type IBaseButton, and only their ids tell them apart.
  container.Bind<Late<ui::IBaseButton>>().WithId(kNewClubsButton);
  container.Bind<Late<ui::IBaseButton>>().WithId(kFriendsClubButton);

  BindController<SearchClubAnimatorControllerController>(container);
  BindController<SearchClubController>(container);
  BindController<SearchClubListController>(container);
  BindController<SearchClubNameCharacterLimitController>(container);
  BindController<SearchClubMenuTopController>(container);
  BindController<SearchClubNameResetFieldController>(container);
  BindController<SearchExposerController>(container);
  BindController<SearchExposerSelectedController>(container);
  BindController<SearchClubShowClubInformationController>(container);
  BindController<SearchClubOverviewRequestController>(container);
  BindController<SearchClubJoinRequestAnswerController>(container);
  // Set by another club's information, which asks to join.
  BindStream<WantToSubcribeToClubStream>(container);
  BindStream<ClubJoinRequestAnswerStream>(container);
  BindController<ClubsSubscribeController>(container);
  BindStream<SearchClubResultStream>(container);
  BindStream<WantToSearchByDateStream>(container);
  BindStream<WantToSearchByFriendStream>(container);
  BindStream<WantToSearchByNameStream>(container);
  BindStream<WantToCancelSearchByNameStream>(container);
  BindStream<WantToSearchDefaultStream>(container);
  BindStream<ClubSearchClickedStream>(container);
  BindStream<ShowSearchClubsResultStream>(container);
  BindStream<SearchIntervalBetweenRequestStream>(container);
  BindStream<SearchWebRequestSend>(container);
  BindStream<SearchClubsOpennedStream>(container);
  BindStream<SearchClubsClosedStream>(container);
  BindStream<SearchClubResultMyClubStream>(container);
}

}  // namespace zedivi::clubs::discovery
