#pragma once

#include <array>

#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "game/room_config.h"
#include "game/views/popup_views.h"
#include "progression/grand_slam_repositories.h"
#include "ui/kit.h"

namespace zedivi::table {

/// Before the first deal: the room, its stake, and the wait for the other players or the button that starts.
class StartGamePopupScript final : public ComponentDisposable, public Implements<game::IStartPopup> {
 public:
  /// By the room's index.
  static constexpr std::array TitleKeys{"GAME_MODE_MISE_SOLO", "GAME_MODE_MISE_PRUDENTE", "GAME_MODE_MISE_SERIEUSE",
                                        "GAME_MODE_MISE_VIP",  "GAME_MODE_MISE_DINGUE",   "GAME_MODE_MISE_RECONNECTED"};
  static constexpr const char* TitleKeyOffline = "GAME_MODE_OFFLINE";
  static constexpr const char* KeyWait = "INGAME_WAIT";
  static constexpr const char* KeyWaitWithTimer = "INGAME_START_IN";
  static constexpr const char* KeyWaitWithTimerHiddenFaces = "STARTPOPUP_WAIT_BUTTON_HIDDEN_FACES";
  static constexpr const char* InGameGrandSlamStartPopupTitleKey = "INGAME_GRAND_SLAM_START_POPUP_TITLE";
  /// The variant's number follows.
  static constexpr const char* InGameGrandSlamStartPopupGameType = "INGAME_GRAND_SLAM_START_POPUP_GAME_TYPE_";
  static constexpr const char* InGameGrandSlamGameNumberToken = "%GRAND_SLAM_GAME_NUMBER%";
  static constexpr const char* InGameGrandSlamSessionGameCountToken = "%GRAND_SLAM_SESSION_GAME_COUNT%";
  static constexpr const char* GrandSlamGameNumberKey = kGrandSlamGameNumberKey;
  static constexpr const char* GrandSlamMaxGameNumberKey = kGrandSlamMaxGameNumberKey;

  /// In its waiting state.
  void ShowPopup() override;
  void Activate() override;
  void Deactivate() override;
  /// One number a second, then the wait ends.
  void StartCountdown(int seconds) override;
  void StopCountdown() { StopAllRoutines(); }
  void SetWaiting(bool waiting);
  void Hide() const override { HideEvent.Invoke(); }
  void OnHideComplete();
  void OnPlay() const { Play.Invoke(); }
  void OnInvite() const { Invite.Invoke(); }

  Ref<Image> imgIcon;
  /// A room's picture and size by its index; an offline game's by its variant, at one size.
  std::vector<Sprite> icons;
  std::vector<Vec2> iconsSize;
  Vec2 iconDefaultSize;
  Sprite iconZedivi, iconCoinche, iconATNT, iconTASA;
  Ref<Text> txtTitle, txtBetValue, txtGainValue;
  /// The wait alone, or the wait above the invitation; each with its text.
  Ref<Node> btnWait, btnWaitWithFriends;
  Ref<Text> txtWait, txtWaitWithFriends;
  Ref<Node> innerOnline;
  /// A Grand Slam game's own look, in place of the room's icon and title.
  Ref<Node> innerGrandSlam;
  Ref<Image> grandSlamIconImage;
  Ref<Text> grandSlamGameTitleText, grandSlamGameTypeText;
  /// Three points that light one after the other while the table waits for its players, under each wait.
  std::array<Ref<Node>, 2> waitPoints;
  /// Play beside the invitation, with its picture, or play alone.
  Ref<ui::KitButton> btnInvite, btnPlay, btnPlayAlone;
  Ref<Text> btnPlayImage;
  Ref<Node> btnSeparator;
  AbstractConfigAsset* config = &MainConfig();
  Event<> Invite, Play, ShowEvent, HideEvent;

 private:
  void MyInitialize() override;
  void ShowGrandSlam(int roomIndex) const;
  void ShowRoom(int roomIndex) const;
  void SetWaitText(const std::string& text, bool points) const;

  Inject<game::InGameRoomConfigScript> roomConfig_;
  Inject<progression::GrandSlamIconRepositoryScript> grandSlamIconRepository_;
};

StartGamePopupScript& BuildStartPopup(Node& parent);

}  // namespace zedivi::table
