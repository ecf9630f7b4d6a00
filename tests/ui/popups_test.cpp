/*
 * Drives popups, the back key and lazily built panels through a whole scene, with a player that
 * taps and a clock that the tests advance. Popup configs go to the PopupManager, which queues them
 * and shows them on views shared by type; their listeners write to the list heard, whose order is
 * what many expectations check. Popups makes the watched configs, Questions repeats its tests for
 * three question views, and BackKey adds panels to close. The last tests follow bindings and
 * streams between a scene and a panel that is built after it.
 */
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "ui/popups/popup_views.h"
#include "ui/screen_host.h"
#include "ui/ui_test.h"
#include "web/collaborators.h"

namespace zedivi::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Popups : public UiTest {
 protected:
  // Opened in the base constructor because the members of Questions add their popups to root while
  // they are initialised, which comes right after it.
  Popups() { Open(); }

  PopupConfig& Notice(const std::string& name, PopupConfig::Made made = {}) {
    return Watch(AddNotice(*root, name, "", made), name);
  }
  /// Asks through the view of that type. Its buttons read "Yes <name>" and "No <name>", which are no keys.
  PopupQuestionConfig& Question(const std::string& name, TypePopup type = TypePopup::Modal) {
    standIns.insert({name, "No " + name, "Yes " + name});
    if (type == TypePopup::LeftRight) return Watch(AddChoice(*root, name, "", "No " + name, "Yes " + name), name);
    return Watch(AddQuestion(*root, name, "No " + name, "Yes " + name, type), name);
  }
  void Show(std::initializer_list<PopupConfig*> configs) {
    for (auto* config : configs) popups->ShowPopup(*config);
  }
};

TEST_F(Popups, AViewIsBuiltAtTheFirstShowingOfOneOfItsTypesAndServesThemAll) {
  const auto views = [this](const std::string& name) {
    return std::ranges::count_if(popups->GetNode().Parent()->Children(),
                                 [&](const auto& child) { return child->Name() == name; });
  };
  EXPECT_EQ(views("PopupModal") + views("PopupNotification"), 0);
  auto& question = Question("Question");
  auto& receipt = Watch(AddNotice(*root, "Receipt", "", TypePopup::Transaction), "Receipt");
  // The same question shows twice, so a view built per showing would be counted twice below.
  for (const char* answer : {"Yes Question", "No Question"}) {
    Show({&question});
    RunFor(1s);
    player.Tap(answer);
    RunFor(1s);
  }
  EXPECT_EQ(views("PopupModal"), 1);
  EXPECT_EQ(views("PopupNotification"), 0) << "Built for its own types only";
  Show({&Notice("Notice"), &receipt});
  for (const char* shown : {"Notice", "Receipt"}) {
    player.Wait(shown);
    player.Tap("PopupNotification");
    RunFor(1s);
  }
  EXPECT_EQ(views("PopupNotification"), 1);
  EXPECT_THAT(heard, ElementsAre("Question closed", "Question yes", "Question closed", "Question no", "Notice closed",
                                 "Receipt closed"));
}

TEST_F(Popups, AQuestionsButtonsTintWhilePressedAndItAnswersOnceAtTheRelease) {
  auto& question = Question("Q");
  Show({&question});
  RunFor(1s);
  auto& modal = *root->GetAllInChildren<PopupModal>().at(0);
  EXPECT_EQ(modal.TextBtnLeft->GetText(), "No Q");
  // The graph watched for the tint: its red falls below 0.9 within the half second of the hold,
  // and it must be white again a second after the release.
  const Graphic& face = *modal.buttonRight->graphs.at(0);
  player.Hold("Yes Q");
  RunFor(0.5s);
  EXPECT_LT(face.GetColor().r, 0.9f);
  EXPECT_THAT(heard, IsEmpty());
  player.Release();
  RunFor(1s);
  EXPECT_EQ(face.GetColor(), kWhite);
  EXPECT_THAT(heard, ElementsAre("Q closed", "Q yes"));
}

