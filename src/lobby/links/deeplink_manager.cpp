/*
 * Takes deep links from the system, decodes them, claims the gift or challenge they carry or opens
 * the screen they name, and shows a claim's result in a popup. A link that arrives before sign-in
 * waits in the global Links; ParseDeeplinkUrl later marks it as in progress, and an answer moves
 * it to the answered list. A result is saved before its popup is shown and erased when that popup
 * closes, which brings up the next saved result or, when none is left, the waiting links. Since
 * Links is global, these lists pass from one lobby's manager to the next.
 */
#include "lobby/links/deeplink_manager.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/regex.h"
#include "lobby/links/link_decoder.h"
#include "shell/open_url_service.h"
#include "web/bodies.h"
#include "web/client.h"

namespace zedivi::lobby {
namespace {

struct DeeplinkSave {
  // The key under which a result is found and erased; for a challenge it holds the duderivoId
  // instead.
  std::string postId;
  DeepLinkType savedDeepLinkType;
  social::DudeRivokAnswer savedDeepLinkAnswer;
  std::string savedDeepLinkURL;
};

/// What outlives the lobby.
struct Links {
  /// Results whose popup has not been closed, oldest first.
  std::vector<DeeplinkSave> deepLinkUnfinished;
  /// Answered, and in progress: neither is handled again.
  std::vector<std::string> previousDeeplinks, currentDeepLink;
  std::vector<std::string> waitingDeeplink;

