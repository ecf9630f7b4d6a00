/*
 * Checks small widgets one by one, each in a scene that its test builds in the callback of Open,
 * keeping a Ref to drive it afterwards. Events go into the diary `heard`, which keeps their order
 * as well as their number. Where a test walks a table of cases, it mostly reuses one widget, so
 * each case also checks that nothing is left over from the one before.
 */
#include "ads/banner_area.h"
#include "ads/banner_visibility_stream.h"
#include "animbind/popup_special_shopi_os_ac.h"
#include "animbind/radio_button_controller.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/rx/subject.h"
#include "ui/animator_helpers.h"
#include "ui/ui_test.h"
#include "ui/visual_states.h"
#include "ui/widgets/input_disabler.h"
#include "ui/widgets/page_bubble.h"
#include "ui/widgets/scene_helpers.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/timer.h"
#include "ui/widgets/user_avatar.h"

namespace zedivi::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Widgets = UiTest;

// Joins the labels in the order of the nodes and skips those switched off, so a unit that was made
// earlier but is now hidden does not show in the result.
std::string Reading(const Countdown& timer) {
  std::string line;
  for (const Text* label : timer.GetNode().GetAllInChildren<Text>()) {
    if (label->IsActiveAndEnabled()) line += label->GetText();
  }
  return line;
}

TEST_F(Widgets, ATimerShowsItsTwoLargestUnits) {
  Ref<Countdown> timer;
  Open([&](Node& scene) { timer = BuildTimer<TimerV3Script>(scene, "Timer", Stretch()); });
  // Time left is rounded up, 0.2 seconds to 1, and a negative one shows as zero. Without days the
  // hours run on: 90061 seconds are 25 hours, 1 minute and 1 second, shown as "25h01m", and the
  // hours may take more than two digits.
  const std::tuple<double, bool, const char*> cases[] = {
      {-5, true, "00m00s"},   {0.2, true, "00m01s"},    {3599, true, "59m59s"},      {3600, true, "01h00m"},
      {86400, true, "1d00h"}, {90061, false, "25h01m"}, {8640000, false, "2400h00m"}};
  // A unit is made as it first shows, in its place among those made before it.
  std::vector<int> made;
  for (const auto& [left, daysShown, expected] : cases) {
    timer->DaysShown = daysShown;
    timer->Initialize(Seconds(left), UnscaledTime());
    EXPECT_EQ(Reading(*timer), expected);
    made.push_back(timer->GetNode().ChildCount());
  }
  // Minutes and seconds make two, 3600 adds the hours and 86400 the days. The count stays at 4
  // when days are turned off, since units are hidden and not removed.
  EXPECT_THAT(made, ElementsAre(2, 2, 2, 3, 4, 4, 4));
}

TEST_F(Widgets, EitherTimerCountsOnWhileHiddenAndEndsOnceHoweverOftenItWasStarted) {
  std::vector<Ref<Countdown>> timers;
  Open([&](Node& scene) {
    timers = {BuildTimer<TimerScript>(scene, "Old", Stretch()), BuildTimer<TimerV3Script>(scene, "New", Stretch())};
  });
  // A timer given RealTime must ignore this scale; on scaled time the 10 seconds would be over
  // before the first reading.
  SetTimeScale(2);
  for (const auto& timer : timers) {
    timer->TimerOverEvent().Connect(owner, Note("over"));
    timer->Initialize(1s, RealTime());
    // The second start replaces the first, whose 1 second would otherwise end during the hidden
    // wait.
    timer->Initialize(10s, RealTime());
    timer->GetNode().SetActive(false);
    RunFor(7.5s);
    timer->GetNode().SetActive(true);
    // 10 less 7.5 leaves 2.5 seconds, rounded up to 3.
    EXPECT_EQ(Reading(*timer), "00m03s");
    ASSERT_TRUE(RunUntil([&] { return Reading(*timer) == "00m00s"; }, 4s));
    // Zero is on show before the end is announced, so the diary is still empty here. The 5 seconds
    // that follow leave time for a second "over" to turn up.
    EXPECT_THAT(heard, IsEmpty());
    RunFor(5s);
    EXPECT_THAT(TakeHeard(), ElementsAre("over"));
  }
}

