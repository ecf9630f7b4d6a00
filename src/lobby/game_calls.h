#pragma once

#include <string>

#include "engine/scene/component.h"
#include "lobby/game_records.h"
#include "lobby/game_services.h"
#include "web/client.h"

namespace zedivi::lobby {

/// These web calls of the feature, in each scene that makes them, bound under the interfaces that they answer.
class GameCalls final
    : public Component,
      public Implements<IGetUserRoomInfoService, IGameRatingService, IValidateTutorialDisplayService> {
 public:
  void GetUserRoomInfo(web::AnswerCallback<lobby::UserRoomInfo> callback) override;
  void ValidateTutorialDisplay(web::AnswerCallback<lobby::ValidateTutorialDisplayAnswer> callback,
                               protocol::GameVariant variant) override;
  Task<Result<lobby::CanUserRateGameAnswer>> CanUserRateGame(CancellationToken cancellationToken) override;
  Task<Result<lobby::ValidateGameRatingAnswer>> ValidateGameRating(CancellationToken cancellationToken) override;

 private:
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::lobby
