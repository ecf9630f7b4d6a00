#pragma once

#include "engine/assets/sprite.h"
#include "engine/di/container.h"

// The clubs in the lobby's container, in the order in which they start.

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::ui {
struct PopupConfig;
struct PopupModalConfig;
}  // namespace zedivi::ui

namespace zedivi::clubs {

/// The clubs screen, its configuration and unlocking, the ways in, and the player's club, with the popups of the
/// creation, the editing and the unlocking, each given to its controller alone, and those of the join requests and
/// the invitations, under their ids.
struct ClubsInstallerSO {
  ui::PopupConfig& createClubErrorPopupConfig;
  ui::PopupConfig& createClubSuccessPopupConfig;
  ui::PopupConfig& errorUnlockClubsPopupConfig;
  ui::PopupConfig& editClubSuccessPopupConfig;
  /// Also the privacy switch's error.
  ui::PopupConfig& editClubErrorPopupConfig;
  ui::PopupConfig& sendJoinClubRequestSuccessPopupConfig;
  ui::PopupConfig& sendJoinClubRequestErrorPopupConfig;
  ui::PopupConfig& validateRecruitRequestFailedPopupConfig;

  void InstallBindings(Container& container) const;
};

/// The installer with its popups, made in the scene, which shows them from the lobby's start.
ClubsInstallerSO AddClubsInstallerSO(Node& root);
/// The notices of the player's membership with their six popups, who is online, and the licence count.
struct UserMessageInstaller {
  ui::PopupConfig& popupClubUserKicked;
  ui::PopupConfig& popupClubUserKickedByAdmin;
  ui::PopupConfig& popupClubUserKickedByLicenceUpdate;
  ui::PopupConfig& popupClubUserClubDisbanded;
  ui::PopupConfig& popupClubUserClubDisbandedByAdmin;
  ui::PopupConfig& popupClubUserJoinRequestAccepted;

  void InstallBindings(Container& container) const;
};
/// The installer with its popups, made in the scene.
UserMessageInstaller AddUserMessageInstaller(Node& root);
/// The members from the lobby's start: their fetch, their dictionary, the list, the member menu, the roles' icons and
/// the actions with their popups.
struct ClubsMembersInstallerSO {
  ui::PopupConfig& popupMemberActionSuccess;
  ui::PopupConfig& popupMemberActionFailed;
  ui::PopupModalConfig& popupModalActionToConfirm;
  ui::PopupConfig& popupMemberActionForbidden;
  Sprite presidentSprite;
  Sprite assistantSprite;
  Sprite notAMemberSprite;

  void InstallBindings(Container& container) const;
};
/// The installer with its popups, made in the scene, and the roles' icons.
ClubsMembersInstallerSO AddClubsMembersInstallerSO(Node& root);
/// The clubs screen's own streams and controllers, in its context: what fills its sections and answers its taps.
struct ClubsScreenPanelInstaller {
  static void InstallBindings(Container& container);
};
/// At the table, links to the clubs are ignored.
struct InGameClubsInstallerSO {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs
