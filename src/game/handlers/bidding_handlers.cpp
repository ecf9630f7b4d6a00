/*
 * Turns the server's bidding messages into panels, speech bubbles, a trump colour and ready
 * signals. A question gives a seat the turn and may open a panel; an answer closes the panel,
 * shows what was said and then gives the turn to nobody. The controller keeps the trump colour
 * from one message to the next, and the contract history keeps the number of passes, which decides
 * when a round of bidding has failed. Message kinds that differ only in a panel, a flag or a field
 * name share a template.
 */
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "foundation/sound/sound_manager_script.h"
#include "game/handlers/handlers.h"
#include "game/handlers/table_handler.h"
#include "game/views/bidding_views.h"
#include "game/views/card_views.h"
#include "protocol/messages/alltrump.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::game {
namespace {

using namespace protocol;

// The two Zedivi questions differ only in the panel they open, which is given as a pointer to a
// member function. The turn moves and the old panel closes whoever is asked; a new panel opens
// only when the question is for this player.
template <class Request, void (IContractPanels::*ShowPanel)(int)>
class ZediviQuestionHandler final : public TableHandler<Request> {
  void HandleTypedMessage(const Request& message) override {
    GameLogicScript& game = *this->gameModel;
    game.UpdatePlayingUser(message.PlayerId, true);
    // Hidden before the new panel is shown; the other way round, it would close the panel just
    // opened.
    contract_->HideCurrentPopup();
    if (message.PlayerId == game.CurrentPlayerId) ((*contract_).*ShowPanel)(game.TrumpCardId);
  }

  Inject<IContractPanels> contract_;
};

using AskForTrumpActionScript = ZediviQuestionHandler<AskForTrumpRequest, &IContractPanels::ShowTakeLet>;
using AskForSelectTrumpActionScript =
    ZediviQuestionHandler<AskForSelectTrumpRequest, &IContractPanels::ShowZediviTrump>;

// The flags say which choices the turn offers. The surcoinche question sets the coinche flag as
// well as its own, and only the first two questions let the seat name a contract.
template <class Request, bool kContract, bool kCoinche, bool kSurcoinche>
class CoincheQuestionHandler final : public TableHandler<Request> {
  void HandleTypedMessage(const Request& message) override {
    this->gameModel->StartCoincheContractTurn(message.PlayerId, kContract, kCoinche, kSurcoinche);
  }
};

using AskForContractActionScript = CoincheQuestionHandler<AskForContractRequest, true, false, false>;
using AskForContractOrCoincheActionScript = CoincheQuestionHandler<AskForContractOrCoincheRequest, true, true, false>;
using AskForCoincheActionScript = CoincheQuestionHandler<AskForCoincheRequest, false, true, false>;
using AskForSurcoincheActionScript = CoincheQuestionHandler<AskForSurcoincheRequest, false, true, true>;

/// A seat has answered, so its turn is over and its panel closes.
template <class Answer, class... Streams>
class AnswerHandler : public TableHandler<Answer, Streams...> {
 protected:
  virtual void ShowAnswer(const Answer& message) = 0;

  void Say(int seatId, const std::string& text, int color = GameLogicScript::kNoColor) {
    this->gameModel->ShowPlayerNotif(seatId, text, color);
    soundManager_->PlaySound(ESounds::FX_PREND);
  }

  /// Gives the number of passes in a row.
  int Pass(int seatId) {
    // Comes before PassCount is read, because callers compare a count that includes this pass: the
    // fourth pass in a row must give 4.
    contractHistory->ShowPass(seatId);
    this->gameModel->ShowPlayerNotif(seatId, Localize("INGAME_LETTING"));
    soundManager_->PlaySound(ESounds::FX_PASSE);
    return contractHistory->PassCount;
  }

  /// A Zedivi take, in the controller's trump colour.
  void Take(int seatId) {
    GameLogicScript& game = *this->gameModel;
    const int localSeatId = game.GetLocalSeatId(seatId);
    // Uses the controller's TrumpColor, which must be right before Take is called: a selected
    // trump is stored just before, while an accepted one leaves the colour as it stands.
    contractHistory->ShowFinalZediviContract(seatId, Const::ZediviContractPoint, game.TrumpColor);
    Say(seatId, std::to_string(Const::ZediviContractPoint), game.TrumpColor);
    CleanBubblesSoon();
    // Local seat 0 is this player's own, so the argument is true when somebody else has taken.
    cardStack_->Empty(localSeatId != 0);
    game.RefreshTrump(seatId);
    // The taker is set before the dealing is told to go on, and as a local seat, not the server's.
    distributionFSM_->TrumpAcceptedPlayer = localSeatId;
    distributionFSM_->TrumpAccepted();
  }

  /// Nobody has taken.
  void ReturnCardsToDeck(bool coinche) {
    contractHistory->Reset();
    // Set before the return starts, so that it runs for the right kind of game.
    returnCardsToDeckFSM_->Coinche = coinche;
    returnCardsToDeckFSM_->ReturnCardsToDeck();
    CleanBubblesSoon();
  }

  void CleanBubblesSoon() { this->StartRoutine(this->gameModel->DelayedCleanAllNotifs()); }

  Inject<IContractPanels> contract;
  Inject<IContractHistory> contractHistory;

 private:
  // Final, so that the order holds for every answer: panel closed, answer shown, turn cleared.
  // Subclasses fill in ShowAnswer, and one that has a stream must call Publish there, as this
  // method does not.
  void HandleTypedMessage(const Answer& message) final {
    contract->HideCurrentPopup();
    ShowAnswer(message);
    this->gameModel->UpdatePlayingUser(kNoSeat);
  }

