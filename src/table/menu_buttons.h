#pragma once

#include "game/views/popup_views.h"
#include "ui/kit.h"

namespace zedivi::table {

/// The id under which the chat button is bound, as a `ui::IBaseButton`.
inline constexpr char kChatButtonId[] = "InGameMenusButtons/Chat";

/// The home and chat buttons, both hidden at first, and the count of the chat messages missed.
class InGameMenuButtonsExposer final : public Component, public Implements<game::IMenuButtons> {
 public:
  void HomeSetTrue() const override { homeButton->SetActive(true); }
  void HomeSetFalse() const { homeButton->SetActive(false); }
  void ChatSetTrue() const { chatButton->SetActive(true); }
  void ChatSetFalse() const { chatButton->SetActive(false); }
  void SetMissedChatMessage(int count) const;

  Ref<ui::KitButton> homeButton, chatButton;
  Ref<Node> missedMessagesRoot;
  Ref<Text> missedMessagesText;
};

InGameMenuButtonsExposer& BuildMenuButtons(Node& parent);

}  // namespace zedivi::table
