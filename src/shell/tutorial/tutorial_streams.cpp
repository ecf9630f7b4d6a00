/*
 * Derives from the lobby's events which tutorial to open, and which closed ones the server must
 * hear of. A variant whose rooms show is checked against the server's list and this visit's list,
 * then merged with the replay clicks into one request stream. When the canvas is hidden, the
 * latest request becomes the closed variant, which feeds back into this visit's list and, if the
 * server lacks it, into the call.
 */
#include "shell/tutorial/tutorial_streams.h"

#include <algorithm>

namespace zedivi::shell {
namespace {

bool Holds(const GameVariants& list, GameVariant variant) { return std::ranges::count(list, variant) > 0; }

/// The variants that the latest list lacks. Those that come before any list are dropped.
Observable<GameVariant> NotIn(const IObservable<GameVariant>& variants, const IObservable<GameVariants>& lists) {
  return variants
      .WithLatestFrom(lists, [](GameVariant variant,
                                const GameVariants& list) { return GameVariantAndDisplayedVariants{variant, list}; })
      .Filter([](const GameVariantAndDisplayedVariants& pair) {
        return !Holds(pair.DisplayedGameVariants, pair.GameVariant);
      })
      .Map([](const GameVariantAndDisplayedVariants& pair) { return pair.GameVariant; });
}

}  // namespace

Observable<GameVariants> AlreadyDisplayedVariantTutorialFromServerStream::Describe() {
  return userRoomInfoStream_->Map([](const ads::UserRoomInfo& info) { return info.TutorialDisplayedVariants; });
}

Observable<GameVariants> DisplayedTutorialVariantThisGameSessionStream::Describe() {
  const auto add = [](GameVariants closed, GameVariant variant) {
    // A replayed tutorial can close several times, but is listed once.
    if (!Holds(closed, variant)) closed.push_back(variant);
    return closed;
  };
  // Without the empty start, `NotIn` would drop everything until a first tutorial had closed, and
  // so none would open by itself.
  return gameVariantTutorialClosedStream_->Scan(GameVariants(), add).StartWith({});
}

Observable<GameVariant> DisplayGameModeStream::Describe() {
  // The event carries no value, so the variant is read from the lobby at the moment it is raised.
  return gameModeScript_->ModeShowSet().Observe().Map(
      [this] { return static_cast<GameVariant>(gameModeScript_->CurrentVariantId()); });
}

Observable<GameVariant> WantToDisplayTutorialByDisplayingGameModeStream::Describe() {
  // A variant must pass both lists. The second matters once a tutorial has closed while the
  // server's latest list still lacks it.
  return NotIn(NotIn(*displayGameModeStream_, *alreadyDisplayedVariantTutorialFromServerStream_),
               *displayedTutorialVariantThisGameSessionStream_);
}

Observable<GameVariant> WantToDisplayTutorialByClickingOptionReplayButton::Describe() {
  if (playerCurrentProfileScript) {
    // Runs once the profile has been built, as its buttons do not exist before. Without a profile
    // the stream is still returned, but stays silent.
    playerCurrentProfileScript->Use(*this, [this](ReplayTutorialButtons& own) {
      for (const auto& [button, variant] :
           {std::pair{own.tutorialZedivi, GameVariant::Zedivi}, std::pair{own.tutorialCoinche, GameVariant::Coinche},
            std::pair{own.tutorialTASA, GameVariant::AllTrumpNoTrumpDeclaration}}) {
        // Once the button's press has played.
        button->OnClickAsObservable().Subscribe(*this, [this, variant](Unit) { profileClicks_.OnNext(variant); });
      }
    });
  }
  return profileClicks_;
}

Observable<GameVariant> WantToDisplayTutorialStream::Describe() {
  return wantToDisplayTutorialByDisplayingGameModeStream_->Merge(*wantToDisplayTutorialByClickingOptionReplayButton_);
}

Observable<GameVariant> GameVariantTutorialClosedStream::Describe() {
  canvasTutorial->Use(*this, [this](Node& root) {
    root.Get<TutorialScript>()->BecameDisabled().Subscribe(*this, [this] { canvasHidden_.OnNext({}); });
  });
  // Hiding says nothing of the variant, so it is taken from the latest request, whether that came
  // from the rooms or from a replay button.
  return canvasHidden_.WithLatestFrom(*wantToDisplayTutorialStream_, [](Unit, GameVariant variant) { return variant; });
}

Observable<GameVariant> WantToCallValidateTutorialDisplayServiceStream::Describe() {
  return gameVariantTutorialClosedStream_
      ->WithLatestFrom(*alreadyDisplayedVariantTutorialFromServerStream_,
                       [](GameVariant variant, const GameVariants& list) {
                         // With a server list of Coinche alone, closing Zedivi gives a call, while
                         // closing a replay of Coinche gives none.
                         return ShouldCallWithGameVariant{!Holds(list, variant), variant};
                       })
      .Filter([](const ShouldCallWithGameVariant& call) { return call.ShouldCall; })
      .Map([](const ShouldCallWithGameVariant& call) { return call.GameVariant; });
}

}  // namespace zedivi::shell
