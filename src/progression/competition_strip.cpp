/*
 * Keeps the latest event, Grand Slam and league information and redraws the strip's two entries
 * from it. Each receiver stores its item first and then redraws its own entry, so the items may
 * arrive in any order. Enabling the strip redraws both, since timers are not set while it is
 * inactive. Every redraw ends by announcing the room left beside the strip, and a tap raises an
 * event or request for others to act on.
 */
#include "progression/competition_strip.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/sound/sound_manager_script.h"
#include "progression/leagues/league_repo.h"
#include "progression/leagues/leagues_controller.h"

namespace zedivi::progression {

void InfoEventAndLeagueScript::ReceiveEventInformation(const GameEventInformation& info) {
  gameEvent_ = info;
  SetEventOrGrandSlam();
}

void InfoEventAndLeagueScript::ReceiveGrandSlamInfo(const GrandSlamInformation& info) {
  grandSlam_ = info;
  SetEventOrGrandSlam();
}

void InfoEventAndLeagueScript::ReceiveLeaguesConfig(const LeagueConfig& config) {
  leagueConfig_ = config;
  SetLeague();
}

// Redraws first, so listeners to the two events find the entries up to date. The flags tell
// whether information has arrived, and a Grand Slam counts for the second one.
void InfoEventAndLeagueScript::OnEnabled() {
  ReInitAll();
  onLeagueConfigAfterEnabled.Invoke(leagueConfig_.has_value());
  onEventConfigAfterEnabled.Invoke(gameEvent_.has_value() || grandSlam_.has_value());
}

void InfoEventAndLeagueScript::ReInitAll() {
  SetEventOrGrandSlam();
  SetLeague();
}

// A known event wins over the Grand Slam; an event with the unknown id counts as none. With
// neither, the entry is hidden and no timer is set, but the free space is still worked out again.
void InfoEventAndLeagueScript::SetEventOrGrandSlam() {
  float endTime = 0;
  if (HasEvent()) {
    grandSlamIconImage->GetNode().SetActive(false);
    eventIconImage->GetNode().SetActive(true);
    if (isSkinPrimeTime(gameEvent_->SkinId)) {
      eventNameText->SetText(Localize("GAMEMODE_BOTTOM_PRIME_TIME"));
      eventIconImage->SetColor(zediviPrimeTimeIconColor);
    } else {
      // The skins' names come with the skins' own texts.
      const auto name = LocalizationManager::Instance().TryGet(fmt::format("SKIN_NAME_{0}", gameEvent_->SkinId));
      // The lookup's success is checked before its value is read, so a skin without a name text
      // falls back to the plain tour's colour and title.
      const bool masters = name.IsOk() && name.Value().find("Masters") != std::string::npos;
      eventIconImage->SetColor(masters ? zediviTourMastersIconColor : zediviTourIconColor);
      eventNameText->SetText(Localize(masters ? "MENU_TOP_ZEDIVI_TOUR_MASTERS" : "MENU_TOP_ZEDIVI_TOUR"));
    }
    endTime = gameEvent_->EndDate();
  } else if (!grandSlam_) {
    eventInfoButton->GetNode().SetActive(false);
    return CalculateFreeSpace();
  } else {
    grandSlamIconImage->GetNode().SetActive(true);
    eventIconImage->GetNode().SetActive(false);
    eventNameText->SetText(Localize("GAMEMODE_BOTTOM_GRAND_SLAM"));
    endTime = grandSlam_->EndDate();
  }
  SetTimer(endTime, *eventInfoButton, *eventTimer, *resultEventText);
  CalculateFreeSpace();
}

void InfoEventAndLeagueScript::SetLeague() {
  // A season id of 0 means that there is no season to name or time. Then only the ended status
  // shows a text of its own, and anything else, a missing config included, hides the entry.
  if (leagueConfig_ && leagueConfig_->SeasonId != 0) {
    const int id = static_cast<int>(leagueConfig_->CurrentPlayerLeagueId);
    leagueNameText->SetText(
        Localize("GAMEMODE_LEAGUE_NAME", {{"%LEAGUE_NAME%", Localize(fmt::format("LEAGUE_NAME_ID_{0}", id))}}));
    leagueIcon->SetSprite(leagueRepo_->GetBorderlessLeagueSprite(id));
    leagueTimer->GetNode().SetActive(true);
    const bool preSeason = leagueConfig_->Status() == users::LeagueStatus::PRE_SEASON;
    SetTimer(preSeason ? leagueConfig_->TimePreSeasonEnd : leagueConfig_->TimeSeasonEnd, *leagueInfoButton,
             *leagueTimer, *resultLeagueText);
  } else if (leagueConfig_ && leagueConfig_->Status() == users::LeagueStatus::SEASON_ENDED) {
    leagueNameText->SetText(Localize("GAMEMODE_LEAGUE_INTER_SEASON"));
    leagueTimer->GetNode().SetActive(false);
  } else {
    leagueInfoButton->GetNode().SetActive(false);
  }
  CalculateFreeSpace();
}

// The end time is a point on the RealTime clock, not a duration. With an end of 160, the timer
// shows at 100, and from 160 on the result text takes its place and no timer is started.
void InfoEventAndLeagueScript::SetTimer(float endTime, ui::KitButton& button, ui::TimerScript& timer, Text& result) {
  // While the strip is inactive nothing is touched, not even the button; OnEnabled makes up for
  // it.
  if (!IsActiveAndEnabled()) return;
  button.GetNode().SetActive(true);
  const float now = RealTime().count();
  timer.GetNode().SetActive(now < endTime);
  result.GetNode().SetActive(now >= endTime);
  if (endTime > now) timer.Initialize(Seconds(endTime), Seconds(0));
}

void InfoEventAndLeagueScript::TimeOver(ui::TimerScript& timer, Text& result) {
  timer.GetNode().SetActive(false);
  result.SetText(Localize("GAMEMODE_BOTTOM_RESULT"));
  result.GetNode().SetActive(true);
}

// One entry or two take the same room: a width of 1920 leaves 1920 - 520 = 1400, and all 1920 when
// both are hidden. The entries' own active flags count, so a hidden parent does not change the
// result. The rounded width has to fit in 16 bits.
void InfoEventAndLeagueScript::CalculateFreeSpace() {
  const bool shown = eventInfoButton->GetNode().IsActiveSelf() || leagueInfoButton->GetNode().IsActiveSelf();
  const float width = canvasRect->Size().x - (shown ? ButtonSize : 0);
  onFreeSpaceChanged.Invoke(static_cast<int16_t>(std::nearbyint(width)));
}

// Chooses between event and Grand Slam in the same order as the drawing, so a tap opens the
// competition that the strip names. Without either it only logs, with no event raised and no
// sound.
void InfoEventAndLeagueScript::GoToEventHandler() {
  float endDate = 0;
  const bool event = HasEvent();
  if (event) {
    endDate = gameEvent_->EndDate();
  } else if (grandSlam_) {
    endDate = grandSlam_->EndDate();
  } else {
    return LogError("ToEventinfo Called with empty GameEventInformation and GrandSlamInformation");
  }
  // Past its end, the stored information no longer describes a running competition, so a restart
  // is asked for instead of opening it.
  if (endDate < RealTime().count()) {
    onToRestart.Invoke();
  } else {
    (event ? onGoToEvent : onGoToGrandSlam).Invoke();
  }
  PlayClickSound();
}

void InfoEventAndLeagueScript::GoToLeagueHandler() {
  requestShowLeagueUISetter_->RequestLeagueUI(LeagueUIDisplayRequest::MyGroup);
  PlayClickSound();
}

void InfoEventAndLeagueScript::PlayClickSound() {
  if (soundManager_) soundManager_->PlaySound(ESounds::FX_CLICK);
}

}  // namespace zedivi::progression
