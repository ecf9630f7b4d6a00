/*
 * Asks the friends service to remove a friend and turns the result into one confirmation, which
 * goes to the subject's subscribers first and then to the awaiting caller.
 */
#include "users/friends_service.h"

#include "engine/rx/subject.h"
#include "foundation/streams/bindings.h"
#include "users/profile_services.h"

namespace zedivi::users {
namespace {

class RemoveFriendStream final : public Implements<IRemoveFriendsRequestService, IObservable<RemoveFriendConfirmed>> {
  Task<RemoveFriendConfirmed> RequestRemoveFriend(std::string uid, CancellationToken token) override {
    const auto removed = co_await friendsService_->RemoveFriendAsync(uid, token);
    // A failed call and an answer other than true both give Success false, so a listener cannot
    // tell them apart.
    const RemoveFriendConfirmed confirmation{uid, removed.IsOk() && removed.Value()};
    removeFriendSubject_.OnNext(confirmation);
    co_return confirmation;
  }

  rx_detail::Source Untyped() const override { return removeFriendSubject_.Untyped(); }

  Inject<users::IFriendsService> friendsService_;
  Subject<RemoveFriendConfirmed> removeFriendSubject_;
};

}  // namespace

void FriendsServiceInstaller::InstallBindings(Container& container) { BindStream<RemoveFriendStream>(container); }

}  // namespace zedivi::users
