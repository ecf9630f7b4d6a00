#include "profile/install_profile.h"

#include "foundation/streams/bindings.h"
#include "profile/other_profile.h"
#include "profile/profile_installer.h"
#include "shop/chips/transaction_history.h"
#include "signin/account/support.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner_top_most.h"
#include "users/profile_requests.h"
#include "users/profile_services.h"

namespace zedivi::profile {
namespace {

using ui::kHideSpinnerSource;
using ui::kShowSpinnerSource;

/// The profile's requests to show, or to hide, the spinner.
template <bool Shown>
class ProfileSpinnerRequests final : public AbstractBasicStream<Unit> {
  Observable<Unit> Describe() override {
    return requests_->Filter([](const users::PlayerProfilesSpinnerInfo& info) { return info.Show == Shown; }).AsUnit();
  }

  Inject<users::IPlayerProfileShowSpinnerStream> requests_;
};

/// The lists' answers end their waits too, whether the profile still waits for them or not.
class ProfileListAnswers final : public AbstractBasicStream<Unit> {
  Observable<Unit> Describe() override { return transactions_->AsUnit().Merge(achievements_->AsUnit()); }

  Inject<shop::IGetTransactionHistoryAnswerStream> transactions_;
  Inject<users::IGetUserAchievementsAnswerStream> achievements_;
};

/// The profile's waits show the spinner over everything; a recruitment waits from its intent to its answer.
void AddProfileSpinner(Container& context) {
  BindStream<ProfileSpinnerRequests<true>>(context).As<IObservable<Unit>>().WithId(kShowSpinnerSource);
  BindStream<ProfileSpinnerRequests<false>>(context).As<IObservable<Unit>>().WithId(kHideSpinnerSource);
  ui::BindSpinnerSource<users::IPlayerProfileRecruitPlayerStream, kShowSpinnerSource>(context);
  ui::BindSpinnerSource<ISendRecruitUserAnswerStream, kHideSpinnerSource>(context);
  BindStream<ProfileListAnswers>(context).As<IObservable<Unit>>().WithId(kHideSpinnerSource);
}

}  // namespace

void InstallOwnProfile(ui::ScreenHost& host) {
  Node& root = host.Root();
  Container& context = root.Context();
  AddPlayerProfiles(host).InstallBindings(context);
  // Its tap is the menu's.
  host.AddMenuRow({ui::kOptionsRow, ui::icons::kSettings, "PROFILE_TAB_OPTIONS", ui::RowShown::Online});
  host.AddMenuRow({"Mail", ui::icons::kMail, "ACCOUNT_MAIL_SUPPORT", ui::RowShown::Online})
      .button.onClick.Connect(root, [&context] { context.Resolve<signin::MailToSupport>().SendMailToSupport(); });
  AddProfileSpinner(context);
}

}  // namespace zedivi::profile
