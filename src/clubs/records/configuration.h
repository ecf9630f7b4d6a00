/*
 * Holds the server's settings for clubs, two answers of a single flag, and the clubs' part of the
 * lobby's first answer. Each record binds its members to short keys in Fields, so a member can be
 * renamed freely while a key must stay as the server spells it.
 */
#pragma once

#include <optional>
#include <string>

namespace zedivi::clubs {

/// How the server wants the clubs to behave for this player. Cool-downs are seconds.
struct ClubsConfig {
  // The server sends the lock, not its opposite, so the stored flag is turned round here.
  bool AreClubsUnlocked() const { return !AreClubsLocked; }

  int PlayCount = 0;
  int RequiredGameCount = 0;
  int OpenClubCount = 0;
  int CreationPrice = 0;
  int MinimumClubNameLength = 0;
  int MaximumClubNameLength = 0;
  int MaximunDescriptionLength = 0;
  int SearchCoolDown = 0;
  int MaxMemberCount = 0;
  bool AreClubsLocked = false;
  bool DisplayTopPresentation = false;
  bool DisplayFriendCountEnabled = false;
  int MinimumStickyNewsLength = 0;
  int MaximumStickyNewsLength = 0;
  int MaximumChatMessageLength = 0;
  // Optional, so that no version at all can be told from an empty text.
  std::optional<std::string> CoatOfArmsVersion;
  // 900 seconds are 15 minutes, the one cool-down that does not start at zero.
  int OnlineGroupMembersCoolDown = 900;
  bool BoosterShopActive = false;

  void Fields(auto& field) {
    field("pc", PlayCount)("gc", RequiredGameCount)("oc", OpenClubCount)("cp", CreationPrice);
    field("minnl", MinimumClubNameLength)("maxnl", MaximumClubNameLength)("maxdl", MaximunDescriptionLength);
    field("scd", SearchCoolDown)("mmc", MaxMemberCount)("dcp", AreClubsLocked)("dtp", DisplayTopPresentation);
    field("dfce", DisplayFriendCountEnabled)("minsnl", MinimumStickyNewsLength)("maxsnl", MaximumStickyNewsLength);
    field("maxcml", MaximumChatMessageLength)("coav", CoatOfArmsVersion)("ogmcd", OnlineGroupMembersCoolDown);
    field("bsa", BoosterShopActive);
  }
};

struct UnlockClubsAnswer {
  bool Success = false;

  void Fields(auto& field) { field("s", Success); }
};

struct ValidateTopPresentationAnswer {
  bool Success = false;

  void Fields(auto& field) { field("s", Success); }
};

struct ClubInitLobbyAnswerInfos {
  bool DisplayPresentation = false;

  void Fields(auto& field) { field("dub", DisplayPresentation); }
};

/// The clubs' two keys of the lobby's first answer, on their own.
struct ClubInitLobbyAnswerSection {
  // The type needs its namespace because the member takes the same name inside this struct.
  clubs::ClubInitLobbyAnswerInfos ClubInitLobbyAnswerInfos;
  std::string ChatServerUri;

  void Fields(auto& field) { field("c", ClubInitLobbyAnswerInfos)("msip", ChatServerUri); }
};

}  // namespace zedivi::clubs
