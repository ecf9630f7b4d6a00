#include "table/chat/chat_panel.h"

#include "engine/canvas/layout/grid_layout.h"
#include "engine/core/log.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localization_manager.h"
#include "table/seats/bubble.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr float kListWidth = 300;
constexpr float kPhraseSpacing = 8;
constexpr float kTabsHeight = 84;
/// Below the home button, and high enough for the six usual phrases.
constexpr float kPanelHeight = 532;
constexpr Vec2 kEmojiSize{94, 84};
constexpr Placement kListArea = Stretch({14, 14, 14, kTabsHeight + 6});

}  // namespace

std::string ChatMessageKey(int id) { return fmt::format("CHAT_MESSAGE_{}", id); }

void ChatPanelScript::OnStart() {
  if (MainConfig().GetBoolean(kOnlineModeKey)) HandleGameOptions().Forget(*this);
}

Task<> ChatPanelScript::HandleGameOptions() {
  const auto answer = co_await webservice_->GetGameOptions(Token());
  if (answer.IsErr()) co_return LogError("Error get GameOption");

  lobby::GameOptions options = answer.Value();
  for (auto* ids : {&options.ChatMessagesIds, &options.EmojiMessagesIds}) {
    std::erase_if(*ids, [](int id) { return LocalizationManager::Instance().TryGet(ChatMessageKey(id)).IsErr(); });
  }
  Instantiate([&] {
    for (const int id : options.ChatMessagesIds) AddItem(*chatPhraseList, id, {kListWidth, theme::kTouchTarget});
    for (const int id : options.EmojiMessagesIds) {
      AddItem(*chatEmojiGrid, id, kEmojiSize).label->SetFontSize(44);
    }
  });
  chatTypeChange->SetActive(!options.EmojiMessagesIds.empty());
  ShowList(ChatType::Chat);
  hasPhrases_ = !options.ChatMessagesIds.empty();
  if (showButtonReceived_) ShowButton();
}

KitButton& ChatPanelScript::AddItem(Node& list, int id, Vec2 size) {
  auto& item = ui::TextButton(list, fmt::format("Message{}", id),
                              emojiConverterService_->ConvertEmoji(Localize(ChatMessageKey(id))), ButtonLook::Secondary,
                              Centered(size));
  item.label->SetRich(true);
  item.label->SetSprites(EmojiSprites());
  item.Clicked().Connect(*this, [this, id] {
    SetExpanded(false);
    sender_->SendPredefinedUserMessageRequest(id);
  });
  return item;
}

void ChatPanelScript::ShowList(ChatType type) const {
  const bool phrases = type == ChatType::Chat;
  chatPhraseList->Parent()->SetActive(phrases);
  chatEmojiGrid->Parent()->SetActive(!phrases);
  buttonChatPhrase->SetLook(phrases ? ButtonLook::Primary : ButtonLook::Secondary);
  buttonChatSmiley->SetLook(phrases ? ButtonLook::Secondary : ButtonLook::Primary);
}

void ChatPanelScript::ShowButton() {
  showButtonReceived_ = true;
  if (hasPhrases_) inGameMenuButtonsExposer_->ChatSetTrue();
}

void ChatPanelScript::HideButton() {
  showButtonReceived_ = false;
  SetExpanded(false);
  inGameMenuButtonsExposer_->ChatSetFalse();
}

ChatPanelScript& BuildChatPanel(Node& parent) {
  Node& node = parent.AddChild("ChatPanel");
  node.Add<Canvas>(ui::kPanelOrder);
  auto& chat = AddBound<ChatPanelScript>(node);
  Node& content = node.AddChild("Content");
  content.SetActive(false);
  Node& outside = content.AddChild("Outside");
  outside.Add<HitArea>();
  outside.Add<Button>().onClick.Connect(chat, [&chat] { chat.SetExpanded(false); });

  Node& panel =
      ui::Plate(content, "Panel", theme::kPanelShape, BottomRight({16, 16}, {kListWidth + 28, kPanelHeight})).GetNode();
  chat.chatPhraseList = ui::ScrollingContent(panel, "Phrases", kListArea);
  chat.chatPhraseList->Add<ColumnLayout>(
      LineStyle{.spacing = kPhraseSpacing, .padding = {.bottom = theme::kButtonLip}});
  chat.chatEmojiGrid = ui::ScrollingContent(panel, "Emoji", kListArea);
  chat.chatEmojiGrid->Add<GridLayout>(GridStyle{.cell = kEmojiSize, .spacing = {8, 10}});

  chat.chatTypeChange = ui::Row(panel, "Tabs", BottomBand(kTabsHeight, 4), theme::kSpaceLarge);
  const auto addTab = [&](std::string name, const char* glyph, ChatPanelScript::ChatType type) -> KitButton& {
    auto& tab = ui::IconButton(*chat.chatTypeChange, std::move(name), glyph, Centered(ui::kKnobSize));
    tab.Clicked().Connect(chat, [&chat, type] { chat.ShowList(type); });
    return tab;
  };
  chat.buttonChatPhrase = addTab("PhrasesTab", ui::icons::kChat, ChatPanelScript::ChatType::Chat);
  chat.buttonChatSmiley = addTab("EmojiTab", ui::icons::kEmoji, ChatPanelScript::ChatType::Emoji);
  chat.chatPanelAnimator = animbind::AddAnimator<animbind::ChatPannelController>(node).receiver;
  return chat;
}

}  // namespace zedivi::table
