#pragma once

#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/compact_text.h"
#include "engine/core/lifetime.h"
#include "engine/core/time.h"
#include "users/user_information.h"

namespace zedivi::users {

enum class AvatarSpriteState { None = 0, Pending = 1, Complete = 2 };

/// A player's avatar and frame. The cache and every view share one entry. Its sprites are shared handles: one that is
/// dropped here lives on for whoever still shows it.
struct AvatarSpriteInfo {
  /// A complete entry.
  AvatarSpriteInfo(std::string_view uid, Sprite avatar, Seconds lastAccessTime);
  /// An entry whose pictures are still to come.
  AvatarSpriteInfo(const UserInformation& userInformation, Sprite avatar, Seconds lastAccessTime);

  void UpdateToPictureUrl(std::string_view pictureUrl, Sprite avatar);
  void UpdateCustomAvatar(std::string_view avatarId, Sprite avatar);
  void UpdateToDefault(std::string_view avatarId, Sprite defaultAvatar);
  void UpdateFrame(int frameId, Sprite frame);
  bool NeedUpdateAvatar(const UserInformation& baseUserInfo) const;
  bool NeedUpdateFrame(const UserInformation& baseUserInfo) const { return FrameId != baseUserInfo.FrameId; }

  // Each stops the load that is running, and gives the token of the next.
  CancellationToken RenewAvatarToken() { return Renewed(&Loads::avatar, &Loads::avatarRunning); }
  CancellationToken RenewFrameToken() { return Renewed(&Loads::frame, &Loads::frameRunning); }
  /// Stops any load that is running.
  void CancelLoads() { loads_.reset(); }
  // Once a load is over its token is kept no longer, unless a newer load has taken its place.
  void EndAvatarLoad(const CancellationToken& token) { Ended(token, &Loads::avatarRunning); }
  void EndFrameLoad(const CancellationToken& token) { Ended(token, &Loads::frameRunning); }

  CompactText Uid;
  Sprite Avatar;
  users::PictureType PictureType = users::PictureType::Default;
  CompactText AvatarId;
  CompactText PictureURL;
  /// Empty, with an id of 0, for no frame.
  Sprite Frame;
  int FrameId = 0;
  Seconds LastAccessTime;
  users::AvatarSpriteState AvatarSpriteState = users::AvatarSpriteState::Complete;

 private:
  /// The lifetimes of the running loads, whose renewal cancels the token given before: made as a load starts and
  /// dropped once none runs, since the cache keeps its fifty entries at rest.
  struct Loads {
    Lifetime avatar, frame;
    bool avatarRunning = false, frameRunning = false;
  };

  CancellationToken Renewed(Lifetime Loads::* load, bool Loads::* running) {
    if (!loads_) loads_ = std::make_unique<Loads>();
    (*loads_).*running = true;
    ((*loads_).*load).Renew();
    return ((*loads_).*load).Token();
  }
  void Ended(const CancellationToken& token, bool Loads::* running) {
    if (!loads_ || token.IsCancellationRequested()) return;
    (*loads_).*running = false;
    if (!loads_->avatarRunning && !loads_->frameRunning) loads_.reset();
  }

  std::unique_ptr<Loads> loads_;
};

using AvatarSpriteInfoPtr = std::shared_ptr<AvatarSpriteInfo>;

}  // namespace zedivi::users
