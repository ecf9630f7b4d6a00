#include "users/avatars/sprite_repositories.h"

#include <deque>
#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "users/avatars/picture_downloader.h"

namespace zedivi::users {
namespace {

/// Outlives the scenes, so a download begun in one serves the next.
struct DownloadedSprites : Lifetime {
  struct DownloadedSpriteInformation {
    std::string url;
    Sprite sprite;
  };

  Task<> StartRequestImage(std::string url) {
    const auto picture = co_await DownloadPicture(url, {});
    const auto waiting = std::move(currentDownload.extract(url).mapped());
    if (picture.IsErr()) {
      LogError("Impossible to load image at url {0}\nError: {1}", url, picture.Error().Message());
      co_return;
    }
    if (allDownloadedSprite.size() == SpriteDownloadedRepoScript::MaxImage) allDownloadedSprite.pop_front();
    allDownloadedSprite.push_back({url, picture.Value()});
    for (const auto& [owner, receive] : waiting) {
      if (owner && !owner->HasEnded()) Guarded([&] { receive(picture.Value()); });
    }
  }

  std::map<std::string, std::vector<SpriteCallback>> currentDownload;
  /// In order of arrival.
  std::deque<DownloadedSpriteInformation> allDownloadedSprite;
};

}  // namespace

void SpriteDownloadedRepoScript::RequestSprite(const SpriteCallback& callback, const std::string& url) {
  if (url.empty() || !config->GetBoolean(kOnlineModeKey)) return;
  auto& shared = Global<DownloadedSprites>();
  for (const auto& downloaded : shared.allDownloadedSprite) {
    if (downloaded.url == url) return callback.receive(downloaded.sprite);
  }
  const bool running = shared.currentDownload.contains(url);
  if (!running && shared.currentDownload.size() >= MaxImage) {
    return LogError("More than {0} image request at the same time!", MaxImage);
  }
  shared.currentDownload[url].push_back(callback);
  if (!running) shared.StartRequestImage(url).Forget(shared);
}

void SpriteDownloadedRepoScript::RemoveRequest(const SpriteCallback& callback, const std::string& url) {
  auto& downloads = Global<DownloadedSprites>().currentDownload;
  const auto download = downloads.find(url);
  if (download == downloads.end()) return;
  const auto request = std::ranges::find(download->second, callback.owner, &SpriteCallback::owner);
  if (request != download->second.end()) download->second.erase(request);
}

NPCRepoScript::NPCRepoScript() {
  constexpr int kCharacters = 8;
  for (int id = 1; id <= kCharacters; ++id) npcConfigs.push_back({id, fmt::format("bots/bot_{}", id)});
  // Found now, the portraits are made ready to draw before a computer player sits down.
  for (const NPCConfig& npc : npcConfigs) FindSprite(npc.Address);
}

int NPCRepoScript::ParseNPCId(std::string_view npcId) {
  if (const std::optional<int> id = ParseInt(npcId)) return *id;
  LogWarning("NPCRepoScript - The computer player's id \"{}\" is no number: it shows as an unknown one", npcId);
  return 0;
}

Task<Sprite> NPCRepoScript::GetNPCByIdAsync(int npcId, CancellationToken token) const {
  token.ThrowIfCancellationRequested();
  NPCConfig npc;
  const Sprite portrait = TryGetNPCConfig(npcId, npc) ? FindSprite(npc.Address) : Sprite();
  co_return portrait ? portrait : DefaultSprite;
}

Task<AvatarSpriteInfoPtr> NPCRepoScript::GetNPCSpriteInfoByIdAsync(int npcId, CancellationToken token) const {
  const Sprite portrait = co_await GetNPCByIdAsync(npcId, token);
  co_return std::make_shared<AvatarSpriteInfo>(std::to_string(npcId), portrait, UnscaledTime());
}

std::string NPCRepoScript::GetNPCName(int NPCId) const { return Localize(fmt::format("BOT_NAME_{0}", NPCId)); }

bool NPCRepoScript::TryGetNPCConfig(int npcId, NPCConfig& config) const {
  const auto npc = std::ranges::find(npcConfigs, npcId, &NPCConfig::Id);
  config = npc == npcConfigs.end() ? NPCConfig() : *npc;
  return npc != npcConfigs.end();
}

}  // namespace zedivi::users
