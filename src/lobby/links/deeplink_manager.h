#pragma once

#include "clubs/launch/launch.h"
#include "foundation/result/result.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/lobby_contracts.h"
#include "lobby/links/claim_results.h"
#include "lobby/start/launch_prompts.h"
#include "progression/leagues/leagues_controller.h"
#include "social/gift_services.h"
#include "ui/screen_host.h"
#include "users/profile_requests.h"

namespace zedivi::web {
class TaskClient;
}  // namespace zedivi::web
namespace zedivi::lobby {

/// Keeps the links that arrive until the player is signed in, and acts on each once in a run. A claim's result is shown
/// again, in any later lobby, until its popup has been closed.
class DeeplinkManagerScript final : public ClaimScript, public Implements<IDeepLinkChecker, IInGameLinks> {
 public:
  bool CheckDeepLink() override { return LaunchSavedUnfinishedOrNewDeepLink(); }
  void InformConnectionLost() { connectionLost_ = true; }
  /// The address that the game was opened with, only told.
  void deeplinkReceived(const std::string& launchUrl);
  /// Opens a web address, or the screen that a path such as "/play/coinche" names.
  void CheckInGameLink(const std::string& link) override;

  Ref<ui::PopupConfig> saveEmailPopup;
  /// The screens that a link opens, wired by the scene.
  Event<> showShop, showMysteryGift, showFriendsInvite, showGameRoomZedivi, showGameRoomCoinche, showEarnFreeChips,
      showGameInvitations, showEventPrizes;
  /// With the name of a help section.
  Event<std::string> showHelpshift;

  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter;
  Inject<users::IWantToOpenCustomAvatarSetter> wantToOpenCustomAvatarSetter;
  Inject<clubs::IWantToGoToClubFromAgendaSetter> wantToGoToClubFromAgendaSetter;
  /// Absent from a scene without the leagues.
  InjectOptional<progression::IRequestShowLeagueUISetter> requestShowLeagueUISetter;

 private:
  using Answer = std::optional<social::DudeRivokAnswer>;

  void OnCreated() override;
  void OnFocus(bool focused) override;
  void OnDeepLinkActivated(const std::string& url);
  bool LaunchSavedUnfinishedOrNewDeepLink();
  /// The close action of a saved result's popup: forgets that result, then shows the next one or the waiting links.
  void RemoveSavedDeepLink(ui::PopupConfig& popup, std::string key);
  Task<> ParseDeeplinkUrl(std::string url);
  Task<> ParseEventGiftAnswer(social::EventGiftDeepLinkStruct eventGiftStruct);
  Task<> ParseLeagueGiftAnswer(social::LeagueGiftDeepLinkStruct leagueGiftStruct);
  Task<> ParseFacebookGiftAnswer(social::FacebookGiftDeepLinkStruct facebookGiftStruct);
  Task<> ParseEndGameGiftAnswer(social::EndGameGiftDeeplinkStruct endGameGiftStruct);
  /// The four gift claims' one shape: the kind's call, then its answer.
  template <class Gift>
  Task<> ParseAnyGiftAnswer(Task<social::ClaimResult> (social::ILinkGiftsService::*call)(Gift, CancellationToken),
                            Gift gift);
  void ParseGiftAnswer(const std::string& text, const std::string& postId, const std::string& url);
  Task<> HandleDudeRivok(std::string duderivoId, std::string url);
  /// Keeps the result until its popup closes, unless one is kept for the id already, and shows it.
  void AddOnCloseRemoveSavedDeepLink(ui::PopupConfig& popup, const std::string& postId, DeepLinkType type,
                                     const social::DudeRivokAnswer& answer, const std::string& url);
  /// Its close, replacing any earlier one, forgets the result kept under the key; then it is shown.
  void ShowSaved(ui::PopupConfig& popup, const std::string& key);

  Inject<PersistentData> data_;
  Inject<web::TaskClient> taskClient_;
  Inject<social::ILinkGiftsService> webservice_;
  bool connectionLost_ = false;
};

}  // namespace zedivi::lobby