TEST_F(Widgets, TheInputDisablerActsOnTransitionsOnceItIsNoLongerForced) {
  Ref<InputDisablerScript> disabler;
  Open([&](Node& scene) {
    disabler = scene.Add<InputDisablerScript>();
    disabler->behaviours = {scene.Add<Button>()};
  });
  disabler->inputDisabled.Connect(owner, Note("off"));
  disabler->inputEnabled.Connect(owner, Note("on"));
  // Input is still forced on, so this count has no effect that a listener could hear.
  disabler->IncreaseCriticalAnimationCount();
  EXPECT_THAT(heard, IsEmpty());
  disabler->SetForceEnabled(false);
  // 2 and 1 both block input and together give a single "off"; 0 gives "on". -1 blocks again, as
  // anything but zero does here, and forcing then gives the last "on".
  for (const int count : {2, 1, 0, -1}) disabler->SetCurrentCriticalAnimationCount(count);
  EXPECT_FALSE(disabler->behaviours[0]->IsEnabled());
  disabler->SetForceEnabled(true);
  EXPECT_THAT(heard, ElementsAre("off", "on", "off", "on"));
}

TEST_F(Widgets, AnAvatarIsFramedOnlyWithBothAnIdAndAPicture) {
  Ref<UserAvatarExposer> avatar;
  Open([&](Node& scene) { avatar = BuildUserAvatar(scene); });
  // Id 0 means no frame even when a picture is there. An id without its picture falls back to the
  // unframed look and logs the one error expected below.
  for (const auto [id, hasFrame, framed] : {std::tuple{3, true, true}, {0, true, false}, {3, false, false}}) {
    users::AvatarSpriteInfo info("7", LoadSprite("avatars/owl"), 0s);
    info.FrameId = id;
    info.Frame = hasFrame ? LoadSprite("frames/gold") : Sprite();
    avatar->SetAvatarInfo(info);
    EXPECT_EQ(avatar->frame->IsActiveAndEnabled(), framed);
    EXPECT_NE(avatar->avatarNoFrame->IsActiveAndEnabled(), framed);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("Exception: Frame id is set but frame is null"));
}

// The values are bits, with AB = A | B, so a flagged map can show the looks of A and B together,
// while a plain map treats AB as a value of its own.
enum class Mood { None = 0, A = 1, B = 2, AB = 3 };
BOOST_DESCRIBE_ENUM(Mood, None, A, B, AB)

TEST_F(Widgets, VisualStatesShowTheLookOfAValue) {
  Open();
  Node& holder = root->AddChild("Holder");
  VisualStateSceneObject<Mood> plain, flagged(true);
  for (const Mood mood : {Mood::None, Mood::A, Mood::B, Mood::AB}) {
    // Both maps share the same nodes, each named after its value, so the names of the active ones
    // spell out which looks are shown.
    plain[mood].sceneObjects = flagged[mood].sceneObjects = {holder.AddChild(std::to_string(static_cast<int>(mood)))};
  }
  // Node 1 now belongs to A and to B. Setting A must leave it shown, although B's nodes are to be
  // hidden.
  plain[Mood::B].sceneObjects.push_back(holder.Child(1));
  const auto shownFor = [&](const auto& map, Mood mood) {
    map.SetVisualState(mood);
    std::string names;
    for (const auto& node : holder.Children()) names += node->IsActiveSelf() ? node->Name() : "";
    return names;
  };
  // The braces evaluate from left to right, which matters because each call changes the shared
  // nodes. Flagged, A also shows the look of None, whose bits it contains, giving "01", but None
  // itself shows nothing. Plain, a value shows its own look alone, and the unknown 9 hides them
  // all.
  EXPECT_THAT((Diary{shownFor(flagged, Mood::None), shownFor(flagged, Mood::A), shownFor(flagged, Mood::AB),
                     shownFor(plain, Mood::A), shownFor(plain, Mood::None), shownFor(plain, Mood{9})}),
              ElementsAre("", "01", "0123", "1", "0", ""));

  VisualStateSpriteChange<Mood> sprites;
  sprites.image = Picture(*root, "Picture", "");
  sprites[Mood::A].sprite = LoadSprite("chips/chip");
  VisualStateTextChange<Mood> texts;
  texts.text = Label(*root, "Label", "", theme::kBody);
  texts[Mood::A].text = "COMMON_YES";
  VisualStateLocalizationManager source;
  // B has no sprite or text of its own; coming back to it after A checks that A's look is taken
  // away again.
  for (const Mood mood : {Mood::B, Mood::A, Mood::B}) {
    sprites.SetVisualState(mood);
    texts.SetVisualState(mood, source);
    EXPECT_EQ(sprites.image->IsEnabled(), mood == Mood::A);
    EXPECT_EQ(texts.text->GetText(), mood == Mood::A ? "Yes" : "");
  }
  // Here an unknown value throws, unlike in the map of scene objects above.
  EXPECT_THROW(sprites.SetVisualState(Mood{9}), std::logic_error);
}

