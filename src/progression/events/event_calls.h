#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "progression/events/event_services.h"
#include "web/client.h"

namespace zedivi::progression {

/// The events' web calls, which their installer adds to the lobby, bound under the interfaces that they answer.
class EventCalls final : public Component, public Implements<IEventsService> {
 public:
  Task<Result<std::string>> GetEventTopLeaderboard(CancellationToken cancellationToken) override;
  Task<Result<std::string>> GetEventResult(CancellationToken cancellationToken) override;
  void GetEventLeaderboard(int64_t eventId, web::RequestCallback callback) override;
  void GetCurrentEventRewards(web::RequestCallback callback) override;
  void GetLeaderboard(web::RequestCallback callback) override;

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::progression
