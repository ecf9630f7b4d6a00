#pragma once

#include "animbind/declarations_available_panel.h"
#include "game/game_streams.h"
#include "table/declarations/declaration_line.h"

namespace zedivi::table {

class DeclarationAvailableViewScript final : public DeclarationLineScript {
 public:
  void SetDeclaration(const game::IDeclarationItem& item);
  void ResetDeclaration();
};

/// What the player may declare. It closes on a skip, on anybody's declaration and on any card played.
class DeclarationsAvailablePanelScript final : public Component {
 public:
  std::vector<Ref<DeclarationAvailableViewScript>> declarationAvailableViewScripts;
  Ref<animbind::DeclarationsAvailablePanelAnimatorControllerReceiver>
      declarationsAvailablePanelAnimatorControllerReceiver;

 private:
  void MyInitialize() override;
  void Open(const std::vector<game::DeclarationItem>& offer) const;

  Inject<game::IDeclarationsAvailableStream> offers_;
  Inject<game::IDeclarationNotificationStream> declarations_;
  Inject<game::IPlayedCardNotificationStream> playedCards_;
  Inject<game::IDeclareSkipRequestStream> skips_;
};

/// Binds its two buttons as `ui::IBaseButton`, under `game::kDeclareButton` and `game::kDeclareSkipButton`.
DeclarationsAvailablePanelScript& BuildDeclarationOffer(Node& parent);

}  // namespace zedivi::table
