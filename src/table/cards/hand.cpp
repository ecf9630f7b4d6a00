/*
 * Keeps the cards of one seat and spreads them along an arc. A face is in three lists, as a value
 * in cardList_, a script in cardScriptList_ and a node in cardGoList_; a back is in cardGoList_
 * alone. Adding or playing a face runs UpdateSortCards, which sorts the values and rebuilds the
 * node list from them. Both kinds then go through MoveIntoFan, which animates a card to the place
 * that MoveToPlace computes from its index. A moving card keeps a hold on the messages in moving_,
 * so a card that leaves the hand must lose its entry there too.
 */
#include "table/cards/hand.h"

#include <cmath>
#include <numbers>

#include "animbind/card_panel_controller.h"
#include "engine/anim/tween.h"
#include "engine/canvas/screen.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "table/cards/card_pool.h"
#include "table/cards/deck.h"
#include "table/view_support.h"

namespace zedivi::table {

using protocol::Card;
using protocol::CardColor;

namespace {

constexpr Seconds kFanTime{1.5};
// The share of the width left free at each end: a rectangle from -500 to 500 puts the ends of the
// fan at -400 and 400.
constexpr float kFanMargin = 0.1f;
/// A hand of fewer cards keeps the spacing of this many.
constexpr int kFewestSpread = 4;
// Indexed by local seat. The first entry is not read, since BuildHand places seat 0 by kOwn.
constexpr Vec2 kBesideAvatar[] = {{}, {114, 2}, {-114, -10}, {-114, 2}};
constexpr Vec2 kAboveAvatar{0, 80};

}  // namespace

std::vector<const CardColor*> CardPanelScript::GetColors() const {
  std::vector<const CardColor*> colors;
  for (const Card& card : cardList_) {
    if (std::ranges::find(colors, card.Color()) == colors.end()) colors.push_back(card.Color());
  }
  return colors;
}

// With three suits, the one that is alone in its colour has to lie between the other two: the
// spade when clubs are missing, the heart when diamonds are. A hand without hearts or without
// spades keeps the base values. All four values are written each time because the suits are
// shared: an exception made for an earlier hand would otherwise stay.
void CardPanelScript::SortCards() {
  const std::vector<const CardColor*> colors = GetColors();
  const auto holds = [&](const CardColor* color) { return std::ranges::find(colors, color) != colors.end(); };
  const bool threeSuits = colors.size() == 3;
  const bool noClub = threeSuits && !holds(CardColor::ColorClub);
  const bool noDiamond = threeSuits && !holds(CardColor::ColorDiamond);
  CardColor::ColorHeart->SortValue =
      noDiamond ? CardColor::SortValue3ColorsHeartNoDiamond : CardColor::SortValueBaseHeart;
  CardColor::ColorClub->SortValue = CardColor::SortValueBaseClub;
  CardColor::ColorDiamond->SortValue = CardColor::SortValueBaseDiamond;
  CardColor::ColorSpade->SortValue = noClub ? CardColor::SortValue3ColorsSpadeNoClub : CardColor::SortValueBaseSpade;
  Sort();
}

void CardPanelScript::Sort() {
  std::ranges::sort(cardList_,
                    [this](const Card& left, const Card& right) { return SortStatic(left, right, *isTrumpResolver_); });
}

bool CardPanelScript::SortStatic(const Card& left, const Card& right, const protocol::IIsTrumpResolver& trump) {
  if (left.Color()->SortValue != right.Color()->SortValue) return left.Color()->SortValue < right.Color()->SortValue;
  // The suits sort alike by now, so the left card's suit decides for both, and both ranks are read
  // on the same scale.
  const bool trumpOrder = trump.IsTrump(left.Color()->Value);
  const auto rank = [trumpOrder](const Card& card) {
    return trumpOrder ? card.Rank()->TrumpSortValue : card.Rank()->SortValue;
  };
  return rank(left) < rank(right);
}

void CardPanelScript::Take(Node& card, bool fromDeck, float deckScale) {
  card.SetParent(GetNode(), true);
  if (fromDeck) DrawFromDeck(*deckScript_, *cardDeckTransform, card, deckScale);
  soundManager_->PlaySound(ESounds::FX_DONNE);
}

void CardPanelScript::AddCard(int id, bool fromDeck) {
  LogDebug("{0} from deck : {1}", id, fromDeck ? "True" : "False");
  CardScript* const found = allCards_->FindCard(id);
  // An id that the pool does not find leaves the lists, the node and the sound alone.
  if (!found) return;
  CardScript& card = *found;
  Take(card.GetNode(), fromDeck, DeckScript::kFaceCardScale);
  card.SetIsPlayable(false);
  cardList_.push_back(card.CardObject);
  cardScriptList_.emplace_back(card);
  UpdateSortCards();
}

void CardPanelScript::AddHiddenCard(bool fromDeck) {
  AddHiddenCardWithObject(fromDeck, allCards_->GetNextHiddenCard());
}

void CardPanelScript::AddHiddenCardWithObject(bool fromDeck, Node& card) {
  Take(card, fromDeck, DeckScript::kHiddenCardScale);
  // A back has no value in cardList_, so UpdateSortCards, which refills this list from the faces,
  // would drop it. Hands of backs go straight to UpdateCardsDisplay.
  cardGoList_.push_back(card);
  UpdateCardsDisplay();
}

void CardPanelScript::SetPlayableCards(const std::vector<int>& cardIdList) {
  for (const Card& card : cardList_)
    allCards_->Card(card.Id()).SetIsPlayable(std::ranges::count(cardIdList, card.Id()) > 0);
}

void CardPanelScript::PlayCard(int cardId) {
  if (std::erase_if(cardList_, [cardId](const Card& card) { return card.Id() == cardId; }) == 0) return;
  CardScript& played = allCards_->Card(cardId);
  std::erase(cardScriptList_, Ref<CardScript>(played));
  played.SetIsPlayed();
  // A card played on its way into the fan gives up its hold here: another move may replace that
  // one, whose end then never comes.
  moving_.erase(&played.GetNode());
  UpdateSortCards();
}

void CardPanelScript::PlayHiddenCard() {
  if (cardGoList_.empty()) return;
  allCards_->ResetHiddenCard(*cardGoList_.front());
  // The key is read from the front of the list, so this has to come before the front is erased.
  moving_.erase(cardGoList_.front().Get());
  cardGoList_.erase(cardGoList_.begin());
  UpdateCardsDisplay();
}

// The order of steps matters: the node list follows the sorted values, and MoveToPlace reads both
// index and count from the node list. Making each card the last sibling in turn leaves the
// siblings in the fan's order.
void CardPanelScript::UpdateSortCards() {
  SortCards();
  cardGoList_.clear();
  for (const Card& card : cardList_) {
    Node& view = allCards_->Card(card.Id()).GetNode();
    view.SetAsLastSibling();
    cardGoList_.push_back(view);
  }
  UpdateCardsDisplay();
  for (const auto& card : cardScriptList_) card->SetIsTrump(card->CardObject.IsTrump(*isTrumpResolver_));
}

CardMove CardPanelScript::MoveToPlace(int index) const {
  const Node& parent = ParentTransform ? *ParentTransform : GetNode();
  const Rect area = parent.LocalRect();
  const float width = area.max.x - area.min.x;
  const float radius = width * RadiusRatio;
  // The angle from the upright, negative for a positive x. With a radius of 1600, an area.min.y of
  // -100 and x = 400 it is atan2(1550, 400) - 90, about -14.5 degrees.
  const auto angleAt = [&](float x) { return std::atan2(radius + area.min.y / 2, x) - std::numbers::pi_v<float> / 2; };
  const float start = angleAt(area.max.x - width * kFanMargin);
  const float span = angleAt(area.min.x + width * kFanMargin) - start;

  const int count = CardObjectCount();
  const float place = index + 0.5f;
  // With ends at -14.5 and 14.5 degrees, eight cards lie 3.6 apart, the first at about -12.7. Two
  // cards keep the spacing of four, 7.25, and lie at about -3.6 and 3.6; a single card stands
  // upright in the middle.
  const float angle =
      count < kFewestSpread ? span / kFewestSpread * (place - count / 2.f) : start + span * place / count;
  // The circle's centre is one radius below the hand's origin, so angle 0 falls on the origin. A
  // negative angle gives a negative x, where index 0 goes.
  const Vec2 point{radius * std::sin(angle), radius * std::cos(angle) - radius};
  return {GetNode().ToWorld(point), -angle * 180 / std::numbers::pi_v<float>, 1, kFanTime, animationDelay};
}

void CardPanelScript::UpdateCardsDisplay() {
  for (int i = 0; i < CardObjectCount(); ++i) MoveIntoFan(i);
}

void CardPanelScript::MoveIntoFan(int index) {
  Node& card = *cardGoList_[index];
  // A card that moves already holds the messages once: its new move replaces the old one, whose end never comes.
  net::MessageHold hold = net::HoldMessages(*messenger);
  if (const auto held = moving_.find(&card); held != moving_.end() && held->second.IsHeld()) {
    hold.Release();
  } else {
    moving_[&card] = std::move(hold);
  }
  StartCardMove(*this, card, MoveToPlace(index)).OnStart([&card] { EnableImage(card); }).OnComplete([this, &card] {
    ResumeMessages(card);
  });
}

void CardPanelScript::EnableImage(Node& card) { ShowPicture(card, true); }

// Erasing the entry destroys its hold. A card without an entry, as after ResetCards, changes
// nothing.
void CardPanelScript::ResumeMessages(const Node& card) { moving_.erase(&card); }

void CardPanelScript::OnResized() {
  if (!cardGoList_.empty()) Post(*this, [this] { FitNewWidth(); });
}

void CardPanelScript::FitNewWidth() {
  // Cards at rest follow at once, so that dragging the window's edge does not hold the game up.
  for (int i = 0; i < CardObjectCount(); ++i) {
    Node& card = *cardGoList_[i];
    const CardMove move = MoveToPlace(i);
    // The target of a running move was computed for the old width, so that move is started anew.
    if (HasTweens(card)) {
      MoveIntoFan(i);
    } else {
      card.SetWorldPosition(move.position);
      card.SetRotation(move.rotation);
    }
  }
}

// Takes the front of both lists as one card, which holds because UpdateSortCards builds them in
// the same order. The cards left behind are not spread again.
void CardPanelScript::ReturnNextCardToDeck() {
  if (cardList_.empty()) return LogError("Return Next Card To Deck : Tried to return card but there was none...");
  CardScript& returned = allCards_->Card(GetFirstCardId());
  returned.CardAnimation->AnimateReturnToDeckCard(true);
  std::erase(cardScriptList_, Ref<CardScript>(returned));
  moving_.erase(cardGoList_.front().Get());
  cardList_.erase(cardList_.begin());
  cardGoList_.erase(cardGoList_.begin());
}

void CardPanelScript::ReturnNextHiddenCardToDeck() {
  if (cardGoList_.empty())
    return LogError("Return Next Hidden Card To Deck : Tried to return card but there was none...");
  cardGoList_.front()->Get<HiddenCardAnimationScript>()->AnimateReturnToDeckCard(true);
  moving_.erase(cardGoList_.front().Get());
  cardGoList_.erase(cardGoList_.begin());
}

void CardPanelScript::ResetCards() {
  moving_.clear();
  cardGoList_.clear();
  cardList_.clear();
  cardScriptList_.clear();
}

void CardPanelScript::OnExpandedStarted() const { expanding_.Take(*messenger); }
void CardPanelScript::OnExpandedFinished() const { expanding_.Release(); }

CardPanelScript& BuildHand(Node& parent, int localSeatId) {
  constexpr Placement kOwn{{0.135f, 0}, {0.865f, 0}, {0.5f, 0.5f}, {26, 90}, {-24, 0}};
  const bool own = localSeatId == 0;
  Node& node = parent.AddChild(own ? "Hand" : fmt::format("Hand{}", localSeatId),
                               own ? kOwn : AtSeat(localSeatId, kBesideAvatar[localSeatId], {100, 0}));
  auto& hand = node.Add<CardPanelScript>();
  // The side seats alone change place with the table's width. The first call places them now, as
  // the signal comes only with a later resize.
  if (localSeatId == 1 || localSeatId == 3) {
    const auto place = [&node, localSeatId] {
      node.SetPlacement(AtSeat(localSeatId, NarrowTable() ? kAboveAvatar : kBesideAvatar[localSeatId], {100, 0}));
    };
    place();
    TheScreen().resized.Connect(hand, place);
  }
  hand.SeatId = localSeatId;
  hand.ParentTransform = node;
  // A larger ratio makes a flatter arc: the player's own fan bends less than the others.
  hand.RadiusRatio = own ? 1.6f : 0.85f;

  auto [receiver, events] = animbind::AddAnimator<animbind::CardPanelController>(node);
  hand.ShowPanel.Connect(*receiver, [receiver](bool expanded) { receiver->expandedSet(expanded); });
  events->OnBaseLayerExpandingEnter.Connect(hand, &CardPanelScript::OnExpandedStarted);
  events->OnBaseLayerExpandingExit.Connect(hand, &CardPanelScript::OnExpandedFinished);
  return hand;
}

}  // namespace zedivi::table
