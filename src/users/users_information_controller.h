#pragma once

#include <boost/unordered/unordered_flat_set.hpp>
#include <set>

#include "engine/core/event.h"
#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "users/users_information_service.h"
#include "web/endpoints.h"
#include "web/transport/task_http.h"

namespace zedivi::users {

/// The side, in pixels, at which players' pictures are asked for.
int WantedPictureSize(const AbstractConfigAsset& config);

/// Keeps the players' public data, and fetches what screens ask for in batches.
class UsersInformationController final
    : public AbstractController,
      public Implements<IUsersInformationService, ISingleUserUpdatedStream, IPlayerProfileServices> {
 public:
  static constexpr char GuestNameKey[] = "BURGER_MENU_GUEST_NAME";
  static constexpr Seconds IntervalRequestUsers{0.5};
  static constexpr size_t MaxUidPerRequest = 50;
  /// The tries of a batch and of the player's own picture changes.
  static constexpr int MaxRequestBeforeFailure = 10;

  void UnloadAllUsersInfo() override;
  UserInformationPtr GetUserInformation(const std::string& uid) override;
  UserInformationPtr GetUserInformation(int uid) override { return GetUserInformation(std::to_string(uid)); }
  std::vector<UserInformationPtr> GetUsersInformation(const std::vector<std::string>& uids) override;
  Task<UserInformationPtr> GetUserInformationTask(std::string uid, CancellationToken token) override;
  Task<std::vector<UserInformationPtr>> GetUsersInformationTask(std::vector<std::string> uids,
                                                                CancellationToken token) override;
  void SetUserInformation(UserInformationPtr userInfo) override;
  Task<Result<void>> UpdateAvatarId(std::string newPictureId, CancellationToken token) override;
  Task<Result<void>> UpdatePictureType(PictureType newPictureType, CancellationToken token) override;
  Task<Result<UpdateUserNicknameResponseCode>> UpdateUserNickname(std::string newWantedNickname,
                                                                  CancellationToken token) override;
  Task<int> UpdateCurrentUserFrame(int frameId, CancellationToken token) override;
  Task<Result<PlayerProfile>> GetUserProfile(std::string userId, CancellationToken token) override;
  rx_detail::Source Untyped() const override { return singleUserInformationUpdated_.Untyped(); }

 private:
  void InitializeController() override;
  Task<> RequestUserIntervalTask();
  /// Ends once "OnlineMode" is on.
  Task<> OnlineModeOn() const;
  Task<> ReadOwnProfile();
  Task<> RequestUsers(std::vector<std::string> toRequest, CancellationToken token);
  std::vector<UserInformationPtr> ForceInfoReceiveOnError(const std::vector<std::string>& errorUids);
  /// Gives the player's own record the picture once the call has taken it.
  Task<Result<void>> UpdateOwnPicture(Task<Result<std::string>> call, PictureType type, std::string avatarId,
                                      CancellationToken token);
  /// The answer's text, or the error once the tries are spent.
  Task<Result<std::string>> PostRequest(std::string url, std::vector<uint8_t> data, int nbTry, CancellationToken token);
  UserInformationPtr CachedOrNew(const std::string& uid);
  std::string ShownName(std::string name, const std::string& uid) const;

  Inject<AbstractConfigAsset> config_;
  Inject<web::ITaskWWWService> taskWWWService;
  UserInformationCache userInformation_;
  Subject<UserInformationPtr> singleUserInformationUpdated_;
  /// The users to ask for, the latest asked last: a screen asks for the rows that it shows as it shows them, so
  /// those on screen go out in the next batch however many were asked before.
  class RequestQueue {
   public:
    RequestQueue() = default;
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;
    bool empty() const { return at_.empty(); }
    /// Adds a user, to go out first; false when the user waits already.
    bool Add(UserInformationPtr user);
    /// A user waiting for a batch, asked again, goes out first.
    void AskFirst(std::string_view uid);
    /// The user to ask for next, taken off the queue; none when the queue is empty.
    UserInformationPtr TakeNext();
    void Clear();

   private:
    /// Finds a waiting user's place by the id that its record holds, so that the id is not copied.
    struct ByWaitingId {
      using is_transparent = void;
      std::string_view Of(std::string_view uid) const { return uid; }
      std::string_view Of(uint32_t at) const { return (*waiting)[at]->UId; }
      size_t operator()(const auto& key) const { return boost::hash<std::string_view>()(Of(key)); }
      bool operator()(const auto& left, const auto& right) const { return Of(left) == Of(right); }
      const std::vector<UserInformationPtr>* waiting;
    };

    /// A user asked again leaves an empty place behind, and the queue closes them up once they are half of it.
    std::vector<UserInformationPtr> waiting_;
    /// The places in `waiting_` that hold a user.
    boost::unordered_flat_set<uint32_t, ByWaitingId, ByWaitingId> at_{0, ByWaitingId{&waiting_},
                                                                      ByWaitingId{&waiting_}};
    size_t emptyPlaces_ = 0;
  };

  RequestQueue uidToRequest;
  /// A user was added to those to ask for.
  Event<> requested_;
  std::set<std::string> uidPendingRequest_;
  bool initialized_ = false;
  /// The longest name shown whole, in characters.
  size_t MaxSizeNickname = 12;
  /// Owns the batches in flight: renewing it cancels them.
  Lifetime userRequestToken;
};

}  // namespace zedivi::users
