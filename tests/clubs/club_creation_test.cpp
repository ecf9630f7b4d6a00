/*
 * Checks the creation of a club from the typed name to the chips paid, with the real controllers
 * in a scene and fakes for the button, the popups and the calls. Prices, limits, overviews and
 * sections enter through subjects; the controllers turn them into the state of the views, and a
 * click into a call, a status and perhaps a popup. The fakes record what reaches them, and the
 * tests compare those records. The section's views can also be handed over after the controllers
 * have started, as the last test does.
 */
#include "clubs/coat_of_arms/creation/club_creation.h"
#include "animbind/binding.h"
#include "clubs/club_services.h"
#include "clubs/records/coat_of_arm.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/panel_streams.h"
#include "support/engine_test.h"

namespace zedivi::clubs::creation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counts the openings of the chips shop.
struct ChipsShop final : Lifetime, Implements<shop::IOpenChipsShop> {
  void OpenChipsShop() override { ++opened; }
  int opened = 0;
};

// Clicks come from the test through the subject, whatever the value of interactable: the fake does
// not hold back a click while the controllers have it disabled.
class FakeButton final : public Lifetime, public Implements<ui::IBaseButton> {
 public:
  // Each call waits for one click, the next to be raised, so whoever wants another has to call
  // again.
  Task<> OnClickAsync(CancellationToken) override { co_await clicks.FirstAsync(); }
  Observable<Unit> OnClickAsObservable() override { return clicks; }
  void SetActive(bool) override {}
  bool Interactable() const override { return interactable; }
  void SetInteractable(bool value) override { interactable = value; }

  Subject<Unit> clicks;
  bool interactable = true;
};

class FakePopups final : public Lifetime, public Implements<ui::IPopupManager> {
 public:
  // Keeps the text as it is at this moment: the same config is shown again with other texts later.
  void ShowPopup(ui::PopupConfig& config) override { shown.push_back(config.BottomText); }
  void CancelPopup(ui::PopupConfig&) override {}
  bool IsPopupWaitingOrShowing(const ui::PopupConfig&) const override { return false; }
  bool IsPopupShowing(const ui::PopupConfig&) const override { return false; }
  bool PopupOpen() const override { return false; }
  void BackFromCurrentPopup() override {}
  /// Closed as soon as its close event is raised.
  Task<ui::PopupAnswer> Ask(ui::PopupConfig& config, CancellationToken token) override {
    ShowPopup(config);
    const TaskSource<ui::PopupAnswer> answer;
    // The listener holds its own copy of the source, so the close event can complete the task
    // after this function has returned. TrySetResult lets a repeated close pass without effect. A
    // back event gives no answer here.
    answer.Hold(
        config.onClose.Listen([answer](const ui::PopupConfig&) { answer.TrySetResult(ui::PopupAnswer::Closed); }));
    return answer.GetTask(token);
  }

  std::vector<std::string> shown;
};

/// The club calls, answered as the test says; `nullopt` is a call that failed.
class FakeCalls final : public Lifetime,
                        public Implements<ICreateClubService, IGetRandomCoatOfArmService, ui::IChipsAmountAnimator,
                                          ICoatOfArmReceiveCoatOfArmSetter, ICoatOfArmImageHighRequestSetter,
                                          ICoatOfArmDecreaseClubMaterialHighUseSetter> {
 public:
  Task<Result<CreateClubAnswer>> CreateClub(std::string clubName, std::string description,
                                            boost::intrusive_ptr<const CoatOfArm> coa, CancellationToken) override {
    // Recorded before the wait, as name, description and number of elements: "Les Atouts||3" is an
    // empty description and a coat of arms of three elements.
    created.push_back(clubName + "|" + description + "|" + std::to_string(coa->GetAllElems().size()));
    // The answer comes one frame after the call, as from a real request, and the answer field is
    // read after that frame. A test must leave it unchanged until Click() is over.
    co_await NextFrame();
    if (!answer) co_return Result<CreateClubAnswer>::Err(Exception("Network Error"));
    co_return Result<CreateClubAnswer>::Ok({*answer});
  }
  // The callback runs before this returns, so a test sees the effects of a random coat of arms
  // with no frame in between. A null random stands for a call that failed.
  void GetRandomCoatOfArm(web::AnswerCallback<CoatOfArmPtr> callback) override {
    ++randomCalls;
    if (random)
      callback(random);
    else
      callback(std::nullopt);
  }
  void AnimateChipsAmount(int amount) override { counted.push_back(amount); }
  void SetCoatOfArm(CoatOfArmList coa) override { published.push_back(coa.at(0)->ClubId()); }
  void SetImageRequest(CoatOfArmImageRequest request) override { draws.push_back(request.IdCoatOfArm); }
  void SetDecreaseId(int64_t id) override { releases.push_back(id); }

  std::optional<CreateClubStatus> answer = CreateClubStatus::Success;
  // Club id -1 marks a coat of arms that belongs to no club yet; it is the -1 expected in
  // published, draws and releases. Its three elements are the 3 in created.
  CoatOfArmPtr random = MakeCoatOfArm(-1, CoatOfArmElems{{.TextureId = 1}, {.TextureId = 11}, {.TextureId = 21}});
  std::vector<std::string> created;
  int randomCalls = 0;
  std::vector<int> counted;
  std::vector<int64_t> published, draws, releases;
};

