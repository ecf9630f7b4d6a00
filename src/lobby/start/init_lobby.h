#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/ad_lobby_records.h"
#include "clubs/records/configuration.h"
#include "progression/events.h"
#include "progression/grand_slam.h"
#include "progression/progression_records.h"
#include "shop/shop_records.h"
#include "users/league_id.h"

namespace zedivi::lobby {

using ads::InterstitialConfig;

/// The answer of the lobby's first call. Durations are seconds from the moment it is received.
struct InitLobby {
  struct AdminMessage {
    int id = 0;
    std::string m;

    void Fields(auto& field) { field("id", id)("m", m); }
  };

  /// The object ids of the Facebook app requests.
  struct FacebookRequestObject {
    std::string mg;    ///< Mystery gift.
    std::string iftp;  ///< Invite a friend to play.
    std::string af;    ///< Add a friend.

    void Fields(auto& field) { field("mg", mg)("iftp", iftp)("af", af); }
  };

  using LeagueConfig = progression::InitLobbyLeagueConfig;

  using GrandSlamResult = progression::InitLobbyGrandSlamResult;

  /// The toasts that tell of a friend coming online.
  struct OnlineFriendNotification {
    bool ia = false;  ///< They are on.
    int dbn = 0;      ///< The least delay between two.
    int dbsun = 0;    ///< The least delay between two about the same friend.
    int ndd = 0;      ///< How long one stays.

    void Fields(auto& field) { field("ia", ia)("dbn", dbn)("dbsun", dbsun)("ndd", ndd); }
  };

  int ca = 0;       ///< The player's chips.
  bool er = false;  ///< The last event's result is waiting.
  AdminMessage am;
  std::string gsip;  ///< The game server's host.
  int gsport = 0;
  std::string webgsuri;
  bool fbrv2 = false;
  FacebookRequestObject fbroi;
  int lrt = 0;     ///< How long the lobby may stay idle.
  int npsc = 0;    ///< Chances that the push prompt skips after a refusal.
  float fsrs = 0;  ///< Until the flash sale ends.
  int ssga = 0;    ///< Chips for sponsoring a friend.
  int mb = 0;      ///< The most friends a player may have.
  progression::GameEventInformation e;
  LeagueConfig lg;
  bool hs = false;        ///< An on-going game may be rejoined.
  bool pgr = false;       ///< An interrupted game's result is waiting.
  bool ssbe = false;      ///< The in-game banner is on.
  int ssbt = 0;           ///< The kind of that banner.
  std::vector<int> apid;  ///< Self-promotion items.
  bool uae = false;       ///< Videos that earn chips are on.
  int uac = 0;            ///< How many of them the player has left.
  progression::GrandSlamInformation::GrandSlamConfig gsi;
  GrandSlamResult gsr;
  OnlineFriendNotification ofn;
  clubs::ClubInitLobbyAnswerInfos c;
  std::string msip;  ///< The club chat server's address.
  int64_t saet = 0;  ///< When the period without ads ends, in Unix seconds.
  int lipf = 0;      ///< Games between two prompts to link a partner account.
  lobby::InterstitialConfig InterstitialConfig;
  int CoolDownAds = 0;
  /// Missing when the answer has none: the special offer is then unavailable, not empty.
  Keyed<shop::ShopIncentivesJson> ProductIncentive;

  void Fields(auto& field) {
    field("ca", ca)("er", er)("am", am)("gsip", gsip)("gsport", gsport)("webgsuri", webgsuri)("fbrv2", fbrv2);
    field("fbroi", fbroi)("lrt", lrt)("npsc", npsc)("fsrs", fsrs)("ssga", ssga)("mb", mb)("e", e)("lg", lg)("hs", hs);
    field("pgr", pgr)("ssbe", ssbe)("ssbt", ssbt)("apid", apid)("uae", uae)("uac", uac)("gsi", gsi)("gsr", gsr);
    field("ofn", ofn)("c", c)("msip", msip)("saet", saet)("lipf", lipf)("iads", InterstitialConfig);
    field("cad", CoolDownAds)("pi", ProductIncentive);
  }
};

}  // namespace zedivi::lobby
