#pragma once

#include <array>

#include "animbind/halo_controller.h"
#include "animbind/player_panel_controller.h"
#include "animbind/points_bump_controller.h"
#include "animbind/turn_timer_controller.h"
#include "engine/canvas/shape.h"
#include "engine/core/log.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "foundation/sound/sound_manager_script.h"
#include "foundation/streams/streams.h"
#include "game/chat.h"
#include "game/declarations/declarations.h"
#include "game/game_streams.h"
#include "game/views/seat_views.h"
#include "net/message_hold.h"
#include "table/seats/bubble.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/sprite_repositories.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::table {

/// A player to show in the shortcut panel: the decimal user id.
struct WantToShowPlayerShortCut {
  std::string UserId;
};
struct IWantToShowPlayerShortCutStream : virtual IObservable<WantToShowPlayerShortCut> {};

class PlayerPanelScript;

namespace seat_detail {
/// One of the streams that the panel publishes: a subscription is one to the panel's subject of that item.
template <class Interface>
struct PanelStream : Interface {
  rx_detail::Source Untyped() const final;
};
}  // namespace seat_detail

/// One seat: who sits there, whether it is their turn, what they took and what they have won. It publishes the shown
/// name and avatar of its seat, and the taps that ask for another player's shortcuts.
class PlayerPanelScript final : public ComponentDisposable,
                                public Implements<game::IPlayerPanel>,
                                public seat_detail::PanelStream<game::ILocalPlayerSeatAndNameStream>,
                                public seat_detail::PanelStream<game::ILocalPlayerSeatAndAvatarStream>,
                                public seat_detail::PanelStream<IWantToShowPlayerShortCutStream> {
 public:
  using DeclaredInterfaces = TypeList<game::IPlayerPanel, game::ILocalPlayerSeatAndNameStream,
                                      game::ILocalPlayerSeatAndAvatarStream, IWantToShowPlayerShortCutStream>;

  const std::string& Name() const override { return playerName_; }
  void SetName(std::string name) override;
  int SeatId() const override { return seatId_; }
  void SetSeatId(int seatId) override;
  const std::string& UserId() const override { return userId_; }
  /// The name, the avatar and the mute icon follow the user from then on.
  void SetUserId(std::string userId) override;
  const std::string& NpcId() const override { return npcId_; }
  void SetNpcId(std::string npcId) override;
  const users::AvatarSpriteInfoPtr& Avatar() const { return playerSprite_; }
  void SetAvatar(users::AvatarSpriteInfoPtr avatar);
  /// The user's picture has changed.
  void AvatarUpdated(users::AvatarSpriteInfoPtr info) { SetAvatar(std::move(info)); }
  /// The user's information has changed, or has just been given: their name and whether they are muted.
  void InfoUpdated(const users::UserInformationPtr& userInfo);
  void SetMasked(bool masked) override;
  bool PlayerDisconnected() const override { return playerDisconnected_; }
  /// While set, the name is shown with the configured prefix.
  void SetPlayerDisconnected(bool disconnected) override;
  // Who sat here before a computer stood in, for the seat to be given back. The scene keeps them.
  const std::string& LastPlayerName() const { return lastPlayerName_; }
  void SetLastPlayerName(std::string name) { lastPlayerName_ = std::move(name); }
  const users::AvatarSpriteInfoPtr& LastPlayerAvatar() const { return lastPlayerSprite_; }
  void SetLastPlayerAvatar(users::AvatarSpriteInfoPtr avatar) { lastPlayerSprite_ = std::move(avatar); }
  const std::string& LastPlayerUserId() const { return lastPlayerUserId_; }
  void SetLastPlayerUserId(std::string userId) { lastPlayerUserId_ = std::move(userId); }
  /// Tells the seat's replacement.
  void ReplacePlayerByNPC() override { OnPlayerReplaced.Invoke(seatId_); }
  /// Gives the seat back to its last player, and tells it.
  void ReplaceNpcByPlayer() override;
  void ToggleMenuVisibility() {}
  /// A debug line under the panels' tag.
  static void Log(std::string_view text) { LogDebug("#PlayerPanel# - {}", text); }
  std::string ShownName() const override;
  void RefreshMasked();

  void SetHalo(bool hasHalo) override;
  /// Stops the timer unless it is above 0.
  void SetTimer(int pTimeOutSeconds) override;
  /// From 0 to 1, or -1 when no timer runs.
  float GetTimerCompletion() const override;
  /// 0 for none.
  void SetTrump(int colorId) override;
  int Points() const { return points_; }
  void SetPoints(int points);
  /// Counts up to the new total.
  void AddScore(int score, bool winningPlayer) override;
  void ResetScore() override;
  void SetBet(bool visible, int value) override;

  // Each holds the messages until its animation has ended. A request replaces one that has not begun.
  void Show() override;
  void Hide() override;
  void HideAndShow();
  void ShowWillBeginHandler() {}
  void ShowCompleteHandler();
  void HideCompleteHandler();
  void ShowCoatOfArm();

  void ShowBubble(const std::string& txt, int cardColorValue = ContractHistoryBubbleScript::kNoColor,
                  Seconds timeOut = ContractHistoryBubbleScript::kForever) const override {
    bubble->Show(seatId_, txt, cardColorValue, timeOut, true);
  }
  void ShowChatBubble(int id) const override { bubble->ShowChatMessage(seatId_, id); }
  void ShowDeclarationBubble(int id) const { bubble->ShowDeclarationMessage(seatId_, id); }
  void HideBubble() const override { bubble->Hide(); }

  /// Asks for the shortcuts of another player whose face is shown.
  void OnClick();

  /// The club's picture over the avatar, which the coat-of-arms controller draws into.
  const Ref<Image>& ImageCoatOfArm() const { return coatOfArmImage; }

  /// What a masked seat shows for a name, by local seat: the player's own seat is never masked.
  static constexpr std::array<const char*, game::kSeatCount> HiddenFaces{
      "", "HIDDEN_FACE_LABEL_WEST", "HIDDEN_FACE_LABEL_NORTH", "HIDDEN_FACE_LABEL_EAST"};

  int localSeatId = 0;
  Seconds incrementScoreAnimationDuration{0.7};
  Ref<ContractHistoryBubbleScript> bubble;
  Ref<Shape> colorBar, ring;
  /// The stake, over its shadow.
  Ref<Text> playerNameText, pointsTxt, betTxt, betTxtBack;
  Ref<ui::UserAvatarExposer> avatarImage;
  Ref<Node> TrumpPanel, pointsGO, betGO, muteIcon;
  /// One sign for each suit's picture index, from spades to no trump; only the trump's is on.
  std::vector<Ref<Image>> trumpSymbols;
  /// The face of a player whose face the table hides.
  Sprite maskedSprite;
  /// The player's club, shown over the avatar for a while once drawn. Read through `ImageCoatOfArm`.
  Ref<Image> coatOfArmImage;
  Ref<Arc> timerArc;
  Ref<animbind::PlayerPanelControllerReceiver> playerPanelAnimatorReceiver;
  Ref<animbind::HaloControllerReceiver> haloAnimator;
  Ref<animbind::TurnTimerControllerReceiver> timerAnimator;
  Ref<animbind::PointsBumpControllerReceiver> pointsAnimator;

  /// With the seat, when a computer takes it over or gives it back.
  Event<int> OnPlayerReplaced;

  /// The subject that a subscriber of that item joins (no replay).
  const Subject<game::LocalPlayerSeatAndName>& SubjectOf(std::type_identity<game::LocalPlayerSeatAndName>) const {
    return localSeatAndName_;
  }
  const Subject<game::LocalPlayerSeatAndAvatar>& SubjectOf(std::type_identity<game::LocalPlayerSeatAndAvatar>) const {
    return localSeatAndAvatar_;
  }
  const Subject<WantToShowPlayerShortCut>& SubjectOf(std::type_identity<WantToShowPlayerShortCut>) const {
    return wantToShowPlayerShortCut_;
  }

 private:
  void MyInitialize() override;
  void OnUpdate() override;
  Task<> LoadNpcAvatar(int npcId);
  Task<> CountUp(bool winningPlayer);
  void BeginRequest();
  bool HasWaitingRequest() const;

  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteInfoStream_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::NPCRepoScript> npcRepo_;
  Inject<IPlayerColorRepo> playerRepo_;
  Inject<ICardColorRepo> colorRepo_;
  Inject<SoundManagerScript> soundManager_;
  Inject<game::IGameStartedProvider> currentGameLogicScript_;
  Inject<AbstractConfigAsset> config_;
  Inject<IObservable<game::ChatMuteUpdate>> chatMuteUpdateStream_;
  Inject<game::IChatMuteService> chatMuteService_;
  Inject<game::IDeclarationNotificationStream> declarationNotificationStream_;
  Inject<game::IDeclarationSettlementFinishedStream> declarationSettlementFinishedStream_;
  /// A table without profiles opens none.
  InjectOptional<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;

  int seatId_ = game::kNoSeat;
  /// Each seat that the panel is given.
  Subject<int> seatAssigned_;
  Subject<game::LocalPlayerSeatAndName> localSeatAndName_;
  Subject<game::LocalPlayerSeatAndAvatar> localSeatAndAvatar_;
  /// A tap on somebody else's panel.
  Subject<WantToShowPlayerShortCut> wantToShowPlayerShortCut_;
  std::string userId_, npcId_, playerName_;
  /// Of `userId_`; none while there is no user.
  users::UserInformationPtr currentUserInfo_;
  users::AvatarSpriteInfoPtr playerSprite_;
  std::string lastPlayerName_, lastPlayerUserId_;
  users::AvatarSpriteInfoPtr lastPlayerSprite_;
  Color barColor_ = kWhite;
  bool masked_ = false;
  bool playerDisconnected_ = false;
  int points_ = 0;
  int pointsTarget_ = 0;
  bool timerInProgress_ = false;
  int timeOutSeconds_ = 0;
  /// A halo has been set and not cleared since.
  bool haloInProgress_ = false;
  /// Whether the tick of 1, 2 and 3 whole seconds left has sounded since the timer was set.
  std::array<bool, 3> timerSoundsPlayed_{};
  net::MessageHold hold_;
  Lifetime counting_, loadingNpc_;
};

template <class Interface>
rx_detail::Source seat_detail::PanelStream<Interface>::Untyped() const {
  const auto& panel = static_cast<const PlayerPanelScript&>(*this);
  return stream_detail::Traced(panel.SubjectOf(std::type_identity<typename Interface::Item>()).Untyped(),
                               typeid(Interface));
}

/// Where the four panels stand. They place themselves, so it has nothing to do.
class PlayersLayoutScript final : public Component {
 public:
  void ShowPlayer(int localSeatId) {}
  void HidePlayer(int localSeatId) {}
};

/// Inactive until it is shown. When a computer stands in for its player, the panel keeps who sat there and plays the
/// replacement, and plays it again when the seat is given back.
PlayerPanelScript& BuildPlayerPanel(Node& parent, int localSeatId);

}  // namespace zedivi::table
