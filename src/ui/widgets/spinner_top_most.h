#pragma once

#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/widgets/spinner.h"

// The spinner over everything shows at any request of the scene's features and hides at any answer: the last event
// wins. The scene's own streams gather its features' requests and answers under these two interfaces.

namespace zedivi::ui {

struct IShowSpinnerTopMostStream : virtual IObservable<Unit> {};
struct IHideSpinnerTopMostStream : virtual IObservable<Unit> {};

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
