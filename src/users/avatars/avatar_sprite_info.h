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

/// A player's avatar and frame. The cache and every view share one entry. A downloaded picture belongs to the entry,
/// a custom avatar and a frame are held from the catalogs: the cache frees them as the entry drops them.
struct AvatarSpriteInfo {
  /// A complete entry.
  AvatarSpriteInfo(std::string_view uid, Sprite avatar, Seconds lastAccessTime);
  /// An entry whose pictures are still to come.
  AvatarSpriteInfo(const UserInformation& userInformation, Sprite avatar, Seconds lastAccessTime);

  void UpdateToPictureUrl(std::string_view pictureUrl, Sprite avatar);
  void UpdateCustomAvatar(std::string_view avatarId, Sprite avatar);
  void UpdateToDefault(std::string_view avatarId, Sprite defaultAvatar);
  void UpdateFrame(int frameId, Sprite frame);
  void UpdateState(users::AvatarSpriteState newState) { AvatarSpriteState = newState; }
  void UpdateAccessTime(Seconds newTime) { LastAccessTime = newTime; }
  bool NeedUpdateAvatar(const UserInformation& baseUserInfo) const;
  bool NeedUpdateFrame(const UserInformation& baseUserInfo) const { return FrameId != baseUserInfo.FrameId; }

  // The tokens of the running loads; never cancelled when none runs.
  CancellationToken AvatarToken() const { return loads_ ? loads_->avatarSource.Token() : CancellationToken(); }
  CancellationToken FrameToken() const { return loads_ ? loads_->frameSource.Token() : CancellationToken(); }
  // Each stops the load that is running.
  void CancelAvatarToken() { Cancelled(&Loads::avatarSource, &Loads::avatarRunning); }
  void CancelFrameToken() { Cancelled(&Loads::frameSource, &Loads::frameRunning); }
  // Each stops the load that is running, and gives the token of the next.
  CancellationToken RenewAvatarToken() { return Renewed(&Loads::avatarSource, &Loads::avatarRunning); }
  CancellationToken RenewFrameToken() { return Renewed(&Loads::frameSource, &Loads::frameRunning); }
  // Once a load is over its source is kept no longer, unless a newer load has taken its place.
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
  /// The sources of the running loads, whose renewal cancels the token given before: made as a load starts and
  /// dropped once none runs, since the cache keeps its fifty entries at rest.
  struct Loads {
    CancellationSource avatarSource, frameSource;
    bool avatarRunning = false, frameRunning = false;
  };

  CancellationToken Renewed(CancellationSource Loads::* source, bool Loads::* running) {
    if (!loads_) loads_ = std::make_unique<Loads>();
    (*loads_).*running = true;
    return ((*loads_).*source).Renew();
  }
  void Cancelled(CancellationSource Loads::* source, bool Loads::* running) {
    if (!loads_) return;
    ((*loads_).*source).Cancel();
    (*loads_).*running = false;
    if (!loads_->avatarRunning && !loads_->frameRunning) loads_.reset();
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
