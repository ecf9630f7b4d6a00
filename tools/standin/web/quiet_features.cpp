#include "engine/io/text.h"
#include "standin/web/web_area.h"

// The features in which nothing is going on: no claim, no season, no club search, nothing for sale. Every call still
// gets a well-formed answer, since one that fails on the callback road ends the player's session.

namespace zedivi::standin {
namespace {

/// "$chips" stands for the player's balance.
constexpr std::pair<const char*, const char*> kAnswers[] = {
    {"Lobby/GetLeaderboard", R"({l:[]})"},

    {"Leagues/GetLeagueSeasonResult", R"({l:[]})"},
    {"Event/GetEventLeaderboard", R"({l:[]})"},
    {"Event/GetEventRewards", R"({rl:[]})"},

    {"Clubs/CreateClub", R"({s:9})"},
    {"Clubs/UpdateClub", R"({s:11})"},
    {"Clubs/SetClubPrivate", R"({s:2})"},
    {"Clubs/GetDefaultSearch", R"({l:[],rc:0})"},
    {"Clubs/SearchClubByCreationDate", R"({l:[],rc:0})"},
    {"Clubs/SearchClubByFriend", R"({l:[],rc:0})"},
    {"Clubs/SearchClubByName", R"({l:[],rc:0})"},
    {"Clubs/GetClubInfo", R"({coa:[],n:"",d:"",m:[]})"},
    {"Clubs/SendJoinClubRequest", R"({s:3})"},
    {"Clubs/GetUserClubJoinHistory", R"({s:1,l:[]})"},
    {"Clubs/GetClubsCoatOfArms", R"({l:[]})"},
    {"Clubs/GetRandomCoatOfArms", R"({coa:[],cid:-1})"},
    {"Clubs/GetCoatOfArmsAssets", R"({s:1,sh:{t:[],c:[]},pt:{t:[],c:[]},sy:{t:[],c:[]}})"},
    {"Clubs/SaveCoatOfArms", R"({s:3,pca:0,cb:$chips})"},
    {"Clubs/GetBestClubInfo", R"({cid:-1,coa:[],n:""})"},
    {"Clubs/GetUsersClub", R"({l:[]})"},
};

}  // namespace

void InstallQuietFeatures(StandIn& standIn) {
  for (const auto& [name, answer] : kAnswers) {
    OnPlayerCall(standIn, name, [answer](Account& me, const Json&) {
      return Json::TryParseRelaxed(ReplaceAll(answer, "$chips", std::to_string(me.chips))).value();
    });
  }
}

}  // namespace zedivi::standin
