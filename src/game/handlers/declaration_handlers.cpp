/*
 * Turns the server's messages about declarations into items on the table's streams. The records
 * pass through an injected factory and what it creates is published; the request to play also
 * touches the local hand, which AddDeclarationHandlers hands over at setup. None of the handlers
 * keeps anything between messages: whose turn it is comes from comparing the message with the
 * controller's CurrentPlayerId.
 */
#include "game/declarations/factories.h"
#include "game/handlers/handlers.h"
#include "game/handlers/table_handler.h"
#include "game/views/seat_views.h"

namespace zedivi::game {
namespace {

class AskForPlayCardOrDeclareActionScript final
    : public TableHandler<protocol::AskForPlayCardOrDeclareRequest, IDeclarationsAvailableStream> {
 public:
  Ref<IHand> playerCardPanel;

 private:
  void HandleTypedMessage(const protocol::AskForPlayCardOrDeclareRequest& message) override {
    // A request meant for another seat stops here: nothing is published and the playable cards
    // stay as they were.
    if (message.PlayerId != gameModel->CurrentPlayerId) return;
    std::vector<DeclarationItem> offered;
    for (const auto& item : message.Declarations) offered.push_back(declarationItemFactory_->Create(item));
    // An empty list of declarations still publishes an empty vector, so each request to the local
    // player gives exactly one item. It goes out before the cards are made playable.
    Publish(offered);
    playerCardPanel->SetPlayableCards({message.Cards.begin(), message.Cards.end()});
  }

  Inject<IDeclarationItemFactory> declarationItemFactory_;
};

/// Publishes what its factory makes of the message.
template <class Message, class Factory, class Stream>
class RecordHandler final : public TableHandler<Message, Stream> {
  // Publish picks the Subject from the type that Create returns, so that type must be the stream's
  // Item. The base depends on the template parameters, hence the `this->`.
  void HandleTypedMessage(const Message& message) override { this->Publish(factory_->Create(message)); }

  Inject<Factory> factory_;
};

using DeclarationNotificationActionScript =
    RecordHandler<protocol::DeclarationNotification, IDeclarationNotificationFactory, IDeclarationNotificationStream>;
using DeclarationSettlementNotificationActionScript =
    RecordHandler<protocol::DeclarationSettlementNotification, IDeclarationSettlementNotificationFactory,
                  IDeclarationSettlementNotificationStream>;
using DeclarationSettlementDrawNotificationActionScript =
    RecordHandler<protocol::DeclarationSettlementDrawNotification, IDeclarationSettlementDrawNotificationFactory,
                  IDeclarationSettlementDrawNotificationStream>;
using DeclarationSettlementCancelledNotificationActionScript =
    RecordHandler<protocol::DeclarationSettlementCancelledNotification,
                  IDeclarationSettlementCancelledNotificationFactory,
                  IDeclarationSettlementCancelledNotificationStream>;

/// Nothing was declared: a bare signal.
class DeclarationSettlementNoDeclarationNotificationActionScript final
    : public TableHandler<protocol::DeclarationSettlementNoDeclarationNotification,
                          IDeclarationSettlementNoDeclarationNotificationStream> {
  void HandleTypedMessage(const protocol::DeclarationSettlementNoDeclarationNotification&) override { Publish(); }
};

}  // namespace

void AddDeclarationHandlers(Node& node, net::AbstractMessengerSO& messenger, IHand& playerCardPanel) {
  // The handler uses the panel without a check, so it has to be set here, before a request to play
  // arrives.
  AddHandler<AskForPlayCardOrDeclareActionScript>(node, messenger).playerCardPanel = playerCardPanel;
  AddHandlers<DeclarationNotificationActionScript, DeclarationSettlementNotificationActionScript,
              DeclarationSettlementDrawNotificationActionScript, DeclarationSettlementCancelledNotificationActionScript,
              DeclarationSettlementNoDeclarationNotificationActionScript>(node, messenger);
}

}  // namespace zedivi::game
