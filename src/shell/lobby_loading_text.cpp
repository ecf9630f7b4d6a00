/*
 * Builds the lobby's connection line with its ring, and binds the script that changes its text as
 * attempts go by.
 */
#include "shell/lobby_loading_text.h"

#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "ui/kit.h"
#include "ui/widgets/spinner.h"

namespace zedivi::shell {

void LobbyLoadingTextScript::OnConnexionAttempt(int attempt) {
  // The first attempt keeps the text set at building; attempt 2 is the first to show its number.
  if (attempt >= 2) _loadingText->SetText(Localize("LOADING_LABEL_CONNECTION_MORE_ATTEMPS", {{"%COUNT%", attempt}}));
}

LobbyLoadingTextScript& BuildLobbyLoadingText(Node& parent) {
  Node& node = parent.AddChild("LobbyLoadingTextAndSpinner");
  ui::BuildTurningRing(node, Centered({0, 24}, {56, 56}));
  auto& script = node.Add<LobbyLoadingTextScript>();
  script._loadingText =
      ui::Label(node, "Text", Localize("LOADING_LABEL_CONNECTION"), ui::theme::kName, Centered({0, -40}, {760, 36}));
  parent.Context().BindInstance(script).WithId(kLobbyLoadingText);
  return script;
}

}  // namespace zedivi::shell
