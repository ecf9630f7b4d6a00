/*
 * Takes a room from its selection to its validation, turns the server's missions into invitations,
 * and picks the screen that the lobby opens on. A click is judged on the room that
 * OnSetSeletectedRoomConfig stored, so the selection has to come first. Invitations are matched
 * against RoomConfigs, which must be filled before the missions' answer is read. The opening
 * depends on the scene just left; its branches share popupAtLaunch_, first set by the start's
 * answer, so that a prompt already due holds back further offers.
 */
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "foundation/session/room_config_helper.h"
#include "lobby/endpoints.h"
#include "lobby/menus/navigation.h"
#include "lobby/rooms/game_mode.h"
#include "lobby/setting_keys.h"
#include "lobby/start/lobby_logic_script.h"
#include "progression/grand_slam/grand_slam_popup.h"
#include "protocol/model/game_type.h"
#include "shell/scene_hooks.h"
#include "shop/chips/canvas_shop.h"
#include "social/invitations/game_invitations.h"
#include "ui/popups/popup_manager.h"
#include "users/users_information_service.h"
#include "web/endpoints.h"
#include "web/transport/task_http.h"

// The choice of a room, the invitations to one, and the screen that the lobby opens on.

namespace zedivi::lobby {
namespace {

using protocol::GameRoomConfig5;

constexpr int kInvitationMission = 1;

}  // namespace

void LobbyLogicScript::OnSetSeletectedRoomConfig(const GameRoomConfig5& selectedRoom, int roomType) {
  using enum net::GameRoomJoinType;
  // OnRoomConfigClicked reads this copy back with value(), so some room must have been stored
  // before a click is handled.
  data_->CurrentLobbyRoomConfig = selectedRoom;
  Config->SetInt(kInGameRoomIndexKey, roomType);
  Config->SetInt(kGameRoomJoinTypeKey, static_cast<int>(selectedRoom.InviteAllowed ? JoinPrivate : JoinClassic));
  Config->SetInt(kGameRoomConfigIdKey, selectedRoom.RoomConfigId);
}

// The lock is tested first, then the Grand Slam, then the buy-in, so a Grand Slam room leaves
// through its own event without its BuyIn being compared here. For an ordinary room the balance
// may equal the buy-in: with a BuyIn of 500, 500 chips validate the room and 499 open the popup.
void LobbyLogicScript::OnRoomConfigClicked() {
  // A copy, so a handler that selects another room during the calls below does not change the one
  // being judged.
  const GameRoomConfig5 room = data_->CurrentLobbyRoomConfig.value();
  const int chips = Config->GetInt(PersistentData::NbChipsKey);
  if (RoomConfigHelper::IsRoomLocked(room, chips, Config->GetInt(lobby::kNbGamesKey))) {
    roomUnavailablePopup->BottomText = Localize(
        RoomConfigHelper::GetLockedPopupBottomTextKey(room),
        {{"%NB_GAMES%", LocalizeNumber(room.RequiredGames)}, {"%NB_CHIPS%", LocalizeNumber(room.RequiredChipBalance)}});
    ShowPopupEvent.Invoke(*roomUnavailablePopup);
  } else if (room.IsGrandSlam) {
    grandSlamRoomClicked.Invoke(VariantOf(room));
  } else if (room.BuyIn <= chips) {
    onRoomSelectedAndValidated_.OnNext(room);
  } else {
    ShowNotEnoughChipsPopup();
  }
}

void LobbyLogicScript::ShowNotEnoughChipsPopup() {
  notEnoughChipsPopup->AddOnCloseFunction(*this, &LobbyLogicScript::OnNotEnoughChipsPopupClosed, true);
  ShowPopupEvent.Invoke(*notEnoughChipsPopup);
}

// The first match wins if several Grand Slam rooms share a variant. No match comes back as an
// error value, so the caller decides whether to go on without the room.
Result<GameRoomConfig5, ArgumentOutOfRangeException> LobbyLogicScript::GetRoomConfigGrandSlam(int variantId) const {
  using Found = Result<GameRoomConfig5, ArgumentOutOfRangeException>;
  for (const auto& room : RoomConfigs) {
    if (room.IsGrandSlam && VariantOf(room) == variantId) return Found::Ok(room);
  }
  return Found::Err({"index", {}, fmt::format("Impossible to find grand slam room id for variant {0}", variantId)});
}

void LobbyLogicScript::RefreshRooms() { gameModeScript_->AskForRoomsConfigRefresh.Invoke(); }

// The pointer leads into RoomConfigs, so use it before that vector changes. An unknown id gives
// null.
const GameRoomConfig5* LobbyLogicScript::FindRoom(int roomConfigId) const {
  const auto room = std::ranges::find(RoomConfigs, roomConfigId, &GameRoomConfig5::RoomConfigId);
  return room == RoomConfigs.end() ? nullptr : &*room;
}

void LobbyLogicScript::RequestGameMissions() {
  if (Config->GetBoolean(kOnlineModeKey)) RequestMissionContents().Forget(lobbyLogicToken_);
}

Task<> LobbyLogicScript::RequestMissionContents() {
  // The three pieces are joined with nothing between them, so any slash has to be part of the
  // pieces themselves.
  const std::string address = Config->GetString(web::BaseWebServiceUrlKey) + Config->GetString(web::area::kLobby) +
                              std::string(kGetMissionContents.name);
  const BuilderServiceGetMissionContents request(Config->GetStringRaw(web::UserTokenKey), web::kPlatform, nbMaxMissions,
                                                 web::MISSION_ID);
  // A failed request shows nothing: the lobby simply gets no invitations.
  const auto answer =
      co_await taskWWWService_->Post(address, web::JsonHeader(), ToBytes(WriteJson(request)), lobbyLogicToken_.Token());
  if (answer.IsOk()) ReceiveGameMissions(answer.Value());
}

void LobbyLogicScript::ReceiveGameMissions(const std::string& response) {
  // The reader fills a struct, so the bare array is wrapped in an object first: [a,b] becomes
  // {"invites":[a,b]}.
  const auto missions = ReadJson<GameMissionsJson>("{\"invites\":" + response + "}");
  std::vector<social::GameInvitationData> invitations;
  // Each mission stands alone: one with an unknown id or bad parameters is logged and skipped, and
  // the others still get through.
  for (const auto& mission : missions.Invites) {
    if (mission.MissionID != kInvitationMission) {
      LogWarning("Unknown mission Id {0} in mission list", mission.MissionID);
    } else if (const auto invitation = ParseGameInvitation(mission).LogIfException(); invitation.IsOk()) {
      invitations.push_back(invitation.Value());
    }
  }
  // Also called with an empty list when no mission gave an invitation.
  gameInvitationsService_->ReceiveInvitationData(std::move(invitations));
}

// Parameters hold exactly four fields split by semicolons. For "u7;r42;x;15", u7 is looked up as
// the player, r42 becomes RoomID, and 15 must be the RoomConfigId of a known room; the third field
// is not read.
Result<social::GameInvitationData> LobbyLogicScript::ParseGameInvitation(const lobby::MissionJson& invite) const {
  using Parsed = Result<social::GameInvitationData>;
  const auto fail = [](const std::string& message) { return Parsed::Err(Exception(message)); };
  if (RoomConfigs.empty()) return fail("ParseGameInvitation RoomConfigs is null");
  if (invite.Parameters.empty()) return fail("ParseGameInvitation parametersString is null");

  const std::vector<std::string> parts = Split(invite.Parameters, ';');
  if (parts.size() != 4) {
    const std::string message = "WARNING : get GameInvites returned ill formed parameters : " + invite.Parameters;
    Log(LogLevel::Warning, message);
    return fail(message);
  }
  const std::optional<int> configId = ParseInt(parts[3]);
  if (!configId) return fail("Impossible to parse Id Room " + parts[3]);
  const GameRoomConfig5* room = FindRoom(*configId);
  if (!room)
    return fail(fmt::format("WARNING : get GameInvites returned missions with wrong game Type : {}", *configId));

  return Parsed::Ok({.RoomConfigType = room->RoomConfigId,
                     .RemainingSeconds = static_cast<double>(invite.RemainingSecs),
                     .Id = invite.ID,
                     .RoomID = parts[1],
                     .GameVariant = VariantOf(*room),
                     .PlayerInformation = usersInformationService_->GetUserInformation(parts[0])});
}

void LobbyLogicScript::MenuToGoAfterInit() {
  switch (sceneUnloadedController_->LastSceneUnloaded()) {
    // This branch may wait for the rating prompt, so it runs as a task bound to the component's
    // lifetime; the other two end within the call.
    case Const::LevelInGame: return MenuToGoAfterInGame(lobbyLogicToken_.Token()).Forget(lobbyLogicToken_);
    case Const::LevelLoading: return MenuToGoAfterLoading();
    // The lobby loaded again over itself: no shop incentive then.
    default: return MenuToGoByDefault();
  }
}

void LobbyLogicScript::MenuToGoAfterLoading() {
  CheckDeepLink();
  // The offer needs both no prompt due at launch and no popup open now. Its result is not kept, as
  // nothing later in this branch reads it.
  if (!popupAtLaunch_ && !popupManager_->PopupOpen()) {
    wantToShowShopIncentiveSetter_->RequestShowShopIncentivePopup(false);
  }
  navigationScript_->ToGameMode();
}

void LobbyLogicScript::MenuToGoByDefault() {
  CheckDeepLink();
  navigationScript_->ToGameMode();
}

Task<> LobbyLogicScript::MenuToGoAfterInGame(CancellationToken token) {
  // The flags in data_ outlive the scene, so exchange clears this one as it is read; otherwise the
  // next return from a game would open the shop again.
  if (std::exchange(data_->GoToShopFromGame, false)) {
    canvasShopScript_->Screen().GoToShopTask(token).Forget(lobbyLogicToken_);
    popupAtLaunch_ = true;
  } else if (!popupAtLaunch_ && data_->LastGameWasVictory) {
    popupAtLaunch_ = co_await requestRateGameService_->RequestRateGame(token);
  }
  // Cleared even when no rating was asked for, so a victory counts for one return only.
  data_->LastGameWasVictory = false;
  CheckDeepLink();
  if (!popupAtLaunch_) popupAtLaunch_ = wantToShowShopIncentiveSetter_->RequestShowShopIncentivePopup(true);

  // A pending summary goes ahead of a forced carousel. Flag and variant are both reset on reading,
  // and a variant without a room is logged and falls through to the normal menu.
  if (std::exchange(data_->MustShowGrandSlamSummary, false)) {
    const int variantId = std::exchange(data_->MustShowGrandSlamSummaryVariantId, -1);
    if (const auto room = GetRoomConfigGrandSlam(variantId).LogIfException(); room.IsOk()) {
      // The room is selected before its popup opens, so the stored room and the configuration's
      // keys already describe it.
      OnSetSeletectedRoomConfig(room.Value(), 0);
      auto& popup = canvasGrandSlamScript_->Popup();
      popup.ReceiveRoomsConfig({room.Value()});
      popup.ShowParticipateOrSummary(variantId);
    }
  } else if (data_->ForceCarousel) {
    // The carousel opens on that room, and clears both values.
    if (const auto* room = FindRoom(data_->ForceRoomConfigIdToSearch))
      co_return gameModeScript_->Show(VariantOf(*room));
    // Reached when no room has the wanted id: the request is dropped here, so it is not tried
    // again at the next return, and the normal menu opens.
    data_->ForceCarousel = false;
    data_->ForceRoomConfigIdToSearch = -1;
  }
  navigationScript_->ToGameMode();
}

// The link is not even checked when something is already due, and a link that answers true holds
// back the offers that follow.
void LobbyLogicScript::CheckDeepLink() {
  if (!popupAtLaunch_) popupAtLaunch_ = deeplinkManagerScript_->CheckDeepLink();
}

void LobbyLogicScript::HandleErrorLobbyRequest(const std::string& error) const {
  // An empty text means that there was no error, so the player stays where they are.
  if (error.empty()) return;
  LogError("Error lobby request: {0}", error);
  GoHome.Invoke();
}

}  // namespace zedivi::lobby