TEST_F(Widgets, AParameterWaitsForItsAnimatorUnlessItsSenderIsInactive) {
  Ref<SetAnimatorParameter> setter;
  Ref<ChangeBoolParameterScript> preset;
  Open([&](Node& scene) {
    Node& target = scene.AddChild("Target");
    target.AddChild("Lit");
    Plate(target, "Knob", {}).GetNode().AddChild("Tick");
    setter = scene.AddChild("Setter").Add<SetAnimatorParameter>();
    preset = scene.Add<ChangeBoolParameterScript>();
    preset->Target = setter->animator =
        animbind::AddAnimator<animbind::RadioButtonController>(target).receiver->animator;
    preset->ParameterName = setter->parameterName = "IsOn";
    preset->ToSet = true;
  });
  Animator& animator = *setter->animator;
  // An active sender holds the value until the animator is back. An inactive one drops it, and
  // waking the sender before the animator does not bring it back.
  for (const bool senderActive : {true, false}) {
    animator.GetNode().SetActive(false);
    setter->GetNode().SetActive(senderActive);
    setter->SetValue(true);
    Frames(3);
    // In the second round this also needs the bool to read false again once the animator's node is
    // off, since the first round left it true.
    EXPECT_FALSE(animator.GetBool("IsOn"));
    setter->GetNode().SetActive(true);
    animator.GetNode().SetActive(true);
    Frames(2);
    EXPECT_EQ(animator.GetBool("IsOn"), senderActive);
  }

  // Entering "On" clears the bool that led there, so the animator passes through "On" once and
  // ends in "Off".
  animator.AddBehaviour<ChangeBoolParamaterValueBehaviour>("On").ParameterName = "IsOn";
  animator.OnEnter("On", owner, Note("on"));
  preset->ApplyValue();
  RunFor(1s);
  EXPECT_THAT(heard, ElementsAre("on"));
  EXPECT_TRUE(animator.IsIn("Off")) << "Entering the state cleared the bool again";
}

TEST_F(Widgets, EventsWiredThroughTheHelpersPlayAnOfferAndThenDestroyIt) {
  // Keeps the last event name. It sits on the scene and not on the offer, so it can still be read
  // after the offer is destroyed.
  struct Machine final : Component, INamedEventMachine {
    void SendEvent(const std::string& eventName) override { last = eventName; }
    std::string last;
  };
  Ref<SetAnimatorTriggerScript> triggers;
  Ref<Node> offer;
  Open([&](Node& scene) {
    offer = scene.AddChild("Offer");
    Dialog(*offer);
    const auto [receiver, events] = animbind::AddAnimator<animbind::PopupSpecialShopiOsAC>(*offer);
    triggers = scene.Add<SetAnimatorTriggerScript>();
    triggers->Animator = receiver->animator;
    auto& fire = scene.Add<FireStateMachineEvent>();
    fire.fsm = scene.Add<Machine>();
    fire.eventName = "Gone";
    auto& destroyer = scene.Add<DestroyerScript>();
    // Both listeners hang on the end of the hiding animation, so the offer is destroyed only after
    // it has played out.
    events->OnBaseLayerHiddingExit.Connect(fire, &FireStateMachineEvent::SendEvent);
    events->OnBaseLayerHiddingExit.Connect(destroyer, [&] { destroyer.DoDestroyNormal(*offer); });
  });
  // A trigger set while the animator is disabled is lost, not kept: the offer is still unseen a
  // second after enabling, and "Show" has to be set again.
  triggers->Animator->SetEnabled(false);
  triggers->SetTrigger("Show");
  triggers->Animator->SetEnabled(true);
  RunFor(1s);
  EXPECT_FALSE(player.Sees("Offer"));
  triggers->SetTrigger("Show");
  player.Wait("Offer", 1s);
  triggers->SetTrigger("Hide");
  RunFor(1s);
  EXPECT_FALSE(offer);
  EXPECT_EQ(root->Get<Machine>()->last, "Gone");
}

