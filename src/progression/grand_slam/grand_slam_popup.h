#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "animbind/grand_slam_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "foundation/config/config_asset.h"
#include "progression/grand_slam.h"
#include "progression/grand_slam/grand_slam_services.h"
#include "progression/grand_slam_repositories.h"
#include "protocol/messages/room_config.h"
#include "ui/buttons/base_buttons.h"
#include "ui/chips_amount_animator.h"
#include "ui/popups/popup_config.h"
#include "ui/screen_host.h"
#include "ui/widgets/timer.h"

namespace zedivi::progression {

/// One game of a ticket, or the ticket's total.
class GrandSlamSummaryItemScript final : public Component {
 public:
  static constexpr char GameLabel[] = "GRAND_SLAM_SUMMARY_GAME_LABEL";
  static constexpr char OnGoingLabel[] = "GRAND_SLAM_SUMMARY_GAME_SCORE_ONGOING";
  static constexpr char ScoreValueKey[] = "GRAND_SLAM_SCORE_VALUE";

  void SetGameInfo(const GrandSlamInformation::UserGameStatus& game, int variantId, int gameIndex, bool isTotal);

  Ref<Image> background;
  /// Absent on the total.
  Ref<Text> gameLabel;
  Ref<Text> score;

 private:
  Inject<GrandSlamIconRepositoryScript> grandSlamIconRepositoryScript_;
};

/// The ticket's offer: the rules, the pot, the winners and the price.
class GrandSlamParticipationScript final : public Component {
 public:
  static constexpr const char* ContentTextsKeys[] = {"GRAND_SLAM_PARTICIPATE_1", "GRAND_SLAM_PARTICIPATE_2",
                                                     "GRAND_SLAM_PARTICIPATE_3", "GRAND_SLAM_PARTICIPATE_4"};
  static constexpr char BuyInKey[] = "GRAND_SLAM_PARTICIPATE_BUTON_BUYIN";

  void Show(const GrandSlamInformation& info, int variantId);

  std::vector<Ref<Text>> contentTexts;
  Ref<Image> variantIcon, variantBackground, playButtonBackground;
  Ref<Text> buyIn;
  /// The pro league's badge, in the player's language.
  Ref<Image> proLeagueIcon;
  Sprite proLeagueEn, proLeagueFr;

 private:
  Inject<GrandSlamIconRepositoryScript> grandSlamIconRepositoryScript_;
  Inject<GrandSlamLobbyRepositoryScript> grandSlamLobbyRepositoryScript_;
};

/// The games of the current ticket, the total, and what the play button does next.
class GrandSlamSummaryScript final : public Component {
 public:
  static constexpr char PlayButtonKey[] = "GRAND_SLAM_SUMMARY_PLAY";
  static constexpr char PlayAgainButtonKey[] = "GRAND_SLAM_SUMMARY_PLAY_AGAIN";
  static constexpr char MustWaitButtonKey[] = "GRAND_SLAM_SUMMARY_MUST_WAIT";
  static constexpr char BuyInKey[] = "GRAND_SLAM_PARTICIPATE_BUTON_BUYIN";
  static constexpr char PopupGrandSlamNewHighscoreDescKey[] = "POPUP_GRAND_SLAM_NEW_HIGHSCORE_DESC";
  static constexpr char PopupGrandSlamRenewTicketDescKey[] = "POPUP_GRAND_SLAM_RENEW_TICKET_DESC";
  static constexpr char ZediviKey[] = "INGAME_ZEDIVI";
  static constexpr char CoincheKey[] = "INGAME_COINCHE";

  void Show(const GrandSlamInformation& info, int variantId);
  /// At the end of the frame, raises `showPopup` with at most one notice that is due: the new high score first, then
  /// the ticket to renew. Each notice's close and back check again, so the renewal follows the high score; a summary
  /// hidden meanwhile keeps the rest for its next showing.
  void CheckPopupsToShow();

  Ref<GrandSlamSummaryItemScript> totalScore;
  std::vector<Ref<GrandSlamSummaryItemScript>> history;
  Ref<Image> variantIcon, variantBackground, playButtonBackground, chipsProgression;
  /// Shown for a new best score.
  Ref<Node> wingLeft, wingRight;
  Ref<ui::BaseButtonScale> playButton;
  Ref<Text> playButtonText, progressionText;
  Ref<ui::PopupConfig> newHighscorePopup, renewTicketPopup;
  /// Towards the popup manager.
  ui::PopupConfig::PopupConfigEvent showPopup;

 private:
  void OnStart() override;
  void OnEnabled() override { CheckPopupsToShow(); }
  Task<> CheckAtFrameEnd();

