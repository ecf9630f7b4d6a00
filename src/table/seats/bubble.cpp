/*
 * Shows one line in a seat's colour, and lets a chat phrase wait while a bid or declaration is up.
 * Each showing cancels the one before, fills in the bubble and, if it is to fade or time out,
 * starts a routine under a fresh token. Hiding brings up the phrase that waited, if there is one,
 * or else switches the node off.
 */
#include "table/seats/bubble.h"

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/canvas/text/rich_text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/platform/emoji_converter_service.h"
#include "table/view_support.h"

namespace zedivi::table {

void ContractHistoryBubbleScript::Show(int seatId, const std::string& text, int cardColor, Seconds timeOut,
                                       bool isContractMessage, bool playAnimation) {
  CancelAnimation();
  ui::Show(*icon, false);
  ui::Show(*txt, false);
  seatId_ = seatId;
  contractMessageShown_ = isContractMessage;
  text_ = text;
  cardColor_ = cardColor;

  if (arrow) arrow->SetColor(playerRepo_->GetArrowColorBySeatId(seatId));
  txt->SetColor(playerRepo_->GetContractColorBySeatId(seatId));
  if (cardColor >= 0) {
    icon->SetSprite(colorRepo_->GetSpriteByColorValue(cardColor, true));
    ui::Show(*icon, true);
  }
  txt->SetRich(false);
  txt->SetText(text);
  ui::Show(*txt, true);
  GetNode().SetActive(true);
  const CancellationToken token = animationToken_.Renew();

  if (playAnimation) {
    StartRoutine(FadeIn(timeOut, token));
    return;
  }
  // A fade cut short may have left the bubble half clear and shrunk, and a newly built one has
  // alpha 0.
  canvasGroup->SetAlpha(1);
  GetNode().SetScale({1, 1});
  if (timeOut >= 0s) StartRoutine(WaitAndHide(timeOut, token));
}

void ContractHistoryBubbleScript::CancelAnimation() {
  animationToken_.Cancel();
  StopAllRoutines();
}

Task<> ContractHistoryBubbleScript::FadeIn(Seconds timeOut, CancellationToken token) {
  canvasGroup->SetAlpha(0);
  // It pops as it fades in.
  GetNode().SetScale({0.6f, 0.6f});
  // Not awaited, so that it runs beside the alpha; both take ShowDuration and the same token, so a
  // cancel stops both.
  TweenScale(*this, GetNode(), 1, ShowDuration).SetEase(Ease::Out).CancelWith(token);
  co_await TweenAlpha(*this, *canvasGroup, 1, ShowDuration).SetEase(Ease::Out).Wait(token);
  // With its animation, a chat phrase takes 0.5 + 2.5 + 0.9 = 3.9 seconds in all. A negative
  // time-out leaves the bubble up until Hide or the next Show.
  if (timeOut >= 0s) co_await WaitAndHide(timeOut, token);
}

Task<> ContractHistoryBubbleScript::WaitAndHide(Seconds timeOut, CancellationToken token) {
  co_await Delay(timeOut, token);
  co_await TweenAlpha(*this, *canvasGroup, 0, HideDuration).SetEase(Ease::In).Wait(token);
  // Hide stops the bubble's routines, this one included, so it has to come last.
  Hide();
}

void ContractHistoryBubbleScript::ShowChatMessage(int seatId, int id) {
  if (contractMessageShown_) {
    // Only the latest phrase waits: a second one replaces the first.
    pendingMessageId_ = id;
    pendingMessageSeatId_ = seatId_;
    return;
  }
  const auto phrase = LocalizationManager::Instance().TryGet(localizationPrefix + std::to_string(id));
  if (!phrase.IsOk()) return;
  Show(seatId, emojiConverterService_->ConvertEmoji(phrase.Value()), kNoColor, showChatMessageDuration, false);
  // Show has turned rich text off, so this must follow it for the emoji tags to become pictures.
  txt->SetRich(true);
  txt->SetSprites(EmojiSprites());
}

void ContractHistoryBubbleScript::ShowDeclarationMessage(int seatId, int id) {
  Show(seatId, Localize(fmt::format(fmt::runtime(DeclarationChatBubbleFormat), id)), kNoColor, kForever, true);
}

void ContractHistoryBubbleScript::Hide() {
  // Cleared first, or ShowChatMessage would put the phrase back to wait.
  contractMessageShown_ = false;
  CancelAnimation();
  if (const auto id = std::exchange(pendingMessageId_, {})) {
    ShowChatMessage(pendingMessageSeatId_, *id);
  } else {
    GetNode().SetActive(false);
  }
}

std::vector<Sprite> EmojiSprites() {
  // They count from 1.
  std::vector<Sprite> sprites(1);
  while (const Sprite next = FindSprite(fmt::format("emoji/emoji_{}", sprites.size()))) sprites.push_back(next);
  // The empty first entry makes a picture's number its index. The first number missing ends the
  // list, so emoji_1 to emoji_3 give four entries.
  return sprites;
}

ContractHistoryBubbleScript& BuildBubble(Node& parent, const Placement& placement, float textSize) {
  Node& node = ui::Decoration(parent, "Bubble", theme::kBubbleShape, placement).GetNode();
  node.SetActive(false);
  node.Add<RowLayout>(LineStyle{.spacing = 6, .padding = {14, 0, 14, 0}});
  node.Add<SizeToContent>(ContentFit::Width);

  auto& bubble = node.Add<ContractHistoryBubbleScript>();
  bubble.canvasGroup = node.Add<CanvasGroup>(0.0f);
  bubble.txt = ui::Label(node, "Text", "", theme::kButtonText.Sized(textSize), Centered({0, placement.size.y}));
  bubble.txt->GetNode().Add<SizeToContent>(ContentFit::Width);
  bubble.icon = ui::Picture(node, "Suit", "", Centered(Vec2{1, 1} * (textSize + 8)));
  return bubble;
}

}  // namespace zedivi::table