TEST_F(Popups, ThreeQueuedShowInOrderAndEachClosesOnce) {
  auto &unique = Question("Unique"), &sameView = Question("Second");
  auto& timed = Notice("Timed", {.timeBeforeClose = 2.5s});
  // Five requests make three showings, since a popup that is unique, as these are by default, is
  // not queued again while it waits or shows. Second shares its view with Unique, so it must not
  // count as showing merely because that view is up.
  Show({&unique, &timed, &unique, &sameView, &timed});
  EXPECT_TRUE(popups->IsPopupWaitingOrShowing(sameView));
  EXPECT_FALSE(popups->IsPopupShowing(sameView));

  // Longer than the 2.5 seconds of Timed, so a time counted from the request would have run out
  // before Timed appeared. The 2.3 seconds further down end just short of it.
  RunFor(4s);
  player.Tap("Yes Unique");
  player.Wait("Timed");
  RunFor(2.3s);
  EXPECT_TRUE(player.Sees("Timed")) << "Its time counts from its own show";
  player.Tap("No Second");
  RunFor(1s);
  EXPECT_THAT(heard, ElementsAre("Unique closed", "Unique yes", "Timed closed", "Second closed", "Second no"));
  EXPECT_FALSE(popups->PopupOpen());
}

TEST_F(Popups, OneThatIsNotUniqueShowsOncePerRequestLessOnePerCancel) {
  auto& first = Notice("First", {.timeBeforeClose = 0.5s});
  auto& repeated = Notice("Repeated", {.timeBeforeClose = 0.5s, .isUnique = false});
  Show({&first, &repeated, &repeated, &repeated});
  // First still holds the screen, so the cancel meets waiting requests alone and takes away one of
  // them: 3 - 1 = 2 showings.
  popups->CancelPopup(repeated);
  RunFor(5s);
  EXPECT_THAT(heard, ElementsAre("First closed", "Repeated closed", "Repeated closed"));
}

TEST_F(Popups, OneShownByACloseListenerSendsTheOldestToTheBack) {
  auto &a = Notice("A"), &b = Notice("B"), &c = Notice("C"), &extra = Notice("Extra");
  // The false adds this listener beside the one that writes "A closed"; passing true would replace
  // that one.
  a.AddOnCloseFunction(owner, [&] { popups->ShowPopup(extra); }, false);
  Show({&a, &b, &c});
  // When A closes, B and C are waiting. Extra takes the free place and B, the oldest, moves behind
  // C, which gives Extra, C, B.
  for (const char* name : {"A", "Extra", "C", "B"}) {
    player.Wait(name, 1s);
    player.Tap("PopupNotification");
  }
  RunFor(1s);
  EXPECT_THAT(heard, ElementsAre("A closed", "Extra closed", "C closed", "B closed"));
}

TEST_F(Popups, OneThatCannotShowOrHasDiedDoesNotHoldUpTheQueue) {
  Node& shortLived = root->AddChild("ShortLived");
  standIns.insert({"Showing", "a", "b"});
  auto &viewless = AddNotice(*root, "", "", TypePopup::ForgottenType), &last = Notice("Last");
  // One popup dies on the screen, one dies in the queue and one has a type without a view. Last
  // must still get its turn, and the type without a view is the one that leaves an error.
  Show({&AddQuestion(shortLived, "Showing", "a", "b"), &AddNotice(shortLived, "Waiting", ""), &viewless, &last});
  player.Wait("Showing");
  shortLived.Destroy();
  player.Wait("Last", 2s);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown popup type in GetPopupScript: ForgottenType"));
}

TEST_F(Popups, TextsAreLookedUpThenReplacedPairByPairButAnAmountIsNot) {
  auto& receipt = AddNotice(*root, "%A% and %B%", "COMMON_YES", TypePopup::Transaction);
  receipt.UpText2 = "COMMON_NO";
  receipt.SetKeyValueToReplace({{"%A%", "<b>%B%"}, {"%B%", "%A%"}});
  Show({&receipt});
  // The pairs run one after the other over the whole text. The first gives "<b>%B% and %B%", and
  // the second also replaces the %B% that the first brought in. The %A% it leaves is not looked at
  // again.
  EXPECT_EQ(player.Read("Title"), "<b>%A% and %A%");
  EXPECT_EQ(player.Read("Message"), "COMMON_YES");
  EXPECT_EQ(player.Read("Detail"), "No");
}

// A notice stands for its own text; the questions warn of any text that is missing, and a question with two
// buttons keeps both, an empty one too.
TEST_F(Popups, OnlyTheQuestionsWarnOfAMissingTextAndTheModalKeepsAnEmptyButton) {
  standIns.insert({"Plain words", "No Plain words", "Yes Plain words", ""});
  Show({&Notice("Plain words")});
  player.Tap("Plain words");
  RunFor(1s);
  EXPECT_FALSE(WasLogged(R"(Key "Plain words" not found)"));
  for (const TypePopup type : {TypePopup::Modal, TypePopup::ModalV2, TypePopup::LeftRight}) {
    SCOPED_TRACE(NameOf(type));
    auto& question = Question("Plain words", type);
    // Making the question logs nothing; the lookup that warns happens when it is shown.
    EXPECT_FALSE(WasLogged(R"(Key "Plain words" not found)"));
    Show({&question});
    EXPECT_TRUE(WasLogged(R"(Key "Plain words" not found)"));
    player.Tap("Yes Plain words");
    RunFor(1s);
    // Emptied so that the next view has to give its own warning.
    logged.clear();
  }
  auto& question = AddQuestion(*root, "COMMON_OK", "", "COMMON_YES");
  Show({&question});
  EXPECT_TRUE(popups->View<PopupModal>(TypePopup::Modal).buttonLeft->GetNode().IsActiveInHierarchy());
  // An empty text is looked up like any other, so the warning names an empty key.
  EXPECT_TRUE(WasLogged(R"(Key "" not found)"));
}

