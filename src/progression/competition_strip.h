#pragma once

#include <cstdint>
#include <optional>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/components/component_disposable.h"
#include "progression/events.h"
#include "progression/grand_slam.h"
#include "progression/leaderboard.h"
#include "ui/kit.h"
#include "ui/widgets/timer.h"

namespace zedivi::inline foundation {
class SoundManagerScript;
}

namespace zedivi::progression {

class AchievementRepositoryScript;
class LeagueRepoScript;
struct IRequestShowLeagueUISetter;

/// The strip under the variants' choice: the running competition, an event or else the Grand Slam, and the player's
/// league, each with the time it has left. A tap opens it, or asks for a restart once its time is over.
class InfoEventAndLeagueScript final : public Component, public ILeaguesConfigReceiver {
 public:
  /// Subtracted from the room beside the strip while one of its entries shows.
  static constexpr float ButtonSize = 520;

  void ReceiveEventInformation(const GameEventInformation& info);
  void ReceiveGrandSlamInfo(const GrandSlamInformation& info);
  void ReceiveLeaguesConfig(const LeagueConfig& config) override;
  void TimerOver() { ReInitAll(); }
  void EventTimeOver() { TimeOver(*eventTimer, *resultEventText); }
  void LeagueTimeOver() { TimeOver(*leagueTimer, *resultLeagueText); }
  void GoToEventHandler();
  void GoToLeagueHandler();
  /// The click's sound, once a tap has done its work; none without a sound manager.
  void PlayClickSound();
  void CenteredGameModeDoneHandler() { CalculateFreeSpace(); }

  /// Whether a skin is the prime time's, which the skins' manager knows.
  Function<bool(int skinId)> isSkinPrimeTime = [](int) { return false; };
  Color zediviTourIconColor = Color::Hex(0xF4C35A), zediviTourMastersIconColor = Color::Hex(0xC9A2F2),
        zediviPrimeTimeIconColor = Color::Hex(0xFF8A65);
  Ref<ui::KitButton> eventInfoButton, leagueInfoButton;
  Ref<Text> eventNameText, leagueNameText, resultEventText, resultLeagueText;
  Ref<ui::TimerScript> eventTimer, leagueTimer;
  Ref<Text> eventIconImage;
  Ref<Image> grandSlamIconImage, leagueIcon;
  Ref<Node> canvasRect;
  Event<> onToRestart, onGoToEvent, onGoToGrandSlam;
  Event<int16_t> onFreeSpaceChanged;
  Event<bool> onLeagueConfigAfterEnabled, onEventConfigAfterEnabled;

 private:
  void OnEnabled() override;
  void ReInitAll();
  void SetEventOrGrandSlam();
  void SetLeague();
  void SetTimer(float endTime, ui::KitButton& button, ui::TimerScript& timer, Text& result);
  void TimeOver(ui::TimerScript& timer, Text& result);
  void CalculateFreeSpace();
  bool HasEvent() const { return gameEvent_ && gameEvent_->Id != GameEventInformation::UNKNOWN_EVENT_ID; }

  Inject<IRequestShowLeagueUISetter> requestShowLeagueUISetter_;
  Inject<LeagueRepoScript> leagueRepo_;
  InjectOptional<SoundManagerScript> soundManager_;
  std::optional<LeagueConfig> leagueConfig_;
  std::optional<GameEventInformation> gameEvent_;
  std::optional<GrandSlamInformation> grandSlam_;
};

/// Builds "CompetitionStrip" in `parent`, whose width is the room that it measures. Its entries show once known.
InfoEventAndLeagueScript& BuildCompetitionStrip(Node& parent);

}  // namespace zedivi::progression
