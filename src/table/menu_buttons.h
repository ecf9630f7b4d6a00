#pragma once

#include "foundation/components/component_disposable.h"
#include "game/views/popup_views.h"
#include "ui/kit.h"

namespace zedivi::lobby {
class HomePanelScript;
}

namespace zedivi::table {

class ChatPanelScript;

/// The id under which the chat button is bound, as a `ui::IBaseButton`.
inline constexpr char kChatButtonId[] = "InGameMenusButtons/Chat";

/// The home and chat buttons, both hidden at first, and the count of the chat messages missed. Each button folds or
/// unfolds its panel.
class InGameMenuButtonsExposer final : public ComponentDisposable, public Implements<game::IMenuButtons> {
 public:
  void HomeSetTrue() const override { homeButton->SetActive(true); }
  void HomeSetFalse() const { homeButton->SetActive(false); }
  void ChatSetTrue() const { chatButton->SetActive(true); }
  void ChatSetFalse() const { chatButton->SetActive(false); }
  void SetMissedChatMessage(int count) const;

  Ref<ui::KitButton> homeButton, chatButton;
  Ref<Node> missedMessagesRoot;
  Ref<Text> missedMessagesText;

 private:
  void MyInitialize() override;

  // Empty on a table built without its panels.
  InjectOptional<ChatPanelScript> chatPanelScript_;
  InjectOptional<lobby::HomePanelScript> homePanelScript_;
};

InGameMenuButtonsExposer& BuildMenuButtons(Node& parent);

}  // namespace zedivi::table
