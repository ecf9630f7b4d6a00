#include "users/avatars/sprite_repositories.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"

namespace zedivi::users {
namespace {

/// Outlives the scenes, so a download begun in one serves the next.
struct DownloadedSprites {
  DownloadedSprites() {
    currentDownload.reserve(SpriteDownloadedRepoScript::MaxImage);
    allDownloadedSprite.reserve(SpriteDownloadedRepoScript::MaxImage);
  }

  /// In order of start.
  std::vector<std::shared_ptr<CurrentDownloadInformation>> currentDownload;
  /// In order of arrival.
  std::vector<DownloadedSpriteInformation> allDownloadedSprite;
};

DownloadedSprites& Shared() { return Global<DownloadedSprites>(); }

}  // namespace

void CurrentDownloadInformation::Remove(const SpriteCallback& waiting) {
  const auto registered = std::ranges::find(callback, waiting.owner, &SpriteCallback::owner);
  if (registered != callback.end()) callback.erase(registered);
}

void CurrentDownloadInformation::Call(const Sprite& completeSprite) const {
  for (const auto& [owner, receive] : callback) {
    if (owner && !owner->HasEnded()) Guarded([&] { receive(completeSprite); });
  }
}

SpriteDownloadedRepoScript::SpriteDownloadedRepoScript() {
  startRequestImage = [this](std::shared_ptr<CurrentDownloadInformation> current) {
    StartRoutine(StartRequestImage(std::move(current)));
  };
}

void SpriteDownloadedRepoScript::OnEnabled() {
  // The downloads whose routine stopped with a component that was disabled or went are waited for again here.
  for (const auto& current : std::vector(Shared().currentDownload)) {
    if (!current->running) startRequestImage(current);
  }
}

const DownloadedSpriteInformation* SpriteDownloadedRepoScript::FindSpriteWithUrl(const std::string& url) {
  const auto& downloaded = Shared().allDownloadedSprite;
  const auto found = std::ranges::find(downloaded, url, &DownloadedSpriteInformation::url);
  return found == downloaded.end() ? nullptr : &*found;
}

std::shared_ptr<CurrentDownloadInformation> SpriteDownloadedRepoScript::FindCurrentDownloadWithUrl(
    const std::string& url) {
  for (const auto& current : Shared().currentDownload) {
    if (current->url == url) return current;
  }
  return nullptr;
}

void SpriteDownloadedRepoScript::RequestSprite(const SpriteCallback& callback, const std::string& url) {
  if (url.empty() || !config->GetBoolean(OnlineKey)) return;
  if (const DownloadedSpriteInformation* downloaded = FindSpriteWithUrl(url))
    return callback.receive(downloaded->sprite);
  if (const auto current = FindCurrentDownloadWithUrl(url)) {
    current->Add(callback);
    // A download left behind by a component that went would otherwise keep its callers waiting for ever.
    if (!current->running) startRequestImage(current);
    return;
  }
  auto& downloads = Shared().currentDownload;
  if (downloads.size() >= MaxImage) return LogError("More than {0} image request at the same time!", MaxImage);
  const auto current = downloads.emplace_back(std::make_shared<CurrentDownloadInformation>(url));
  current->Add(callback);
  startRequestImage(current);
}

void SpriteDownloadedRepoScript::RemoveRequest(const SpriteCallback& callback, const std::string& url) {
  if (url.empty()) return;
  if (const auto current = FindCurrentDownloadWithUrl(url)) current->Remove(callback);
}

Task<> SpriteDownloadedRepoScript::StartRequestImage(std::shared_ptr<CurrentDownloadInformation> current) {
  current->running = true;
  // Whether it ends or stops with the component, no routine waits for it any more.
  const Subscription stopped([current] { current->running = false; });
  if (!current->loader) current->loader = HttpRequest{.url = current->url};
  HttpResult answer = co_await SendHttp(*current->loader, {});
  // The decoding reads every pixel: a picture cut short gives none.
  Sprite picture = answer.IsSuccess() ? Sprite::Decode(std::move(answer.response->body)) : Sprite();
  if (picture) {
    ReceiveImage(*current, std::move(picture));
  } else {
    LogError("Impossible to load image at url {0}\nError: {1}", current->url,
             answer.IsSuccess() ? "The picture cannot be read" : answer.error);
  }
  current->loader.reset();
  std::erase(Shared().currentDownload, current);
}

void SpriteDownloadedRepoScript::ReceiveImage(CurrentDownloadInformation& current, Sprite picture) {
  CheckDisponibility();
  auto& downloaded = Shared().allDownloadedSprite;
  downloaded.push_back({current.url, std::move(picture), RealTime()});
  current.Call(downloaded.back().sprite);
}

void SpriteDownloadedRepoScript::CheckDisponibility() {
  auto& downloaded = Shared().allDownloadedSprite;
  if (downloaded.size() < MaxImage) return;
  // The cache lets go of the picture that came first; a view that still shows it keeps it.
  downloaded.erase(std::ranges::min_element(downloaded, {}, &DownloadedSpriteInformation::creationTime));
}

NPCRepoScript::NPCRepoScript() {
  constexpr int kCharacters = 8;
  for (int id = 1; id <= kCharacters; ++id) npcConfigs.push_back({id, fmt::format("bots/bot_{}", id)});
  // Found now, the game's own portraits are made ready to draw before a computer player sits down.
  for (const NPCConfig& npc : npcConfigs) FindSprite(npc.Address);
}

int NPCRepoScript::ParseNPCId(std::string_view npcId) {
  if (const std::optional<int> id = ParseInt(npcId)) return *id;
  LogWarning("NPCRepoScript - The computer player's id \"{}\" is no number: it shows as an unknown one", npcId);
  return 0;
}

Task<Sprite> NPCRepoScript::GetNPCByIdAsync(int npcId, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  auto recorded = loadedSprite.find(npcId);
  const bool starts = recorded == loadedSprite.end();
  if (starts) {
    NPCConfig npc;
    if (!TryGetNPCConfig(npcId, npc)) co_return DefaultSprite;
    // Recorded before the wait, so that those who ask meanwhile share the load.
    recorded = loadedSprite.emplace(npcId, TheRemoteAssets().Load<Sprite>(npc.Address)).first;
  }
  const AssetHandle<Sprite> load = recorded->second;
  if (!load.IsDone()) {
    const CancellationSource wanted{token, cancellationTokenSource.Token()};
    co_await load.Wait(wanted.Token());
  }
  if (load.Succeeded()) co_return load.Value();
  if (starts) {
    // Forgotten, so that the next one who asks tries again.
    const auto failed = loadedSprite.find(npcId);
    if (failed != loadedSprite.end() && failed->second.IsDone() && !failed->second.Succeeded()) {
      loadedSprite.erase(failed);
    }
  }
  co_return DefaultSprite;
}

Task<AvatarSpriteInfoPtr> NPCRepoScript::GetNPCSpriteInfoByIdAsync(int npcId, CancellationToken token) {
  const Sprite portrait = co_await GetNPCByIdAsync(npcId, token);
  co_return std::make_shared<AvatarSpriteInfo>(std::to_string(npcId), portrait, UnscaledTime());
}

void NPCRepoScript::OnDestroyed() {
  cancellationTokenSource.Cancel();
  loadedSprite.clear();
}

std::string NPCRepoScript::GetNPCName(int NPCId) const { return Localize(fmt::format("BOT_NAME_{0}", NPCId)); }

bool NPCRepoScript::TryGetNPCConfig(int npcId, NPCConfig& config) const {
  const auto npc = std::ranges::find(npcConfigs, npcId, &NPCConfig::Id);
  config = npc == npcConfigs.end() ? NPCConfig() : *npc;
  return npc != npcConfigs.end();
}

}  // namespace zedivi::users
