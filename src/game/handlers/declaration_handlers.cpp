#include "game/declarations/factories.h"
#include "game/handlers/handlers.h"
#include "game/handlers/table_handler.h"
#include "game/views/seat_views.h"

namespace zedivi::game {
namespace {

class AskForPlayCardOrDeclareActionScript final
    : public TableHandler<protocol::AskForPlayCardOrDeclareRequest, IDeclarationsAvailableStream> {
  void HandleTypedMessage(const protocol::AskForPlayCardOrDeclareRequest& message) override {
    if (message.PlayerId != gameModel->CurrentPlayerId) return;
    std::vector<DeclarationItem> offered;
    for (const auto& item : message.Declarations) offered.push_back(DeclarationItemFactory::Create(item));
    Publish(offered);
    gameModel->PlayerCardPanel->SetPlayableCards({message.Cards.begin(), message.Cards.end()});
  }
};

/// Publishes what a factory makes of the message.
template <class Message, class Factory, class Stream>
class RecordHandler final : public TableHandler<Message, Stream> {
  void HandleTypedMessage(const Message& message) override { this->Publish(Factory::Create(message)); }
};

using DeclarationNotificationActionScript =
    RecordHandler<protocol::DeclarationNotification, DeclarationNotificationFactory, IDeclarationNotificationStream>;
using DeclarationSettlementNotificationActionScript =
    RecordHandler<protocol::DeclarationSettlementNotification, DeclarationSettlementNotificationFactory,
                  IDeclarationSettlementNotificationStream>;
using DeclarationSettlementDrawNotificationActionScript =
    RecordHandler<protocol::DeclarationSettlementDrawNotification, DeclarationSettlementDrawNotificationFactory,
                  IDeclarationSettlementDrawNotificationStream>;
using DeclarationSettlementCancelledNotificationActionScript =
    RecordHandler<protocol::DeclarationSettlementCancelledNotification,
                  DeclarationSettlementCancelledNotificationFactory, IDeclarationSettlementCancelledNotificationStream>;
using DeclarationSettlementNoDeclarationNotificationActionScript =
    RecordHandler<protocol::DeclarationSettlementNoDeclarationNotification,
                  DeclarationSettlementNoDeclarationNotificationFactory,
                  IDeclarationSettlementNoDeclarationNotificationStream>;

}  // namespace

void AddDeclarationHandlers(Node& node, net::AbstractMessengerSO& messenger) {
  AddHandlers<AskForPlayCardOrDeclareActionScript, DeclarationNotificationActionScript,
              DeclarationSettlementNotificationActionScript, DeclarationSettlementDrawNotificationActionScript,
              DeclarationSettlementCancelledNotificationActionScript,
              DeclarationSettlementNoDeclarationNotificationActionScript>(node, messenger);
}

}  // namespace zedivi::game
