/*
 * Checks the section where a club's president edits its description, with the real controllers on
 * a small scene. The overview, the editing rights, the reopening and the length limit come in
 * through subjects, while one fake takes the edit calls, the popups and the requests and releases
 * of the coat of arms. A test pushes an overview or rights, types or clicks, then reads the fields
 * or the fake's lists. An edit call needs a frame to answer, so its popup can be checked only
 * after frames have run. The panel is driven apart from this, by animator events.
 */
#include "clubs/coat_of_arms/editing/club_editing.h"
#include "foundation/localization/localization_manager.h"
#include "support/engine_test.h"
#include "ui/kit.h"

namespace zedivi::clubs::editing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FakeSaveButton final : public Lifetime, public Implements<ui::IBaseButton> {
 public:
  // Waits for the next click on the same subject that OnClickAsObservable hands out, so one OnNext
  // reaches a controller that awaits the button as well as one that subscribes to it.
  Task<> OnClickAsync(CancellationToken) override { co_await clicks.FirstAsync(); }
  Observable<Unit> OnClickAsObservable() override { return clicks; }
  void SetActive(bool value) override { shown = value; }
  bool Interactable() const override { return interactable; }
  void SetInteractable(bool value) override { interactable = value; }

  Subject<Unit> clicks;
  bool shown = true;
  bool interactable = true;
};

/// The club calls and the popups, answered as the test says; `nullopt` is a call that failed.
class FakeEditing final : public Lifetime,
                          public Implements<IEditClubService, ui::IPopupManager, ICoatOfArmImageHighRequestSetter,
                                            ICoatOfArmDecreaseClubMaterialHighUseSetter> {
 public:
  // The call is recorded at once, but `status` is read only after the frame, so a test must set it
  // before the click and leave it alone until the frames have run.
  Task<Result<EditClubAnswer>> EditClub(std::string description, std::string coa, CancellationToken) override {
    sent.push_back(description + "|" + coa);
    co_await NextFrame();
    if (!status) co_return Result<EditClubAnswer>::Err(Exception("Network Error"));
    co_return Result<EditClubAnswer>::Ok({*status});
  }
  // The text is copied as the popup is shown, so a later change of the config does not alter the
  // record.
  void ShowPopup(ui::PopupConfig& config) override { shown.push_back(config.BottomText); }
  void CancelPopup(ui::PopupConfig&) override {}
  bool IsPopupWaitingOrShowing(const ui::PopupConfig&) const override { return false; }
  bool IsPopupShowing(const ui::PopupConfig&) const override { return false; }
  bool PopupOpen() const override { return false; }
  void BackFromCurrentPopup() override {}
  Task<ui::PopupAnswer> Ask(ui::PopupConfig&, CancellationToken) override { co_return ui::PopupAnswer{}; }
  void SetImageRequest(CoatOfArmImageRequest request) override { draws.push_back(request.IdCoatOfArm); }
  void SetDecreaseId(int64_t id) override { releases.push_back(id); }

  std::optional<EditClubStatus> status = EditClubStatus::Success;
  std::vector<std::string> sent, shown;
  std::vector<int64_t> draws, releases;
};

