#include "lobby/links/deeplink_manager.h"

#include <algorithm>
#include <set>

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
  std::string postId;
  DeepLinkType savedDeepLinkType;
  social::DudeRivokAnswer savedDeepLinkAnswer;
};

/// What outlives the lobby.
struct Links {
  /// Results whose popup has not been closed, oldest first.
  std::vector<DeeplinkSave> deepLinkUnfinished;
  /// In progress or over: neither is handled again.
  std::set<std::string> handled;
  std::vector<std::string> waitingDeeplink;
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

bool DeeplinkManagerScript::LaunchSavedUnfinishedOrNewDeepLink() {
  auto& links = Global<Links>();
  if (!links.deepLinkUnfinished.empty()) {
    const DeeplinkSave saved = links.deepLinkUnfinished.front();
    ShowSaved(Apply(saved.savedDeepLinkType, saved.savedDeepLinkAnswer), saved.postId);
    return true;
  }
  if (!data_->LoginOver || connectionLost_) return false;

  std::vector<std::string> urls = std::exchange(links.waitingDeeplink, {});
  if (const std::string& launch = Application::Current().launchLink; !launch.empty()) urls.push_back(launch);
  for (const std::string& url : urls) ParseDeeplinkUrl(url).Forget(*this);
  return !urls.empty();
}

void DeeplinkManagerScript::RemoveSavedDeepLink(const std::string& key) {
  // A link may give an empty id; left saved, its result would come back for ever.
  LogDebug("Remove deeplink {0}", key);
  std::erase_if(Global<Links>().deepLinkUnfinished, [&](const DeeplinkSave& saved) { return saved.postId == key; });
  LaunchSavedUnfinishedOrNewDeepLink();
}

Task<> DeeplinkManagerScript::ParseDeeplinkUrl(std::string url) {
  if (url.empty() || !Global<Links>().handled.insert(url).second) co_return;
  LogDebug("Deep link URL: {0}", url);
  DecodedLink link = co_await DecodeLink(url, config, taskClient_.Get(), Token());
  const std::string& code = link.code;
  auto& arguments = link.allParams;
  LogKind(code);

  Claim claim;
  const bool signedGift =
      arguments.contains("postId") && arguments.contains("signature") && web::BareId(arguments["userId"]).IsOk();
  const std::string userId = arguments["userId"], postId = arguments["postId"], signature = arguments["signature"];
  if (signedGift && code == "eventgift" && arguments.contains("eventId")) {
    claim = webservice_->GetEventGiftResult({arguments["eventId"], userId, postId, signature, url}, Token());
  } else if (signedGift && code == "leaguegift" && arguments.contains("seasonId")) {
    claim = webservice_->GetLeagueGiftResult({userId, arguments["seasonId"], postId, signature, url}, Token());
  } else if (signedGift && code == "sharereward") {
    claim = webservice_->GetFacebookGiftResult({userId, postId, signature, url}, Token());
  } else if (signedGift && code == "endgamegift") {
    claim = webservice_->GetEndGameGiftResult({userId, postId, signature, url}, Token());
  } else {
    if (code == "eventgift" || code == "leaguegift" || code == "sharereward") {
      showPopup.Invoke(Apply(DeepLinkType::EventGiftError));
    } else if (code == "duderivo" && arguments.contains("duderivoId")) {
      HandleDudeRivok(arguments["duderivoId"]).Forget(*this);
    } else if (code == "duderivo") {
      showPopup.Invoke(Apply(DeepLinkType::DuderivokError));
    } else if (code == "ingamelink" && arguments.contains("link")) {
      CheckInGameLink(arguments["link"]);
    }
    co_return;
  }
  co_await ParseGiftAnswer(std::move(claim), postId);
}

Task<> DeeplinkManagerScript::ParseGiftAnswer(Claim claim, std::string postId) {
  const auto answer = (co_await claim).LogIfException();
  if (answer.IsOk()) SaveAndShow(ClaimKind::Gift, postId, answer.Value());
}

Task<> DeeplinkManagerScript::HandleDudeRivok(std::string duderivoId) {
  const auto answer = co_await webservice_->GetDuderivoResult(duderivoId, Token());
  if (answer.IsOk()) SaveAndShow(ClaimKind::Challenge, duderivoId, answer.Value());
}

void DeeplinkManagerScript::SaveAndShow(ClaimKind kind, const std::string& postId,
                                        const std::optional<social::DudeRivokAnswer>& answer) {
  const bool gift = kind == ClaimKind::Gift;
  const char* claimant = gift ? "EventGift" : "Duderivok";
  const DeepLinkType type = answer ? ResultOfClaim(kind, answer->Status, claimant) : DeepLinkType::None;

  auto& saved = Global<Links>().deepLinkUnfinished;
  if (std::ranges::find(saved, postId, &DeeplinkSave::postId) == saved.end()) {
    saved.push_back({postId, type, answer.value_or(social::DudeRivokAnswer())});
  }
  ShowSaved(answer ? Apply(type, *answer) : *(gift ? errorEventGiftPopup : errorDuderivokPopup), postId);
}

void DeeplinkManagerScript::ShowSaved(ui::PopupConfig& popup, const std::string& key) {
  // A popup shown again for another result, while it is up, closes for that result alone.
  const bool asked = closeKeys_.contains(&popup);
  closeKeys_[&popup] = key;
  if (!asked) RemoveOnceClosed(popup).Forget(*this);
}

Task<> DeeplinkManagerScript::RemoveOnceClosed(Ref<ui::PopupConfig> popup) {
  const ui::PopupAnswer answer = co_await popupManager_->Ask(*popup, Token());
  const auto key = closeKeys_.extract(popup.Get());
  if (answer == ui::PopupAnswer::Closed && key) RemoveSavedDeepLink(key.mapped());
}

void DeeplinkManagerScript::CheckInGameLink(const std::string& link) {
  if (Regex("^http(s)?://.*$").IsMatch(link)) return shell::OpenUrlService::OpenUrl(link);
  const auto match = Regex("^ */(?<first>[a-zA-Z-]*)/?(?<second>.*)").Match(link);
  if (!match) return;
  const std::string first = match->Group("first"), second = match->Group("second");

  if (host_->OpenLink(first, second)) return;
  if (first == "play") {
    if (second.empty() || second == "zedivi") return showGameRoomZedivi.Invoke();
    second == "coinche" ? showGameRoomCoinche.Invoke() : LogError("Unknow in game link play/{0}", second);
  } else if (first == "leagues") {
    // The leagues listen to their word while the scene has them.
    LogError("DeeplinkManager error, no requestShowLeagueUISetter");
  } else if (first == "helpshift") {
    second.empty() ? LogError("Unknown helpshift section to open with in game link") : showHelpshift.Invoke(second);
  } else if (first == "save-email") {
    showPopup.Invoke(*saveEmailPopup);
  } else if (kDebugBuild) {
    LogWarning("Unknown ingame link {0}/{1}", first, second);
  }
}

}  // namespace zedivi::lobby
