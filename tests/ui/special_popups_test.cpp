#include "foundation/config/config_asset.h"
#include "foundation/session/persistent_data.h"
#include "social/records/gifts.h"
#include "standin/stand_in.h"
#include "support/stub_partners.h"
#include "ui/popups/popup_drop_rate.h"
#include "ui/popups/popup_purchase_frame.h"
#include "ui/ui_test.h"
#include "users/users_installer.h"
#include "web/web_installer.h"
#include "webservice/webservice.h"

namespace zedivi::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using SpecialPopups = UiTest;

TEST_F(SpecialPopups, TheDropRatesNeedTheirTenRowsToStayOpen) {
  Open();
  auto& view = root->Context().Resolve<PopupManager>().View<PopupDropRate>(TypePopup::WheelPremiumDropRate);
  auto& config = Watch(AddNotice(*root, "", "", TypePopup::WheelPremiumDropRate), "rates");
  // Nine rows, one short of ten: the error is logged as the rows are set, and the popup closes by
  // itself once it is shown.
  view.SetProbability({9, {1, 1}});
  EXPECT_THAT(TakeErrors(), ElementsAre("Incorrect number of drop rates"));
  popups->ShowPopup(config);
  RunFor(0.4s);
  EXPECT_THAT(TakeHeard(), ElementsAre("rates closed"));

  // The rows are all alike, so one of them stands for the rest: 2500 is written with its
  // separator, "2,500 chips", and 7 as "7%".
  view.SetProbability({10, {2500, 7}});
  popups->ShowPopup(config);
  RunFor(1s);
  EXPECT_EQ(player.Read("Row9/Chips"), "2,500 chips");
  EXPECT_EQ(player.Read("Row9/Chance"), "7%");
  player.Tap("Close");
  RunFor(1s);
  // TakeHeard emptied the diary above, so this single entry belongs to the second showing; another
  // close event would add a line.
  EXPECT_THAT(heard, ElementsAre("rates closed"));
}

TEST_F(SpecialPopups, AFrameOfferAnswersOnceBeforeItClosesAndNotToTheBackKey) {
  Open();
  auto& offer = Watch(AddQuestion(*root, "", "", "", TypePopup::RequestPurchaseFrame), "offer");
  // A click in the corner counts as a no, but not 0.15 seconds after "Buy", when the popup is
  // already answered and on its way out. The back key closes without any answer.
  const std::pair<Action, Diary> cases[] = {
      {[&] { player.Tap("Buy"), RunFor(0.15s), player.Click({5, 5}); }, {"offer yes", "offer closed"}},
      {[&] { player.Tap("Close"); }, {"offer no", "offer closed"}},
      {[&] { player.Click({5, 5}); }, {"offer no", "offer closed"}},
      {[&] { player.Click({640, 330}), player.Back(); }, {"offer closed"}}};
  for (const auto& [act, expected] : cases) {
    popups->ShowPopup(offer);
    RunFor(0.5s);
    act();
    RunFor(1s);
    EXPECT_EQ(TakeHeard(), expected);
  }

  auto& next = AddQuestion(*root, "", "", "", TypePopup::RequestPurchaseFrame);
  // The listener cancels the offer while the offer also closes by itself after its answer. With
  // `next` queued behind it, a hide carried out twice would fall on the popup that has come up
  // since.
  offer.AddOnAnswer(owner, [&](bool) { popups->CancelPopup(offer); });
  popups->ShowPopup(offer);
  popups->ShowPopup(next);
  RunFor(0.5s);
  player.Tap("Buy");
  RunFor(1s);
  EXPECT_TRUE(popups->IsPopupShowing(next)) << "The first offer's hide must not close the second";
}

class SaveEmail : public UiTest {
 protected:
  SaveEmail() {
    MainConfig().SetString("BaseWebServiceURL", server.Settings().at("BaseWebServiceURL"));
    MainConfig().SetString("UserToken", "7.secret");
    // `reply` is read at each call, so a test may change the answer after the scene is open.
    server.OnCall("SaveUserEmail", [this](const standin::Call&) { return reply; });
    Scenes().BuildProject([](Node& project) {
      project.Context().BindInstance(MainConfig());
      web::WebInstaller::InstallBindings(project.Context());
      project.Context().Bind<StubPartners>().WithoutSelf();
      users::UsersDataInstaller::InstallBindings(project.Context());
      project.Context().Bind<PersistentData>();
    });
    Open([](Node& scene) { webservice::AddWebservice(scene); });
  }

  // A newline at the end of `text` submits the form; without it the test has to tap "Accept".
  void AskAndType(const std::string& text) {
    popups->ShowPopup(AddNotice(*root, "", "", TypePopup::SaveEmail));
    RunFor(0.6s);
    player.Tap("Email");
    player.Type(text);
  }

  standin::StandIn server{host};
  standin::Reply reply = standin::Reply::OfText(R"({"s":true})");
};

TEST_F(SaveEmail, SendsNothingForABadAddressOrARefusal) {
  AskAndType("me@nowhere\n");
  player.Wait("This is not a valid e-mail address.");
  player.Tap("Not now");
  player.WaitGone("PopupSaveEmail", 1s);

  // With nothing typed and no call running, the back key dismisses the popup.
  AskAndType("\n");
  player.Back();
  player.WaitGone("PopupSaveEmail", 1s);
  EXPECT_FALSE(popups->PopupOpen());
  EXPECT_THAT(server.Calls(), IsEmpty());
}

TEST_F(SaveEmail, ShowsWhatTheServerSaid) {
  // Readable JSON without "s" is a refusal, while a body that is no JSON is a failure.
  const std::pair<const char*, const char*> cases[] = {{R"({"s":true})", "POPUP_SAVE_EMAIL_SUCCESS_TEXT"},
                                                       {"{}", "POPUP_SAVE_EMAIL_REFUSED_TEXT"},
                                                       {"<html>", "POPUP_SAVE_EMAIL_FAILED_TEXT"}};
  for (const auto& [body, key] : cases) {
    reply = standin::Reply::OfText(body);
    AskAndType("a@b.c");
    player.Tap("Accept");
    player.Wait(Localize(key));
    player.Tap("PopupNotification");
    RunFor(1s);
  }
  // Asserted, because the next line would index a missing call.
  ASSERT_THAT(server.Calls(), SizeIs(3));
  EXPECT_EQ(server.Calls()[0].body["email"].ToText(), "a@b.c");
}

TEST_F(SaveEmail, StaysThroughTheBackKeyUntilAFailingCallHasEnded) {
  reply = standin::Reply::OfStatus(500);
  // The stall outlasts the check made 2 seconds after the back key, so the popup is seen while its
  // call still runs.
  server.faults.Inject("SaveUserEmail", {.kind = standin::FaultKind::Stall, .duration = 3s});
  AskAndType("a@b.c\n");
  player.Back();
  RunFor(2s);
  EXPECT_TRUE(player.Sees("PopupSaveEmail"));
  player.Wait("Connection problem");
  player.Tap("PopupNotification");
  player.Wait(Localize("POPUP_SAVE_EMAIL_FAILED_TEXT"));
}

TEST_F(SaveEmail, FailsAtOnceInASceneWithoutAWebClient) {
  // Replaces the fixture's scene by one without the web service. The short wait shows that the
  // failure does not come from a call timing out.
  Open();
  AskAndType("a@b.c\n");
  player.Wait(Localize("POPUP_SAVE_EMAIL_FAILED_TEXT"), 1s);
}

}  // namespace
}  // namespace zedivi::ui