template <class Interface, class T = int>
using Values = SubjectStream<T, Interface>;

/// The creation panel's logic, with its fields and button on a scene and the rest as subjects.
struct CreationPanel : EngineTest {
  /// `builtLate`: the section's views are given after the scene's start, by `BuildSection`.
  explicit CreationPanel(bool builtLate = false) {
    // The label's price is compared as "10,000", whose separator depends on the language.
    LocalizationManager::Instance().ForceLanguage(LocalizationManager::English);
    // Exactly the default price of Open(), so one creation leaves 0 and a single chip less is too
    // few.
    MainConfig().SetInt("NbChips", 10000);
    Node& root = LoadScene([this](Node& root) {
      Container& context = root.Context();
      name = &root.AddChild("Name").Add<TextField>();
      description = &root.AddChild("Description").Add<TextField>();
      label = &root.AddChild("Label").Add<Text>();
      image = &root.AddChild("Image").Add<Image>();
      popup = &ui::AddNotice(root, "", "");
      context.BindInstance(*popup).For<CreateClubErrorPopupController>();
      context.BindInstance<shop::IOpenChipsShop>(shop);
      myClub = &root.AddChild("MyClub");
      // The panel's parent starts inactive; the test of the panel's visibility activates it
      // itself.
      myClub->SetActive(false);
      auto panel = animbind::AddAnimator<animbind::CreateClubAnimator>(myClub->AddChild("Panel"));
      context.BindInstance(*panel.receiver);
      receiver = &*panel.receiver;
      screenEvents = &root.AddChild("Screen").Add<animbind::ClubsMainAnimatorDispatcher>();
      context.BindInstance(*screenEvents);
      context.BindInstance(sections).As<main_menu::ISectionChangeStream>();
      context.BindInstance(popups).As<ui::IPopupManager>();
      context.BindInstance(calls)
          .As<ICreateClubService, IGetRandomCoatOfArmService, ui::IChipsAmountAnimator,
              ICoatOfArmReceiveCoatOfArmSetter, ICoatOfArmImageHighRequestSetter,
              ICoatOfArmDecreaseClubMaterialHighUseSetter>();
      context.BindInstance<AbstractConfigAsset>(MainConfig());
      context.BindInstance(price).As<IClubsConfigCreateClubPriceStream>();
      context.BindInstance(minimum).As<IMinClubNameLengthCountStream>();
      context.BindInstance(maxName).As<IMaxClubNameLengthCountStream>();
      context.BindInstance(maxDescription).As<IMaxClubDescriptionLengthStream>();
      context.BindInstance(overviews).As<IMyClubOverViewStream>();
      context.BindInstance(successes).As<IMyClubOverviewSuccessStream>();
      context.Bind<Late<animbind::ClubsMainAnimatorDispatcher>>();
      BindCreateClubSectionViews(context);
      BindController<CreateClubAnimatorControllerController>(context);
      BindController<WantToCreateClubStream>(context);
      BindController<CreateClubRequestController>(context);
      BindController<CreateClubAnswerStream>(context);
      BindController<CreateClubSuccessController>(context);
      BindController<CreateClubErrorPopupController>(context);
      BindController<ClubNameInputCharacterLimitController>(context);
      BindController<ClubDescriptionInputCharacterLimitController>(context);
      BindController<ClubSaveButtonController>(context);
      BindController<CreateClubRandomCoatOfArmController>(context);
      BindStream<CreateClubRandomCoatOfArmAnswerStream>(context);
      // The animator and the screen's events are given here in both cases. Only the fields, the
      // label, the button and the image wait for BuildSection().
      context.Resolve<Late<animbind::CreateClubAnimatorReceiver>>().Set(*panel.receiver);
      context.Resolve<Late<animbind::ClubsMainAnimatorDispatcher>>().Set(*screenEvents);
    });
    scene = &root;
    // By now the controllers are bound and the scene is loaded, so even the early case hands the
    // views to controllers that already exist.
    if (!builtLate) BuildSection();
    root.Context().Resolve<ICreateClubAnswerStream>().Subscribe(
        owner, [this](CreateClubStatus status) { statuses.push_back(static_cast<int>(status)); });
  }