  // A link is refused from the moment it is taken up, not only once it is answered. One whose
  // claim call fails stays in currentDeepLink, so it is refused for the rest of the run as well.
  bool Knows(const std::string& url) const {
    const auto has = [&](const std::vector<std::string>& list) { return std::ranges::find(list, url) != list.end(); };
    return has(previousDeeplinks) || has(currentDeepLink);
  }
  void Answered(const std::string& url) {
    if (std::erase(currentDeepLink, url) > 0) previousDeeplinks.push_back(url);
  }
};

/// The links that come from shared posts. Only the gifts among them call for anything.
void LogKind(std::string_view code) {
  constexpr std::pair<const char*, const char*> kKinds[] = {
      {"sharereward", "a facebook gift "},       {"endgamegift", "an end game gift"},
      {"leaguegift", "a league gift"},           {"leaguenotification", "a league notification"},
      {"greatround", "a great round"},           {"kapow", "a kapow"},
      {"cardcombination", "a card combination"}, {"teamhand", "a team hand"},
      {"movieticket", "a movie ticket"},         {"leagueperiodbestplayer", "a league period best player"},
      {"eventreward", "an event reward"},        {"challengefriend", "a challenge friend"}};
  for (const auto& [kind, name] : kKinds) {
    if (code == kind) LogDebug("##### This is {}!", name);
  }
}

}  // namespace

void DeeplinkManagerScript::OnCreated() {
  Application::Current().linkOpened.Connect(*this, &DeeplinkManagerScript::OnDeepLinkActivated);
}

void DeeplinkManagerScript::OnFocus(bool focused) {
  if (focused) LaunchSavedUnfinishedOrNewDeepLink();
}

void DeeplinkManagerScript::deeplinkReceived(const std::string& launchUrl) {
  LogDebug("Deep link URL deeplinkReceived: {0}", launchUrl);
}

void DeeplinkManagerScript::OnDeepLinkActivated(const std::string& url) {
  if (data_->LoginOver) return ParseDeeplinkUrl(url).Forget(*this);
  Global<Links>().waitingDeeplink.push_back(url);
}

// Saved results come first, and are shown even before sign-in or after a lost connection, as their
// answers are already here. The waiting links stay queued until the last saved popup is closed.
// The return value tells whether a popup was shown or an address was passed on; an address that
// Knows then refuses counts too.
bool DeeplinkManagerScript::LaunchSavedUnfinishedOrNewDeepLink() {
  auto& links = Global<Links>();
  if (!links.deepLinkUnfinished.empty()) {
    // A copy, because closing the popup erases this entry from the vector, and a reference to it
    // would then dangle.
    const DeeplinkSave saved = links.deepLinkUnfinished.front();
    ShowSaved(Apply(saved.savedDeepLinkType, saved.savedDeepLinkAnswer), saved.postId);
    return true;
  }
  if (!data_->LoginOver || connectionLost_) return false;

  // Emptied before parsing, so each waiting address is passed on once. launchLink is not cleared
  // and is added again at each call that gets this far; Knows turns it away after the first time.
  std::vector<std::string> urls = std::exchange(links.waitingDeeplink, {});
  if (const std::string& launch = Application::Current().launchLink; !launch.empty()) urls.push_back(launch);
  for (const std::string& url : urls) ParseDeeplinkUrl(url).Forget(*this);
  return !urls.empty();
}

void DeeplinkManagerScript::RemoveSavedDeepLink(ui::PopupConfig& /*popup*/, std::string key) {
  // A link may give an empty id. Its result is forgotten all the same: left saved, it would come back at every return
  // to the lobby and hold the waiting links back for the rest of the run.
  if (key.empty()) LogError("Key is null or empty in RemoveSavedDeepLink");
  LogDebug("Remove deeplink {0}", key);
  // Erased before the next launch, which takes the front entry: otherwise the popup just closed
  // could open again.
  std::erase_if(Global<Links>().deepLinkUnfinished, [&](const DeeplinkSave& saved) { return saved.postId == key; });
  LaunchSavedUnfinishedOrNewDeepLink();
}

Task<> DeeplinkManagerScript::ParseDeeplinkUrl(std::string url) {
  auto& links = Global<Links>();
  if (url.empty() || links.Knows(url)) co_return;
  // Marked before the first wait, so the same address arriving again during the decoding stops at
  // Knows. Without this, one link could be claimed twice.
  links.currentDeepLink.push_back(url);
  LogDebug("Deep link URL: {0}", url);
  DecodedLink link = co_await DecodeLink(url, config, taskClient_.Get(), Token());
  const std::string& code = link.code;
  auto& arguments = link.allParams;
  LogKind(code);

  // contains only asks that a key be there, so an empty postId passes and later serves as an empty
  // key. The userId must also pass BareId. For example, leaguegift with these three and a seasonId
  // reaches the league claim; without the seasonId it falls to the error popup below.
  const bool signedGift =
      arguments.contains("postId") && arguments.contains("signature") && web::BareId(arguments["userId"]).IsOk();
  const std::string userId = arguments["userId"], postId = arguments["postId"], signature = arguments["signature"];
  if (signedGift && code == "eventgift" && arguments.contains("eventId")) {
    ParseEventGiftAnswer({arguments["eventId"], userId, postId, signature, url}).Forget(*this);
  } else if (signedGift && code == "leaguegift" && arguments.contains("seasonId")) {
    ParseLeagueGiftAnswer({userId, arguments["seasonId"], postId, signature, url}).Forget(*this);
  } else if (signedGift && code == "sharereward") {
    ParseFacebookGiftAnswer({userId, postId, signature, url}).Forget(*this);
  } else if (signedGift && code == "endgamegift") {
    ParseEndGameGiftAnswer({userId, postId, signature, url}).Forget(*this);
  } else if (code == "eventgift" || code == "leaguegift" || code == "sharereward") {
    // Shown without being saved: no claim was made, so there is no answer to show again later.
    showPopup.Invoke(Apply(DeepLinkType::EventGiftError));
  } else if (code == "duderivo" && arguments.contains("duderivoId")) {
    HandleDudeRivok(arguments["duderivoId"], url).Forget(*this);
  } else if (code == "duderivo") {
    links.Answered(url);
    showPopup.Invoke(Apply(DeepLinkType::DuderivokError));
  } else if (code == "ingamelink" && arguments.contains("link")) {
    CheckInGameLink(arguments["link"]);
  }
}

Task<> DeeplinkManagerScript::ParseEventGiftAnswer(social::EventGiftDeepLinkStruct eventGiftStruct) {
  // The struct is moved into the inner coroutine's own parameter, which keeps it alive through the
  // call; this wrapper is no coroutine itself and just hands that task on.
  return ParseAnyGiftAnswer(&social::ILinkGiftsService::GetEventGiftResult, std::move(eventGiftStruct));
}

Task<> DeeplinkManagerScript::ParseLeagueGiftAnswer(social::LeagueGiftDeepLinkStruct leagueGiftStruct) {
  return ParseAnyGiftAnswer(&social::ILinkGiftsService::GetLeagueGiftResult, std::move(leagueGiftStruct));
}

Task<> DeeplinkManagerScript::ParseFacebookGiftAnswer(social::FacebookGiftDeepLinkStruct facebookGiftStruct) {
  return ParseAnyGiftAnswer(&social::ILinkGiftsService::GetFacebookGiftResult, std::move(facebookGiftStruct));
}

Task<> DeeplinkManagerScript::ParseEndGameGiftAnswer(social::EndGameGiftDeeplinkStruct endGameGiftStruct) {
  return ParseAnyGiftAnswer(&social::ILinkGiftsService::GetEndGameGiftResult, std::move(endGameGiftStruct));
}

template <class Gift>
Task<> DeeplinkManagerScript::ParseAnyGiftAnswer(
    Task<social::ClaimResult> (social::ILinkGiftsService::*call)(Gift, CancellationToken), Gift gift) {
  // gift is passed as a copy, because its postId and deepLinkUrl are read again after the answer.
  const auto answer = (co_await (webservice_.Get()->*call)(gift, Token())).LogIfException();
  if (answer.IsErr()) co_return;
  const std::string& text = answer.Value();
  if constexpr (std::is_same_v<Gift, social::EventGiftDeepLinkStruct>) {
    LogDebug("EventGift answer: {0}", text);
  } else if constexpr (std::is_same_v<Gift, social::LeagueGiftDeepLinkStruct>) {
    LogDebug("LeagueGift answer: {0}", text);
  } else if constexpr (std::is_same_v<Gift, social::FacebookGiftDeepLinkStruct>) {
    LogDebug("FacebookGift answer: {0}", text);
  } else {
    LogDebug("EndGameGift answer: {0}", text);
  }
  ParseGiftAnswer(answer.Value(), gift.postId, gift.deepLinkUrl);
}

void DeeplinkManagerScript::ParseGiftAnswer(const std::string& text, const std::string& postId,
                                            const std::string& url) {
  // Marked before the text is read, so an unreadable answer also counts as answered: it is saved
  // as None and shows errorEventGiftPopup directly, without Apply.
  Global<Links>().Answered(url);
  const Answer answer = ReadClaimAnswer(text);
  if (!answer) return AddOnCloseRemoveSavedDeepLink(*errorEventGiftPopup, postId, DeepLinkType::None, {}, url);
  const DeepLinkType type = ResultOfGift(answer->Status);
  AddOnCloseRemoveSavedDeepLink(Apply(type, *answer), postId, type, *answer, url);
}

Task<> DeeplinkManagerScript::HandleDudeRivok(std::string duderivoId, std::string url) {
  const auto claim = co_await webservice_->GetDuderivoResult(duderivoId, Token());
  if (claim.IsErr()) co_return;
  LogDebug("Duderivok answer: {0}", claim.Value());
  const Answer answer = ReadClaimAnswer(claim.Value());
  if (!answer) co_return AddOnCloseRemoveSavedDeepLink(*errorDuderivokPopup, duderivoId, DeepLinkType::None, {}, url);
  Global<Links>().Answered(url);
  // The record holds its status as a gift status; the cast reads the same number as a challenge
  // status, so that ResultOfChallenge can apply the challenges' meaning.
  const DeepLinkType type = ResultOfChallenge(static_cast<social::DuderivokStatus>(answer->Status));
  AddOnCloseRemoveSavedDeepLink(Apply(type, *answer), duderivoId, type, *answer, url);
}

void DeeplinkManagerScript::AddOnCloseRemoveSavedDeepLink(ui::PopupConfig& popup, const std::string& postId,
                                                          DeepLinkType type, const social::DudeRivokAnswer& answer,
                                                          const std::string& url) {
  auto& saved = Global<Links>().deepLinkUnfinished;
  // One entry per id, and the first stays. If results for A and B arrive together, the list is [A,
  // B]; when both use the same popup, B's close listener has replaced A's, so closing it erases B,
  // and RemoveSavedDeepLink then shows A from the list.
  if (std::ranges::find(saved, postId, &DeeplinkSave::postId) == saved.end())
    saved.push_back({postId, type, answer, url});
  ShowSaved(popup, postId);
}

void DeeplinkManagerScript::ShowSaved(ui::PopupConfig& popup, const std::string& key) {
  // The key is copied into the call: showing the next result replaces this very listener.
  popup.AddOnCloseFunction(*this, [this, key](ui::PopupConfig& closed) { RemoveSavedDeepLink(closed, key); }, true);
  // Shown last, so that the listener is in place before the player can close the popup.
  showPopup.Invoke(popup);
}

void DeeplinkManagerScript::CheckInGameLink(const std::string& link) {
  if (Regex("^http(s)?://.*$").IsMatch(link)) return shell::OpenUrlService::OpenUrl(link);
  // The leading slash is required, and a text without it is ignored. "/play/coinche" gives first =
  // play and second = coinche, "/shop" gives shop and an empty second, and "/play/a/b" keeps a/b
  // whole as second.
  const auto match = Regex("^ */(?<first>[a-zA-Z-]*)/?(?<second>.*)").Match(link);
  if (!match) return;
  const std::string first = match->Group("first"), second = match->Group("second");

  using enum users::ProfileScreenRequest;
  const auto profile = [this](users::ProfileScreenRequest tab) {
    wantToShowPlayerProfileSetter->ShowSpecificScreen(tab);
  };
  if (first == "events" || first == "event-prizes") {
    showEventPrizes.Invoke();
  } else if (first == "shop" || first == "classicshop") {
    showShop.Invoke();
  } else if (first == "messagecenter" || first == "mysterygifts") {
    showMysteryGift.Invoke();
  } else if (first == "earn-free-chips") {
    showEarnFreeChips.Invoke();
  } else if (first == "game-invites") {
    showGameInvitations.Invoke();
  } else if (first == "play") {
    if (second.empty() || second == "zedivi") return showGameRoomZedivi.Invoke();
    second == "coinche" ? showGameRoomCoinche.Invoke() : LogError("Unknow in game link play/{0}", second);
  } else if (first == "friends") {
    if (second.empty()) return profile(Friends);
    second == "invite" ? showFriendsInvite.Invoke() : LogError("Unknown ingamelink friends/{0}", second);
  } else if (first == "profile-stats") {
    profile(Stats);
  } else if (first == "profile-friends") {
    profile(Friends);
  } else if (first == "profile-trophies") {
    profile(Trophies);
  } else if (first == "profile-history") {
    profile(Transactions);
  } else if (first == "profile-options") {
    profile(Options);
  } else if (first == "custom-avatar") {
    wantToOpenCustomAvatarSetter->OpenCustomAvatar();
  } else if (first == "club") {
    wantToGoToClubFromAgendaSetter->SetGoToClubs();
  } else if (first == "leagues") {
    if (!requestShowLeagueUISetter) return LogError("DeeplinkManager error, no requestShowLeagueUISetter");
    requestShowLeagueUISetter->RequestLeagueUI(progression::LeagueUIDisplayRequest::MyGroup);
  } else if (first == "helpshift") {
    second.empty() ? LogError("Unknown helpshift section to open with in game link") : showHelpshift.Invoke(second);
  } else if (first == "save-email") {
    showPopup.Invoke(*saveEmailPopup);
  } else if (kDebugBuild) {
    // Other builds pass over an unknown path in silence.
    LogWarning("Unknown ingame link {0}/{1}", first, second);
  }
}

}  // namespace zedivi::lobby
