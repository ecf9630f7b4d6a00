#include "table/chat/chat_lists.h"

#include "animbind/chat_pannel_controller.h"
#include "foundation/platform/emoji_converter_service.h"
#include "foundation/sound/sound_manager_script.h"
#include "table/chat/chat_panel.h"
#include "table/repositories.h"
#include "table/seats/bubble.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr Vec2 kEmojiSize{94, 84};

Task<> SendOnEachClick(Ref<ChatMessageExposer> item, Ref<ChatPanelScript> chat, Ref<SoundManagerScript> sounds,
                       CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    co_await item->OnClickAsync(token);
    sounds->PlaySound(ESounds::FX_CLICK);
    chat->SendChatMessage(*item);
  }
}

Task<> FadeOnEachFold(Ref<ChatMessageExposer> item, Ref<animbind::ChatPannelControllerDispatcher> panel,
                      CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    co_await panel->OnBaseLayerReducedEnter.NextAsync(token);
    item->Highlight(false);
  }
}

Task<> FillChatMessage(Ref<Container> scope, Ref<ChatMessageExposer> item, int phraseId, int seat,
                       CancellationToken token) {
  item->SetId(phraseId);
  const auto& colors = scope->Resolve<IPlayerColorRepo>();
  item->SetColor(colors.GetBarColorBySeatId(seat), colors.GetContractColorBySeatId(seat));
  SendOnEachClick(item, scope->Resolve<ChatPanelScript>(), scope->Resolve<SoundManagerScript>(), token).Forget(*item);
  FadeOnEachFold(item, scope->Resolve<animbind::ChatPannelControllerDispatcher>(), token).Forget(*item);
  co_return;
}

Task<> FillChatEmoji(Ref<Container> scope, Ref<ChatEmojiExposer> cell, int emojiId, CancellationToken token) {
  cell->SetSmileyId(emojiId, scope->Resolve<IEmojiConverterService>().ConvertEmoji(Localize(ChatMessageKey(emojiId))));
  auto& chat = scope->Resolve<ChatPanelScript>();
  while (!token.IsCancellationRequested()) {
    co_await cell->Button().OnClickAsync(token);
    chat.SendSmileyMessage(*cell);
  }
}

}  // namespace

void ChatMessageExposer::SetId(int id) {
  id_ = id;
  message->SetText(Localize(localizationPrefix + std::to_string(id)));
}

void ChatMessageExposer::SetColor(Color highlightColor, Color textColor) {
  highlightImage->SetColor(highlightColor);
  playerColor_ = textColor;
}

void ChatMessageExposer::Highlight(bool highlight) {
  highlightImage->GetNode().SetActive(highlight);
  message->SetColor(highlight ? playerColor_ : theme::kButtonText.color);
}

Task<> ChatMessageExposer::OnClickAsync(CancellationToken token) const { co_await button->onClick.NextAsync(token); }

void ChatEmojiExposer::Inject(Container& context) {
  FillInjections(context);
  button->FillInjections(context);
}

void ChatEmojiExposer::SetSmileyId(int smileyId, std::string smileyText) {
  id_ = smileyId;
  text->SetText(std::move(smileyText));
}

ChatPhraseList::UpdateFunc UpdateChatMessageAsyncFuncFactory::Create(Container& context) {
  return [scope = Ref<Container>(context)](int, Ref<ChatMessageExposer> item, int phraseId, int seat,
                                           CancellationToken token) {
    return FillChatMessage(scope, std::move(item), phraseId, seat, std::move(token));
  };
}

ChatEmojiGrid::UpdateFunc UpdateChatEmojiAsyncFuncFactory::Create(Container& context) {
  return [scope = Ref<Container>(context)](int, Ref<ChatEmojiExposer> cell, int emojiId, int, CancellationToken token) {
    return FillChatEmoji(scope, std::move(cell), emojiId, std::move(token));
  };
}

void ChatMessagesListInstaller::InstallBindings(Container& container) {
  lists::BindRows<ChatPhraseList>(container, UpdateChatMessageAsyncFuncFactory::Create(container), BuildChatMessage);
  lists::BindRows<ChatEmojiGrid>(container, UpdateChatEmojiAsyncFuncFactory::Create(container));
}

Node& BuildChatMessage(Node& parent) {
  Node& root = parent.AddChild("Phrase", TopBand(theme::kTouchTarget));
  auto& item = root.Add<ChatMessageExposer>();
  item.exposedTransform = root;
  auto& face = ui::TextButton(root, "Button", "", ButtonLook::Secondary, Stretch());
  item.button = face.button;
  // Over the face, under the phrase, which keeps its own colour whatever the button's state: the colour of the
  // player's seat once the phrase is picked.
  Node& inside = face.face->GetNode();
  item.highlightImage = ui::Decoration(inside, "Highlight", {.radius = theme::kButtonRadius}, Stretch());
  item.message = ui::Label(inside, "Message", "", theme::kButtonText, Stretch({8, 0, 8, 0}));
  item.Highlight(false);
  item.button->onClick.Connect(item, [&item] { item.Highlight(true); });
  return root;
}

Node& BuildChatEmoji(Node& parent) {
  Node& root = parent.AddChild("Emoji", Centered(kEmojiSize));
  auto& cell = root.Add<ChatEmojiExposer>();
  cell.view = root;
  cell.button = ui::TextButton(root, "Button", "", ButtonLook::Secondary, Stretch());
  // The grid fills it, through the cell.
  cell.button->DeferInjection();
  cell.text = cell.button->label;
  cell.text->SetFontSize(44);
  cell.text->SetRich(true);
  cell.text->SetSprites(EmojiSprites());
  return root;
}

}  // namespace zedivi::table
