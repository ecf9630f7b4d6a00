/*
 * Runs the achievements popup as streams that describe events and controllers that act on them. A
 * wish to see the achievements activates the popup's root and requests the data; the answer then
 * passes through the tab streams, each of which filters it to its own categories. Whatever tab
 * stream emits drives the rows, the header colours, the triangle and the scroll position together,
 * so these stay in step. Closing starts the hide animation, and the root and rows are deactivated
 * once that animation reports its end.
 */
#include "progression/achievements/achievements.h"

#include <algorithm>

#include "foundation/streams/bindings.h"

namespace zedivi::progression {
namespace {

using Headers = std::vector<Ref<AchievementTabExposer>>;

// Keeps the order of the input, and gives an empty list when nothing matches. The lambda's copy of
// the initializer list still refers to the caller's array, which is enough here because the
// copying ends before the call returns.
Achievements OfCategories(const Achievements& items, std::initializer_list<int> categories) {
  Achievements kept;
  std::ranges::copy_if(items, std::back_inserter(kept), [categories](const users::GetUserAchievementsItem& item) {
    return std::ranges::find(categories, item.CategoryId) != categories.end();
  });
  return kept;
}

/// Each click, with the latest answer since the stream was subscribed; nothing before the first answer.
Observable<Achievements> OnClicks(const IObservable<Unit>& clicks, const IObservable<Achievements>& answers) {
  return clicks.AsObservable().WithLatestFrom(answers, [](Unit, const Achievements& answer) { return answer; });
}

}  // namespace

// Orders rows from left to right by their anchored x, whatever their order in the scene's
// hierarchy. Rows at the same x compare as equal.
int GetUserAchievementsItemExposer::CompareTo(const GetUserAchievementsItemExposer& other) const {
  const float mine = rectTransform->AnchoredPosition().x, theirs = other.rectTransform->AnchoredPosition().x;
  return mine == theirs ? 0 : (mine < theirs ? -1 : 1);
}

Achievements ShowClassicAchievementsTabStream::FilterAchievements(const Achievements& items) {
  return OfCategories(items, {AchievementConsts::CategoryClassic});
}

Observable<Achievements> ShowClassicAchievementsTabStream::Describe() {
  // An answer counts as a click on the classic tab: each opening lands on it.
  return OnClicks(*wantToShowClassicAchievementsStream_, *getUserAchievementsAnswerStream_)
      .Merge(*getUserAchievementsAnswerStream_)
      .Map(&FilterAchievements);
}

// Two categories share this tab; UpdateExposer tells them apart in the row by the master text and
// the background colour.
Achievements ShowZediviTourAchievementsTabStream::FilterAchievements(const Achievements& items) {
  return OfCategories(items, {AchievementConsts::CategoryZediviTour, AchievementConsts::CategoryZediviTourMaster});
}

// Unlike the classic tab, this one emits on clicks alone. A fresh answer is therefore not shown
// here until the next click, which takes the latest one.
Observable<Achievements> ShowZediviTourAchievementsTabStream::Describe() {
  return OnClicks(*wantToShowZediviTourAchievementsStream_, *getUserAchievementsAnswerStream_).Map(&FilterAchievements);
}

Achievements ShowLeagueAchievementsTabStream::FilterAchievements(const Achievements& items) {
  return OfCategories(items, {AchievementConsts::CategoryLeague});
}

Observable<Achievements> ShowLeagueAchievementsTabStream::Describe() {
  return OnClicks(*wantToShowLeagueAchievementsStream_, *getUserAchievementsAnswerStream_).Map(&FilterAchievements);
}

Observable<Achievements> AchievementsTabDataStream::Describe() {
  return rx::Merge(std::vector<Observable<Achievements>>{
      *showClassicAchievementsTabStream_, *showZediviTourAchievementsTabStream_, *showLeagueAchievementsTabStream_});
}

Observable<Ref<AchievementTabExposer>> EnableAchievementTabStream::Describe() {
  // Maps a tab's emission to its header and ignores the list, so a tab without achievements still
  // lights up.
  const auto header = [](AchievementTabExposer& exposer) {
    return [target = Ref<AchievementTabExposer>(&exposer)](const Achievements&) { return target; };
  };
  return rx::Merge(std::vector<Observable<Ref<AchievementTabExposer>>>{
      showClassicAchievementsTabStream_->Map(header(*classicAchievementTabExposer_)),
      showZediviTourAchievementsTabStream_->Map(header(*zediviTourAchievementTabExposer_)),
      showLeagueAchievementsTabStream_->Map(header(*leagueAchievementTabExposer_))});
}

// The siblings are the headers of the two tabs that were not chosen. A further tab would have to
// be added to each of these three lists, or its header would stay lit beside another.
Headers DisableAchievementTabsStream::GetClassicSiblingExposers() {
  return {Ref<AchievementTabExposer>(&*zediviTourAchievementTabExposer_),
          Ref<AchievementTabExposer>(&*leagueAchievementTabExposer_)};
}
Headers DisableAchievementTabsStream::GetZediviTourSiblingExposers() {
  return {Ref<AchievementTabExposer>(&*classicAchievementTabExposer_),
          Ref<AchievementTabExposer>(&*leagueAchievementTabExposer_)};
}
Headers DisableAchievementTabsStream::GetLeagueSiblingExposers() {
  return {Ref<AchievementTabExposer>(&*classicAchievementTabExposer_),
          Ref<AchievementTabExposer>(&*zediviTourAchievementTabExposer_)};
}

Observable<Headers> DisableAchievementTabsStream::Describe() {
  return rx::Merge(std::vector<Observable<Headers>>{
      showClassicAchievementsTabStream_->Map([this](const Achievements&) { return GetClassicSiblingExposers(); }),
      showZediviTourAchievementsTabStream_->Map([this](const Achievements&) { return GetZediviTourSiblingExposers(); }),
      showLeagueAchievementsTabStream_->Map([this](const Achievements&) { return GetLeagueSiblingExposers(); })});
}

// Carries only the chosen tab's position; the triangle's controller passes it on to MoveTriangle.
Observable<int> SelectAchievementTabTriangleStream::Describe() {
  return rx::Merge(std::vector<Observable<int>>{
      showClassicAchievementsTabStream_->MapTo(AchievementConsts::TabClassicPosition),
      showZediviTourAchievementsTabStream_->MapTo(AchievementConsts::TabZediviTourPosition),
      showLeagueAchievementsTabStream_->MapTo(AchievementConsts::TabLeaguePosition)});
}

void EnableAchievementTabController::InitializeController() {
  enableAchievementTabStream_->Subscribe(*this, [this](const Ref<AchievementTabExposer>& exposer) {
    if (exposer) EnableExposer(*exposer);
  });
}

void EnableAchievementTabController::EnableExposer(AchievementTabExposer& exposer) {
  // Text and icon take the same tint, the full white of an enabled tab; DisableExposers gives the
  // siblings the grey one.
  const Color color = AchievementRepositoryScript::GetTabColor(true);
  exposer.tabText->SetColor(color);
  exposer.iconImage->SetColor(color);
}

void DisableAchievementTabController::InitializeController() {
  disableAchievementTabsStream_->Subscribe(*this, [this](const Headers& exposers) { DisableExposers(exposers); });
}

void DisableAchievementTabController::DisableExposers(const Headers& exposers) {
  const Color color = AchievementRepositoryScript::GetTabColor(false);
  for (const auto& exposer : exposers) {
    exposer->tabText->SetColor(color);
    exposer->iconImage->SetColor(color);
  }
}

void AchievementTabTriangleController::InitializeController() {
  selectAchievementTabTriangleStream_->Subscribe(*this, [this](int position) { MoveTriangle(position); });
}

void AchievementScrollRectPanelController::InitializeController() {
  enableAchievementTabStream_->Subscribe(*this, [this](const Ref<AchievementTabExposer>&) { ResetScrollPosition(); });
}

// Brings the panel back to its horizontal start when a tab is shown, so that a short list is not
// left scrolled out of view by a longer one. The vertical position is kept.
void AchievementScrollRectPanelController::ResetScrollPosition() {
  panelTransform_->SetAnchoredPosition({0, panelTransform_->AnchoredPosition().y});
}

void LoadAchievementPopupDataController::InitializeController() {
  // The rows must be sorted before the subscription: PopulateData walks rows_, and a list
  // delivered while it is empty would fill nothing.
  SortExposers();
  achievementsTabDataStream_->Subscribe(*this, [this](const Achievements& model) { PopulateData(model); });
}

void LoadAchievementPopupDataController::SortExposers() {
  const std::vector<GetUserAchievementsItemExposer*> rows = exposers_.Get();
  rows_.assign(rows.begin(), rows.end());
  // Item 0 goes to the first row, so the row order must be the one seen on screen. It is taken
  // once, at initialization, and rows moved later keep their old rank.
  std::ranges::stable_sort(rows_, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

// Takes the list by value because it sorts it in place, which leaves the stream's own list
// untouched.
void LoadAchievementPopupDataController::PopulateData(Achievements model) {
  std::ranges::sort(model, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  // The number of rows is fixed by the scene. With 5 rows and 3 items, rows 0 to 2 are filled and
  // rows 3 and 4 hidden, which also clears what a longer tab left there.
  for (int index = 0; index < std::ssize(rows_); ++index) {
    if (index < std::ssize(model)) {
      UpdateExposer(index, *rows_[index], model[index]);
    } else {
      DisableExposer(*rows_[index]);
    }
  }
}

void LoadAchievementPopupDataController::UpdateExposer(int index, GetUserAchievementsItemExposer& exposer,
                                                       const users::GetUserAchievementsItem& data) {
  using Repo = AchievementRepositoryScript;
  // The index is the rank in the sorted list, so light and dark alternate from row to row: 0 is
  // light, 1 dark, 2 light.
  exposer.backgroundImage->SetColor(Repo::GetBackgroundColor(index, data.CategoryId));
  // Set both ways on each update, since the same row serves different categories as the tabs
  // change.
  exposer.masterText->GetNode().SetActive(data.CategoryId == AchievementConsts::CategoryZediviTourMaster);
  exposer.nameText->SetText(Repo::GetAchievementName(data.Id));
  exposer.goalText->SetText(Repo::GetAchievementGoal(data.Id, data.TriggerValue));
  exposer.progressionText->SetText(
      Repo::GetAchievementProgression(data.CategoryId, data.CounterValue, data.TriggerValue));
  exposer.iconImage->SetSprite(
      achievementRepository_->GetAchievementSprite(data.Id, data.CategoryId, data.CounterValue, data.TriggerValue));
  // Activated last, once the row holds its new content.
  exposer.rectTransform->SetActive(true);
}

void LoadAchievementPopupDataController::DisableExposer(GetUserAchievementsItemExposer& exposer) {
  exposer.rectTransform->SetActive(false);
}

Observable<Unit> AchievementPopupCloseStream::Describe() {
  return closeButton_->OnClickAsObservable().Merge(fullscreenPopupScript_->onCloseFullscreenPopup.Observe());
}

// Each close waits for the next completed animation and takes only that one, so completions
// without a close before them are ignored. A second close during the wait replaces it, and the
// popup is hidden once. The dispatcher is captured by reference and must outlive the stream.
Observable<Unit> AchievementPopupAnimationCompleteStream::Describe() {
  auto& dispatcher = *achievementPopupControllerDispatcher_;
  return achievementPopupCloseStream_->AsObservable().SwitchMap(
      [&dispatcher](Unit) { return dispatcher.OnBaseLayerAnimationCompletedEnter.Observe().First(); });
}

// Opening has two steps on separate streams: the wish activates the root and asks for the data,
// and the open stream starts the animation.
void ShowAchievementPopupController::InitializeController() {
  wantToGoToAchievementsStream_->Subscribe(*this, [this](Unit) { ShowPopup(); });
  achievementPopupOpenStream_->Subscribe(*this, [this](Unit) { RunShowAnimation(); });
}

void ShowAchievementPopupController::ShowPopup() {
  ShowRoot();
  RequestDataSource();
}

void ShowAchievementPopupController::ShowRoot() { popupRoot_->GetNode().SetActive(true); }

void ShowAchievementPopupController::RequestDataSource() { requestUserAchievementsSetter_->RequestUserAchievements(); }

void ShowAchievementPopupController::RunShowAnimation() { achievementPopupControllerReceiver_->ShowTriggerSet(); }

void HideAchievementPopupController::InitializeController() {
  achievementPopupCloseStream_->Subscribe(*this, [this](Unit) { StartHideAnimation(); });
  achievementPopupAnimationCompleteStream_->Subscribe(*this, [this](Unit) { HidePopup(); });
}

void HideAchievementPopupController::StartHideAnimation() { achievementPopupControllerReceiver_->HideTriggerSet(); }

// The rows are hidden with the root, so the next opening does not show the previous answer's rows
// while it waits for a new one.
void HideAchievementPopupController::HidePopup() {
  HideRoot();
  HideExposers();
}

void HideAchievementPopupController::HideRoot() { popupRoot_->GetNode().SetActive(false); }

void HideAchievementPopupController::HideExposers() {
  // Takes the rows straight from the scene, as their order does not matter for hiding.
  for (GetUserAchievementsItemExposer* row : exposers_.Get()) row->rectTransform->SetActive(false);
}

// Builds the popup's panel at the first wish to see it; later wishes find it built and do nothing
// here.
void AchievementsPopupBuilder::InitializeController() {
  keptWishes_->Subscribe(*this, [this](Unit) {
    if (!popup_->panel.IsBuilt()) popup_->panel.Built();
  });
}

// Binds the controllers and the streams they listen to. A stream that a controller or another
// stream here depends on needs its own line.
void AchievementsInstaller::InstallBindings(Container& container) {
  BindController<ShowAchievementPopupController>(container);
  BindController<LoadAchievementPopupDataController>(container);
  BindController<HideAchievementPopupController>(container);
  BindController<EnableAchievementTabController>(container);
  BindController<DisableAchievementTabController>(container);
  BindController<AchievementTabTriangleController>(container);
  BindController<AchievementScrollRectPanelController>(container);
  BindStream<AchievementsTabDataStream>(container);
  BindStream<WantToShowClassicAchievementsStream>(container);
  BindStream<WantToShowZediviTourAchievementsStream>(container);
  BindStream<WantToShowLeagueAchievementsStream>(container);
  BindStream<ShowClassicAchievementsTabStream>(container);
  BindStream<ShowZediviTourAchievementsTabStream>(container);
  BindStream<ShowLeagueAchievementsTabStream>(container);
  BindStream<EnableAchievementTabStream>(container);
  BindStream<DisableAchievementTabsStream>(container);
  BindStream<SelectAchievementTabTriangleStream>(container);
  BindStream<AchievementPopupOpenStream>(container);
  BindStream<AchievementPopupCloseStream>(container);
  BindStream<AchievementPopupAnimationCompleteStream>(container);
}

}  // namespace zedivi::progression