  Inject<GrandSlamIconRepositoryScript> grandSlamIconRepositoryScript_;
  Inject<GrandSlamLobbyRepositoryScript> grandSlamLobbyRepositoryScript_;
  bool showNewHighscorePopup_ = false;
  bool showRenewTicketPopup_ = false;
  /// Stands for a slot that the answer lacks.
  const GrandSlamInformation::UserGameStatus notPlayedGame_{GrandSlamInformation::GameStatus::NotPlayed, 0};
};

/// The popup of one variant's Grand Slam: the ticket's offer or the ticket's games, and the ways to play.
class CanvasGrandSlamScript final : public Component {
 public:
  void ShowParticipateOrSummary(int variantId);
  void ReceiveGrandSlamInfo(std::shared_ptr<GrandSlamInformation> info) { grandSlamInformation_ = std::move(info); }
  void ReceiveRoomsConfig(std::vector<protocol::GameRoomConfig5> rooms) { roomsConfig_ = std::move(rooms); }
  void SwitchToSummary();
  /// The seat is taken: the popup hides, and its hiding loads the table.
  void JoinGameOK();
  /// The room refused the seat: nothing leads to the table any more.
  void JoinRefused();
  void ShowPopup(ui::PopupConfig& popup) { showPopup.Invoke(popup); }
  /// Closes without joining.
  void Hide();

  AbstractConfigAsset* config = &MainConfig();
  Ref<GrandSlamParticipationScript> participatePanel;
  Ref<GrandSlamSummaryScript> summaryPanel;
  Ref<ui::BaseButtonScale> quitButton, leaderboardButton, infoButton, playButton, subscribeButton;
  Ref<Shape> bannerBackground;
  Ref<Text> bannerRightInfoLabel, bannerRightInfoValue, popupTitle, popupSubtitle;
  Ref<ui::TimerScript> timer;
  Ref<Node> popupSubtitleTransform;
  Ref<ui::PopupConfig> notEnoughChipsPopup, roomUnavailablePopup;
  Ref<animbind::GrandSlamControllerReceiver> animatorReceiver;
  /// The pro league's badge in the header, in the player's language.
  Ref<Image> headerProLeagueIcon;
  Sprite proLeagueEn, proLeagueFr;

  Event<bool> showSpinner;
  Event<int> toLeaderboard;
  Event<std::string> toInfo;
  ui::PopupConfig::PopupConfigEvent showPopup;
  Event<> joinGameRoom, toGameRoom, updateRooms;
  /// The grand slam has ended: the lobby starts again.
  Event<> reinitLobby;

 private:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void ShowParticipateOrSummaryInternal(int variantId);
  void ShowParticipation();
  void ShowSummary(const GrandSlamInformation::UserGamesStatus& status);
  void SetConfigGrandSlamParametersForInGamePopups(const GrandSlamInformation::UserGamesStatus& status);
  const protocol::GameRoomConfig5* FindGrandSlamRoom() const;
  int TicketCost(const GrandSlamInformation::VariantInfo& info,
                 const GrandSlamInformation::UserGamesStatus& status) const;
  void GrandSlamLocked(const protocol::GameRoomConfig5& room);
  /// The chips counter and the stored balance both show the balance after a ticket.
  void TakeChips(int cost);
  /// What a tap on the ticket reads: the player's balance, the variant's information and the player's status.
  struct Entry {
    int chips = 0;
    GrandSlamInformation::VariantInfo info;
    GrandSlamInformation::UserGamesStatus status;
  };
  /// None when the room is missing or locked, or when the variant's information or the player's status is not known
  /// (each logged with its own message, which takes the variant).
  std::optional<Entry> ReadEntry(fmt::format_string<int> noInfo, fmt::format_string<int> noStatus);
  void Subscribe();
  void ToRoom();
  Task<> RequestGamesStatus();
  Task<> RequestVariantInfo(int variantId);
  Task<> CallSubscribe(CancellationToken token);

  Inject<GrandSlamLobbyRepositoryScript> grandSlamLobbyRepositoryScript_;
  Inject<IGrandSlamService> webservice_;
  Inject<ui::IChipsAmountAnimator> chips_;

  std::shared_ptr<GrandSlamInformation> grandSlamInformation_;
  std::vector<protocol::GameRoomConfig5> roomsConfig_;
  int selectedVariantId_ = 0;
  bool subscribed_ = false;
  bool toRoom_ = false;
  bool joined_ = false;
  CancellationSource cancellation_;
};

/// The popup as the lobby holds it, built at its first showing.
struct GrandSlamPopupPanel {
  /// Builds it if need be.
  CanvasGrandSlamScript& Popup() const { return *panel.Built().GetNode().Get<CanvasGrandSlamScript>(); }
  /// Null until it is built.
  CanvasGrandSlamScript* IfBuilt() const { return panel.IsBuilt() ? &Popup() : nullptr; }

  ui::LazyPanel panel;
};

/// Adds the popup "GrandSlam", with its two panels, as a panel of `host` built at its first showing, and binds it in
/// the host's context. `wire` connects the built popup to the scene, before it wakes.
GrandSlamPopupPanel AddGrandSlamPopup(ui::ScreenHost& host, Function<void(CanvasGrandSlamScript&)> wire);

}  // namespace zedivi::progression
