#pragma once

#include "animbind/chat_pannel_controller.h"
#include "foundation/platform/emoji_converter_service.h"
#include "game/chat.h"
#include "lobby/lobby_services.h"
#include "table/menu_buttons.h"

namespace zedivi::table {

/// The phrases and emoji that the server offers. Its button shows once it is allowed and there is a phrase to send.
class ChatPanelScript final : public Component {
 public:
  enum class ChatType { Chat = 0, Emoji = 1 };

  bool Expanded() const { return chatPanelAnimator->ExpandedGet(); }
  void SetExpanded(bool exp) const { chatPanelAnimator->ExpandedSet(exp); }
  void ChatBtnClickedHandler() const { SetExpanded(!Expanded()); }
  void ShowButton();
  void HideButton();
  void ShowList(ChatType type) const;

  Ref<animbind::ChatPannelControllerReceiver> chatPanelAnimator;
  /// The tabs, and the two scrolling lists with their contents.
  Ref<Node> chatTypeChange, chatPhraseList, chatEmojiGrid;
  Ref<ui::KitButton> buttonChatPhrase, buttonChatSmiley;

 private:
  void OnStart() override;
  Task<> HandleGameOptions();
  ui::KitButton& AddItem(Node& list, int id, Vec2 size);

  Inject<InGameMenuButtonsExposer> inGameMenuButtonsExposer_;
  Inject<lobby::IGameOptionsService> webservice_;
  Inject<game::PredefinedUserMessageRequestActionScript> sender_;
  Inject<IEmojiConverterService> emojiConverterService_;
  bool hasPhrases_ = false;
  bool showButtonReceived_ = false;
};

/// The key of a phrase's or an emoji's text.
std::string ChatMessageKey(int id);

ChatPanelScript& BuildChatPanel(Node& parent);

}  // namespace zedivi::table
