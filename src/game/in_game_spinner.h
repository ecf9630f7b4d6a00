#pragma once

#include "clubs/requests/recruit_requests.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/widgets/spinner.h"
#include "users/profile_requests.h"

// The table's spinner over everything, while a profile waits for the answer to a recruitment.

namespace zedivi::game {

struct IShowInGameSpinnerTopMostStream : virtual IObservable<bool> {};

/// True at each request to recruit a player from a profile, false at each answer.
class ShowInGameSpinnerTopMostStream final : public AbstractHotStream<bool, IShowInGameSpinnerTopMostStream> {
  Observable<bool> Describe() override {
    return playerProfileRecruitPlayerStream_->MapTo(true).Merge(sendRecruitUserAnswerStream_->MapTo(false));
  }

  Inject<users::IPlayerProfileRecruitPlayerStream> playerProfileRecruitPlayerStream_;
  Inject<clubs::ISendRecruitUserAnswerStream> sendRecruitUserAnswerStream_;
};

class SpinnerInGameTopMostController final : public AbstractController {
  void InitializeController() override {
    showInGameSpinnerTopMostStream_->Subscribe(*this, [this](bool shown) { spinner_->ShowSpinner(shown); });
  }

  Inject<ui::SpinnerScript> spinner_{ui::kSpinnerTopMost};
  Inject<IShowInGameSpinnerTopMostStream> showInGameSpinnerTopMostStream_;
};

}  // namespace zedivi::game