TEST_F(Popups, ANoticesBottomTextIsItsLowerLineAndATapOnItClosesIt) {
  auto& notice = Notice("Notice");
  notice.UpText1 = "Above";
  notice.BottomText = "Below";
  Show({&notice});
  player.Wait("Below");
  EXPECT_EQ(player.Read("Bottom/BottomText"), "Below");
  EXPECT_FALSE(player.Sees("Ok"));
  player.Tap("PopupNotification");
  RunFor(1s);
  EXPECT_THAT(TakeHeard(), ElementsAre("Notice closed"));

  // One that closes by itself alone does not close at a tap, and one without a lower text hides only that text.
  auto& alone = Notice("Notice", {.timeBeforeClose = 2s});
  alone.UpText1 = "Above";
  // With this off the tap does nothing, and the popup goes when its two seconds are over.
  alone.HideOnclick = false;
  Show({&alone});
  player.Wait("Above");
  player.Tap("PopupNotification");
  EXPECT_TRUE(player.Sees("Above"));
  EXPECT_FALSE(player.Sees("BottomText"));
  RunFor(3s);
  EXPECT_THAT(TakeHeard(), ElementsAre("Notice closed"));
}

TEST_F(Popups, ASlidingNoticeClosesOnItsOneButtonAndAPanelOutsideTheManagerDoesNot) {
  auto& notice = Watch(AddQuestion(*root, "News", "", "", TypePopup::NotificationV2), "News");
  notice.BottomText = "Fine";
  // This does not stop the one button of this view from closing it, unlike the buttons of the
  // question views.
  notice.HideOnclick = false;
  standIns.insert({"News", "Fine"});
  Show({&notice});
  player.Tap("Fine");
  EXPECT_FALSE(player.Sees("No"));
  RunFor(1s);
  EXPECT_THAT(TakeHeard(), ElementsAre("News closed"));

  auto& panel = Instantiate([&]() -> auto& { return BuildPopupModalV2(*root, "Welcome"); });
  // Without a config no manager stands behind the panel: the tap on its button neither hides it
  // nor is heard, and the hide event comes from the explicit Hide.
  panel.noPopupConfig = true;
  panel.SetHideEvent(owner, Note("gone"));
  panel.Show();
  player.Tap("Yes");
  RunFor(1s);
  EXPECT_THAT(heard, IsEmpty());
  panel.Hide();
  RunFor(1s);
  EXPECT_THAT(heard, ElementsAre("gone"));
}

TEST_F(Popups, CallsThatFailTogetherShowOneErrorAndItsLastHandlerRuns) {
  auto& error = root->Context().Resolve<web::IWebserviceErrorPopup>();
  error.SetCloseHandler(owner, Note("old"));
  error.SetCloseHandler(owner, Note("new"));
  error.Show();
  error.Show();
  player.Tap("PopupNotification");
  RunFor(1s);
  // The second handler took the place of the first, and the second Show queued nothing, as no
  // popup is open after one tap.
  EXPECT_THAT(heard, ElementsAre("new"));
  EXPECT_FALSE(popups->PopupOpen());
}

class Questions : public Popups, public testing::WithParamInterface<TypePopup> {
 protected:
  // Both have the same type and so share one view, which B can have only after A has given it up.
  PopupQuestionConfig &a = Question("A", GetParam()), &b = Question("B", GetParam());
};

INSTANTIATE_TEST_SUITE_P(EachView, Questions,
                         testing::Values(TypePopup::Modal, TypePopup::ModalV2, TypePopup::LeftRight),
                         [](const auto& info) { return NameOf(info.param); });

