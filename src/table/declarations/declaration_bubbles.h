#pragma once

#include "engine/canvas/text.h"
#include "game/declarations/declarations.h"
#include "game/game_streams.h"
#include "table/repositories.h"

namespace zedivi::table {

/// Lists one of a deal's declarations, until the trick is over.
class DeclarationHistoryBubbleViewScript final : public Component {
 public:
  /// Which of the deal's declarations it shows, and which one takes its place; both count from 0.
  int bubbleIndex = 0;
  int bubbleMaxIndex = 0;
  Ref<Text> bubbleText;

 private:
  void MyInitialize() override;
  Observable<game::DeclarationNotification> OfEachDeal(int index) const;

  Inject<game::IDeclarationNotificationStream> declarations_;
  Inject<game::IStartGameStream> deals_;
  Inject<game::ITrickOverStream> tricks_;
  Inject<IPlayerColorRepo> colors_;
  Inject<game::IPlayerNameFromGlobalSeatIdResolver> names_;
};

/// Marks what holds the history's bubbles.
class DeclarationHistoryViewScript final : public Component {};

/// Which team has scored its declarations, from their settlement to the end of the deal.
class DeclarationRecapBubbleViewScript final : public Component {
 public:
  Ref<Text> bubbleText;

 private:
  void MyInitialize() override;

  Inject<game::IDeclarationSettlementNoDeclarationNotificationStream> none_;
  Inject<game::IDeclarationSettlementNotificationStream> validated_;
  Inject<game::IDeclarationSettlementFinishedStream> finished_;
  Inject<game::IDeclarationSettlementStartedStream> started_;
  Inject<game::IStartGameStream> deals_;
  InjectAll<game::IRoundoverNotificationStream> roundEnds_;
  Inject<game::ILocalSeatIdFromSeatIdProvider> seats_;
};

DeclarationHistoryViewScript& BuildDeclarationHistory(Node& parent);
DeclarationRecapBubbleViewScript& BuildDeclarationRecap(Node& parent);

}  // namespace zedivi::table