/// The edit section, with its fields on a scene and the club's streams as subjects.
struct EditSection : EngineTest {
  EditSection() {
    // The id is expected as "123,456", with the English separator, so the language is fixed before
    // the scene is built.
    LocalizationManager::Instance().ForceLanguage(LocalizationManager::English);
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      id = &root.AddChild("Id").Add<Text>();
      notice = &root.AddChild("Notice").Add<Text>();
      input = &root.AddChild("Input").Add<TextField>();
      image = &root.AddChild("Image").Add<Image>();
      success = &ui::AddNotice(root, "CLUB_EDITION_SUCCESS_TITLE", "");
      // Both notices have the same type and no id; For gives each popup controller its own.
      context.BindInstance(*success).For<EditClubSuccessPopupController>();
      context.BindInstance(ui::AddNotice(root, "", "")).For<EditClubErrorPopupController>();
      context.BindInstance(calls)
          .As<IEditClubService, ui::IPopupManager, ICoatOfArmImageHighRequestSetter,
              ICoatOfArmDecreaseClubMaterialHighUseSetter>();
      context.BindInstance(overviews).As<IMyClubOverviewSuccessStream>();
      context.BindInstance(opens).As<IOpenEditClubStream>();
      context.BindInstance(byAdmin).As<IMyClubOverviewCanEditDescriptionStream>();
      context.BindInstance(canEdit).As<ICanEditClubStream>();
      context.BindInstance(maxDescription).As<IMaxClubDescriptionLengthStream>();
      editNode = &root.AddChild("Edit");
      // The node is inactive before the animator is added, so the graph is not enabled until a
      // test activates the node.
      editNode->SetActive(false);
      editNode->AddChild("Panel");
      auto panel = animbind::AddAnimator<animbind::EditClubAnimator>(*editNode);
      context.BindInstance(*panel.receiver);
      panelReceiver = &*panel.receiver;
      myClubEvents = &root.AddChild("MyClub").Add<animbind::MyClubAnimatorDispatcher>();
      context.BindInstance(*myClubEvents);
      screenEvents = &root.AddChild("Screen").Add<animbind::ClubsMainAnimatorDispatcher>();
      context.BindInstance(*screenEvents);
      // The lobby follows the section's graph and the screen's once they are built.
      context.Bind<Late<animbind::MyClubAnimatorDispatcher>>();
      context.Bind<Late<animbind::ClubsMainAnimatorDispatcher>>();
      BindEditClubSectionViews(context);
      BindController<EditClubAnimatorControllerController>(context);
      BindController<WantToEditClubStream>(context);
      BindController<EditClubRequestController>(context);
      BindController<EditClubAnswerStream>(context);
      BindController<EditClubSuccessPopupController>(context);
      BindController<EditClubErrorPopupController>(context);
      BindController<ClubDescriptionInputEnabledController>(context);
      BindController<ClubDescriptionInputCharacterLimitController>(context);
      BindController<ClubCoatOfArmEditController>(context);
      BindController<ClubDescriptionInputDefaultTextController>(context);
      BindController<ClubDescriptionSaveButtonController>(context);
      BindController<EditClubIdController>(context);
      context.Resolve<Late<Text>>(kClubId).Set(*id);
      context.Resolve<Late<Text>>(kEditDisableByAdmin).Set(*notice);
      context.Resolve<Late<TextField>>(kClubDescriptionInput).Set(*input);
      context.Resolve<Late<Image>>(kClubCoatOfArm).Set(*image);
      context.Resolve<Late<ui::IBaseButton>>(kEditButton).Set(button);
      context.Resolve<Late<animbind::EditClubAnimatorReceiver>>().Set(*panel.receiver);
      context.Resolve<Late<animbind::MyClubAnimatorDispatcher>>().Set(*myClubEvents);
      context.Resolve<Late<animbind::ClubsMainAnimatorDispatcher>>().Set(*screenEvents);
    });
  }

  void Overview(std::string description, int64_t club = 123456) {
    IGetMyClubOverviewAnswer overview;
    overview.Status = MyClubOverviewAnswer::Success;
    overview.Id = club;
    overview.Description = std::move(description);
    overviews.OnNext(overview);
  }

  // Editing needs both rights, while the first alone goes to the stream behind the notice:
  // Rights(false, true) sends false on both.
  void Rights(bool byAdminToo, bool president) {
    byAdmin.OnNext(byAdminToo);
    canEdit.OnNext(byAdminToo && president);
  }

  void Save() {
    // Fires the click without asking `interactable`, so Save goes through on a disabled button
    // too; a test has to check that state on its own.
    button.clicks.OnNext();
    Frames(3);
  }

  FakeSaveButton button;
  FakeEditing calls;
  SubjectStream<IGetMyClubOverviewAnswer, IMyClubOverviewSuccessStream> overviews;
  SubjectStream<Unit, IOpenEditClubStream> opens;
  SubjectStream<bool, IMyClubOverviewCanEditDescriptionStream> byAdmin;
  SubjectStream<bool, ICanEditClubStream> canEdit;
  SubjectStream<int, IMaxClubDescriptionLengthStream> maxDescription;
  Text* id = nullptr;
  Text* notice = nullptr;
  TextField* input = nullptr;
  Image* image = nullptr;
  ui::PopupConfig* success = nullptr;
  Node* editNode = nullptr;
  animbind::EditClubAnimatorReceiver* panelReceiver = nullptr;
  animbind::MyClubAnimatorDispatcher* myClubEvents = nullptr;
  animbind::ClubsMainAnimatorDispatcher* screenEvents = nullptr;
};

