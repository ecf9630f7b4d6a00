#pragma once

#include <vector>

#include "clubs/records/discovery.h"
#include "foundation/streams/streams.h"

// The clubs of the players at the table, asked once at each game start of an online game.

namespace zedivi::game {

/// Every answer as it came, one entry for each user.
struct IInGameUsersClubStream : virtual IObservable<clubs::GetUsersClubAnswer> {};
struct IInGameUsersClubSetter {
  virtual ~IInGameUsersClubSetter() = default;
  virtual void SetUsersCoatOfArm(clubs::GetUsersClubAnswer answer) = 0;
};

/// The entries of each answer whose user is in a club.
struct IInGameUserInActiveClubStream : virtual IObservable<std::vector<clubs::UserClub>> {};

class InGameUsersClubStream final
    : public SubjectStream<clubs::GetUsersClubAnswer, IInGameUsersClubStream, IInGameUsersClubSetter> {
 public:
  void SetUsersCoatOfArm(clubs::GetUsersClubAnswer answer) override { OnNext(answer); }
};

class InGameUserInActiveClubStream final
    : public AbstractBasicStream<std::vector<clubs::UserClub>, IInGameUserInActiveClubStream> {
  Observable<std::vector<clubs::UserClub>> Describe() override {
    return inGameUsersClubStream_
        ->Map([](const clubs::GetUsersClubAnswer& answer) {
          std::vector<clubs::UserClub> inClub;
          for (const clubs::UserClub& entry : answer.List) {
            if (entry.ClubId >= 0) inClub.push_back(entry);
          }
          return inClub;
        })
        .Share();
  }

  Inject<IInGameUsersClubStream> inGameUsersClubStream_;
};

}  // namespace zedivi::game
