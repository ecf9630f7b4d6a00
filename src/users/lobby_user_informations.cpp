#include "users/lobby_user_informations.h"

#include <memory>

#include <boost/unordered/unordered_flat_map.hpp>

#include "foundation/streams/bindings.h"

namespace zedivi::users {

Observable<UserInformationPtr> UserInformationsReceivedLobbyStream::Describe() {
  IUsersInformationService& users = *usersInformationService_;
  ISingleUserUpdatedStream& updates = *singleUserUpdatedStream_;
  Observable<std::string> requests =
      rx::Merge(*clubsInformationRequestUserInfo_, *clubsMembersRequestUserInfo_, *chatBubbleUserInfoRequestStream_,
                *joinRequestsUserInformationStream_, *recruitRequestUserInformationStream_);
  // The players whose data has not come wait together, each counted as often as it was asked: a list scrolled through
  // thousands of rows keeps a count for each of them, not a subscription, in a slot that holds the id, and gives the
  // storage back once none waits. A player comes when the data does, not in the order asked.
  return rx::Create<UserInformationPtr>([&users, &updates, requests](Observer<UserInformationPtr> out) {
    const auto waiting = std::make_shared<boost::unordered_flat_map<CompactText, int, TextKey, TextKey>>();
    updates.Subscribe(out.Life(), [out, waiting](const UserInformationPtr& update) {
      if (!update) return;
      const auto found = waiting->find(update->UId.View());
      if (found == waiting->end()) return;
      const int times = found->second;
      waiting->erase(found);
      if (waiting->empty()) *waiting = {};
      for (int time = 0; time < times; ++time) out.OnNext(update);
    });
    requests.Subscribe(out.Life(), [&users, out, waiting](const std::string& uid) {
      UserInformationPtr user = users.GetUserInformation(uid);
      if (user->InfoReceive) {
        out.OnNext(user);
      } else {
        ++waiting->try_emplace(CompactText(uid), 0).first->second;
      }
    });
  });
}

Observable<UserAvatarReceived> UserAvatarReceivedLobbyStream::Describe() {
  auto& avatars = *usersAvatarService_;
  return userInformationReceivedLobbyStream_
      ->Map([&avatars](const UserInformationPtr& user) {
        return UserAvatarReceived{user->UId, avatars.GetUserAvatarInfo(user->UId)};
      })
      .Merge(avatarSpriteInfoStream_->Filter([](const AvatarSpriteInfoPtr& info) { return info != nullptr; })
                 .Map([](const AvatarSpriteInfoPtr& info) { return UserAvatarReceived{info->Uid, info}; }));
}

void UserInformationsLobbyInstaller::InstallBindings(Container& lobby) {
  BindStream<UserInformationsReceivedLobbyStream>(lobby);
  BindStream<UserAvatarReceivedLobbyStream>(lobby);
}

}  // namespace zedivi::users
