#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/di/late.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"

// The streams between a scene and a panel built after the scene's start, in the panel's own context.
//
// The panel has missed what the scene's streams gave before it. The scene keeps the latest item of each stream that
// the panel reads, and the panel's context reads that stream through its keeper:
//
//   KeepLatest<IClubsConfigStream>(scene);         where the scene's streams are bound
//   ReadLatest<IClubsConfigStream>(panelContext);  in the panel's builder: its `Inject<IClubsConfigStream>` gets the
//                                                  latest item first, then every newer one
//
// A panel that reads several names them once, for both sides:
//
//   using InformationReads = PanelReads<IClubsConfigStream, IMyClubOverViewStream>;
//   InformationReads::Keep(scene);
//   InformationReads::Read(panelContext);
//
// A panel that shows a history (a chat, a journal) reads every item since the latest of a reset stream (the player's
// leaving the club) in place of the latest:
//
//   KeepAll<IChatMessageStream, INoMoreInClubNotificationStream>(scene);
//   ReadAll<IChatMessageStream, INoMoreInClubNotificationStream>(panelContext);
//
// What the scene hears from its start of a stream that the panel's nodes make goes through an outlet, which the
// scene binds under the stream's interface and which the panel's own stream of that interface feeds:
//
//   AddOutlet<IJoinRequestAnswerStream>(scene);
//   BindStream<JoinRequestAnswerStream>(panelContext);
//   FeedOutlet<IJoinRequestAnswerStream>(panelContext);
//
// What the scene's own streams make of the panel's views waits for them: each is bound in the scene as a `Late<T>`,
// which the panel's build gives, or its start (`PanelStart::Then`) for a view that may only be used once the panel's
// objects are awake, such as a list:
//
//   LateStream<Unit>(*this, [](IBaseButton& button) { return button.OnClickAsObservable(); }, *button_);

namespace zedivi::inline foundation {

/// In a panel's context, told once its objects have all been injected and woken. The readers below give what the
/// scene kept to what subscribed until then, once every one of them listens, as the scene's own streams heard it
/// after the scene's start; what subscribes later hears only the newer items, as of the scene's streams.
class PanelStart final {
 public:
  void Started() {
    if (std::exchange(started_, true)) return;
    for (const Function<void()>& run : std::exchange(then_, {})) run();
    signal_.OnNext(Unit());
  }

  /// Runs `run` at the start, before the readers give what was kept; at once if the panel has started.
  void Then(Function<void()> run) {
    if (started_) return run();
    then_.push_back(std::move(run));
  }

  /// What was kept, to a subscriber from before the start, and from then on the newer items.
  template <class T>
  Observable<T> Read(Observable<T> kept, Observable<T> live) {
    return rx::Defer(
        [this, kept, live] { return started_ ? live : signal_.First().FlatMap([kept](Unit) { return kept; }); });
  }

 private:
  bool started_ = false;
  std::vector<Function<void()>> then_;
  Subject<Unit> signal_;
};

/// Runs from the scene's start and gives each new subscriber the latest item.
template <class Interface, class T>
class LatestKeeper final : public AbstractReplayLastStream<T> {
 public:
  Observable<T> Live() const { return source_->AsObservable(); }

 private:
  Observable<T> Describe() override { return source_->AsObservable(); }
  Inject<Interface> source_;
};

/// The scene's stream, as the panel's context sees it. Two folders may keep the same stream: the first keeper is read.
template <class Interface, class T>
class LatestReader final : public AbstractBasicStream<T, Interface> {
  Observable<T> Describe() override {
    const auto keepers = keepers_.Get();
    if (keepers.empty()) throw std::logic_error("A panel reads the latest of a stream that its scene does not keep");
    return start_->Read(keepers.front()->AsObservable(), keepers.front()->Live());
  }
  InjectAll<LatestKeeper<Interface, T>> keepers_;
  Inject<PanelStart> start_;
};

template <class Interface, class T = typename Interface::Item>
void KeepLatest(Container& scene) {
  scene.Bind<LatestKeeper<Interface, T>>();
}

template <class Interface, class T = typename Interface::Item>
void ReadLatest(Container& panel) {
  BindStream<LatestReader<Interface, T>>(panel);
}

/// Runs from the scene's start, and gives each new subscriber the items kept since the latest reset, in their order,
/// then the newer ones.
template <class Interface, class T, class Reset>
class HistoryKeeper final : public AbstractController {
 public:
  Observable<T> Kept() const {
    return rx::Defer([this] { return rx::From(kept_).Concat(live_); });
  }
  Observable<T> Live() const { return live_.AsObservable(); }

