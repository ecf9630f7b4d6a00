/*
 * Invites friends through the device's own share sheet, with texts filled in from the player's id
 * and name and from the app's ids in the config.
 */
#include "users/share_wrapper_script.h"

#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "sdk/device.h"
#include "sdk/kits.h"
#include "users/users_information_service.h"

namespace zedivi::users {

bool ShareWrapperScript::IsAvailable() { return sdk::Kit<sdk::ISharing>().IsAvailable(); }

bool ShareWrapperScript::Share() {
  // The id serves twice: it finds the player's name for the subject and goes into the message
  // itself. The name comes from the record as it stands, with no wait for the server.
  const std::string uid = config->GetString(PersistentData::UidKey);
  return sdk::Kit<sdk::ISharing>().Share({
      .subject = Localize("INVITE_OTHER_FRIENDS_NATIVE_SHARING_SUBJECT_ANDROID",
                          {{"%USER_FIRSTNAME%", usersInformationService_->GetUserInformation(uid)->Name}}),
      .text = Localize("INVITE_OTHER_FRIENDS_NATIVE_SHARING_MESSAGE_ANDROID",
                       {{"%BUNDLE_ID%", config->GetString(kBundleIDKey)},
                        {"%ITUNES_APPID%", config->GetString(kITunesAppIDKey)},
                        {"%USER_ID%", uid}}),
      .title = Localize("INVITE_OTHER_FRIENDS_NATIVE_SHARING_WINDOW_TITLE_ANDROID"),
  });
}

}  // namespace zedivi::users
