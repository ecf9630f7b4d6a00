#pragma once

#include <string_view>
#include <vector>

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

/// Pictures by address. All instances share the downloads under way and the latest pictures.
class SpriteDownloadedRepoScript final : public Component {
 public:
  static constexpr size_t MaxImage = 20;

  /// Calls back at once when the picture is there, and never offline or after a failure.
  void RequestSprite(const SpriteCallback& callback, const std::string& url);
  /// The download goes on.
  void RemoveRequest(const SpriteCallback& callback, const std::string& url);

  AbstractConfigAsset* config = &MainConfig();
};

struct NPCConfig {
  int Id = 0;
  /// Its portrait, among the game's own art so that it shows offline.
  std::string Address;
};

/// The computer players' names and portraits.
class NPCRepoScript final : public Component {
 public:
  NPCRepoScript();

  /// A computer player's id as a seat holds it, in decimal. One that is no number is logged and reads as no known
  /// player, whose portrait is the default one.
  static int ParseNPCId(std::string_view npcId);

  /// `DefaultSprite` for an unknown player.
  Task<Sprite> GetNPCByIdAsync(int npcId, CancellationToken token) const;
  Task<AvatarSpriteInfoPtr> GetNPCSpriteInfoByIdAsync(int npcId, CancellationToken token) const;
  std::string GetNPCName(int NPCId) const;
  Sprite GetDefaultAvatar() const { return DefaultSprite; }
  bool TryGetNPCConfig(int npcId, NPCConfig& config) const;

  std::vector<NPCConfig> npcConfigs;
  Sprite DefaultSprite = LoadSprite("avatars/default");
};

}  // namespace zedivi::users
