/*
 * Drives the club's private switch from the tap to the answer, with real controllers between
 * fakes. Roles and overviews go in through subjects; a tap on the toggle comes out as a value in
 * the fake service's list, and the answer returns at once with the status set beforehand. An error
 * then reaches the same fake as a popup text. Whether the player may switch is read from a fake
 * button, apart from the toggle that is tapped.
 */
#include "clubs/coat_of_arms/editing/club_privacy.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/editing/club_editing.h"
#include "foundation/localization/localization_manager.h"
#include "support/engine_test.h"
#include "ui/kit.h"

namespace zedivi::clubs::editing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only the interactable flag matters here. Its clicks never fire, as the tests tap through the
// toggle's own OnClick.
class FakeToggleButton final : public Lifetime, public Implements<ui::IBaseButton> {
 public:
  Task<> OnClickAsync(CancellationToken) override { co_return; }
  Observable<Unit> OnClickAsObservable() override { return rx::Empty<Unit>(); }
  void SetActive(bool) override {}
  bool Interactable() const override { return interactable; }
  void SetInteractable(bool value) override { interactable = value; }

  bool interactable = true;
};

// One object serves as request service and popup manager, so a request and the error that it leads
// to can be read side by side.
class FakePrivacy final : public Lifetime, public Implements<ISetClubPrivateService, ui::IPopupManager> {
 public:
  void SetClubPrivate(web::AnswerCallback<SetClubPrivateAnswer> callback, bool isPrivate) override {
    sent.push_back(isPrivate);
    // Answers before the call returns, so the tests need no frames between a tap and its checks.
    // The status is read at this moment and must be set before the tap.
    callback(SetClubPrivateAnswer{status});
  }
  // Keeps only the bottom text, the one that the error test compares. No popup ever counts as
  // open, so none holds back the next.
  void ShowPopup(ui::PopupConfig& config) override { shown.push_back(config.BottomText); }
  void CancelPopup(ui::PopupConfig&) override {}
  bool IsPopupWaitingOrShowing(const ui::PopupConfig&) const override { return false; }
  bool IsPopupShowing(const ui::PopupConfig&) const override { return false; }
  bool PopupOpen() const override { return false; }
  void BackFromCurrentPopup() override {}
  Task<ui::PopupAnswer> Ask(ui::PopupConfig&, CancellationToken) override { co_return ui::PopupAnswer{}; }

  SetClubIsPrivateAnswerStatusCode status = SetClubIsPrivateAnswerStatusCode::Success;
  std::vector<bool> sent;
  std::vector<std::string> shown;
};

/// The toggle of the edit section, with the overviews and the role as subjects.
struct PrivacySwitch : EngineTest {
  PrivacySwitch() {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      toggle = &ui::BuildIconSwitch(root, "Private", ui::icons::kClose, ui::icons::kCheck, Centered({120, 60}));
      context.BindInstance(ui::AddNotice(root, "", "")).For<SetClubIsPrivateErrorPopupController>();
      context.BindInstance(calls).As<ISetClubPrivateService, ui::IPopupManager>();
      context.BindInstance(overviews).As<IMyClubOverviewSuccessStream>();
      context.BindInstance(roles).As<IMyClubMyRoleStream>();
      BindEditClubSectionViews(context);
      BindController<WantToSetClubPrivateStream>(context);
      BindController<EditClubIsPrivateIsEnabledStream>(context);
      BindController<ClubIsPrivateToggleButtonEnabledController>(context);
      BindController<ClubIsPrivateToggleButtonDefaultValueController>(context);
      BindController<SetClubPrivateRequestController>(context);
      BindStream<SetClubPrivateAnswerStream>(context);
      BindController<SetClubIsPrivateErrorPopupController>(context);
      BindController<ClubIsPrivateToggleButtonDefaultValueStream>(context);
      BindController<ClubIsPrivateToggleButtonEnabledStream>(context);
      // The section's views are bound as late values and filled here, after the controllers.
      // Toggle and button share one id and differ only in type.
      context.Resolve<Late<ui::RadioButtonAnimationScript>>(kClubIsPrivateToggleButton).Set(*toggle);
      context.Resolve<Late<ui::IBaseButton>>(kClubIsPrivateToggleButton).Set(button);
    });
  }

  void Overview(bool isPrivate, Role role) {
    IGetMyClubOverviewAnswer overview;
    overview.Status = MyClubOverviewAnswer::Success;
    overview.IsPrivate = isPrivate;
    overview.Role = role;
    // The role goes out before the overview, so it is already known when the overview arrives.
    // Both carry the same role.
    roles.OnNext(role);
    overviews.OnNext(overview);
  }

  // Switching the node off and on stands for leaving the section and coming back, with no new
  // overview in between.
  void ShowAgain() {
    toggle->GetNode().SetActive(false);
    toggle->GetNode().SetActive(true);
  }

  FakeToggleButton button;
  FakePrivacy calls;
  SubjectStream<IGetMyClubOverviewAnswer, IMyClubOverviewSuccessStream> overviews;
  SubjectStream<Role, IMyClubMyRoleStream> roles;
  ui::RadioButtonAnimationScript* toggle = nullptr;
};

// The club is public, so the first tap asks for true and is refused. Shown again, the toggle is
// back at public and the next tap asks for true once more; a toggle that had kept the failed state
// would ask for false. Only after an overview with a private club does a tap ask for false.
TEST_F(PrivacySwitch, EveryTapAsksEvenAfterAnErrorAndTheToggleFollowsTheClub) {
  ShowAgain();
  Overview(false, Role::President);
  EXPECT_TRUE(button.interactable);
  calls.status = SetClubIsPrivateAnswerStatusCode::NotEnoughRights;
  toggle->OnClick();
  EXPECT_THAT(calls.sent, ElementsAre(true));
  EXPECT_THAT(calls.shown, ElementsAre(LocalizationManager::Instance().Get("CLUB_EDITION_ERROR_CODE_4")));

  // Shown again, the toggle says what the club is; a tap asks again for what failed.
  ShowAgain();
  calls.status = SetClubIsPrivateAnswerStatusCode::Success;
  toggle->OnClick();
  EXPECT_THAT(calls.sent, ElementsAre(true, true));
  // Still the one text from the refusal: a success shows no popup.
  EXPECT_EQ(calls.shown.size(), 1u);
  Overview(true, Role::President);
  toggle->OnClick();
  EXPECT_THAT(calls.sent, ElementsAre(true, true, false));
}

TEST_F(PrivacySwitch, OnlyThePresidentMaySwitch) {
  // The button starts out interactable, so the assistant's false has to be set by the controllers.
  for (const auto& [role, may] : {std::pair{Role::President, true}, {Role::Assistant, false}, {Role::Member, false}}) {
    Overview(false, role);
    EXPECT_EQ(button.interactable, may) << static_cast<int>(role);
  }
}

}  // namespace
}  // namespace zedivi::clubs::editing
