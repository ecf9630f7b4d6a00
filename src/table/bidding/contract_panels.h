#pragma once

#include <array>

#include "foundation/components/component_disposable.h"
#include "foundation/sound/sound_manager_script.h"
#include "game/game_streams.h"
#include "game/views/bidding_views.h"
#include "protocol/model/card.h"
#include "table/repositories.h"
#include "ui/kit.h"

// The four panels with which the player answers the auction. They only raise events, and stay until they are closed.

namespace zedivi::table {

class AllCardSpriteScript;
class ContractScript;

/// First round: take the turned card's suit, or let it.
class ContractZediviTakeLetScript final : public ComponentDisposable {
 public:
  void SetCard(int cardId) const;
  void UITakeClicked() const { TakeClicked.Invoke(); }
  void UILetClicked() const { LetClicked.Invoke(); }

  /// The panels' owner.
  Ref<ContractScript> contract;
  Ref<Image> cardImage;
  Ref<Text> title;
  Ref<ui::KitButton> btnLet, btnTake;
  Event<> TakeClicked, LetClicked;

 private:
  void MyInitialize() override;
};

/// The sign on a suit's button.
class ContractBtnColorScript final : public Component {
 public:
  /// Shows the sign of that suit alone.
  void SetSymbol(int colorValue) const;

  /// One sign for each suit of `CardColor::ColorsArray`, in its order; one at most shows.
  std::vector<Ref<Image>> symbols;

 private:
  void MyInitialize() override;

  Inject<ICardColorRepo> colors_;
};

/// Second round: name one of the three other suits, or let.
class ContractZediviSelectTrumpScript final : public ComponentDisposable {
 public:
  /// A suit's value.
  using ColorClickedEvent = Event<int>;

  void SetCard(int cardId);
  void SetColors(int turnedColorValue);
  void OnColorClick(int index) const;
  void OnLetClick() const { LetClicked.Invoke(); }

  Ref<ContractScript> contract;
  std::vector<Ref<ContractBtnColorScript>> colorBtns;
  /// What takes the taps of those faces, in their order.
  std::vector<Ref<ui::KitButton>> baseColorBtns;
  Ref<Image> cardImage;
  Ref<ui::KitButton> btnLetAlone;
  Event<> LetClicked;
  ColorClickedEvent ColorClicked;
  /// False as it shows, true as it goes.
  Event<bool> ContractHidden;

 private:
  void MyInitialize() override;
  void OnEnabled() override { ContractHidden.Invoke(false); }
  void OnDisabled() override { ContractHidden.Invoke(true); }

  std::vector<const protocol::CardColor*> cardsArray_;
};

/// One bid's button: a face for each of its three states, of which one shows.
class ContractPointScript final : public ComponentDisposable {
 public:
  enum class StateEnum { Selected = 0, Selectable = 1, Disabled = 2 };

  void SetState(StateEnum state) { SetState(state, true); }
  void SetState(StateEnum state, bool animated);
  StateEnum GetState() const { return state_; }
  /// The same label on the three faces.
  void SetText(const std::string& text) const;
  void ButtonEnabled(bool enabled) const { button->SetInteractable(enabled); }
  /// Drawn above its neighbours, or back in its first place among them.
  void SiblingToTop() const { trans->SetAsLastSibling(); }
  void SiblingToDefault() const { trans->SetSiblingIndex(defaultSiblingIndex_); }

  Ref<Node> trans;
  Ref<Button> button;
  Ref<Node> selected, selectable, disabled;
  Ref<Text> selectedText, selectableText, disabledText;
  Event<> OnBump;

 private:
  void OnCreated() override { defaultSiblingIndex_ = trans->SiblingIndex(); }
  void MyInitialize() override;

  Inject<SoundManagerScript> soundManagerScript_;
  StateEnum state_ = StateEnum::Selectable;
  int defaultSiblingIndex_ = 0;
};

/// Choose the points; a tap on a suit then bids them.
class ContractCoincheScript final : public ComponentDisposable {
 public:
  static constexpr std::array kPointValues{80, 90, 100, 110, 120, 130, 140, 150, 160, 250};
  using ContractSelectedEvent = Event<const protocol::CardColor*, int>;

