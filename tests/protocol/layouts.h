#pragma once

namespace zedivi::protocol {

/// The protocol as the servers speak it, written down apart from the message classes. An entry is
/// `record NAME FIELDS` or `from|to AREA NAME TAG FIELDS`.
inline constexpr const char* kLayouts = R"(
record Player UserId:string PlayerIndex:int32
record PlayerLatency UserId:string Latency:int32
record UserEndGameItem Win:bool TeamId:int32 PlayerIndex:int32 Score:int32 UserId:string ChipsEarned:int32
record NpcEndGameItem Win:bool TeamId:int32 PlayerIndex:int32 Score:int32 AvatarUrl:string UserName:string
record DeclarationItem Declaration:byte Rank:byte Suit:byte Points:int32 Cards:byte[]
record DeclarationSettlementItem PlayerId:int32 Declaration:byte Rank:byte Suit:byte Points:int32 Cards:byte[]
    Validated:bool
record RewardConfig PlayerCount:int32 RewardAmount:int32
record GameRoomConfig5 RoomConfigId:int32 GameType:game BuyIn:int32 WinRewards:RewardConfig[]
    LoseRewards:RewardConfig[] InviteAllowed:bool Solo:bool ChatEnabled:bool EloMatchmaking:bool PlayerCount:int32
    MinPlayerCount:int32 MaxPlayerCount:int32 Pro:bool ProDayType:int32 MinPointsToWinGame:int32 RequiredGames:int32
    RequiredChipBalance:int32 IsGrandSlam:bool EventScoreBoostAvailable:bool
record FriendsAndStatus FriendId:string Status:int32
record ChatUser UserId:string Friend:bool
record GameRoomConfig RoomConfigId:int32 GameType:game BuyIn:int32 WinRewards:RewardConfig[]
    LoseRewards:RewardConfig[] InviteAllowed:bool Solo:bool ChatEnabled:bool EloMatchmaking:bool PlayerCount:int32
    MinPlayerCount:int32 MaxPlayerCount:int32 Pro:bool ProDayType:int32 MinPointsToWinGame:int32
record GameRoomConfig2 RoomConfigId:int32 GameType:game BuyIn:int32 WinRewards:RewardConfig[]
    LoseRewards:RewardConfig[] InviteAllowed:bool Solo:bool ChatEnabled:bool EloMatchmaking:bool PlayerCount:int32
    MinPlayerCount:int32 MaxPlayerCount:int32 Pro:bool ProDayType:int32 MinPointsToWinGame:int32 Status:int32
    RequiredGames:int32
record GameRoomConfig3 RoomConfigId:int32 GameType:game BuyIn:int32 WinRewards:RewardConfig[]
    LoseRewards:RewardConfig[] InviteAllowed:bool Solo:bool ChatEnabled:bool EloMatchmaking:bool PlayerCount:int32
    MinPlayerCount:int32 MaxPlayerCount:int32 Pro:bool ProDayType:int32 MinPointsToWinGame:int32 Status:int32
    RequiredGames:int32 IsGrandSlam:bool
record GameRoomConfig4 RoomConfigId:int32 GameType:game BuyIn:int32 WinRewards:RewardConfig[]
    LoseRewards:RewardConfig[] InviteAllowed:bool Solo:bool ChatEnabled:bool EloMatchmaking:bool PlayerCount:int32
    MinPlayerCount:int32 MaxPlayerCount:int32 Pro:bool ProDayType:int32 MinPointsToWinGame:int32 RequiredGames:int32
    RequiredChipBalance:int32 IsGrandSlam:bool
from Common ErrorServerMessage C08B0A81 ErrorCode:int32 Details:string
from Common PingRequest 6BC62963 LastValue:int32
from Common LogOKResponse 0CC9424F Version:string Id:int64 Uid:string
from Common LogKOResponse 0CC941D7 ErrorCode:int32
from Common JoinChannelOKResponse D9B37B44 Name:string ChannelId:int64
from Common JoinChannelKOResponse D9B37ACC Name:string ErrorCode:int32
from Common ExitChannelOKResponse 301BD1D0 Name:string
from Common ExitChannelKOResponse 301BD158 Name:string ErrorCode:int32
from Common ClientPongResponse F9EA5194
to Common ErrorClientMessage C08B0A80 ErrorCode:int32 Details:string
to Common LoginRequest B26949D7 Zone:string Token:string ClientType:int32
to Common PongResponse 6BC63FE9
to Common JoinChannelRequest E330AB68 Name:string
to Common ExitChannelRequest 009534F4 Name:string
to Common ClientPingRequest F9EA3B0E
from Game StartGame 14A9339E
from Game StartingGame 728FE7E8
from Game StartGameKO 8F2ACD82 ErrorCode:int32
from Game PlayerIn 53BE127C Uid:string PlayerIndex:int32
from Game PlayerOut 240454D7 Uid:string Reason:int32
from Game RoomStatus 16D941C3 Players:Player[]
from Game CanStartGameNotification BE46551A
from Game CanStartGameDelayNotification 79B29489 StartDelay:int32
from Game WaitForPlayerNotification 1060863F
from Game NewNpcNotification EF89F137 Username:string AvatarUrl:string AvatarId:int32 PlayerId:int32
from Game EndGameStatsNotification 8C5BF4C8 ChipsBalance:int32 NpcEndGameItems:NpcEndGameItem[]
    UserEndGameItems:UserEndGameItem[] EventScore:int32 EventScoreBonusPercent:int32
from Game EndGameStatsErrorNotification AC47AA20
from Game UnlockAchievement 2BAECB75 Uid:string AchievementId:int32
from Game RoomLatencyStatus 2DEAE39F PlayerLatencies:PlayerLatency[]
from Game PauseGame C503AB32
from Game ResumeGame BE61FED5
from Game WaitForUser F6F816A9 Uid:string Timeout:int32
from Game WaitForUserExpired C4B9083C Uid:string
from Game KickUserNotification 71AD1452 Uid:string
from Game ResetGameNotification 0C344E0B
from Game ResetGameKONotification D05900AF ErrorCode:int32
to Game StartGameRequest 14A9339E
to Game ReadyNotification 07F22ECD
to Game ExitRequest 8C9F16B4
to Game KickUserRequest ECAEA2C8 Uid:string
to Game InGameActive 08936033
to Game InGameInactive 9568A658
from Zedivi JoinGameAnswer E0519F6D GameType:game RoomId:string StartDelay:int32 GameCost:int32
    WinRewards:RewardConfig[] LoseRewards:RewardConfig[] ChipsBalance:int32 MaxIdleTurn:int32 PointsByHand:int32
    PlayerTimeout:int32 TimeoutScoreDisplay:int32 HiddenFace:bool ChatEnabled:bool InviteAllowed:bool
    MinPlayerCount:int32 MaxPlayerCount:int32 ProDayType:int32 IsGrandSlam:bool DeclarationSettlementTimeout:int32
from Zedivi DistributeCards1 C66C50A0 Cards:byte[] Trump:byte
from Zedivi DistributeCards2 C66C50A1 Cards:byte[]
from Zedivi UpdateOpenPlayerNotification D813A1A5 PlayerId:int32
from Zedivi AskForTrumpRequest 1C9FEB19 PlayerId:int32
from Zedivi AcceptedTrumpNotification B4948DA2 PlayerId:int32 Value:bool
from Zedivi AskForSelectTrumpRequest 1545283D PlayerId:int32
from Zedivi SelectedTrumpNotification 3DBEF32E PlayerId:int32 Suit:byte
from Zedivi AskForPlayCardRequest 176AAE85 PlayerId:int32 Cards:byte[]
from Zedivi PlayedCardNotification 49768774 PlayerId:int32 Card:byte
from Zedivi TrickOverNotification 1B601DB6 Score:int32 PlayerId:int32
from Zedivi RoundOverNotification 48612A71 Success:bool Capot:bool T1:int32 T2:int32
from Zedivi ZediviNotification 2B93B968 PlayerId:int32
from Zedivi RezediviNotification 01FCFD1B PlayerId:int32
from Zedivi GameOverNotification CA6F5B17 Success:bool
from Zedivi NewRoundNotification 8543C2FF
to Zedivi AcceptTrump 0279BCA1 Value:bool
to Zedivi SelectTrump E9D8152D Color:byte
to Zedivi PlayCard A3D86795 Card:byte
from CoincheAllTrumpNoTrump JoinGameAnswer 1C0CC3B5 GameType:game RoomId:string StartDelay:int32 GameCost:int32
    WinRewards:RewardConfig[] LoseRewards:RewardConfig[] ChipsBalance:int32 MaxIdleTurn:int32 PointsByHand:int32
    PlayerTimeoutDefault:int32 PlayerTimeoutAskForContract:int32 TimeoutScoreDisplay:int32 HiddenFace:bool
    ChatEnabled:bool InviteAllowed:bool MinPlayerCount:int32 MaxPlayerCount:int32 ProDayType:int32 IsGrandSlam:bool
    DeclarationSettlementTimeout:int32
from CoincheAllTrumpNoTrump PlayerSelectedContractNotification D9A35D87 PlayerId:int32 ContractSuit:byte
    Points:int32
from CoincheAllTrumpNoTrump SelectedContractNotification 836FDF46 PlayerId:int32 ContractSuit:byte Points:int32
    Coinche:bool Surcoinche:bool
to CoincheAllTrumpNoTrump SelectContract A5257AE7 ContractSuit:byte Points:int32
from Coinche JoinGameAnswer 4EE7FE51 GameType:game RoomId:string StartDelay:int32 GameCost:int32
    WinRewards:RewardConfig[] LoseRewards:RewardConfig[] ChipsBalance:int32 MaxIdleTurn:int32 PointsByHand:int32
    PlayerTimeoutDefault:int32 PlayerTimeoutAskForContract:int32 TimeoutScoreDisplay:int32 HiddenFace:bool
    ChatEnabled:bool InviteAllowed:bool MinPlayerCount:int32 MaxPlayerCount:int32 ProDayType:int32 IsGrandSlam:bool
    DeclarationSettlementTimeout:int32
from Coinche DistributeCards 3D503E4D Cards:byte[]
from Coinche AskForContractRequest D290A317 PlayerId:int32
from Coinche AskForContractOrCoincheRequest 641AB7B5 PlayerId:int32
from Coinche AskForCoincheRequest 170595CA PlayerId:int32
from Coinche AskForSurcoincheRequest 46B7A8E4 PlayerId:int32
from Coinche PlayerSelectedContractNotification E905D723 PlayerId:int32 Suit:byte Points:int32
from Coinche PassedNotification 78EB37C5 PlayerId:int32
from Coinche CoincheNotification 0C1F5FBA PlayerId:int32
from Coinche SurcoincheNotification EACA58F4 PlayerId:int32
from Coinche SelectedContractNotification 8624BDE2 PlayerId:int32 Suit:byte Points:int32 Coinche:bool
    Surcoinche:bool
to Coinche SelectContract 6D795083 Suit:byte Points:int32
to Coinche Pass D3E7BCA6
to Coinche Coinche 0C1F5FBA
to Coinche Surcoinche EACA58F4
from Declaration AskForPlayCardOrDeclareRequest 8C53C68A PlayerId:int32 Cards:byte[] AvailableDeclaration:byte
    Declarations:DeclarationItem[]
from Declaration DeclarationNotification ED511F57 PlayerId:int32 Declaration:byte
from Declaration DeclarationSettlementNoDeclarationNotification BDD6B74F
from Declaration DeclarationSettlementNotification 9CA8F040 BestDeclaration:DeclarationSettlementItem
    ValidatedDeclarationsPoints:int32 DeclarationSettlements:DeclarationSettlementItem[]
from Declaration DeclarationSettlementDrawNotification A437F924 BestDeclaration1:DeclarationSettlementItem
    BestDeclaration2:DeclarationSettlementItem DeclarationSettlements:DeclarationSettlementItem[]
from Declaration DeclarationSettlementCancelledNotification 04A59D27 CancelDeclaration:DeclarationSettlementItem
    DeclarationSettlements:DeclarationSettlementItem[]
from Declaration RoundOverWithDeclarationNotification 19B98C4B Success:bool Capot:bool ScoreTeam1:int32
    ScoreTeam2:int32 RoundPointsTeam1:int32 RoundPointsTeam2:int32 DeclarationPointsTeam1:int32
    DeclarationPointsTeam2:int32
to Declaration Declare A175C55C
to Declaration SkipDeclare 342CD1DD
to Lobby GameRoomsConfigRequest 87B4BD07
to Lobby GameRoomsConfigRequest2 6EE2E40B
to Lobby GameRoomsConfigRequest3 6EE2E40C
to Lobby GameRoomsConfigRequest4 6EE2E40D
to Lobby GameRoomsConfigRequest5 6EE2E40E
from Lobby GameRoomsConfigAnswer 84C54646 Rooms:GameRoomConfig[]
from Lobby GameRoomsConfigAnswer2 13E382AC Rooms:GameRoomConfig2[]
from Lobby GameRoomsConfigAnswer3 13E382AD Rooms:GameRoomConfig3[]
from Lobby GameRoomsConfigAnswer4 13E382AE Rooms:GameRoomConfig4[]
from Lobby GameRoomsConfigAnswer5 13E382AF Rooms:GameRoomConfig5[]
to Lobby CreatePrivateGameRoomRequest 1C980D54 GameRoomConfigId:int32 RequestUid:string
from Lobby CreatePrivateGameRoomOK 56CA1230 GameRoomConfigId:int32 RoomId:string GameServer:string RoomSecret:string
    RequestUid:string
from Lobby CreatePrivateGameRoomKO 56CA11B8 ErrorCode:int32 RequestUid:string
to Lobby JoinGameRoomRequest 123176B8 GameRoomConfigId:int32 RequestUid:string
from Lobby JoinGameRoomOK 7263D3F3 GameRoomConfigId:int32 GameServer:string RequestUid:string
from Lobby JoinGameRoomKO 7263D37B ErrorCode:int32 RequestUid:string
to Lobby JoinPrivateGameRoomRequest 451F0449 RoomId:string RequestUid:string
from Lobby JoinPrivateGameRoomOK FA064FC2 GameRoomConfigId:int32 RoomId:string GameServer:string
    RoomReservationSecret:string RequestUid:string
from Lobby JoinPrivateGameRoomKO FA064F4A RoomId:string ErrorCode:int32 RequestUid:string
to Lobby AskForOnGoingGame 1A31539D
from Lobby YesOnGoingGameAnswer 15BE4484 GameRoomConfigId:int32 RoomId:string GameServer:string GamePlayUUID:string
from Lobby NoOnGoingGameAnswer 9BF61BAA
to Lobby OnGoingGameProposalResponse 3C91C4C0 GamePlayUUID:string Accept:bool
to Lobby JoinRoomRequest CA927C23 GameRoomConfigId:int32
to Lobby JoinPrivateRoomRequest DD52AFED GameRoomConfigId:int32 RoomId:string RoomSecret:string
    RoomReservationSecret:string
to Lobby ReJoinRoomRequest 1ECFDF30 GameRoomConfigId:int32 RoomId:string
from Lobby JoinRoomKO 5929D730 GameRoomConfigId:int32 ErrorCode:int32
from Lobby JoinPrivateRoomKOResponse 4EF14972 RoomId:string ErrorCode:int32
from Lobby ReJoinRoomKO 11140003 RoomId:string GameRoomConfigId:int32 ErrorCode:int32
to Relationship FriendsAndStatusRequest 0882464B
from Relationship FriendsAndStatusAnswer D33F8482 Friends:FriendsAndStatus[]
from Relationship FriendBecomeOnlineNotification 6C583ED3 FriendId:string
to Relationship InviteFriendsToRoom 474F4052 UserIds:string[] GameRequestId:string RoomId:string
    GameRoomConfigId:int32
from Relationship InviteFriendsToRoomOK B0807DAE
from Relationship InviteFriendsToRoomKO B0807D36 ErrorCode:int32
to Relationship InviteUsersToRoom FAA71045 UserIds:string[] RoomId:string GameRoomConfigId:int32
from Relationship InviteUsersToRoomOK ED241CE1
from Relationship InviteUsersToRoomKO ED241C69 ErrorCode:int32
from Relationship RoomInvitationNotification CAC086EF UserId:string GameRoomConfigId:int32 RoomId:string
to Relationship FriendListUpdatedNotification 75BDBC3A
to Chat UserMessage C0E1C7CC Msg:string
from Chat UserMessageNotification 8F1E52D7 Msg:string Uid:string
to Chat PredefinedUserMessage 56E53DE6 MsgId:int32
from Chat PredefinedUserMessageNotification D6EF71F1 MsgId:int32 Uid:string
from Chat StartChat 8424F4EA Users:ChatUser[]
from Chat ChatUserIn 0036E3B8 User:ChatUser
to Chat UserBlock 15B7B992 UserId:string
from Chat UserBlockNotification 1EE9CB9D UserId:string BlockedUserId:string
to Chat ReportAbuse 8993FB02 UserId:string Type:int32 Message:string
from Idle IdleWarning 1171CDB4
from Idle IdleNotification D2E579D3 Uid:string
from Idle IdleVoteUpdate 038B2B3B Uid:string SaveCount:int32 KickCount:int32 RemainingToSaveCount:int32
from Idle IdleVoteResult FDD8BA8F Uid:string Result:bool
from Idle UserBecomeIdle 604DC85A Uid:string
from Idle UserBecomeActive 764BFE0C Uid:string
to Idle IdleVote E975ABD2 Uid:string Result:bool
)";

}  // namespace zedivi::protocol
