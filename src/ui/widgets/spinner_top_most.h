#pragma once

#include "engine/di/container.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/widgets/spinner.h"

// The spinner over everything shows at any feature's request and hides at any answer: the last event wins. A feature
// joins in by binding an `IObservable<Unit>` under one of the two ids.

namespace zedivi::ui {

inline constexpr char kShowSpinnerSource[] = "ShowSpinnerTopMost";
inline constexpr char kHideSpinnerSource[] = "HideSpinnerTopMost";

struct IShowSpinnerTopMostStream : virtual IObservable<Unit> {};
struct IHideSpinnerTopMostStream : virtual IObservable<Unit> {};

template <class Interface, const char* Id>
class SpinnerSourcesStream final : public AbstractHotStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    std::vector<Observable<Unit>> sources;
    for (const auto* source : sources_.Get()) sources.emplace_back(*source);
    return rx::Merge(sources);
  }

  InjectAll<IObservable<Unit>> sources_{Id};
};
/// A feature's stream, each of whose events shows or hides the spinner, as `Id` says.
template <class Source, const char* Id>
class SpinnerSource final : public AbstractBasicStream<Unit> {
  Observable<Unit> Describe() override { return source_->AsUnit(); }
  Inject<Source> source_;
};

/// Binds `Source`'s events under `Id`: `kShowSpinnerSource` or `kHideSpinnerSource`.
template <class Source, const char* Id>
void BindSpinnerSource(Container& context) {
  BindStream<SpinnerSource<Source, Id>>(context).template As<IObservable<Unit>>().WithId(Id);
}

using ShowSpinnerTopMostStream = SpinnerSourcesStream<IShowSpinnerTopMostStream, kShowSpinnerSource>;
using HideSpinnerTopMostStream = SpinnerSourcesStream<IHideSpinnerTopMostStream, kHideSpinnerSource>;

class SpinnerTopMostController final : public AbstractController {
  void InitializeController() override {
    showSpinnerTopMostStream_->MapTo(true)
        .Merge(hideSpinnerTopMostStream_->MapTo(false))
        .Subscribe(*this, [this](bool shown) { spinnerScript_->ShowSpinner(shown); });
  }

  Inject<SpinnerScript> spinnerScript_{kSpinnerTopMost};
  Inject<IShowSpinnerTopMostStream> showSpinnerTopMostStream_;
  Inject<IHideSpinnerTopMostStream> hideSpinnerTopMostStream_;
};

}  // namespace zedivi::ui
