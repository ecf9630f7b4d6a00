#include "table/seats/bubble.h"

#include "engine/async/waits.h"
#include "engine/canvas/text/rich_text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/platform/emoji_converter_service.h"
#include "table/view_support.h"

namespace zedivi::table {

void ContractHistoryBubbleScript::Show(int seatId, const std::string& text, int cardColor, Seconds timeOut,
                                       bool isContractMessage, bool playAnimation) {
  CancelAnimation();
  seatId_ = seatId;
  text_ = text;
  cardColor_ = cardColor;
  contractMessageShown_ = isContractMessage;

  if (arrow) arrow->SetColor(playerRepo_->GetArrowColorBySeatId(seatId));
  txt->SetColor(playerRepo_->GetContractColorBySeatId(seatId));
  txt->SetRich(false);
  txt->SetText(text);
  ui::Show(*icon, cardColor >= 0);
  if (cardColor >= 0) icon->SetSprite(colorRepo_->GetSpriteByColorValue(cardColor, true));
  const bool inSight = GetNode().IsActiveSelf() && animator->IsVisibleGet();
  GetNode().SetActive(true);
  animator->IsVisibleSetTrue();
  if (inSight && playAnimation) animator->ReplaySet();
  if (timeOut >= 0s) StartRoutine(FadeAfter(timeOut));
}

Task<> ContractHistoryBubbleScript::FadeAfter(Seconds timeOut) {
  co_await Delay(timeOut);
  animator->IsVisibleSetFalse();
}

void ContractHistoryBubbleScript::OnFaded() {
  if (!animator->IsVisibleGet()) Hide();
}

void ContractHistoryBubbleScript::ShowChatMessage(int seatId, int id) {
  if (contractMessageShown_) {
    pendingMessageId_ = id;
    pendingMessageSeatId_ = seatId_;
    return;
  }
  const auto phrase = LocalizationManager::Instance().TryGet(localizationPrefix + std::to_string(id));
  if (!phrase.IsOk()) return;
  Show(seatId, emojiConverterService_->ConvertEmoji(phrase.Value()), kNoColor, showChatMessageDuration, false);
  txt->SetRich(true);
  txt->SetSprites(EmojiSprites());
}

void ContractHistoryBubbleScript::ShowDeclarationMessage(int seatId, int id) {
  Show(seatId, Localize(fmt::format(fmt::runtime(DeclarationChatBubbleFormat), id)), kNoColor, kForever, true);
}

void ContractHistoryBubbleScript::Hide() {
  contractMessageShown_ = false;
  CancelAnimation();
  GetNode().SetActive(false);
  if (const auto id = std::exchange(pendingMessageId_, {})) ShowChatMessage(pendingMessageSeatId_, *id);
}

std::vector<Sprite> EmojiSprites() {
  // They count from 1.
  std::vector<Sprite> sprites(1);
  while (const Sprite next = FindSprite(fmt::format("emoji/emoji_{}", sprites.size()))) sprites.push_back(next);
  return sprites;
}

ContractHistoryBubbleScript& BuildBubble(Node& parent, const Placement& placement, float textSize) {
  Node& node = ui::Decoration(parent, "Bubble", theme::kBubbleShape, placement).GetNode();
  node.SetActive(false);
  node.Add<RowLayout>(LineStyle{.spacing = 6, .padding = {14, 0, 14, 0}});
  node.Add<SizeToContent>(ContentFit::Width);

  auto& bubble = node.Add<ContractHistoryBubbleScript>();
  auto [receiver, events] = animbind::AddAnimator<animbind::BubbleController>(node);
  bubble.animator = receiver;
  events->OnBaseLayerFadingDoneEnter.Connect(bubble, &ContractHistoryBubbleScript::OnFaded);
  bubble.txt = ui::Label(node, "Text", "", theme::kButtonText.Sized(textSize), Centered({0, placement.size.y}));
  bubble.txt->GetNode().Add<SizeToContent>(ContentFit::Width);
  bubble.icon = ui::Picture(node, "Suit", "", Centered(Vec2{1, 1} * (textSize + 8)));
  return bubble;
}

}  // namespace zedivi::table
