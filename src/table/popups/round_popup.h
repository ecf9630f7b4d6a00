#pragma once

#include "ui/kit.h"

namespace zedivi::table {

/// How a round ended for the player's team.
class EndPopupScript final : public Component {
 public:
  /// `score` is that of the team which won the round.
  void ShowRoundOver(bool inTakingTeam, bool won, bool capot, const std::string& teammate, int score);
  void ShowRoundOverWithDeclarations(bool inTakingTeam, bool won, bool capot, const std::string& teammate, int score,
                                     int declarationPoints, int roundPoints);
  void Hide() const;
  void OnHideComplete() { GetNode().SetActive(false); }

  Ref<Image> backTop, icon;
  Ref<Text> txtTop, txtRound;
  Event<bool> EShow;
};

EndPopupScript& BuildRoundPopup(Node& parent);

}  // namespace zedivi::table
