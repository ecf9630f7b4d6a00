/*
 * Declares the components of a popup that shows how declarations were settled, and the function
 * that puts them on a node tree. The root and the countdown each listen to streams of their own.
 * The sentence, team and player views share SettlementView, which brings the settlements to them,
 * so each view only has to know how to empty and how to fill itself. The public Ref fields are
 * assigned by the builder, not by the components. Seats here are local ones, from 0 to 3, with
 * partners two apart.
 */
#pragma once

#include "animbind/declaration_settlement_item.h"
#include "animbind/declaration_settlement_team.h"
#include "animbind/declarations_settlement_popup.h"
#include "foundation/components/component_disposable.h"
#include "game/game_streams.h"
#include "table/declarations/declaration_line.h"
#include "ui/widgets/user_avatar.h"

// The popup that says whose declarations count.

namespace zedivi::table {

using SettlementItems = std::vector<game::DeclarationSettlementItem>;

// Has no reference to the popup's content, which starts hidden under a child node. What it holds
// to act on the popup is the animator's receiver.
class DeclarationSettlementRootViewScript final : public Component {
 public:
  Ref<animbind::DeclarationsSettlementPopupAnimatorControllerReceiver>
      declarationsSettlementPopupAnimatorControllerReceiver;

 private:
  void MyInitialize() override;

  Inject<game::IDeclarationSettlementStartedStream> started_;
  Inject<game::IDeclarationSettlementFinishedStream> finished_;
};

class DeclarationSettlementCountDownViewScript final : public Component {
 public:
  static constexpr char InGameDeclarationsSettlementsCountDownKey[] = "INGAME_DECLARATIONS_SETTLEMENTS_COUNTDOWN";

  Ref<Text> countDownText;

 private:
  void MyInitialize() override;

  Inject<game::IDeclarationSettlementCountDownStream> countDown_;
};

/// The base of the views that hear the four kinds of settlement, on the component base that holds their subscriptions.
template <class Base = Component>
class SettlementView : public Base {
 protected:
  /// Calls `reset` at every settlement, and `set` a frame after each validated, drawn or cancelled one.
  void FollowSettlements(Action reset, Function<void(const SettlementItems&)> set);

  Inject<game::IDeclarationSettlementNotificationStream> validated_;
  Inject<game::IDeclarationSettlementDrawNotificationStream> drawn_;
  Inject<game::IDeclarationSettlementCancelledNotificationStream> cancelled_;
  // Brings a reset and no `set`, so after such a settlement the views stay empty until one of the
  // other three kinds arrives.
  Inject<game::IDeclarationSettlementNoDeclarationNotificationStream> none_;
  Inject<game::ILocalSeatIdFromSeatIdProvider> seats_;
};

/// The outcome, in a sentence.
class DeclarationSettlementTextDescriptionViewScript final : public SettlementView<> {
 public:
  static constexpr char InGameDeclarationsSettlementsDescriptionValidatedKey[] =
      "INGAME_DECLARATIONS_SETTLEMENTS_DESCRIPTION_VALIDATED";
  static constexpr char InGameDeclarationsSettlementsDescriptionCancelledKey[] =
      "INGAME_DECLARATIONS_SETTLEMENTS_DESCRIPTION_CANCELLED";
  static constexpr char InGameDeclarationsSettlementsDescriptionCancelledDrawKey[] =
      "INGAME_DECLARATIONS_SETTLEMENTS_DESCRIPTION_CANCELLED_DRAW";
  // Unlike the three keys above, this one and the next hold two placeholders, so neither is a
  // complete key until both are filled in.
  static constexpr char InGameDeclarationsSettlementValidatedFormat[] =
      "INGAME_DECLARATIONS_SETTLEMENTS_DESCRIPTION_VALIDATED_{0}_{1}";
  static constexpr char InGameDeclarationsSettlementCancelledFormat[] =
      "INGAME_DECLARATIONS_SETTLEMENTS_DESCRIPTION_CANCELLED_{0}_{1}";

  void Reset() const { descriptionText->SetText(""); }

  Ref<Text> descriptionText;

 private:
  void MyInitialize() override;
  // One method for each kind of settlement that reaches `set`. A settlement without declarations
  // has none, as the views are only reset for it.
  std::string SetValidated(const game::IDeclarationSettlementNotification& settlement) const;
  std::string SetCancelled(const game::IDeclarationSettlementCancelledNotification& settlement) const;
  std::string SetDraw(const game::IDeclarationSettlementDrawNotification& settlement) const;

  Inject<game::IPlayerNameFromSeatProvider> playerNameFromSeatProvider_;
};

/// Greys a team out when none of its declarations counts.
class DeclarationSettlementTeamViewScript final : public SettlementView<> {
 public:
  // Hides the shade and leaves its colour alone, so a team looks in play until a settlement greys
  // it out.
  void Reset() const { teamDeclarationsDesactivatedImage->SetEnabled(false); }

  // Local seats.
  int player1Index = 0;
  // The partner sits two seats on. The defaults are the team of seats 0 and 2; for the other team
  // BuildTeam sets 1 and 3.
  int player2Index = 2;
  Ref<Graphic> teamDeclarationsDesactivatedImage;
  Ref<animbind::DeclarationSettlementPopupTeamDesactivationAnimatorControllerReceiver>
      declarationSettlementPopupTeamDesactivationAnimatorControllerReceiver;

 private:
  void MyInitialize() override;
};

class DeclarationSettlementItemViewScript final : public DeclarationLineScript {
 public:
  void Set(const game::IDeclarationSettlementItem& item) const;
  void ResetDeclaration() const;
  // Colours the mark without showing it: BuildItem leaves the mark disabled, and the colour is
  // seen only once it is enabled.
  void SetBestDeclarationColor(Color color) const { bestSettlement->SetColor(color); }

  Ref<Graphic> bestSettlement;
  Ref<animbind::DeclarationSettlementPopupItemAnimatorControllerReceiver>
      declarationSettlementPopupItemAnimatorControllerReceiver;
};

/// One player, and as many of their declarations as fit, the highest first.
class DeclarationSettlementPlayerViewScript final : public SettlementView<ComponentDisposable> {
 public:
  void Set(const SettlementItems& items) const;
  void Reset() const;

  /// A local seat.
  int playerIndex = 0;
  Ref<ui::UserAvatarExposer> playerImage;
  Ref<Text> playerNameText;
  // From the top line down, as BuildPlayer adds them. The length is the limit on what one player
  // can show: with two lines, a player with three declarations shows the highest two.
  std::vector<Ref<DeclarationSettlementItemViewScript>> declarationSettlementItemViewScripts;

 private:
  void MyInitialize() override;

  InjectAll<game::ILocalPlayerSeatAndNameStream> names_;
  InjectAll<game::ILocalPlayerSeatAndAvatarStream> avatars_;
  Inject<game::IStartGameStream> deals_;
  Inject<IPlayerColorRepo> colors_;
};

/// Fills the popup's node.
DeclarationSettlementRootViewScript& BuildSettlementPopup(Node& node);

}  // namespace zedivi::table
