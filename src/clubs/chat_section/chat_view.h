#pragma once

#include "animbind/chat_club_animator.h"
#include "animbind/clubs_main_animator.h"
#include "animbind/my_club_animator.h"
#include "clubs/config/config_streams.h"
#include "clubs/my_club/tabs.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "engine/scene/node.h"
#include "foundation/streams/controller.h"

// The chat section of the player's club: its input field under the chat, and the unread badge on its tab.

namespace zedivi::ui {
struct PopupModalConfig;
}

namespace zedivi::clubs::chat_section {

/// Brings the chat in while its section opens, out as the club's part closes, and again at each enabling of its
/// view; lets texts leave once it has started.
class ClubChatAnimatorController final : public AbstractController {
  void InitializeController() override;
  Inject<IMaximumChatMessageLengthReplayStream> maximum_;
  Inject<Late<animbind::ChatClubAnimatorReceiver>> receiver_;
  Inject<Late<animbind::MyClubAnimatorDispatcher>> panel_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> screen_;
  SectionPanelSwitch shown_;
};

/// Builds the section in the club's chat node.
void BuildChatSection(Node& chat);
/// The unread badge, over the chat tab's corner.
void BuildChatTabBadge(Node& tab);

/// What the lobby holds of the chat from its start: its times and unread count, the sticky news and the messages
/// that the screen shows once built, and the texts that it sends.
struct ChatMenuInstallerSO {
  /// The question before the sticky news is deleted.
  ui::PopupModalConfig& popupDeleteStickyNewsConfirmation;

  void InstallBindings(Container& context) const;
};
/// The installer with its popup, made in the scene.
ChatMenuInstallerSO AddChatMenuInstallerSO(Node& root);

/// The chat section's own, in the clubs screen's context.
struct ChatSectionInstaller {
  static void InstallBindings(Container& context);
};

}  // namespace zedivi::clubs::chat_section