  /// The section's views, as the clubs screen's build gives them.
  void BuildSection() {
    Container& context = scene->Context();
    context.Resolve<Late<TextField>>(kClubNameInput).Set(*name);
    context.Resolve<Late<TextField>>(kClubDescriptionInput).Set(*description);
    // The label and the button share one key and are told apart by their type.
    context.Resolve<Late<Text>>(kCreateButton).Set(*label);
    context.Resolve<Late<ui::IBaseButton>>(kCreateButton).Set(button);
    context.Resolve<Late<Image>>(kClubRandomCoatOfArm).Set(*image);
  }

  void Overview(MyClubOverviewAnswer status) {
    IGetMyClubOverviewAnswer overview;
    overview.Status = status;
    overviews.OnNext(overview);
    // Like the streams it replaces, the success stream carries successful overviews alone, and the
    // general one carries them all, first.
    if (status == MyClubOverviewAnswer::Success) successes.OnNext(overview);
  }

  /// A configuration and a first random coat of arms, as the clubs screen gets them.
  void Open(int cost = 10000) {
    price.OnNext(cost);
    minimum.OnNext(3);
    maxName.OnNext(20);
    maxDescription.OnNext(140);
    // The overview comes last, when the price and the limits are already known; it is what
    // triggers the first random coat of arms.
    Overview(MyClubOverviewAnswer::NoClubAssigned);
  }

  void Click() {
    button.clicks.OnNext();
    // Three frames leave room for the click to be taken up, for the call's one frame of delay and
    // for its answer to be handled.
    Frames(3);
  }

  FakeButton button;
  FakePopups popups;
  FakeCalls calls;
  Values<IClubsConfigCreateClubPriceStream> price;
  Values<IMinClubNameLengthCountStream> minimum;
  Values<IMaxClubNameLengthCountStream> maxName;
  Values<IMaxClubDescriptionLengthStream> maxDescription;
  Values<IMyClubOverViewStream, IGetMyClubOverviewAnswer> overviews;
  Values<IMyClubOverviewSuccessStream, IGetMyClubOverviewAnswer> successes;
  // These pointers refer to components owned by the scene and are filled while the constructor
  // builds it.
  TextField* name = nullptr;
  TextField* description = nullptr;
  Text* label = nullptr;
  Image* image = nullptr;
  Values<main_menu::ISectionChangeStream, ClubsMainSection> sections;
  ui::PopupConfig* popup = nullptr;
  ChipsShop shop;
  Node* myClub = nullptr;
  animbind::CreateClubAnimatorReceiver* receiver = nullptr;
  animbind::ClubsMainAnimatorDispatcher* screenEvents = nullptr;
  Node* scene = nullptr;
  std::vector<int> statuses;
};

// TEST_F creates its fixture without arguments, so the late variant needs a type of its own.
struct CreationPanelBuiltLate : CreationPanel {
  CreationPanelBuiltLate() : CreationPanel(true) {}
};