 private:
  void InitializeController() override {
    reset_->Subscribe(*this, [this] { kept_.clear(); });
    source_->Subscribe(*this, [this](const T& item) {
      kept_.push_back(item);
      live_.OnNext(item);
    });
  }
  std::vector<T> kept_;
  Subject<T> live_;
  Inject<Interface> source_;
  Inject<Reset> reset_;
};

template <class Interface, class T, class Reset>
class HistoryReader final : public AbstractBasicStream<T, Interface> {
  Observable<T> Describe() override { return start_->Read(keeper_->Kept(), keeper_->Live()); }
  Inject<HistoryKeeper<Interface, T, Reset>> keeper_;
  Inject<PanelStart> start_;
};

template <class Interface, class Reset, class T = typename Interface::Item>
void KeepAll(Container& scene) {
  scene.Bind<HistoryKeeper<Interface, T, Reset>>();
}

template <class Interface, class Reset, class T = typename Interface::Item>
void ReadAll(Container& panel) {
  BindStream<HistoryReader<Interface, T, Reset>>(panel);
}

/// The streams that one panel reads of its scene, kept and read in the order named.
template <class... Interfaces>
struct PanelReads {
  static void Keep(Container& scene) { (KeepLatest<Interfaces>(scene), ...); }
  static void Read(Container& panel) { (ReadLatest<Interfaces>(panel), ...); }
};

/// In the scene: the items of the panel's stream, from the panel's building on.
template <class Interface, class T>
class Outlet final : public SubjectStream<T, Interface> {};

/// In the panel: sends its stream's items to the scene's outlet.
template <class Interface, class T>
class OutletFeeder final : public AbstractController {
  void InitializeController() override {
    source_->Subscribe(*this, [this](const T& item) { outlet_->OnNext(item); });
  }
  Inject<Interface> source_;
  Inject<Outlet<Interface, T>> outlet_;
};

template <class Interface, class T = typename Interface::Item>
void AddOutlet(Container& scene) {
  scene.Bind<Outlet<Interface, T>>();
}

template <class Interface, class T = typename Interface::Item>
void FeedOutlet(Container& panel) {
  BindController<OutletFeeder<Interface, T>>(panel);
}

/// In the scene: an event of a view that the screen builds late, from the build on. Nothing comes before it.
template <class View>
Observable<Unit> LateEvent(Lifetime& owner, Late<View>& view, Event<> View::* event) {
  auto raised = std::make_shared<Subject<Unit>>();
  view.Use(owner,
           [&owner, raised, event](View& built) { (built.*event).Connect(owner, [raised] { raised->OnNext(); }); });
  return raised->AsObservable();
}

/// In the scene: what `of` makes of views that the screen builds late, from the last one's build on. Nothing comes
/// before it.
template <class T, class Of, class... Views>
Observable<T> LateStream(Lifetime& owner, Of of, Late<Views>&... views) {
  auto given = std::make_shared<Subject<T>>();
  auto left = std::make_shared<size_t>(sizeof...(Views));
  const auto built = [&owner, given, left, of, &views...](auto&) {
    if (--*left > 0) return;
    of(*views.Get()...).Subscribe(owner, [given](const T& item) { given->OnNext(item); });
  };
  (views.Use(owner, built), ...);
  return given->AsObservable();
}

}  // namespace zedivi::inline foundation
