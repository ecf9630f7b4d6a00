/*
 * Keeps the last player's identity and picture on the device, and gives them back when the game
 * starts offline. One component writes the player to the preferences at each matching update, the
 * other writes the picture to a PNG file, and both go by the uid in the configuration. For an
 * offline start the identity has to be retrieved first, since the picture is looked up by the uid
 * and the user record that this step puts in place. A restart clears the preferences, the file and
 * the identity in the configuration.
 */
#include "signin/last_player.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "signin/protected_values.h"
#include "signin/setting_keys.h"

namespace zedivi::signin {
namespace {

using users::PictureType;

constexpr char kUid[] = "LastPlayerUID";
constexpr char kName[] = "LastPlayerName";
constexpr char kUserToken[] = "LastPlayerUserToken";
constexpr char kFacebookUser[] = "LastPlayerFacebookUser";
constexpr char kPictureType[] = "LastPlayerPictureType";
constexpr char kAvatarId[] = "LastPlayerAvatarId";
constexpr char kFrameId[] = "LastPlayerFrameId";

// Same form as a real token: the part before the dot is the uid, so "1234.0" belongs to "1234".
// `OnStart` compares the token with this one to tell the unknown player from a signed-in one.
constexpr char kUnknownPlayerUid[] = "1234";
constexpr char kUnknownPlayerToken[] = "1234.0";

}  // namespace

void LastPlayerInfoToPrefsScript::OnStart() {
  beforeRestartStream_->Subscribe(*this, [this] { ClearPlayerInfo(); });
  singleUserUpdatedStream_->Subscribe(*this, [this](const users::UserInformationPtr& user) {
    // The identity that stands in until the sign-in must not replace the player who is kept.
    if (config->GetStringRaw(PersistentData::UserToken) == kUnknownPlayerToken) return;
    // An update whose uid is not the configured one is ignored, so that another player's name is
    // not stored with this player's token.
    if (user->UId == config->GetStringRaw(PersistentData::UidKey)) Store(*user);
  });
}

void LastPlayerInfoToPrefsScript::Store(const users::UserInformation& user) const {
  auto& prefs = Prefs();
  prefs.SetString(kUid, user.UId);
  prefs.SetString(kName, user.Name);
  prefs.SetString(kUserToken, Protect(config->GetStringRaw(PersistentData::UserToken)));
  // Stored as 1 or 0; the offline start takes only 1 as true.
  prefs.SetInt(kFacebookUser, config->GetBoolean(kFacebookUserKey));
  prefs.SetInt(kPictureType, static_cast<int>(user.PictureType));
  prefs.SetString(kAvatarId, user.AvatarId);
  prefs.SetInt(kFrameId, user.FrameId);
  prefs.Save();
}

void LastPlayerInfoToPrefsScript::RetrievePlayerInfoInOfflineMode() {
  if (config->GetBoolean(kOnlineModeKey)) return;
  const auto& prefs = Prefs();
  // Name, uid and token are needed together: with one missing, the configured uid and token stay
  // as they are and no user is made. Picture type, avatar and frame may be absent.
  if (!prefs.Has(kName) || !prefs.Has(kUid) || !prefs.Has(kUserToken)) return config->SetBool(kFacebookUserKey, true);

  const std::string token = prefs.GetString(kUserToken);
  config->SetString(PersistentData::UidKey, prefs.GetString(kUid));
  // A token that cannot be unprotected is used as it was stored.
  config->SetString(PersistentData::UserToken, Unprotect(token).value_or(token));
  config->SetBool(kFacebookUserKey, prefs.GetInt(kFacebookUser) == 1);
  const auto user = users::MakeUserInformation(prefs.GetString(kUid));
  const auto pictureType =
      static_cast<PictureType>(prefs.GetInt(kPictureType, static_cast<int>(PictureType::PictureUrl)));
  user->UpdateInformation(prefs.GetString(kName), "", "offline", pictureType, prefs.GetString(kAvatarId),
                          prefs.GetInt(kFrameId));
  usersInformationService_->SetUserInformation(user);
}

void LastPlayerInfoToPrefsScript::ClearPlayerInfo() {
  for (const char* key : {kUid, kName, kUserToken, kFacebookUser, kPictureType, kAvatarId, kFrameId}) {
    Prefs().Delete(key);
  }
  Prefs().Save();
  // With the unknown token configured, the update handler in `OnStart` returns early, so late
  // updates cannot fill the deleted keys again.
  config->SetString(PersistentData::UidKey, kUnknownPlayerUid);
  config->SetString(PersistentData::UserToken, kUnknownPlayerToken);
  config->SetInt(PersistentData::NbChipsKey, 0);
  config->SetBool(kFacebookUserKey, true);
}

std::filesystem::path LastPlayerAvatarToPersistentDataScript::LastAvatarPath() {
  return TheHost().Settings().dataFolder / "lastPlayerAvatar.png";
}

void LastPlayerAvatarToPersistentDataScript::OnStart() {
  beforeRestartStream_->Subscribe(*this, [this] { ClearPlayerAvatar(); });
  avatarSpriteInfoUpdatedStream_->Subscribe(*this, [this](const users::AvatarSpriteInfoPtr& info) {
    // `currentUser_` stays null until the player is saved or retrieved, and pictures that come
    // before then are not stored.
    if (currentUser_ && info->Uid == currentUser_->UId) Store(*info);
  });
}

// Only a picture of type `PictureUrl` is written, as an avatar is restored from its id. A standard
// exception from encoding or writing is logged and goes no further, and an empty encoding leaves
// the earlier file in place.
void LastPlayerAvatarToPersistentDataScript::Store(const users::AvatarSpriteInfo& info) const {
  if (info.PictureType != PictureType::PictureUrl || !info.Avatar) return;
  try {
    const auto png = info.Avatar.EncodePng();
    if (!png.empty()) WriteFile(LastAvatarPath(), png);
  } catch (const std::exception& error) {
    LogError("Error reading texture: {0}", error.what());
  }
}

void LastPlayerAvatarToPersistentDataScript::SaveLastPlayerAvatarInOnlineMode() {
  if (!config->GetBoolean(kOnlineModeKey)) return;
  currentUser_ = usersInformationService_->GetUserInformation(config->GetStringRaw(PersistentData::UidKey));
}

void LastPlayerAvatarToPersistentDataScript::RetrievePlayerAvatarInOfflineMode() {
  if (config->GetBoolean(kOnlineModeKey)) return;
  currentUser_ = usersInformationService_->GetUserInformation(config->GetStringRaw(PersistentData::UidKey));
  // An avatar with an id needs no file. With an empty id the stored picture is tried instead.
  if (currentUser_->PictureType == PictureType::Avatar && !currentUser_->AvatarId.empty()) {
    return usersAvatarService_->SetUserAvatar(currentUser_->UId, currentUser_->AvatarId);
  }
  if (!FileExists(LastAvatarPath())) return;
  // A file that does not decode changes nothing.
  if (const Sprite picture = Sprite::Decode(ReadFile(LastAvatarPath()))) {
    usersAvatarService_->SetUserAvatar(currentUser_->UId, picture);
  }
}

void LastPlayerAvatarToPersistentDataScript::ClearPlayerAvatar() {
  // The caches are emptied next, which they announce: that must not write the file again.
  currentUser_ = nullptr;
  if (FileExists(LastAvatarPath())) RemoveFile(LastAvatarPath());
}

}  // namespace zedivi::signin
