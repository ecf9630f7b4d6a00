#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/remote_assets.h"
#include "engine/io/http.h"
#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "users/avatars/avatar_sprite_info.h"

namespace zedivi::users {

/// Who wants a picture. It is known by its owner, and never called once that has ended.
struct SpriteCallback {
  Ref<Lifetime> owner;
  Function<void(const Sprite&)> receive;
};

using ActionSpriteStringEvent = Event<SpriteCallback, std::string>;

/// A picture downloaded by its address.
struct DownloadedSpriteInformation {
  std::string url;
  Sprite sprite;
  /// Real time since the start, as it arrived.
  Seconds creationTime;
};

/// One address being downloaded, and everyone who waits for it.
class CurrentDownloadInformation {
 public:
  explicit CurrentDownloadInformation(std::string address) : url(std::move(address)) {}

  void Add(SpriteCallback waiting) { callback.push_back(std::move(waiting)); }
  /// Takes back one registration of that owner's callback.
  void Remove(const SpriteCallback& waiting);
  /// Hands the picture to everyone still waiting whose owner lives.
  void Call(const Sprite& completeSprite) const;

  std::string url;
  std::vector<SpriteCallback> callback;
  /// The request, once its routine has made it; sent again when the routine starts again.
  std::optional<HttpRequest> loader;
  /// A routine is waiting for its answer.
  bool running = false;
};

/// Pictures by address. All instances share the downloads under way and the latest pictures.
class SpriteDownloadedRepoScript final : public Component {
 public:
  static constexpr size_t MaxImage = 20;
  static constexpr char OnlineKey[] = "OnlineMode";

  SpriteDownloadedRepoScript();

  /// Calls back at once when the picture is there, and never offline or after a failure.
  void RequestSprite(const SpriteCallback& callback, const std::string& url);
  /// The download goes on.
  void RemoveRequest(const SpriteCallback& callback, const std::string& url);

  AbstractConfigAsset* config = &MainConfig();

 private:
  void OnEnabled() override;

  static const DownloadedSpriteInformation* FindSpriteWithUrl(const std::string& url);
  static std::shared_ptr<CurrentDownloadInformation> FindCurrentDownloadWithUrl(const std::string& url);
  /// Waits for one download on this component, so that it stops while the component is disabled.
  Task<> StartRequestImage(std::shared_ptr<CurrentDownloadInformation> current);
  static void ReceiveImage(CurrentDownloadInformation& current, Sprite picture);
  /// Makes room for one more picture.
  static void CheckDisponibility();

  Function<void(std::shared_ptr<CurrentDownloadInformation>)> startRequestImage;
};

struct NPCConfig {
  int Id = 0;
  /// The remote asset of its portrait, which no catalog names when it is among the game's own art.
  std::string Address;
};

/// The computer players' names and portraits.
class NPCRepoScript final : public Component {
 public:
  NPCRepoScript();

  /// A computer player's id as a seat holds it, in decimal. One that is no number is logged and reads as no known
  /// player, whose portrait is the default one.
  static int ParseNPCId(std::string_view npcId);

  /// `DefaultSprite` for an unknown player or a portrait that cannot be loaded. Each portrait is loaded once, for all
  /// who ask for it, and kept until the repository goes.
  Task<Sprite> GetNPCByIdAsync(int npcId, CancellationToken token);
  Task<AvatarSpriteInfoPtr> GetNPCSpriteInfoByIdAsync(int npcId, CancellationToken token);
  std::string GetNPCName(int NPCId) const;
  Sprite GetDefaultAvatar() const { return DefaultSprite; }
  bool TryGetNPCConfig(int npcId, NPCConfig& config) const;

  std::vector<NPCConfig> npcConfigs;
  Sprite DefaultSprite = LoadSprite("avatars/default");

 private:
  void OnDestroyed() override;

  CancellationSource cancellationTokenSource;
  /// The portraits' loads, running or done, by player.
  std::map<int, AssetHandle<Sprite>> loadedSprite;
};

}  // namespace zedivi::users