TEST_P(Questions, AnAnswerSurvivesTheNextPopupOnTheSameView) {
  Show({&a, &b});
  player.Tap("Yes A");
  player.Tap("No B");
  RunFor(1s);
  EXPECT_THAT(TakeHeard(), ElementsAre("A closed", "A yes", "B closed", "B no"));

  Show({&a, &b});
  player.Tap("Yes A");
  // The answer is taken at the tap but told after the hide, so A counts as showing until then. The
  // cancel falls into that gap: the answer is still delivered, while "A closed" is not.
  ASSERT_TRUE(popups->IsPopupShowing(a));
  popups->CancelPopup(a);
  RunFor(1s);
  EXPECT_THAT(heard, ElementsAre("A yes")) << "Even when its hide is cut short";
  EXPECT_TRUE(player.CanTap("No B"));
}

TEST_P(Questions, WithoutHideOnClickTheAnswerComesAtOnceAndAgainAfterTheHide) {
  a.HideOnclick = false;
  Show({&a});
  player.Tap("No A");
  RunFor(1s);
  EXPECT_THAT(TakeHeard(), ElementsAre("A no"));
  EXPECT_TRUE(player.Sees("A"));
  popups->CancelPopup(a);
  RunFor(1s);
  // The list was emptied above, so this is a second delivery of the same answer, made when the
  // view has hidden.
  EXPECT_THAT(heard, ElementsAre("A no"));
  EXPECT_FALSE(player.Sees("A"));
}

TEST_P(Questions, ACancelOrTwoBacksAtAnyMomentLeaveTheViewSound) {
  // Zero frames cancels right after the request, and the larger counts do so ever later in the
  // showing.
  for (const int frames : {0, 1, 5, 60}) {
    SCOPED_TRACE(frames);
    Show({&a, &b});
    Frames(frames);
    popups->CancelPopup(a);
    EXPECT_TRUE(popups->IsPopupShowing(b));
    Frames(frames);
    popups->BackFromCurrentPopup();
    Frames(1);
    // Comes one frame after the first back, while B is still hiding, and must not close it a
    // second time.
    popups->BackFromCurrentPopup();
    RunFor(1s);
    EXPECT_THAT(TakeHeard(), ElementsAre("B closed"));
    EXPECT_FALSE(player.Sees("B"));

    // Cancelled with nothing waiting, then asked for again in the middle of its hide.
    Show({&a});
    Frames(frames);
    popups->CancelPopup(a);
    Frames(2);
    Show({&b});
    player.Tap("Yes B", 2s);
    RunFor(1s);
    EXPECT_THAT(TakeHeard(), ElementsAre("B closed", "B yes"));
  }
}

std::string NameOf(PopupAnswer answer) {
  // The names stand in the order of the enumerators, because the answer's value is the index. A
  // new or moved answer needs its name at the same place.
  static constexpr const char* kNames[] = {"no", "yes", "closed", "cancelled"};
  return kNames[static_cast<int>(answer)];
}

/// Notes what became of the popup once it is known.
Task<> AskAndNote(Ref<PopupManager> popups, Ref<PopupConfig> config, CancellationToken token,
                  std::vector<std::string>* heard, std::string name) {
  // The coroutine goes on after its caller has returned, so its parameters are values or handles
  // and no references to the caller's locals; heard points to a list that must outlive the wait.
  // When the token is cancelled the await throws, the next line is skipped and nothing is noted.
  const PopupAnswer answer = co_await popups->Ask(*config, token);
  heard->push_back(name + " asked: " + NameOf(answer));
}

TEST_P(Questions, AnAskedPopupWaitsItsTurnAndGivesItsButtonAfterTheCloseListeners) {
  AskAndNote(popups, a, {}, &heard, "A").Forget(owner);
  AskAndNote(popups, b, {}, &heard, "B").Forget(owner);
  // The feature's own listeners, replaced after the asking.
  a.AddOnCloseFunction(owner, Note("A closed"), true);
  b.AddOnAnswer(owner, [this](bool yes) { heard.push_back(yes ? "B yes" : "B no"); });
  EXPECT_TRUE(popups->IsPopupShowing(a));
  EXPECT_TRUE(popups->IsPopupWaitingOrShowing(b));
  player.Tap("Yes A");
  RunFor(0.1s);
  EXPECT_FALSE(popups->IsPopupShowing(b)) << "Not before the first has gone";
  player.Tap("No B", 2s);
  RunFor(1s);
  EXPECT_THAT(heard, ElementsAre("A closed", "A yes", "A asked: yes", "B closed", "B asked: no", "B no"));
}

TEST_P(Questions, AskedWithoutHideOnClickItAnswersAtTheClickAndStays) {
  a.HideOnclick = false;
  auto answer = popups->Ask(a);
  player.Tap("No A");
  // No time is advanced after the tap, so the answer must not depend on a hide.
  ASSERT_TRUE(answer.IsDone());
  EXPECT_EQ(answer.TakeResult(), PopupAnswer::No);
  EXPECT_TRUE(popups->IsPopupShowing(a));
}

