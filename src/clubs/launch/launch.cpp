#include "clubs/launch/launch.h"

#include <fmt/format.h>

#include "foundation/localization/localize.h"

namespace zedivi::clubs {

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
    latest_ = config;
    if (panel_) panel_->Init(config);
  });
  unlocked_->SwitchMap([this](bool unlocked) { return unlocked ? rx::Empty<Unit>() : goToClubs_->AsObservable(); })
      .Subscribe(*this, [this] { launch_->panel.Open(); });
}

void ShowClubsLaunchController::Attach(CanvasClubLaunchScript& panel, ui::FullscreenPopupScript& fullscreen) {
  panel_ = panel;
  if (latest_) panel_->Init(*latest_);
  fullscreen.BecameDisabled().Subscribe(*this, [this] { closed_.OnNext(Unit()); });
}

void CanvasClubLaunchScript::MyInitialize() {
  // An unlock while the panel shows closes it; the clubs open as it goes.
  unlocked_->Filter([](bool unlocked) { return unlocked; }).Subscribe(*this, [this] {
    if (GetNode().IsActiveInHierarchy()) Exit();
  });
}

void CanvasClubLaunchScript::Init(const ClubsConfig& config) {
  config_ = config;
  title->SetText(Localize("CLUB_LAUNCH_TITLE_DOWN", {{"%NB_CLUBS%", LocalizeNumber(config.OpenClubCount)}}));
  const int played = std::min(config.PlayCount, config.RequiredGameCount);
  progress->SetText(fmt::format("{}/{}", played, config.RequiredGameCount));
  progressBar->SetScale(
      {config.RequiredGameCount > 0 ? static_cast<float>(played) / config.RequiredGameCount : 1.f, 1});
  description->SetText(Localize(Enough() ? "CLUB_LAUNCH_UNLOCK_DESC" : "CLUB_LAUNCH_LOCK_DESC",
                                {{"%NB_GAMES%", LocalizeNumber(config.RequiredGameCount)}}));
  exitButton->GetNode().SetActive(!Enough());
  unlockButton->GetNode().SetActive(Enough());
}

void CanvasClubLaunchScript::OnEnabled() {
  receiver->OpenSet(true);
  receiver->CompleteSet(Enough());
}

void CanvasClubLaunchScript::Unlock() {
  if (Enough()) unlocker_->Unlock();
}

}  // namespace zedivi::clubs