TEST_F(CreationPanel, AClubCostsItsPriceAndAPlayerShortOfChipsMakesNoCall) {
  Open();
  EXPECT_THAT(label->GetText(), testing::HasSubstr("10,000"));
  name->SetText("Les Atouts");
  description->SetText("");
  // One chip short of the price: the controllers give status 8 by themselves and CreateClub is not
  // called.
  MainConfig().SetInt("NbChips", 9999);
  Click();
  EXPECT_THAT(calls.created, IsEmpty());
  EXPECT_THAT(statuses, ElementsAre(8));
  EXPECT_THAT(popups.shown, ElementsAre(LocalizationManager::Instance().Get("CLUB_CREATION_ERROR_CODE_8")));

  // Having exactly the price is enough. The success takes it from the chips, and the counter is
  // animated to the amount left, 0, not to the amount paid.
  MainConfig().SetInt("NbChips", 10000);
  Click();
  EXPECT_THAT(calls.created, ElementsAre("Les Atouts||3"));
  EXPECT_THAT(statuses, ElementsAre(8, 1));
  EXPECT_EQ(MainConfig().GetInt("NbChips"), 0);
  EXPECT_THAT(calls.counted, ElementsAre(0));
  // Still the one popup of status 8: a success shows none.
  EXPECT_EQ(popups.shown.size(), 1u);

  // Closed or backed out of, the popup of status 8 opens the shop; the popups of other statuses have no action.
  popup->CallOnCloseEvent();
  EXPECT_EQ(shop.opened, 1);
  // The first creation took all the chips. Without this the click would end in status 8 again and
  // not in the refusal under test.
  MainConfig().SetInt("NbChips", 10000);
  calls.answer = CreateClubStatus::ErrorNameInvalid;
  Click();
  popup->CallOnCloseEvent();
  popup->CallOnBackEvent();
  // Both ways out of the popup of status 3 leave the count at 1, so the shop action of status 8
  // does not stay on the shared config.
  EXPECT_EQ(shop.opened, 1);
  calls.answer = CreateClubStatus::Success;

  // The overview that follows a success names no club.
  Overview(MyClubOverviewAnswer::NoClubAssigned);
  // The refused creation in between does not cancel the wait for the club that the earlier success
  // promised, so this overview shows 99 and not another 3.
  EXPECT_THAT(popups.shown.back(), LocalizationManager::Instance().Get("CLUB_CREATION_ERROR_CODE_99"));
}

TEST_F(CreationPanel, EveryFailureBecomesAStatusAndItsPopupWithoutActions) {
  Open();
  name->SetText("Les Atouts");
  // A refusal keeps its own number, a call that failed becomes 99, and a status of 0 is passed on
  // as 0 and not turned into 99.
  for (const auto& [answer, shown] : std::vector<std::pair<std::optional<CreateClubStatus>, int>>{
           {CreateClubStatus::ErrorNameInvalid, 3}, {std::nullopt, 99}, {CreateClubStatus{}, 0}}) {
    calls.answer = answer;
    Click();
    EXPECT_EQ(statuses.back(), shown);
    EXPECT_EQ(popups.shown.back(),
              LocalizationManager::Instance().Get("CLUB_CREATION_ERROR_CODE_" + std::to_string(shown)));
  }
  // Chips are taken on a success alone, so three failures leave the amount whole.
  EXPECT_EQ(MainConfig().GetInt("NbChips"), 10000);
  EXPECT_EQ(name->GetText(), "Les Atouts") << "the fields keep what was typed";
  // Collects the errors logged along the way, which this test does not check.
  TakeErrors();
}

TEST_F(CreationPanel, TheButtonWaitsForAPriceACoatOfArmsAndANameLongerThanTheMinimum) {
  minimum.OnNext(3);
  name->SetText("Les Atouts");
  EXPECT_FALSE(button.interactable) << "no price and no coat of arms to send yet";
  Open();
  // The name must be longer than the minimum of 3: "abc" equals it and is not enough, "abcd" is.
  // The button follows each change of the text, in both directions.
  for (const auto& [typed, enabled] :
       std::vector<std::pair<std::string, bool>>{{"abc", false}, {"abcd", true}, {"", false}, {"été!", true}}) {
    name->SetText(typed);
    EXPECT_EQ(button.interactable, enabled) << typed;
  }
  // A later limit replaces the 20 set by Open(), and the description's limit is not touched by it.
  maxName.OnNext(5);
  EXPECT_EQ(name->characterLimit, 5);
  EXPECT_EQ(description->characterLimit, 140);
}

