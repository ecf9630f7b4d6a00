/*
 * Answers questions about players' names, pictures, frames and leagues, and lets a player change
 * picture or buy and wear frames. Handlers look players and frames up in the shared World and
 * write changes straight to the caller's account, where ownedFrames decides both what the shop
 * shows as purchased and what may be worn. Partner pictures are served from the game's avatar
 * folder.
 */
#include <algorithm>

#include "engine/io/files.h"
#include "engine/io/text.h"
#include "progression/progression_records.h"
#include "standin/web/web_area.h"
#include "users/player_profile.h"
#include "users/user_records.h"

namespace zedivi::standin {
namespace {

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

// Ids that match no account are skipped, so the answer can be shorter than the request and has to
// be matched by id, not by position.
Json UsersInformation(World& world, Account&, const Json& body) {
  users::UsersInformationJsonAnswer answer;
  for (const Json& id : body["userIds"].Items()) {
    const Account* user = world.Find(IntOf(id));
    if (!user) continue;
    answer.UsersJson.push_back({user->Uid(), user->nickname, user->pictureUrl, user->facebookId, user->pictureType,
                                user->avatarId, user->frameId});
  }
  return ToJson(answer);
}

Json FrameShop(World& world, Account& me, const Json&) {
  users::CustomisationShopJson shop{world.frames};
  for (users::FrameJson& frame : shop.Frames) {
    // Ownership differs from player to player, so the status is worked out for the caller on each
    // request.
    frame.Status = Holds(me.ownedFrames, frame.Id) ? users::CustomisationStatus::Purchased
                                                   : users::CustomisationStatus::NotPurchased;
  }
  return ToJson(shop);
}

Json EquipFrame(Account& me, const Json& body) {
  const int id = IntOf(body["frameId"]);
  // Frame 0 can be set without being owned; any other id has to be in ownedFrames.
  if (id != 0 && !Holds(me.ownedFrames, id)) return Status(users::FrameUpdateStatus::NotPurchased);
  me.frameId = id;
  return Status(users::FrameUpdateStatus::Ok);
}

Json PurchaseFrame(World& world, Account& me, const Json& body) {
  using enum users::FramePurchaseStatus;
  const auto frame = std::ranges::find(world.frames, IntOf(body["frameId"]), &users::FrameJson::Id);
  // Has to come before the other tests, which all read the frame.
  if (frame == world.frames.end()) return Status(Error);
  if (Holds(me.ownedFrames, frame->Id)) return Status(AlreadyPurchased);
  // A league of 2 is refused where UnlockValue is "3". Text that is not a number gives an empty
  // optional, and no number is less than that, so such a frame has no league requirement.
  if (static_cast<int>(me.league) < ParseInt(frame->UnlockValue)) return Status(UnlockRequirementNotMet);
  if (me.chips < frame->Price) return Status(NotEnoughChips);
  world.Credit(me, -frame->Price, "Frame");
  // A purchased frame is also put on at once, without a call to EquipFrame.
  me.ownedFrames.push_back(me.frameId = frame->Id);
  return ToJson(users::FramePurchaseAnswer{Ok, me.chips});
}

void InstallLeagueIds(StandIn& standIn, World& world) {
  OnPlayerCall(standIn, "Leagues/GetUsersLeagueId", [&world](Account&, const Json& body) {
    progression::UsersLeagueJson answer;
    for (const Json& id : body["uids"].Items()) answer.UserLeagues.push_back({IntOf(id), UserOf(world, id).league});
    return ToJson(answer);
  });
}

/// The partners' pictures, borrowed from the game's own avatars.
Reply Picture(const Call& call) {
  const auto file = DefaultAssetFolder() / "art" / "avatars" / call.Name();
  // The name comes from the request, so it is tested before the disk is touched; a name that is
  // not plain gets the same 404 as a missing file.
  if (!IsPlainName(call.Name()) || !std::filesystem::is_regular_file(file)) return Reply::OfStatus(404);
  return Reply::OfBytes(ReadFile(file), "image/png");
}

}  // namespace

void InstallUsersArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  // std::bind_front stores copies of its arguments, so std::ref is needed for the handler to work
  // on the shared World.
  OnPlayerCall(standIn, "Lobby/GetUsersInformation", std::bind_front(UsersInformation, std::ref(world)));
  OnPlayerCall(standIn, "Profile/UpdateAvatar", [](Account& me, const Json& body) {
    me.pictureType = users::PictureType::Avatar;
    me.avatarId = TextOf(body["avatarId"]);
    return true;
  });
  OnPlayerCall(standIn, "Profile/UpdatePictureType", [](Account& me, const Json& body) {
    me.pictureType = static_cast<users::PictureType>(IntOf(body["pictureType"]));
    // An avatar chosen earlier is forgotten here, whichever type is asked for.
    me.avatarId.clear();
    return true;
  });
  OnPlayerCall(standIn, "Shop/GetCustomizationShop", std::bind_front(FrameShop, std::ref(world)));
  OnPlayerCall(standIn, "Profile/UpdateFrame", EquipFrame);
  OnPlayerCall(standIn, "Profile/PurchaseFrame", std::bind_front(PurchaseFrame, std::ref(world)));
  InstallLeagueIds(standIn, world);
  standIn.OnPath("/pictures/", Picture);
}

}  // namespace zedivi::standin
