#include "app/pending.h"

#include "app/lobby_parts.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "web/services.h"

namespace zedivi::app {
namespace {

using namespace lobby;

/// There is no store, which is a report too.
class NoStoreStream final : public AbstractBasicStream<shop::IAPInitializedInfo> {
  Observable<shop::IAPInitializedInfo> Describe() override { return rx::Return(shop::IAPInitializedInfo()); }
};

/// With no video to offer, a validated room is entered at once. The tutorial needs the room information all the same.
class NoVideoController final : public AbstractController {
  void InitializeController() override {
    logic_->OnRoomSelectedAndValidated().Subscribe(*this, [this] { logic_->CallConfirmRoom(); });
    logic_->OnBoostVideoConfigNeeded().Subscribe(*this, [this] {
      service_->GetUserRoomInfo({*this, [this](const std::optional<web::UserRoomInfo>& info) {
                                   if (info) roomInfo_->SetAnswer(*info);
                                 }});
    });
  }

  Inject<LobbyLogicScript> logic_;
  Inject<web::IGetUserRoomInfoService> service_;
  Inject<IUserRoomInfoStream> roomInfo_;
};

void SkipUnattendedWaits(LobbyParts& parts) {
  auto& logic = *parts.logic;
  auto& states = *parts.start.events;
  const auto skip = [&](auto& wait, const char* trigger = "Next") {
    if (wait.HasListeners()) return;
    wait.Connect(logic, [graph = parts.start.receiver->animator, trigger] { graph->SetTrigger(trigger); });
  };
  skip(states.OnBaseLayer_OnGoingGameManagementCheckForOnGoingGameActivationEnter,
       "OnGoingGameReconnectionDesactivated");
  skip(logic.ShowAdminMessage);
  skip(logic.OnEventResult);
  skip(logic.GoToEventGiftEvt);
  skip(logic.RequestLeagueResultEvent);
  skip(logic.OnGrandSlamResult);
}

}  // namespace

void AddPendingLobbySteps(LobbyParts& parts) {
  Container& context = parts.root.Context();
  BindStream<NoStoreStream>(context).As<IObservable<shop::IAPInitializedInfo>>();
  BindStream<UserRoomInfoStream>(context);
  BindController<NoVideoController>(context);
  SkipUnattendedWaits(parts);
}

}  // namespace zedivi::app
