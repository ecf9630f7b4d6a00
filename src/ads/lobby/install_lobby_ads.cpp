#include <algorithm>

#include "ads/lobby/lobby_ads_view.h"
#include "ads/lobby/lobby_contracts.h"
#include "ads/lobby/movie_ticket.h"
#include "ads/lobby/stop_ads.h"
#include "ads/lobby/stop_ads_period.h"
#include "ads/lobby/stop_ads_purchase.h"
#include "app/lobby_parts.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "lobby/start/lobby_streams.h"
#include "shell/scene_hooks.h"
#include "social/message_center/message_center.h"
#include "web/transport/server_time.h"

namespace zedivi::app {
namespace {

/// The lobby's room choice, as the ads see it.
class LobbyRoomChoice final : public Implements<ads::IRoomChoice> {
 public:
  const IObservable<protocol::GameRoomConfig5>& OnRoomSelectedAndValidated() override {
    return logic_->OnRoomSelectedAndValidated();
  }
  const IObservable<Unit>& OnBoostVideoConfigNeeded() override { return logic_->OnBoostVideoConfigNeeded(); }
  void CallConfirmRoom() override { logic_->CallConfirmRoom(); }

 private:
  Inject<lobby::LobbyLogicScript> logic_;
};

class SceneLeftLast final : public Implements<ads::ILastSceneUnloaded> {
 public:
  int LastSceneUnloaded() const override { return scenes_->LastSceneUnloaded(); }

 private:
  Inject<shell::ISceneUnloadedController> scenes_;
};

/// Each start-up answer tells how long the period without ads has left.
class StopAdsFromStartController final : public AbstractController {
  void InitializeController() override {
    answers_->Subscribe(*this, [this](const lobby::InitLobby& answer) {
      const auto now = std::chrono::duration_cast<std::chrono::seconds>(time_->ServerTime().time_since_epoch());
      setter_->SetStopAds(static_cast<float>(std::max<int64_t>(0, answer.saet - now.count())));
    });
  }

  Inject<lobby::IInitLobbyAnswerStream> answers_;
  Inject<web::IServerTimeService> time_;
  Inject<ads::IStopAdsSetter> setter_;
};

/// The end of the period without ads, as each start-up answer gives it, for the shop.
class StopAdsEndFromStart final : public AbstractBasicStream<int64_t, shop::IStopAdsEndStream> {
  Observable<int64_t> Describe() override {
    return answers_->Map([](const lobby::InitLobby& answer) { return answer.saet; });
  }

  Inject<lobby::IInitLobbyAnswerStream> answers_;
};

/// The movie tickets are gifts of the message center: it offers them, plays them and hears how each ended.
void WireMovieTicket(LobbyParts& parts) {
  Container& context = parts.root.Context();
  auto& ticket = context.Resolve<ads::CheckCanShowEarnChipsVideoScript>();
  parts.logic->sendAdsInfo.Connect(ticket, &ads::CheckCanShowEarnChipsVideoScript::ReceiveAdsInfo);
  auto& center = context.Resolve<social::MessagesCenterEntryScript>();
  center.showVideoAds.Connect(ticket, &ads::CheckCanShowEarnChipsVideoScript::ShowAds);
  ticket.NbVideoAdsAvailable.Connect(center, &social::MessagesCenterEntryScript::SetNbAvailableAdsVideo);
  ticket.ChipsEarned.Connect(center, &social::MessagesCenterEntryScript::OnMovieTicketChipsEarned);
  ticket.ChipsEarned.Connect(ticket, &ads::CheckCanShowEarnChipsVideoScript::ShowPopupEarnChipsVideoConfirmed);
  ticket.WaitingForWebServiceTimedOut.Connect(center,
                                              &social::MessagesCenterEntryScript::OnMovieTicketValidationFailed);
  for (Event<>* ended : {&ticket.OnRewardedVideoClosed, &ticket.OnRewardedVideoFailedToLoad}) {
    ended->Connect(center, &social::MessagesCenterEntryScript::OnMovieTicketSkippedOrFailedToLoadOnClick);
  }
}

}  // namespace

void AddLobbyAds(LobbyParts& parts) {
  Container& context = parts.root.Context();
  ads::BuildLobbyAdViews(parts.root);
  ads::StopAdsLobbyInstaller::InstallBindings(parts.root);
  context.Bind<LobbyRoomChoice>().WithoutSelf();
  context.Bind<SceneLeftLast>().WithoutSelf();
  BindController<StopAdsFromStartController>(context);
  BindStream<StopAdsEndFromStart>(context);
  BindStream<ads::StopAdsPeriodStream>(context);
  WireMovieTicket(parts);
}

}  // namespace zedivi::app