TEST_F(EditSection, ThePresidentSavesADescriptionAndAnErrorLeavesItAsTyped) {
  Overview("Every evening.");
  Rights(true, true);
  EXPECT_THAT(id->GetText(), testing::HasSubstr("123,456"));
  EXPECT_EQ(input->GetText(), "Every evening.");
  // The typed text still equals the overview's, so there is nothing to save; the changed last
  // character enables the button.
  EXPECT_FALSE(button.interactable);
  input->SetText("Every evening!");
  EXPECT_TRUE(button.interactable);
  Save();
  EXPECT_THAT(calls.sent, ElementsAre("Every evening!|PLACEHOLDER"));
  EXPECT_THAT(calls.shown, ElementsAre(success->BottomText));

  // The message's key ends in the status number, as EditClubStatus{8} shows with its key ending in
  // 8. A call that failed brings no status and takes the key ending in 99.
  for (const auto& [status, key] : std::vector<std::pair<std::optional<EditClubStatus>, std::string>>{
           {EditClubStatus::ErrorDescriptionDesactivated, "CLUB_EDITION_ERROR_CODE_12"},
           {std::nullopt, "CLUB_EDITION_ERROR_CODE_99"},
           {EditClubStatus{8}, "CLUB_EDITION_ERROR_CODE_8"}}) {
    calls.status = status;
    Save();
    EXPECT_EQ(calls.shown.back(), LocalizationManager::Instance().Get(key));
  }
  EXPECT_EQ(input->GetText(), "Every evening!");
  TakeErrors();

  // Reopened, the section drops what was not saved.
  opens.OnNext();
  // The text comes from the last overview, which still says "Every evening."; a successful save
  // does not replace it, only a new overview would.
  EXPECT_EQ(input->GetText(), "Every evening.");
}

TEST_F(EditSection, OnlyThePresidentTypesWhileTheDescriptionMayBeEdited) {
  struct Case {
    bool byAdmin, president, typing, notice;
  };
  // A member who is not president can't type but sees no notice, since the description may be
  // edited by others. The notice appears only in the third case, where even the president is kept
  // from typing.
  for (const Case& each :
       {Case{true, true, true, false}, Case{true, false, false, false}, Case{false, true, false, true}}) {
    Rights(each.byAdmin, each.president);
    EXPECT_EQ(input->IsInteractable(), each.typing);
    EXPECT_EQ(button.shown, each.typing);
    EXPECT_EQ(notice->GetNode().IsActiveSelf(), each.notice);
  }
  maxDescription.OnNext(140);
  EXPECT_EQ(input->characterLimit, 140);
}

// The same club again requests nothing, and hiding the image twice releases 42 once. Shown again,
// it requests 42 a second time; the overview of club 7 then releases 42 and requests 7, which
// gives the draws 42, 42, 7 and the releases 42, 42.
TEST_F(EditSection, TheClubsCoatOfArmsIsDrawnWhileShownAndReleasedOnce) {
  Overview("", 42);
  EXPECT_THAT(calls.draws, ElementsAre(42));
  Overview("", 42);
  EXPECT_THAT(calls.draws, ElementsAre(42));
  image->GetNode().SetActive(false);
  image->GetNode().SetActive(false);
  EXPECT_THAT(calls.releases, ElementsAre(42));
  image->GetNode().SetActive(true);
  Overview("", 7);
  EXPECT_THAT(calls.draws, ElementsAre(42, 42, 7));
  EXPECT_THAT(calls.releases, ElementsAre(42, 42));
}

// The opening event comes while the graph is disabled and is not lost: enabling the node brings
// the panel to that state. Closing the club's part deactivates the panel but leaves the edit
// section as the last state, so reopening the part needs no new section event. Only the section's
// own exit ends it.
TEST_F(EditSection, ThePanelFollowsTheEditTabAndLeavesWithTheClubsPart) {
  myClubEvents->SectionsEditClubOpeningEnter();
  EXPECT_FALSE(panelReceiver->ActivatedGet()) << "nothing before the graph is enabled";
  editNode->SetActive(true);
  EXPECT_TRUE(panelReceiver->ActivatedGet());
  screenEvents->SectionsMyClubOpenedExit();
  EXPECT_FALSE(panelReceiver->ActivatedGet()) << "the club's part closed";
  // Opening the part again tells the section's last state.
  screenEvents->SectionsMyClubOpeningEnter();
  EXPECT_TRUE(panelReceiver->ActivatedGet());
  myClubEvents->SectionsEditClubOpenedExit();
  EXPECT_FALSE(panelReceiver->ActivatedGet());
}

}  // namespace
}  // namespace zedivi::clubs::editing