TEST_F(Widgets, OnlyATapOnALinkOpensTheTextOfItsKey) {
  Open([](Node& scene) {
    // The link carries a text key, and what is opened is the text of that key: COMMON_OK gives
    // "OK".
    auto& text = Label(scene, "Terms", "<link=COMMON_OK>a link in the middle</link>", theme::kBody);
    text.SetRich(true);
    text.GetNode().Add<OpenHyperlinks>();
  });
  player.Click({100, 100});
  EXPECT_THAT(host.openedUrls, IsEmpty());
  player.Click({640, 360});
  EXPECT_THAT(host.openedUrls, ElementsAre("OK"));
}

TEST_F(Widgets, TheBannerTakesItsStripOnlyWhileItShows) {
  struct Banner final : Implements<ads::IBannerVisibilityStream> {
    rx_detail::Source Untyped() const override { return visible.Untyped(); }
    Property<bool> visible{false};
  };
  Open([](Node& scene) {
    scene.Context().Bind<Banner>();
    Node& column = scene.AddChild("Column");
    column.Add<ColumnLayout>();
    // The flexible page takes whatever height the banner area leaves: 640 without a banner, 550
    // with one, a strip of 90. The last case checks that the strip is given back.
    column.AddChild("Page").Add<LayoutElement>(LayoutWish{}, LayoutWish{.flexible = 1});
    ads::BuildBannerArea(column);
  });
  for (const bool visible : {false, true, false}) {
    root->Context().Resolve<Banner>().visible.SetValue(visible);
    Frames();
    EXPECT_EQ(root->Find("Column/Page")->Size().y, visible ? 550 : 640);
  }
}

TEST_F(Widgets, ThePageBubbleFollowsTheListAndFadesWhenItRests) {
  Ref<SignalPosBulle> bubble;
  Open([&](Node& scene) {
    auto& list = scene.AddChild("List", Centered({400, 100})).Add<ScrollView>();
    list.horizontal = true;
    list.content = list.GetNode().AddChild("Content", LeftBand(1200));
    bubble = BuildPageBubble(scene, list, BottomBand(40));
    bubble->ReceiveNbElem(3);
  });
  RunFor(0.5s);
  EXPECT_EQ(bubble->text->GetColor().a, 0);
  // The bubble stands at the scroll position itself, while its number stays within the 3 elements
  // even at the very end. It is still opaque 0.6 seconds after a move and gone after one more
  // second of rest.
  for (const auto [position, number] : {std::pair{0.33f, "1"}, {0.5f, "2"}, {0.66f, "3"}, {1.f, "3"}, {0.f, "1"}}) {
    bubble->scroll->SetHorizontalPosition(position);
    RunFor(0.6s);
    EXPECT_EQ(bubble->text->GetText(), number);
    EXPECT_EQ(bubble->text->GetColor().a, 1);
    EXPECT_NEAR(bubble->infoPos->GetPlacement().anchorMin.x, position, 1e-4);
  }
  RunFor(1s);
  EXPECT_EQ(bubble->text->GetColor().a, 0);
}

TEST_F(Widgets, TheTabsOfARowShareTheSizeOfTheirLongestLabelAndGrowBackWithTheRoom) {
  Ref<TabsScript> tabs;
  Open([&](Node& scene) {
    tabs = BuildTabs(scene, "Bar", {"Chat", "A much longer label", "Top"}, MiddleLeft({0, 0}, {900, 64}));
  });
  const auto sizes = [&] {
    std::vector<float> fitted;
    for (const auto& label : tabs->labels) fitted.push_back(label->Layout().fontSize);
    return fitted;
  };
  // The size of the style is the upper limit: a wide bar leaves every label at it.
  const float full = theme::kSmallName.text.size;
  EXPECT_THAT(sizes(), testing::Each(full));
  // Too narrow for the long one: all three take the size at which it fits.
  tabs->GetNode().SetSize({560, 64});
  Frames();
  const auto narrow = sizes();
  // Checked first, because three labels left at full size would pass the comparison that follows.
  EXPECT_LT(narrow[1], full);
  EXPECT_THAT(narrow, testing::Each(narrow[1]));
  // The long label was made smaller, not shortened.
  EXPECT_FALSE(tabs->labels[1]->Layout().cut);
  // With the room back, the fit must start again from the full size and not from the reduced one.
  tabs->GetNode().SetSize({900, 64});
  Frames();
  EXPECT_THAT(sizes(), testing::Each(full));
}

}  // namespace
}  // namespace zedivi::ui
