/*
 * Turns the player's taps into auction answers. ContractScript fills a panel, pops it in and
 * remembers it in currentPopup_ until HideCurrentPopup puts it away, and ContractHidden tells
 * listeners of both moments. The panels translate a button's position into a suit or a number of
 * points through lists kept in the same order as the buttons, so buttons and lists must change
 * together. In the bids' panel a tap on points only moves the selection; the tap on a suit sends
 * both.
 */
#include "table/bidding/contract_panels.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "table/cards/card_pool.h"
#include "table/view_support.h"

namespace zedivi::table {

using protocol::CardColor;
using State = ContractPointScript::StateEnum;

void ContractZediviTakeLetScript::SetCard(int cardId) const {
  // Holds the addresses of the suit pointers, not their values, so the table can be constexpr
  // while the pointers are read at each call, through the projection below. A card whose suit is
  // not listed leaves %COLOR% empty.
  static constexpr std::pair<const CardColor* const*, const char*> kSuitKeys[] = {
      {&CardColor::ColorSpade, "INGAME_SPADE"},
      {&CardColor::ColorHeart, "INGAME_HEART"},
      {&CardColor::ColorDiamond, "INGAME_DIAMOND"},
      {&CardColor::ColorClub, "INGAME_CLUB"}};
  cardImage->SetSprite(contract->allCard->GetCardSpriteById(cardId));
  const CardColor* color = CardColor::GetColorByCardId(cardId);
  const auto suit = std::ranges::find(kSuitKeys, color, [](const auto& key) { return *key.first; });
  title->SetText(Localize("INGAME_ZEDIVI_VALIDATE_TRUMP_TITLE",
                          {{"%COLOR%", suit == std::end(kSuitKeys) ? std::string() : Localize(suit->second)}}));
}

void ContractZediviTakeLetScript::MyInitialize() {
  btnTake->Clicked().Connect(*this, [this] { UITakeClicked(); });
  btnLet->Clicked().Connect(*this, [this] { UILetClicked(); });
}

void ContractBtnColorScript::MyInitialize() {
  for (size_t k = 0; k < symbols.size(); ++k) {
    symbols[k]->SetSprite(colors_->GetSpriteByColorValue(CardColor::ColorsArray.at(k)->Value, false));
  }
}

void ContractBtnColorScript::SetSymbol(int colorValue) const {
  for (size_t k = 0; k < symbols.size(); ++k) {
    symbols[k]->GetNode().SetActive(CardColor::ColorsArray.at(k)->Value == colorValue);
  }
}

void ContractZediviSelectTrumpScript::MyInitialize() {
  // Checked before the copy below, which would otherwise read past the end of ZediviColorsArray.
  // After the error no button is connected.
  if (colorBtns.size() > CardColor::ZediviColorsArray.size()) {
    return LogError("Cards Color Array should not be smaller than color buttons array !");
  }
  cardsArray_.assign(CardColor::ZediviColorsArray.begin(), CardColor::ZediviColorsArray.begin() + colorBtns.size());
  btnLetAlone->Clicked().Connect(*this, [this] { OnLetClick(); });
  for (int i = 0; i < std::ssize(baseColorBtns); ++i) {
    // Only the position is captured. The suit is looked up in cardsArray_ at the click, so
    // SetColors can change what a button answers without connecting it again.
    baseColorBtns[i]->Clicked().Connect(*this, [this, i] { OnColorClick(i); });
  }
}

void ContractZediviSelectTrumpScript::OnColorClick(int index) const {
  ColorClicked.Invoke(cardsArray_.at(index)->Value);
}

void ContractZediviSelectTrumpScript::SetCard(int cardId) {
  cardImage->SetSprite(contract->allCard->GetCardSpriteById(cardId));
  SetColors(cardId & CardColor::kMask);
}

// Deals the suits, without the turned one, to the buttons in order. With four suits, the second
// turned and three buttons, buttons 0, 1 and 2 get the first, third and fourth. The size of
// cardsArray_ is the next free button, so the symbol is set before the push. If no suit matches
// the turned value, the size check stops the surplus suit from running past the buttons.
void ContractZediviSelectTrumpScript::SetColors(int turnedColorValue) {
  cardsArray_.clear();
  for (const CardColor* color : CardColor::ZediviColorsArray) {
    if (color->Value == turnedColorValue || cardsArray_.size() == colorBtns.size()) continue;
    colorBtns[cardsArray_.size()]->SetSymbol(color->Value);
    cardsArray_.push_back(color);
  }
}

void ContractPointScript::MyInitialize() {
  button->onClick.Connect(*this, [this] { soundManagerScript_->PlaySound(ESounds::FX_CLICK); });
}

void ContractPointScript::SetText(const std::string& text) const {
  for (const auto& label : {selectedText, selectableText, disabledText}) label->SetText(text);
}

void ContractPointScript::SetState(StateEnum state, bool animated) {
  state_ = state;
  for (const auto& face : {selected, selectable, disabled}) face->SetActive(false);
  // The order must follow StateEnum, whose value is the index here: Selected 0, Selectable 1,
  // Disabled 2.
  const std::array faces{selected, selectable, disabled};
  faces.at(static_cast<size_t>(state))->SetActive(true);
  button->SetInteractable(state == State::Selectable);
  if (state == State::Selected && animated) OnBump.Invoke();
}

// Runs once, from OnCreated or from SetMinimumPoints, whichever comes first. A second run would
// put the selection back on the lowest bid and lose the minimum.
void ContractCoincheScript::Init() {
  std::ranges::copy(CardColor::ColorsArray, colorList_.begin());
  pointValuesList_ = kPointValues;
  for (size_t i = 0; i < pointsList.size(); ++i) pointsList[i]->SetText(game::BidText(pointValuesList_.at(i)));
  for (size_t i = 0; i < contractBtnColor.size(); ++i) {
    contractBtnColor[i]->GetNode().Get<ContractBtnColorScript>()->SetSymbol(colorList_.at(i)->Value);
  }
  SelectPointsButton(0, false);
  isInit_ = true;
}

void ContractCoincheScript::MyInitialize() {
  // The suit buttons stay connected to one handler; the mode only changes which event it raises.
  // Until the stream has told the mode, the pointer is null and OnColorClick drops the tap.
  mode_->Subscribe(*this, [this](bool on) {
    contractSelectedEventToTrigger_ = on ? &ContractAllTrumpNoTrumpSelected : &ContractSelected;
  });
  for (const auto& let : {letButton, letButtonAlone}) let->Clicked().Connect(*this, [this] { OnLetClick(); });
  coincheButton->Clicked().Connect(*this, [this] { OnCoincheClick(); });
  for (int i = 0; i < std::ssize(contractBtnColor); ++i) {
    contractBtnColor[i]->Clicked().Connect(*this, [this, i] { OnColorClick(i); });
  }
}

void ContractCoincheScript::SetCoincheButtonActive(bool active) const {
  letButton->SetActive(active);
  coincheButton->SetActive(active);
  letButtonAlone->SetActive(!active);
}

void AdaptCoincheSelectContractIfAllTrumpNoTrump::MyInitialize() {
  mode_->Subscribe(*this, [this](bool on) {
    // Stored before Apply, which reads it, and kept for later calls of Apply when the screen is
    // resized.
    on_ = on;
    Apply();
    for (const auto& column : allTrumpNoTrumpColumnObject) column->SetActive(on);
  });
}

void AdaptCoincheSelectContractIfAllTrumpNoTrump::Apply() const {
  Node& panel = *coincheSelectContractRectTransform;
  panel.SetSize({on_ ? allTrumpNoTrumpModeSize : normalModeSize, panel.Size().y});
}

void ContractCoincheScript::SelectPointsButton(int index, bool animated) {
  if (selectedPoints_ >= 0) {
    ContractPointScript& previous = *pointsList[selectedPoints_];
    // SetMinimumPoints may have disabled the earlier choice, and it must not become selectable
    // again just because the selection moves on.
    if (previous.GetState() != State::Disabled) previous.SetState(State::Selectable);
  }
  pointsList.at(index)->SetState(State::Selected, animated);
  selectedPoints_ = index;
}

// Relies on the points rising. A minimum of 100 disables 80, 90 and 100 and selects 110; one below
// 80 selects 80; 250 disables all ten. Bids disabled by an earlier call are not made selectable
// here: Reset does that.
void ContractCoincheScript::SetMinimumPoints(int points) {
  if (!isInit_) Init();
  for (size_t i = 0; i < pointValuesList_.size(); ++i) {
    if (pointValuesList_[i] > points) return SelectPointsButton(static_cast<int>(i), false);
    pointsList[i]->SetState(State::Disabled);
  }
}

void ContractCoincheScript::Reset() {
  if (!isInit_) return;
  for (const auto& points : pointsList) points->SetState(State::Selectable, false);
  SelectPointsButton(0, false);
}

void ContractCoincheScript::OnColorClick(int index) const {
  if (contractSelectedEventToTrigger_) {
    contractSelectedEventToTrigger_->Invoke(colorList_.at(index), pointValuesList_.at(selectedPoints_));
  }
}

void ContractCoincheSurcoincheScript::SetCoincheButton(bool surcoinche) const {
  SurcoincheButton->SetActive(surcoinche);
  CoincheButton->SetActive(!surcoinche);
  ui::Show(*txtSurcoinche, surcoinche);
  ui::Show(*txtCoinche, !surcoinche);
}

void ContractScript::ShowTakeLet(int cardId) {
  contractZediviTakeLet->SetCard(cardId);
  ShowPanel(*contractZediviTakeLet);
}

void ContractScript::ShowZediviTrump(int cardId) {
  // Here the panel opens before its card is set. MyInitialize refills cardsArray_ with the first
  // suits, so the list made by SetCard has to be written after it.
  ShowPanel(*contractZediviTrump);
  contractZediviTrump->SetCard(cardId);
}

void ContractScript::ShowCoinche(bool showCoincheButton) {
  contractCoinche->SetCoincheButtonActive(showCoincheButton);
  ShowPanel(*contractCoinche);
}

void ContractScript::ShowCoincheSurcoinche(bool surcoinche) {
  contractCoincheSurcoinche->SetCoincheButton(surcoinche);
  ShowPanel(*contractCoincheSurcoinche);
}

// Only replaces currentPopup_ and does not hide the panel it held, so an open panel must be put
// away first. The scale is set back to 0.85 each time, because the last tween left it at 1.
void ContractScript::ShowPanel(Component& panel) {
  currentPopup_ = panel.GetNode();
  currentPopup_->SetActive(true);
  currentPopup_->SetScale(0.85f);
  TweenScale(panel.Routines(), *currentPopup_, 1, theme::kPopIn.duration).SetEase(theme::kPopIn.ease);
  ContractHidden.Invoke(false);
}

void ContractScript::HideAll() const {
  for (Component* panel : std::initializer_list<Component*>{&*contractZediviTakeLet, &*contractZediviTrump,
                                                            &*contractCoinche, &*contractCoincheSurcoinche}) {
    panel->GetNode().SetActive(false);
  }
}

void ContractScript::HideCurrentPopup() {
  if (!currentPopup_) return;
  // Emptied as it is hidden, so a second call returns early and ContractHidden tells true once for
  // each closing.
  std::exchange(currentPopup_, nullptr)->SetActive(false);
  ContractHidden.Invoke(true);
}

}  // namespace zedivi::table