  Inject<SoundManagerScript> soundManager_;
  Inject<ITrick> cardStack_;
  Inject<IDealing> distributionFSM_;
  Inject<IReturnToDeck> returnCardsToDeckFSM_;
};

class AcceptedTrumpActionScript final : public AnswerHandler<AcceptedTrumpNotification, IAcceptedTrumpStream> {
  void ShowAnswer(const AcceptedTrumpNotification& message) override {
    if (message.Value) {
      // Published before the take, so that the controller no longer treats the trump as merely
      // proposed when Take refreshes it.
      Publish();
      Take(message.PlayerId);
    } else if (Pass(message.PlayerId) >= kSeatCount) {
      // Four passes end only the first round. The history is not reset here, so the second round
      // counts on from 4 towards the 8 that SelectedTrumpActionScript waits for.
      CleanBubblesSoon();
      gameModel->SendReadyNotificationWithParam(false);
    }
  }
};

class SelectedTrumpActionScript final : public AnswerHandler<SelectedTrumpNotification, ISelectedTrumpStream> {
  void ShowAnswer(const SelectedTrumpNotification& message) override {
    // Suit 0 stands for a pass. Any other value becomes the trump colour, stored first because
    // both the stream's subscribers and Take may read it.
    if (message.Suit != 0) {
      gameModel->TrumpColor = message.Suit;
      Publish();
      Take(message.PlayerId);
    } else if (Pass(message.PlayerId) >= 2 * kSeatCount) {
      // The four lets of the first round and the four of the second.
      ReturnCardsToDeck(false);
    }
  }
};

class PassedActionScript final : public AnswerHandler<PassedNotification> {
  void ShowAnswer(const PassedNotification& message) override {
    // There is no second round here: passes one to three only show their bubble, and the fourth
    // sends the cards back and resets the history.
    if (Pass(message.PlayerId) >= kSeatCount) ReturnCardsToDeck(true);
  }
};

class CoincheActionScript final : public AnswerHandler<CoincheNotification> {
  void ShowAnswer(const CoincheNotification& message) override {
    contractHistory->ShowCoinche(message.PlayerId);
    // The word is shown as it is, not looked up as a localization key, and without a colour the
    // bubble gets kNoColor.
    Say(message.PlayerId, "Coinche");
  }
};

class SurcoincheActionScript final : public AnswerHandler<SurcoincheNotification> {
  void ShowAnswer(const SurcoincheNotification& message) override {
    contractHistory->ShowSurcoinche(message.PlayerId);
    Say(message.PlayerId, "Surcoinche");
  }
};

// The two protocols name the colour field differently, Suit and ContractSuit, so the template
// takes a pointer to the field.
template <class Bid, uint8_t Bid::* kColor>
class BidHandler final : public AnswerHandler<Bid> {
  void ShowAnswer(const Bid& message) override {
    // Every bid overwrites the trump colour, so after the last bid the controller holds the colour
    // of the contract that stands.
    this->gameModel->TrumpColor = message.*kColor;
    this->contractHistory->ShowContract(message.PlayerId, message.Points, message.*kColor);
    this->Say(message.PlayerId, BidText(message.Points), message.*kColor);
    // The threshold follows the latest bid: after bids of 90 and 100 it is 100.
    this->contract->SetCoincheMinimumPoints(message.Points);
  }
};

using PlayerSelectedContractActionScript =
    BidHandler<coinche::PlayerSelectedContractNotification, &coinche::PlayerSelectedContractNotification::Suit>;
using PlayerSelectedContractAllTrumpNoTrumpActionScript =
    BidHandler<alltrump::PlayerSelectedContractNotification,
               &alltrump::PlayerSelectedContractNotification::ContractSuit>;

template <class Contract, uint8_t Contract::* kColor>
class FinalContractHandler final : public AnswerHandler<Contract> {
  // Does not store the colour in the controller: TrumpColor stays as the last bid left it, and the
  // message's own colour goes only to the contract history.
  void ShowAnswer(const Contract& message) override {
    this->contractHistory->ShowFinalCoincheContract(message.PlayerId, message.Points, message.*kColor, message.Coinche,
                                                    message.Surcoinche);
    this->gameModel->CleanAllNotifs();
    this->gameModel->RefreshTrump(message.PlayerId);
    // False signals that the table is ready without releasing the hold on messages that a round's
    // result may have taken.
    this->gameModel->SendReadyNotificationWithParam(false);
  }
};

using SelectedContractActionScript =
    FinalContractHandler<coinche::SelectedContractNotification, &coinche::SelectedContractNotification::Suit>;
using SelectedContractAllTrumpNoTrumpActionScript =
    FinalContractHandler<alltrump::SelectedContractNotification, &alltrump::SelectedContractNotification::ContractSuit>;

}  // namespace

// Handlers for all the variants are registered together, and the messages that the server sends
// decide which of them run. A new handler has no effect until it is listed here.
void AddBiddingHandlers(Node& node, net::AbstractMessengerSO& messenger) {
  AddHandlers<AskForTrumpActionScript, AcceptedTrumpActionScript, AskForSelectTrumpActionScript,
              SelectedTrumpActionScript>(node, messenger);
  AddHandlers<AskForContractActionScript, AskForContractOrCoincheActionScript, AskForCoincheActionScript,
              AskForSurcoincheActionScript, PassedActionScript, CoincheActionScript, SurcoincheActionScript,
              PlayerSelectedContractActionScript, PlayerSelectedContractAllTrumpNoTrumpActionScript,
              SelectedContractActionScript, SelectedContractAllTrumpNoTrumpActionScript>(node, messenger);
}

}  // namespace zedivi::game
