/*
 * Computes the clubs badge count and runs the launch panel shown while the clubs are locked. One
 * controller feeds the count to the badges; another passes configurations to the panel and opens
 * it on a wish to go to the clubs. The panel compares games played with games needed and publishes
 * the unlock request.
 */
#include "clubs/launch/launch.h"

#include <fmt/format.h>

#include "foundation/localization/localize.h"

namespace zedivi::clubs {

// Emits nothing until each of the five sources has given a value. With 2 join requests and 3 chat
// messages, the total is 6 while locked and 5 once unlocked.
Observable<int> ClubBadgeValueStream::Describe() {
  return rx::CombineLatest([](bool unlocked, int joinRequests, int journal, int chat,
                              int recruit) { return (unlocked ? 0 : 1) + joinRequests + journal + chat + recruit; },
                           *unlocked_, *joinRequests_, *journal_, *chat_, *recruit_);
}

std::string ClubsBadgeText(int total) { return total > 99 ? "99" : LocalizeNumber(total); }

void ShowClubsBadgeController::InitializeController() {
  values_->Subscribe(*this, [this](int total) {
    for (Node* badge : badges_.Get()) badge->SetActive(total > 0);
    const std::string number = ClubsBadgeText(total);
    for (Text* text : numbers_.Get()) text->SetText(number);
    bigText_->GetNode().SetActive(total > 0);
    bigText_->SetText(Localize("BURGER_MENU_CLUB_MESSAGE", {{"%NB_MESSAGE%", number}}));
  });
}

void ShowClubsLaunchController::InitializeController() {
  config_->Subscribe(*this, [this](const ClubsConfig& config) {
    // Read before latest_ is assigned: a stored configuration with no panel yet means a use is
    // already queued. If three configurations come before the panel is built, the first queues the
    // use, the others only replace latest_, and Init runs once with the third.
    const bool waiting = latest_.has_value() && !configInitialized_->IsSet();
    latest_ = config;
    // Until the panel is built, one use waits for it and gives it the latest.
    if (!waiting) configInitialized_->Use(*this, [this](IClubsConfigInitialized& panel) { panel.Init(*latest_); });
  });
  // Unlocking switches to an empty stream, so later wishes no longer open this panel.
  unlocked_->SwitchMap([this](bool unlocked) { return unlocked ? rx::Empty<Unit>() : goToClubs_->AsObservable(); })
      .Subscribe(*this, [this] { launchPanel_->Open(); });
}

void CanvasClubLaunchScript::MyInitialize() {
  buttonExit->Clicked().Connect(*this, &CanvasClubLaunchScript::RequestExit);
  // An unlock while the panel shows closes it; the clubs open as it goes.
  unlocked_->Filter([](bool unlocked) { return unlocked; }).Subscribe(Disposable, [this] {
    if (GetNode().IsActiveInHierarchy()) RequestExit();
  });
}

void CanvasClubLaunchScript::OnDestroyed() {
  clubUnlocker_.Dispose();
  ComponentDisposable::OnDestroyed();
}

void CanvasClubLaunchScript::Init(const ClubsConfig& config) {
  // The counts are stored first because Enough() reads them when the description is chosen below.
  nbClubsCreated_ = config.OpenClubCount;
  nbGamesCurrent_ = config.PlayCount;
  nbGamesNeeded_ = config.RequiredGameCount;
  textTitleNbClubs->SetText(Localize(KeyNbClubs, {{"%NB_CLUBS%", LocalizeNumber(nbClubsCreated_)}}));
  textUnlockDesc->SetText(
      Localize(Enough() ? KeyUnlockDesc : KeyLockDesc, {{"%NB_GAMES%", LocalizeNumber(nbGamesNeeded_)}}));
  // Capped at the need: 12 games played of 10 read "10/10" and fill the bar exactly.
  const int played = std::min(nbGamesCurrent_, nbGamesNeeded_);
  textNbGames->SetText(fmt::format("{0}/{1}", LocalizeNumber(played), LocalizeNumber(nbGamesNeeded_)));
  // A need of zero gives a full bar instead of a division by zero; the cast keeps 3 of 4 at 0.75
  // rather than 0.
  progressBar->SetScale({nbGamesNeeded_ > 0 ? static_cast<float>(played) / nbGamesNeeded_ : 1.f, 1});
}

void CanvasClubLaunchScript::OnEnabled() {
  // The completed state and the choice between exit and unlock are taken at each enabling, from
  // the counts held then.
  animatorReceiver->OpenSet(true);
  animatorReceiver->CompleteSet(Enough());
  buttonExit->GetNode().SetActive(!Enough());
  unlockButton->GetNode().SetActive(Enough());
}

void CanvasClubLaunchScript::RequestUnlockClubs() {
  if (Enough()) clubUnlocker_.OnNext();
}

}  // namespace zedivi::clubs