  /// Pass and coinche side by side, or the pass alone.
  void SetCoincheButtonActive(bool active) const;
  /// Disables all bids up to that one, and selects the next.
  void SetMinimumPoints(int points);
  void Reset();
  void OnContractPointsClick(int index) { SelectPointsButton(index, true); }
  void OnColorClick(int index) const;
  void OnLetClick() const { LetClicked.Invoke(); }
  void OnCoincheClick() const { CoincheClicked.Invoke(); }

  std::vector<Ref<ContractPointScript>> pointsList;
  std::vector<Ref<ui::KitButton>> contractBtnColor;
  Ref<ui::KitButton> letButton, coincheButton, letButtonAlone;
  ContractSelectedEvent ContractSelected, ContractAllTrumpNoTrumpSelected;
  Event<> LetClicked, CoincheClicked;

 private:
  void OnCreated() override {
    if (!isInit_) Init();
  }
  void MyInitialize() override;
  /// The suits and points of the buttons, the labels, and the lowest bid selected.
  void Init();
  void SelectPointsButton(int index, bool animated);

  Inject<game::IAllTrumpNoTrumpModeActivatedStream> mode_;
  bool isInit_ = false;
  std::array<const protocol::CardColor*, 6> colorList_{};
  std::array<int, kPointValues.size()> pointValuesList_{};
  /// None before the first selection.
  int selectedPoints_ = -1;
  /// None until the room's mode is known.
  ContractSelectedEvent* contractSelectedEventToTrigger_ = nullptr;
};

/// The bids' panel as the room's mode wants it: with the all-trump and no-trump buttons, and its width, or without.
class AdaptCoincheSelectContractIfAllTrumpNoTrump final : public Component {
 public:
  /// Sets the width of the mode last told.
  void Apply() const;

  Ref<Node> coincheSelectContractRectTransform;
  float allTrumpNoTrumpModeSize = 0, normalModeSize = 0;
  /// The all-trump and the no-trump buttons.
  std::vector<Ref<Node>> allTrumpNoTrumpColumnObject;

 private:
  void MyInitialize() override;

  Inject<game::IAllTrumpNoTrumpModeActivatedStream> mode_;
  bool on_ = false;
};

/// Pass, or double; or else pass, or redouble.
class ContractCoincheSurcoincheScript final : public ComponentDisposable {
 public:
  void SetCoincheButton(bool surcoinche) const;
  void OnLetClick() const { PassEvent.Invoke(); }
  void OnCoincheClick() const { CoincheEvent.Invoke(); }
  void OnSurcoincheClick() const { SurcoincheEvent.Invoke(); }

  Ref<ui::KitButton> LetButton, CoincheButton, SurcoincheButton;
  /// The question, above the answers.
  Ref<Text> txtCoinche, txtSurcoinche;
  Event<> PassEvent, CoincheEvent, SurcoincheEvent;
};

/// A button whose click the scene hands on.
class ContractSingleButtonScript final : public Component {
 public:
  void ClickedHandler() const { ButtonClicked.Invoke(); }

  Event<> ButtonClicked;
};

/// Shows one of the four at a time.
class ContractScript final : public Component, public Implements<game::IContractPanels> {
 public:
  void ShowTakeLet(int cardId) override;
  void ShowZediviTrump(int cardId) override;
  void ShowCoinche(bool showCoincheButton) override;
  void ShowCoincheSurcoinche(bool surcoinche) override;
  void HideCurrentPopup() override;
  /// Puts every panel away, silently; the one shown is still the one that `HideCurrentPopup` puts away.
  void HideAll() const;
  void ResetCoinche() const override { contractCoinche->Reset(); }
  void SetCoincheMinimumPoints(int points) const override { contractCoinche->SetMinimumPoints(points); }

  /// The cards' pictures, for the turned card that the two first panels show.
  Ref<AllCardSpriteScript> allCard;
  Ref<ContractZediviTakeLetScript> contractZediviTakeLet;
  Ref<ContractZediviSelectTrumpScript> contractZediviTrump;
  Ref<ContractCoincheScript> contractCoinche;
  Ref<ContractCoincheSurcoincheScript> contractCoincheSurcoinche;
  Event<bool> ContractHidden;

 private:
  void ShowPanel(Component& panel);

  Ref<Node> currentPopup_;
};

ContractScript& BuildContractPanels(Node& parent);

}  // namespace zedivi::table
