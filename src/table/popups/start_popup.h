#pragma once

#include "game/room_config.h"
#include "game/views/popup_views.h"
#include "progression/grand_slam_repositories.h"
#include "ui/kit.h"

namespace zedivi::table {

/// Before the first deal: the room, its stake, and the wait for the other players or the button that starts.
class StartGamePopupScript final : public Component, public Implements<game::IStartPopup> {
 public:
  /// In its waiting state.
  void ShowPopup() override;
  void Activate() override;
  void Deactivate() override;
  /// One number a second, then the wait ends.
  void StartCountdown(int seconds) override;
  void StopCountdown() { StopAllRoutines(); }
  void SetWaiting(bool waiting);
  bool IsWaiting() const { return waiting_; }
  void Hide() const override { HideEvent.Invoke(); }
  void OnHideComplete();
  void OnPlay() const { Play.Invoke(); }
  void OnInvite() const { Invite.Invoke(); }

  Ref<Image> imgIcon;
  Ref<Text> txtTitle, txtSubtitle, txtBetValue, txtGainValue, txtWait;
  Ref<Node> innerOnline;
  /// A Grand Slam game's own look, in place of the room's icon and title.
  Ref<Node> innerGrandSlam;
  Ref<Image> grandSlamIconImage;
  Ref<Text> grandSlamGameTitleText, grandSlamGameTypeText;
  /// Three points that light one after the other while the table waits for its players.
  Ref<Node> waitPoints;
  Ref<ui::KitButton> btnInvite, btnPlay;
  Event<> Invite, Play, ShowEvent, HideEvent;

 private:
  void ShowGrandSlam(int roomIndex) const;
  void ShowRoom(int roomIndex) const;

  Inject<game::InGameRoomConfigScript> roomConfig_;
  Inject<progression::GrandSlamIconRepositoryScript> grandSlamIconRepository_;
  bool waiting_ = true;
};

StartGamePopupScript& BuildStartPopup(Node& parent);

}  // namespace zedivi::table
