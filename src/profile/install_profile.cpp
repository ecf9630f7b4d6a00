/*
 * Installs the profile's bindings in the root's container, then adds two rows marked Online to the
 * menu.
 */
#include "profile/install_profile.h"

#include "foundation/streams/bindings.h"
#include "profile/other_profile.h"
#include "profile/profile_installer.h"
#include "shop/chips/transaction_history.h"
#include "signin/account/support.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "users/profile_requests.h"
#include "users/profile_services.h"

namespace zedivi::profile {

void InstallOwnProfile(ui::ScreenHost& host) {
  Node& root = host.Root();
  Container& context = root.Context();
  AddPlayerProfiles(host).InstallBindings(context);
  // Its tap is the menu's.
  host.AddMenuRow({ui::kOptionsRow, ui::icons::kSettings, "PROFILE_TAB_OPTIONS", ui::RowShown::Online});
  // The service is resolved at each tap rather than here, so its binding may follow this call; the
  // connection is tied to the same root that owns the container.
  host.AddMenuRow({"Mail", ui::icons::kMail, "ACCOUNT_MAIL_SUPPORT", ui::RowShown::Online})
      .button.onClick.Connect(root, [&context] { context.Resolve<signin::MailToSupport>().SendMailToSupport(); });
}

}  // namespace zedivi::profile
