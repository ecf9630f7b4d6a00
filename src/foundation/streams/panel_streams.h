#pragma once

#include <stdexcept>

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
// What the scene hears from its start of a stream that the panel's nodes make goes through an outlet, which the
// scene binds under the stream's interface and which the panel's own stream of that interface feeds:
//
//   AddOutlet<IJoinRequestAnswerStream>(scene);
//   BindStream<JoinRequestAnswerStream>(panelContext);
//   FeedOutlet<IJoinRequestAnswerStream>(panelContext);

namespace zedivi::inline foundation {

/// Runs from the scene's start and gives each new subscriber the latest item.
template <class Interface, class T>
class LatestKeeper final : public AbstractReplayLastStream<T> {
  Observable<T> Describe() override { return source_->AsObservable(); }
  Inject<Interface> source_;
};

/// The scene's stream, as the panel's context sees it. Two folders may keep the same stream: the first keeper is read.
template <class Interface, class T>
class LatestReader final : public AbstractBasicStream<T, Interface> {
  Observable<T> Describe() override {
    const auto keepers = keepers_.Get();
    if (keepers.empty()) throw std::logic_error("A panel reads the latest of a stream that its scene does not keep");
    return keepers.front()->AsObservable();
  }
  InjectAll<LatestKeeper<Interface, T>> keepers_;
};

template <class Interface, class T = typename Interface::Item>
void KeepLatest(Container& scene) {
  scene.Bind<LatestKeeper<Interface, T>>();
}

template <class Interface, class T = typename Interface::Item>
void ReadLatest(Container& panel) {
  BindStream<LatestReader<Interface, T>>(panel);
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

}  // namespace zedivi::inline foundation