TEST_F(CreationPanel, EachOverviewWithoutAClubDrawsANewRandomCoatOfArmsOnceWhileItShows) {
  Open();
  EXPECT_EQ(calls.randomCalls, 1);
  EXPECT_THAT(calls.published, ElementsAre(-1));
  EXPECT_THAT(calls.draws, ElementsAre(-1));
  // A second overview without a club asks for another coat of arms. It carries the same id, so no
  // new draw is requested for an image already showing that id.
  Overview(MyClubOverviewAnswer::NoClubAssigned);
  EXPECT_EQ(calls.randomCalls, 2);
  EXPECT_THAT(calls.draws, ElementsAre(-1)) << "the image already shows club -1";
  // Hiding the image releases its drawing and showing it requests one again: hide, show, hide
  // gives two releases and, with the first, two draws.
  image->GetNode().SetActive(false);
  image->GetNode().SetActive(true);
  image->GetNode().SetActive(false);
  EXPECT_THAT(calls.draws, ElementsAre(-1, -1));
  EXPECT_THAT(calls.releases, ElementsAre(-1, -1));
  // A player with a club needs no random coat of arms, so the count stays at 2.
  Overview(MyClubOverviewAnswer::Success);
  EXPECT_EQ(calls.randomCalls, 2);
}

TEST_F(CreationPanel, ThePanelShowsOnTheEditTabOnlyForAPlayerWithoutAClub) {
  Overview(MyClubOverviewAnswer::NoClubAssigned);
  myClub->SetActive(true);
  for (const auto& [section, shown] : std::vector<std::pair<ClubsMainSection, bool>>{
           {ClubsMainSection::EditClub, true}, {ClubsMainSection::Search, false}, {ClubsMainSection::EditClub, true}}) {
    // The panel follows the tab each way, so coming back to EditClub shows it a second time.
    sections.OnNext(section);
    EXPECT_EQ(receiver->ActivatedGet(), shown) << static_cast<int>(section);
  }
  screenEvents->OnSectionsMyClubOpenedExit.Invoke();
  EXPECT_FALSE(receiver->ActivatedGet()) << "the my-club part closed";
  // No section is published here: the tab chosen before is remembered, and opening the my-club
  // part again is enough to show the panel.
  screenEvents->OnSectionsMyClubOpeningEnter.Invoke();
  EXPECT_TRUE(receiver->ActivatedGet());
  Overview(MyClubOverviewAnswer::Success);
  sections.OnNext(ClubsMainSection::EditClub);
  EXPECT_FALSE(receiver->ActivatedGet()) << "a member has no creation panel";
}

// The controllers run from the lobby's start: what came before the clubs screen was built shows once it is.
TEST_F(CreationPanelBuiltLate, WhatCameBeforeTheSectionWasBuiltShowsOnceItIs) {
  // Hidden before the image is handed over, so that BuildSection() alone requests no draw and the
  // later activation can be checked by itself.
  image->GetNode().SetActive(false);
  Open(500);
  // The random coat of arms is asked for without waiting for the views; drawing it has to wait for
  // the image.
  EXPECT_EQ(calls.randomCalls, 1);
  EXPECT_THAT(calls.draws, IsEmpty());
  BuildSection();
  // The price and both limits were published before these views were handed over, so the
  // controllers must have kept the latest values and applied them now.
  EXPECT_THAT(label->GetText(), testing::HasSubstr("500"));
  EXPECT_EQ(name->characterLimit, 20);
  EXPECT_EQ(description->characterLimit, 140);
  // The fake button starts interactable, so false shows that the controller has set it on
  // receiving the button.
  EXPECT_FALSE(button.interactable) << "a name no longer than the minimum";
  name->SetText("Les Atouts");
  EXPECT_TRUE(button.interactable);
  image->GetNode().SetActive(true);
  EXPECT_THAT(calls.draws, ElementsAre(-1));
  Click();
  // The click on the late button works in full: it sends the coat of arms received before the
  // section existed.
  EXPECT_THAT(calls.created, ElementsAre("Les Atouts||3"));
}

}  // namespace
}  // namespace zedivi::clubs::creation