TEST_F(Popups, AnAskedPopupThatGoesWithoutAnAnswerIsClosedAndOneThatCannotShowIsCancelled) {
  PopupConfig& notice = Notice("Notice");
  auto& question = Question("Question");
  auto& timed = Watch(AddQuestion(*root, "Timed", "No Timed", "Yes Timed", {.timeBeforeClose = 1s}), "Timed");
  Node& shortLived = root->AddChild("ShortLived");
  auto &dying = AddNotice(shortLived, "Dying", ""), &cancelled = Notice("Cancelled");
  auto& viewless = AddNotice(*root, "", "", TypePopup::ForgottenType);
  for (PopupConfig* config :
       std::initializer_list<PopupConfig*>{&notice, &question, &timed, &dying, &cancelled, &viewless}) {
    AskAndNote(popups, *config, {}, &heard, config->UpText0.empty() ? "Viewless" : config->UpText0).Forget(owner);
  }
  // Fifth in the queue, yet the first to be heard: a cancel ends the asking at once and does not
  // wait for the popup's turn.
  popups->CancelPopup(cancelled);
  player.Tap("PopupNotification");
  player.Wait("Question", 1s);
  popups->BackFromCurrentPopup();
  player.Wait("Timed", 1s);
  player.Wait("Dying", 3s);
  // Dying is on the screen at this point. Losing its node counts as cancelled, whereas the back
  // key and a time that runs out count as closed.
  shortLived.Destroy();
  RunFor(1s);
  EXPECT_THAT(heard, ElementsAre("Cancelled asked: cancelled", "Notice closed", "Notice asked: closed",
                                 "Question closed", "Question asked: closed", "Timed closed", "Timed asked: closed",
                                 "Dying asked: cancelled", "Viewless asked: cancelled"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown popup type in GetPopupScript: ForgottenType"));
  EXPECT_FALSE(popups->PopupOpen());
}

TEST_F(Popups, AnAskerThatStopsWaitingWithdrawsItsPopupAndIsNeverResumed) {
  auto &showing = Question("Showing"), &cancelled = Question("Cancelled"), &dropped = Question("Dropped");
  auto &ended = Question("Ended"), &shared = Question("Shared");
  AskAndNote(popups, showing, {}, &heard, "Showing").Forget(owner);
  CancellationSource source;
  auto cancelledAnswer = popups->Ask(cancelled, source.Token());
  // Held in an optional so that the task can be destroyed while it waits, which is one of three
  // ways to stop waiting here. The others are a cancelled token and the end of the lifetime that
  // runs the asker.
  std::optional<Task<PopupAnswer>> droppedAnswer = popups->Ask(dropped);
  Lifetime flow;
  AskAndNote(popups, ended, flow.Token(), &heard, "Ended").Forget(flow);
  AskAndNote(popups, shared, flow.Token(), &heard, "Shared by the ended one").Forget(flow);
  // A second asker for the same popup, under another owner. The popup may be withdrawn only when
  // nobody waits for it, so it stays after the flow has ended.
  AskAndNote(popups, shared, {}, &heard, "Shared").Forget(owner);

  source.Cancel();
  ASSERT_TRUE(cancelledAnswer.IsDone());
  EXPECT_THROW(cancelledAnswer.TakeResult(), OperationCanceled);
  droppedAnswer.reset();
  flow.End();
  for (const auto* config : {&cancelled, &dropped, &ended}) EXPECT_FALSE(popups->IsPopupWaitingOrShowing(*config));
  EXPECT_TRUE(popups->IsPopupWaitingOrShowing(shared)) << "Someone still waits for it";

  player.Tap("Yes Showing");
  player.Tap("Yes Shared", 2s);
  RunFor(1s);
  EXPECT_THAT(heard, ElementsAre("Showing closed", "Showing yes", "Showing asked: yes", "Shared closed", "Shared yes",
                                 "Shared asked: yes"));

  // Cancelled while it shows, the next one takes its place.
  auto showingAnswer = popups->Ask(showing, source.Renew());
  auto nextAnswer = popups->Ask(ended);
  source.Cancel();
  EXPECT_TRUE(popups->IsPopupShowing(ended));
  EXPECT_FALSE(nextAnswer.IsDone());

  LoadScene();
  ASSERT_TRUE(nextAnswer.IsDone());
  // The end of the scene throws in the asker, unlike the loss of the popup's node alone, which
  // gives the answer Cancelled.
  EXPECT_THROW(nextAnswer.TakeResult(), OperationCanceled) << "Its scene has ended";
}

class BackKey : public Popups {
 protected:
  Node& Panel(const std::string& name, bool allowBanner) {
    return Instantiate([&]() -> Node& {
      Node& node = root->AddChild(name);
      auto& panel = node.Add<FullscreenPopupScript>();
      panel.allowBanner = allowBanner;
      panel.onCloseFullscreenPopup.Connect(node, [this, &node] {
        heard.push_back(node.Name());
        // Closing is left to the listener. Deactivating the node is what takes the panel's entry
        // off the back key's stack, so that the next press reaches what lies under it.
        node.SetActive(false);
      });
      return node;
    });
  }
  void Escape(int times = 1) {
    while (times-- > 0) {
      player.Back();
      // Gives what was closed time to go before the next press.
      RunFor(0.6s);
    }
  }
};

/// Whatever of a scene the back key folds: open until it is folded.
class Foldable final : public Component,
                       public IBurgerMenu,
                       public IExpandablePanel,
                       public INavigationHistory,
                       public IPlayerShortCut {
 public:
  bool Open() const override { return open_; }
  void CloseMenu() override { Fold(); }
  bool Expanded() const override { return open_; }
  void SetExpanded(bool expanded) override {
    if (!expanded) Fold();
  }
  bool CanGoBack() const override { return open_; }
  void GoBack() override { Fold(); }
  bool IsOpen() const override { return open_; }
  void RequestClose() override { Fold(); }

  // Must be set before the first fold, which writes through it without a test for null.
  std::vector<std::string>* heard = nullptr;

 private:
  // All four ways of closing end here. With open_ false the thing reports itself closed through
  // all its interfaces, so the next press passes on to another one.
  void Fold() {
    open_ = false;
    heard->push_back(GetNode().Name());
  }
  bool open_ = true;
};

TEST_F(BackKey, ClosesTheInnermostThingAndThenAsksAboutQuitting) {
  const auto foldable = [this](Node& parent, const std::string& name) -> Foldable& {
    auto& thing = parent.AddChild(name).Add<Foldable>();
    thing.heard = &heard;
    return thing;
  };
  // The scene is opened again with a builder, so that the shortcut is already bound in its context
  // while the rest is built.
  Open([&](Node& scene) { scene.Context().BindInstance(foldable(scene, "shortcut")).As<IPlayerShortCut>(); });
  back->burgerMenu = foldable(*root, "burger");
  back->homePanel = foldable(*root, "home");
  back->chatPanel = foldable(*root, "chat");
  back->navigationHistory = foldable(*root, "history");
  back->quitPopup->BackConfirmed.Connect(owner, Note("quit"));
  Panel("panel", false);
  auto& notice = Notice("popup");
  notice.AddOnBackFunction(owner, Note("popup back"), true);
  Show({&notice});

  back->SetDisable(true);
  Escape();
  EXPECT_THAT(heard, IsEmpty());
  back->SetDisable(false);
  Escape(7);
  // Seven presses give eight entries, since the popup tells both of the back and of its closing.
  EXPECT_THAT(TakeHeard(),
              ElementsAre("popup back", "popup closed", "shortcut", "panel", "burger", "home", "chat", "history"));
  EXPECT_FALSE(popups->PopupOpen());

  Escape();
  EXPECT_TRUE(player.Sees(Localize("LOBBY_QUIT_QUESTION")));
  Escape();
  EXPECT_FALSE(player.Sees(Localize("LOBBY_QUIT_QUESTION")));
  for (const char* answer : {"Stay", "Leave"}) {
    // On the second round this checks the answer "Stay", which must not have raised anything.
    // "Leave" is checked after the loop.
    EXPECT_THAT(heard, IsEmpty());
    Escape();
    player.Tap(answer);
    RunFor(1s);
  }
  EXPECT_THAT(heard, ElementsAre("quit"));
}

TEST_F(BackKey, APanelThatGoesTakesItsOwnEntryOffTheStack) {
  std::vector<bool> visible;
  back->fullscreenPopupVisible.Connect(owner, [&](bool shown) { visible.push_back(shown); });
  Node& under = Panel("under", true);
  Panel("over", false);
  under.SetActive(false);
  EXPECT_FALSE(back->AllowBanner());
  Escape();
  EXPECT_THAT(heard, ElementsAre("over"));
  EXPECT_TRUE(back->AllowBanner());
  // One entry for each change of the stack: two panels come, then "under" goes while "over"
  // remains, so it is still true, and false follows when the last one closes.
  EXPECT_THAT(visible, ElementsAre(true, true, true, false));
}

/// What a lazy panel's own context holds, and what its component was given.
struct LazyProbe {
  int value = 0;
};

class LazyProbeReader final : public Component {
 public:
  Inject<LazyProbe> probe;
  Inject<PopupManager> popups;
};

TEST_F(BackKey, ALazyPanelIsBuiltOnceAtItsFirstOpeningInAContextOfItsOwn) {
  auto& host = root->Add<ScreenHost>();
  host.backKey = back;
  int builds = 0;
  LazyProbe probe{7};
  const LazyPanel lazy = host.AddLazyPanel({.name = "Lazy"}, [&](FullscreenPopupScript& panel) {
    ++builds;
    Node& node = panel.GetNode();
    node.Context().BindInstance(probe);
    node.AddChild("Reader").Add<LazyProbeReader>();
    panel.onCloseFullscreenPopup.Connect(node, [this, &node] {
      heard.push_back("lazy");
      node.SetActive(false);
    });
  });
  // Added while the lazy panel is still unbuilt, to show below that an empty node keeps its place
  // in the drawing order.
  FullscreenPopupScript& later = host.AddPanel({.name = "Later"});
  Frames();
  EXPECT_FALSE(lazy.IsBuilt());
  ASSERT_NE(root->Find("Lazy"), nullptr);
  EXPECT_EQ(root->Find("Lazy")->ChildCount(), 0) << "Nothing of it exists before it is asked for";
  EXPECT_TRUE(root->Find("Lazy")->Components().empty());
  EXPECT_EQ(root->Context().TryResolve<LazyProbe>(), nullptr);

  // Opening through the copy and then through the original must build once, so copies have to
  // share what was built.
  const LazyPanel copy = lazy;  // NOLINT(performance-unnecessary-copy-initialization): the copy is what is tried
  copy.Open();
  lazy.Open();
  Frames();
  EXPECT_EQ(builds, 1);
  ASSERT_TRUE(lazy.IsBuilt());
  Node& node = lazy.Built().GetNode();
  EXPECT_TRUE(node.IsActiveInHierarchy());
  auto* reader = node.Find("Reader")->Get<LazyProbeReader>();
  EXPECT_EQ(reader->probe->value, 7) << "Its own bindings reach its nodes";
  EXPECT_EQ(&*reader->popups, &*popups) << "and the scene's too";
  EXPECT_EQ(root->Context().TryResolve<LazyProbe>(), nullptr) << "but its own stay in it";
  EXPECT_LT(node.SiblingIndex(), later.GetNode().SiblingIndex()) << "It is drawn under the panels added after it";

  Escape();
  EXPECT_THAT(TakeHeard(), ElementsAre("lazy")) << "The back key closes it as any panel";
  EXPECT_FALSE(node.IsActiveSelf());
  lazy.Open();
  EXPECT_EQ(builds, 1);
  // A default one has no panel behind it, so there is nothing to build or return.
  EXPECT_THROW(LazyPanel().Built(), std::logic_error);
}

// Streams are bound and injected by type. Separate interfaces keep the int streams apart in one
// container.
struct IProbeStream : virtual IObservable<int> {};
struct IProbeLinesStream : virtual IObservable<int> {};
struct IProbeResetStream : virtual IObservable<Unit> {};
struct IProbeDoubledStream : virtual IObservable<int> {};

/// In the panel, bound before the listener that hears it, as a stream of a late screen is.
class ProbeDoubledStream final : public AbstractHotStream<int, IProbeDoubledStream> {
  Observable<int> Describe() override {
    return latest_->Map([](int value) { return 2 * value; });
  }
  Inject<IProbeStream> latest_;
};

class ProbeListener final : public AbstractController {
 public:
  std::vector<int> doubled, lines;

 private:
  void InitializeController() override {
    doubled_->Subscribe(*this, [this](int value) { doubled.push_back(value); });
    lines_->Subscribe(*this, [this](int value) { lines.push_back(value); });
  }
  Inject<IProbeDoubledStream> doubled_;
  Inject<IProbeLinesStream> lines_;
};

TEST_F(BackKey, ALatePanelHearsWhatItsSceneKeptOnceAllOfItListensAndLaterSubscribersOnlyWhatIsNew) {
  SubjectStream<int, IProbeStream> latest;
  SubjectStream<int, IProbeLinesStream> lines;
  SubjectStream<Unit, IProbeResetStream> resets;
  Open([&](Node& scene) {
    Container& context = scene.Context();
    context.BindInstance(latest).As<IProbeStream>();
    context.BindInstance(lines).As<IProbeLinesStream>();
    context.BindInstance(resets).As<IProbeResetStream>();
    // The keepers belong to the scene, because they must listen before the panel exists. The panel
    // reads them through the matching ReadLatest and ReadAll, which take the same stream types.
    KeepLatest<IProbeStream>(context);
    KeepAll<IProbeLinesStream, IProbeResetStream>(context);
  });
  auto& host = root->Add<ScreenHost>();
  host.backKey = back;
  const LazyPanel lazy = host.AddLazyPanel({.name = "Lazy"}, [](FullscreenPopupScript& panel) {
    Container& context = panel.GetNode().Context();
    ReadLatest<IProbeStream>(context);
    ReadAll<IProbeLinesStream, IProbeResetStream>(context);
    BindStream<ProbeDoubledStream>(context);
    BindController<ProbeListener>(context);
  });
  // Sent while the panel is unbuilt. Of 1 and 2 the later one is kept, which the doubling stream
  // turns into 2 * 2 = 4; the 10 is dropped by the reset, which leaves 11 and 12.
  latest.OnNext(1);
  latest.OnNext(2);
  lines.OnNext(10);
  resets.OnNext(Unit());
  lines.OnNext(11);
  lines.OnNext(12);

  // Building the panel, even without opening it, starts its controller and hands over what was
  // kept.
  Container& panel = lazy.Built().GetNode().Context();
  auto& listener = panel.Resolve<ProbeListener>();
  EXPECT_THAT(listener.doubled, ElementsAre(4)) << "The latest, through a stream that connected before it was heard";
  EXPECT_THAT(listener.lines, ElementsAre(11, 12)) << "Every line since the latest reset, in order";

  std::vector<int> later;
  panel.Resolve<IProbeStream>().Subscribe(owner, [&](int value) { later.push_back(value); });
  latest.OnNext(3);
  lines.OnNext(13);
  EXPECT_THAT(listener.doubled, ElementsAre(4, 6));
  EXPECT_THAT(listener.lines, ElementsAre(11, 12, 13));
  EXPECT_THAT(later, ElementsAre(3)) << "A subscriber after the start hears what is new, as of the scene's own stream";
}

// What the scene hears of a late panel's views waits for all of them, and a view given at the panel's start is given
// once the panel's objects are injected, before its first opening.
TEST_F(BackKey, TheScenesStreamsHearALatePanelsViewsOnceTheyAreAllGiven) {
  Container& scene = root->Context();
  scene.Bind<Late<LazyProbeReader>>();
  scene.Bind<Late<Button>>();
  std::vector<int> values;
  // Takes holders that are still empty. The function that joins the views can run only when both
  // have been set, so it may use them as plain references.
  LateStream<int>(
      owner,
      [](LazyProbeReader& reader, Button& button) {
        return button.onClick.Observe().Map([&reader](Unit) { return reader.probe->value; });
      },
      scene.Resolve<Late<LazyProbeReader>>(), scene.Resolve<Late<Button>>())
      .Subscribe(owner, [&](int value) { values.push_back(value); });
  auto& host = root->Add<ScreenHost>();
  LazyProbe probe{7};
  int atStart = 0;
  Button* built = nullptr;
  const LazyPanel lazy = host.AddLazyPanel({.name = "Lazy"}, [&](FullscreenPopupScript& panel) {
    Node& node = panel.GetNode();
    Container& context = node.Context();
    context.BindInstance(probe);
    auto& reader = node.AddChild("Reader").Add<LazyProbeReader>();
    built = &node.AddChild("Button").Add<Button>();
    scene.Resolve<Late<Button>>().Set(*built);
    // A click before the reader is given has nobody to hear it and is not made up for later, so
    // one value is expected at the end.
    built->onClick.Invoke();
    // During the build the reader's probe is not yet injected, so reading it directly here would
    // come too early. What is passed to Then runs after the injection, and the value of 7 proves
    // it.
    context.Resolve<PanelStart>().Then([&] {
      atStart = reader.probe->value;
      scene.Resolve<Late<LazyProbeReader>>().Set(reader);
    });
  });
  lazy.Built();
  EXPECT_EQ(atStart, 7);
  // The start does not wait for an opening: the panel has been built and started, but its node is
  // still inactive.
  EXPECT_FALSE(lazy.GetNode().IsActiveSelf());
  EXPECT_THAT(values, IsEmpty()) << "Nothing before the last view is given";
  built->onClick.Invoke();
  EXPECT_THAT(values, ElementsAre(7));
}

}  // namespace
}  // namespace zedivi::ui
