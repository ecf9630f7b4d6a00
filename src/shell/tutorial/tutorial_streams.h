#pragma once

#include <vector>

#include "ads/ad_lobby_records.h"
#include "engine/di/late.h"
#include "engine/scene/node.h"
#include "foundation/streams/streams.h"
#include "protocol/model/game_type.h"
#include "shell/tutorial/tutorial.h"
#include "shell/tutorial/tutorial_contracts.h"
#include "shell/tutorial/tutorial_script.h"
#include "ui/kit.h"

// When a tutorial is asked for, and when it counts as seen. Only the server remembers that beyond one lobby visit.

namespace zedivi::shell {

using protocol::GameVariant;
using GameVariants = std::vector<GameVariant>;

/// A variant beside a list of those whose tutorial was seen, as the display rule weighs them.
struct GameVariantAndDisplayedVariants {
  protocol::GameVariant GameVariant;
  GameVariants DisplayedGameVariants;
};
/// A closed variant, and whether the server must be told of it.
struct ShouldCallWithGameVariant {
  bool ShouldCall;
  protocol::GameVariant GameVariant;
};

struct IAlreadyDisplayedVariantTutorialFromServerStream : virtual IObservable<GameVariants> {};
struct IDisplayedTutorialVariantThisGameSessionStream : virtual IObservable<GameVariants> {};
struct IWantToDisplayTutorialByDisplayingGameModeStream : virtual IObservable<GameVariant> {};
struct IWantToDisplayTutorialByClickingOptionReplayButton : virtual IObservable<GameVariant> {};
struct IWantToDisplayTutorialStream : virtual IObservable<GameVariant> {};
struct IGameVariantTutorialClosedStream : virtual IObservable<GameVariant> {};
struct IWantToCallValidateTutorialDisplayServiceStream : virtual IObservable<GameVariant> {};
/// The replay buttons of the player's own profile, which is built at its first opening.
struct ReplayTutorialButtons {
  virtual ~ReplayTutorialButtons() = default;

  Ref<ui::KitButton> tutorialZedivi, tutorialCoinche, tutorialTASA;
};

struct IValidateTutorialDisplayAnswerStream : virtual IObservable<ValidateTutorialDisplayAnswer> {
  virtual void SetAnswer(const ValidateTutorialDisplayAnswer& answer) = 0;
};

class AlreadyDisplayedVariantTutorialFromServerStream final
    : public AbstractHotStream<GameVariants, IAlreadyDisplayedVariantTutorialFromServerStream> {
  Observable<GameVariants> Describe() override;

  Inject<ads::IUserRoomInfoStream> userRoomInfoStream_;
};

/// Those closed during this visit of the lobby. It replays, so that its empty start reaches every reader.
class DisplayedTutorialVariantThisGameSessionStream final
    : public AbstractReplayLastStream<GameVariants, IDisplayedTutorialVariantThisGameSessionStream> {
  Observable<GameVariants> Describe() override;

  Inject<IGameVariantTutorialClosedStream> gameVariantTutorialClosedStream_;
};

/// Each variant whose rooms are about to show, as the lobby sets it.
class DisplayGameModeStream final : public AbstractHotStream<GameVariant, IDisplayGameModeStream> {
  Observable<GameVariant> Describe() override;

  Inject<IGameModeShow> gameModeScript_;
};

/// The variant whose rooms show, when it is in neither list. Until the server has given its list, nothing.
class WantToDisplayTutorialByDisplayingGameModeStream final
    : public AbstractHotStream<GameVariant, IWantToDisplayTutorialByDisplayingGameModeStream> {
  Observable<GameVariant> Describe() override;

  Inject<IDisplayGameModeStream> displayGameModeStream_;
  Inject<IAlreadyDisplayedVariantTutorialFromServerStream> alreadyDisplayedVariantTutorialFromServerStream_;
  Inject<IDisplayedTutorialVariantThisGameSessionStream> displayedTutorialVariantThisGameSessionStream_;
};

class WantToDisplayTutorialByClickingOptionReplayButton final
    : public AbstractHotStream<GameVariant, IWantToDisplayTutorialByClickingOptionReplayButton> {
  Observable<GameVariant> Describe() override;

  /// Absent from a scene without the player's own profile.
  InjectOptional<Late<ReplayTutorialButtons>> playerCurrentProfileScript;
  Subject<GameVariant> profileClicks_;
};

class WantToDisplayTutorialStream final : public AbstractHotStream<GameVariant, IWantToDisplayTutorialStream> {
  Observable<GameVariant> Describe() override;

  Inject<IWantToDisplayTutorialByDisplayingGameModeStream> wantToDisplayTutorialByDisplayingGameModeStream_;
  Inject<IWantToDisplayTutorialByClickingOptionReplayButton> wantToDisplayTutorialByClickingOptionReplayButton_;
};

class WantToDisplayInGameTutorialStream final : public AbstractHotStream<GameVariant, IWantToDisplayTutorialStream> {
  Observable<GameVariant> Describe() override { return *wantToDisplayTutorialByClickingOptionReplayButton_; }

  Inject<IWantToDisplayTutorialByClickingOptionReplayButton> wantToDisplayTutorialByClickingOptionReplayButton_;
};

/// The latest request, each time the canvas goes. The canvas is built at the first request.
class GameVariantTutorialClosedStream final : public AbstractHotStream<GameVariant, IGameVariantTutorialClosedStream> {
  Observable<GameVariant> Describe() override;

  Inject<Late<Node>> canvasTutorial{kTutorialRoot};
  Inject<IWantToDisplayTutorialStream> wantToDisplayTutorialStream_;
  Subject<Unit> canvasHidden_;
};

/// Each closed variant that the server's list lacks.
class WantToCallValidateTutorialDisplayServiceStream final
    : public AbstractHotStream<GameVariant, IWantToCallValidateTutorialDisplayServiceStream> {
  Observable<GameVariant> Describe() override;

  Inject<IGameVariantTutorialClosedStream> gameVariantTutorialClosedStream_;
  Inject<IAlreadyDisplayedVariantTutorialFromServerStream> alreadyDisplayedVariantTutorialFromServerStream_;
};

class ValidateTutorialDisplayAnswerStream final
    : public SubjectStream<ValidateTutorialDisplayAnswer, IValidateTutorialDisplayAnswerStream> {
  void SetAnswer(const ValidateTutorialDisplayAnswer& answer) override { OnNext(answer); }
};

}  // namespace zedivi::shell
