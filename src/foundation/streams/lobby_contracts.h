#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/io/json_record.h"
#include "foundation/streams/streams.h"

// What the lobby's start and its sign-in tell the lobby's features, which sit above the lobby and do not include it.
// The lobby binds both streams; neither replays, so a feature hears of the answers and sign-ins after its objects
// listen.

namespace zedivi::inline foundation {

/// The sign-in has ended, online or offline.
struct ILoginOverStream : virtual IObservable<Unit> {};

/// The lobby's start answer in its JSON form. A feature reads its own keys of it as a record of them, whose fields
/// name the keys of the answer's top level:
///
///   answers_->Map([](const LobbyStartAnswer& answer) { return answer.Read<ClubInitLobbyAnswerSection>(); })
///
/// The lobby reads the whole answer so, `answer.Read<InitLobby>()`.
class LobbyStartAnswer {
 public:
  explicit LobbyStartAnswer(Json json) : json_(std::make_shared<const Json>(std::move(json))) {}

  /// Keys that the answer lacks leave their fields as they were, as in every record.
  template <class Section>
  Section Read() const {
    Section section;
    JsonFields::Read(*json_, section);
    return section;
  }

 private:
  /// Shared by the answer's copies, one for each feature that hears it.
  std::shared_ptr<const Json> json_;
};

/// Each answer of the lobby's start call, as the lobby parses it.
struct IInitLobbyAnswerStream : virtual IObservable<LobbyStartAnswer> {};

/// The announcements that the lobby's start shows one after the other before the variants' choice, each a feature's.
enum class LobbyAnnouncement { EventResult, LeagueResult, GrandSlamResult };

/// Each announcement as the start comes to it. The start waits until its feature calls `ILobbyStart::AnnouncementOver`.
struct ILobbyAnnouncementStream : virtual IObservable<LobbyAnnouncement> {};

/// What the features tell the lobby's start.
struct ILobbyStart {
  virtual ~ILobbyStart() = default;
  /// The player is done with the announcement: the start goes on to the next one.
  virtual void AnnouncementOver() = 0;
  /// The lobby starts again from its first call.
  virtual void Restart() = 0;
  /// Ends the flow's wait, as `AnnouncementOver` does with `hideMenu` false.
  virtual void NextState(bool hideMenu) = 0;
};

/// What the features ask of the lobby's rooms.
struct ILobbyRooms {
  virtual ~ILobbyRooms() = default;
  /// The rooms of the classic Zedivi, as the variants' choice shows them.
  virtual void ShowZediviRooms() = 0;
  /// The same, asked from a feature's own screen.
  virtual void SetZediviToShowFromMode() = 0;
};

/// What the lobby's start asks the features to fetch, as it comes to each.
enum class LobbyStartRequest { ReceivedGifts, GiftUsers };

/// Each request of the lobby's start.
struct ILobbyStartRequestStream : virtual IObservable<LobbyStartRequest> {};

/// The private rooms that a friend's invitation leads to.
struct ILobbyPrivateRooms {
  virtual ~ILobbyPrivateRooms() = default;
  /// Selects the room's configuration, when the lobby knows it, and asks for a seat in the room.
  virtual void JoinPrivateRoom(int roomConfigId, const std::string& roomId) = 0;
};

/// What the features tell the variants' choice.
struct ILobbyGameChoice {
  virtual ~ILobbyGameChoice() = default;
  /// The count of friends' invitations that wait, which the choice tells of while it is shown.
  virtual void OnGameInvitationsCount(int count) = 0;
};

/// What the notification that launched the game opens, once the lobby is online.
enum class PushOpening { DailyBonus, FreeGift, FriendRequest, MessageCenter, WheelOfFortune, GameInvitations };

/// Each opening that a notification asks for.
struct IPushOpeningStream : virtual IObservable<PushOpening> {};

/// The lobby's question for the permission to post notifications, asked at the moments that it chooses.
struct IPushNotificationPermission {
  virtual ~IPushNotificationPermission() = default;
  virtual void CheckPushNotificationPermission() = 0;
};

/// The links inside the game, which the lobby's links open.
struct IInGameLinks {
  virtual ~IInGameLinks() = default;
  /// Opens a web address, or the screen that a path such as "/play/coinche" names.
  virtual void CheckInGameLink(const std::string& link) = 0;
};

/// The partners that a feature may offer to sign in with instead.
enum class SignInPartner { Facebook, Google, Apple };

/// What the features ask of the sign-in.
struct IPartnerSignIn {
  virtual ~IPartnerSignIn() = default;
  /// Whether the game offers the partner's sign-in on this device.
  virtual bool IsOffered(SignInPartner partner) const = 0;
  /// Signs in with the partner instead, which starts the game again.
  virtual void ConnectWith(SignInPartner partner) = 0;
};

/// The help's sections, which the sign-in's account services open.
struct IHelpSections {
  virtual ~IHelpSections() = default;
  virtual void ShowFAQSection(const std::string& sectionId) = 0;
};

}  // namespace zedivi::inline foundation
