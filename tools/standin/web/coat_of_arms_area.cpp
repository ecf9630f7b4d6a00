#include <fmt/format.h>

#include <set>
#include <tuple>

#include "clubs/records/coat_of_arm.h"
#include "clubs/records/coat_of_arm_assets.h"
#include "clubs/records/my_club.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "standin/bundle_writer.h"
#include "standin/command_words.h"
#include "standin/web/clubs_world.h"
#include "standin/web/web_area.h"

// The clubs' coats of arms: the catalogue the editor composes from, the coat of arms of each club, and the texture
// packs that draw them, published for each version of the pack set.

namespace zedivi::standin {
namespace {

using clubs::CoatOfArmAssetStatus;

struct Entry {
  int id;
  int pack;
  int price;
};

/// By layer: shapes, patterns, symbols. A price makes an entry locked.
const std::vector<Entry> kTextures[] = {
    {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 2, 0}, {5, 2, 2000}, {6, 3, 5000}},
    {{11, 1, 0}, {12, 1, 0}, {13, 2, 0}, {14, 2, 1000}, {15, 3, 3000}, {16, 3, 3000}},
    {{21, 1, 0}, {22, 1, 0}, {23, 1, 0}, {24, 2, 0}, {25, 2, 0}, {26, 2, 1500}, {27, 3, 4000}, {28, 3, 4000}},
};

struct Tint {
  int id;
  int rgb;
  int price;
};

const Tint kColours[] = {{1, 0xFFFBF0, 0},   {2, 0xF4C35A, 0},   {3, 0xCF2637, 0}, {4, 0x126342, 0},
                         {5, 0x1C2333, 0},   {6, 0x55B8FF, 0},   {7, 0xFF8A65, 0}, {8, 0x7B4FC9, 500},
                         {9, 0xB8C2CC, 500}, {10, 0x101010, 800}};

/// A coat of arms as the server keeps it: a texture and a colour for each layer.
using Layers = std::array<std::pair<int, int>, 3>;

/// The packs of each version, made when first asked for, and what each club unlocked of the catalogue: by club,
/// (layer, colour or not, id).
struct CoatOfArmsPacks {
  std::map<uint32_t, BundleSet> packs;
  std::map<int64_t, std::set<std::tuple<size_t, bool, int>>> unlocked;
};

const Entry* TextureOf(size_t layer, int id) {
  for (const Entry& entry : kTextures[layer]) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

const Tint* ColourOf(int id) {
  for (const Tint& tint : kColours) {
    if (tint.id == id) return &tint;
  }
  return nullptr;
}

/// A coat of arms of its own for a club that was never given one, drawn from its id.
Layers CoatOf(int64_t club) {
  const auto pick = [&](size_t layer, int salt) {
    std::vector<Entry> free;
    for (const Entry& entry : kTextures[layer]) {
      if (entry.price == 0) free.push_back(entry);
    }
    return free[static_cast<size_t>((club * 7 + salt) % static_cast<int64_t>(free.size()))].id;
  };
  const auto colour = [&](int salt) { return static_cast<int>((club * 3 + salt) % 7) + 1; };
  return {{{pick(0, 0), colour(0)}, {pick(1, 1), colour(2)}, {pick(2, 2), colour(5)}}};
}

clubs::CoatOfArm::Elems ElemsOf(const Layers& layers) {
  clubs::CoatOfArm::Elems elems;
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    const auto [tid, cid] = layers[layer];
    const Entry* texture = TextureOf(layer, tid);
    const Tint* colour = ColourOf(cid);
    clubs::CoatOfArm::CoatOfArmElem& elem = elems.emplace_back();
    elem.TextureId = tid;
    elem.ColorId = cid;
    elem.RgbCode = colour ? colour->rgb : 0xFFFFFF;
    elem.IsContainer = layer == 0;
    elem.PackId = texture ? texture->pack : 0;
  }
  return elems;
}

Json CoatJson(int64_t club, const Layers& layers) { return ToJson(clubs::CoatOfArm(club, ElemsOf(layers))); }

/// A club's coat of arms as the calls carry it, which a club that had none is given now.
const Json& CoatOf(ClubEntry& club) {
  if (club.coa.Items().empty()) club.coa = CoatJson(club.id, CoatOf(club.id))["coa"];
  return club.coa;
}

Json Catalogue(const std::set<std::tuple<size_t, bool, int>>& unlocked) {
  const auto status = [&](size_t layer, bool colour, int id, int price) {
    return price && !unlocked.contains({layer, colour, id}) ? CoatOfArmAssetStatus::Locked
                                                            : CoatOfArmAssetStatus::Unlocked;
  };
  clubs::GetCoatOfArmAssetsAnswer answer;
  answer.Status = clubs::CoatOfArmAssetsAnswerStatus::Success;
  clubs::CoatOfArmAssetsEditorList* lists[] = {&answer.Shapes, &answer.Patterns, &answer.Symboles};
  for (size_t layer = 0; layer < 3; ++layer) {
    for (const Entry& entry : kTextures[layer]) {
      lists[layer]->Textures.push_back(std::make_shared<clubs::CoatOfArmTexture>(
          entry.id, entry.price, status(layer, false, entry.id, entry.price), entry.pack));
    }
    for (const Tint& tint : kColours) {
      auto colour = std::make_shared<clubs::CoatOfArmColor>();
      colour->Id = tint.id;
      colour->ChipsPrice = tint.price;
      colour->Status = status(layer, true, tint.id, tint.price);
      colour->rgb = tint.rgb;
      lists[layer]->Colors.push_back(colour);
    }
  }
  return ToJson(answer);
}

/// Every pack in its three qualities, each quality for small and large screens, from the game's own art.
BundleSet MakePacks(uint32_t version) {
  const auto art = DefaultAssetFolder() / "art" / "coat_of_arms";
  BundleSet packs;
  const auto add = [&](const std::string& bundle, const std::string& folder, const std::string& name) {
    BundleWriter& writer = packs[bundle];
    writer.Add<Sprite>(name, ReadFile(art / folder / (name + ".png")));
    writer.AddText("PackVersion", std::to_string(version));
  };
  for (size_t layer = 0; layer < 3; ++layer) {
    for (const Entry& entry : kTextures[layer]) {
      const std::string id = std::to_string(entry.id);
      for (const std::string quality : {"high", "low"}) {
        for (const std::string variant : {"sd", "hd"}) {
          const std::string bundle = fmt::format("pack{}{}.{}", entry.pack, quality, variant);
          add(bundle, quality + "_" + variant, id);
          if (layer == 0) add(bundle, quality + "_" + variant, id + "a");
        }
      }
      add(fmt::format("pack{}editor", entry.pack), "editor", id);
    }
  }
  // The catalogue's "no pattern" and "no symbol" is in the first pack.
  add("pack1editor", "editor", "0");
  return packs;
}

}  // namespace

void InstallCoatOfArmsArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  auto& clubs = standIn.Shared<ClubWorld>();
  auto& packs = standIn.Shared<CoatOfArmsPacks>();
  for (auto& [id, club] : clubs.clubs) CoatOf(club);

  OnPlayerCall(standIn, "Clubs/GetClubsCoatOfArms", [&clubs](Account&, const Json& body) {
    Json list = Json::Array();
    for (const Json& id : body["clubIds"].Items()) {
      ClubEntry* club = id.ToInt64() ? clubs.Find(*id.ToInt64()) : nullptr;
      if (club) {
        list.Append(Json::Object({{"coa", CoatOf(*club)}, {"cid", Json(club->id)}}));
      } else if (id.ToInt64() >= kFirstClubFromElsewhere) {
        list.Append(Json::Object({{"coa", CoatJson(*id.ToInt64(), CoatOf(*id.ToInt64()))["coa"]}, {"cid", id}}));
      }
    }
    return Json::Object({{"l", std::move(list)}});
  });
  // A club's first coat of arms: free entries, and a symbol in a colour of its own, so that it shows on the shield
  // and the pattern.
  OnPlayerCall(standIn, "Clubs/GetRandomCoatOfArms", [&standIn](Account&, const Json&) {
    constexpr int kColours = 7;
    Layers layers;
    for (size_t layer = 0; layer < 3; ++layer) {
      std::vector<int> free;
      for (const Entry& entry : kTextures[layer]) {
        if (entry.price == 0) free.push_back(entry.id);
      }
      std::vector<int> colours;
      for (int colour = 1; colour <= kColours; ++colour) {
        if (layer < 2 || (colour != layers[0].second && colour != layers[1].second)) colours.push_back(colour);
      }
      layers[layer] = {free[standIn.Random(static_cast<int>(free.size()))],
                       colours[standIn.Random(static_cast<int>(colours.size()))]};
    }
    return CoatJson(-1, layers);
  });
  // The table asks the clubs of its players, and the best of them, with the medal that it holds, if any.
  OnPlayerCall(standIn, "Clubs/GetUsersClub", [&clubs](Account&, const Json& body) {
    Json list = Json::Array();
    for (const Json& uid : body["uids"].Items()) {
      const ClubEntry* club = uid.ToInt() ? clubs.ClubOf(*uid.ToInt()) : nullptr;
      list.Append(Json::Object({{"uid", Json(IntOf(uid))}, {"cid", Json(club ? club->id : -1)}}));
    }
    return Json::Object({{"l", std::move(list)}});
  });
  OnPlayerCall(standIn, "Clubs/GetBestClubInfo", [&clubs](Account&, const Json& body) {
    ClubEntry* best = nullptr;
    for (const Json& uid : body["userIds"].Items()) {
      ClubEntry* club = uid.ToInt() ? clubs.ClubOf(*uid.ToInt()) : nullptr;
      if (club && (!best || club->score > best->score)) best = club;
    }
    if (!best) return Json::Object({{"cid", Json(-1)}, {"coa", Json::Array()}, {"n", Json("")}});
    Json answer = Json::Object({{"cid", Json(best->id)}, {"coa", CoatOf(*best)}, {"n", Json(best->name)}});
    // A club that has won no medal yet, a new one among them, has none to show.
    if (best->bestRank > 0) {
      answer.Set("br", Json::Object({{"r", Json(best->bestRank)}, {"ts", Json(best->bestRankDate)}}));
    }
    return answer;
  });
  OnPlayerCall(standIn, "Clubs/GetCoatOfArmsAssets", [&clubs, &packs](Account& me, const Json&) {
    const ClubEntry* club = clubs.ClubOf(me.id);
    return Catalogue(club ? packs.unlocked[club->id] : std::set<std::tuple<size_t, bool, int>>());
  });
  // A save pays for the locked entries that the club has not unlocked yet: the president's becomes the club's coat of
  // arms, a member's only unlocks them.
  OnPlayerCall(standIn, "Clubs/SaveCoatOfArms", [&world, &clubs, &packs](Account& me, const Json& body) {
    const auto answer = [&me](clubs::SaveCoatOfArmAnswerStatus status, int paid = 0) {
      return Json::Object({{"s", Json(status)}, {"pca", Json(paid)}, {"cb", Json(me.chips)}});
    };
    ClubEntry* club = clubs.ClubOf(me.id);
    if (!club) return answer(clubs::SaveCoatOfArmAnswerStatus::NotPartOfAClub);
    const std::vector<Json>& sent = body["coa"].Items();
    if (sent.size() != 3) return answer(clubs::SaveCoatOfArmAnswerStatus::InvalideCoatOfArms);
    Layers layers;
    int price = 0;
    auto& unlocked = packs.unlocked[club->id];
    std::set<std::tuple<size_t, bool, int>> bought;
    for (size_t layer = 0; layer < 3; ++layer) {
      const int tid = IntOf(sent[layer]["tid"]);
      const int cid = IntOf(sent[layer]["cid"]);
      const Entry* texture = TextureOf(layer, tid);
      const Tint* colour = ColourOf(cid);
      if ((!texture && !(layer > 0 && tid == 0)) || (!colour && cid != 0)) {
        return answer(clubs::SaveCoatOfArmAnswerStatus::InvalideCoatOfArms);
      }
      if (texture && texture->price && !unlocked.contains({layer, false, tid})) {
        price += texture->price;
        bought.insert({layer, false, tid});
      }
      if (colour && colour->price && !unlocked.contains({layer, true, cid})) {
        price += colour->price;
        bought.insert({layer, true, cid});
      }
      layers[layer] = {tid, cid};
    }
    if (price > me.chips) return answer(clubs::SaveCoatOfArmAnswerStatus::NotEnoughChips);
    world.Credit(me, -price, "Coat of arms");
    unlocked.insert(bought.begin(), bought.end());
    const ClubMemberEntry* member = club->Find(me.id);
    if (member && member->role == clubs::Role::President) club->coa = CoatJson(club->id, layers)["coa"];
    return answer(clubs::SaveCoatOfArmAnswerStatus::Succes, price);
  });
  // A new club, with the coat of arms sent, for the price of the configuration.
  OnPlayerCall(standIn, "Clubs/CreateClub", [&world, &clubs](Account& me, const Json& body) {
    using clubs::CreateClubStatus;
    const std::string name = TextOf(body["name"]);
    const std::string description = TextOf(body["description"]);
    const auto length = [](const std::string& text) { return static_cast<int>(Utf16Length(text)); };
    const clubs::ClubsConfig& config = clubs.config;
    if (length(name) <= config.MinimumClubNameLength) return Status(CreateClubStatus::ErrorNameTooShort);
    if (length(name) > config.MaximumClubNameLength) return Status(CreateClubStatus::ErrorNameTooLong);
    if (length(description) > config.MaximunDescriptionLength) {
      return Status(CreateClubStatus::ErrorDescriptionTooLong);
    }
    const std::vector<Json>& sent = body["coa"].Items();
    if (sent.size() != 3) return Status(CreateClubStatus::ErrorCoatOfArmsInvalid);
    if (me.chips < config.CreationPrice) return Status(CreateClubStatus::ErrorNotEnoughChips);
    Layers layers;
    for (size_t layer = 0; layer < 3; ++layer) layers[layer] = {IntOf(sent[layer]["tid"]), IntOf(sent[layer]["cid"])};
    world.Credit(me, -config.CreationPrice, "Club");
    ClubEntry& club = clubs.Create(name, me.id);
    club.description = description;
    club.coa = CoatJson(club.id, layers)["coa"];
    return Status(CreateClubStatus::Success);
  });
  // Only the president edits the club, unless the description was taken out of the club's hands.
  OnPlayerCall(standIn, "Clubs/UpdateClub", [&clubs](Account& me, const Json& body) {
    using clubs::EditClubStatus;
    ClubEntry* club = clubs.ClubOf(me.id);
    const ClubMemberEntry* member = club ? club->Find(me.id) : nullptr;
    if (!member || member->role != clubs::Role::President) return Status(EditClubStatus::ErrorInsufficientRights);
    if (!club->canEditDescription) return Status(EditClubStatus::ErrorDescriptionDesactivated);
    const std::string description = TextOf(body["description"]);
    if (static_cast<int>(Utf16Length(description)) > clubs.config.MaximunDescriptionLength) {
      return Status(EditClubStatus::ErrorDescriptionTooLong);
    }
    club->description = description;
    return Status(EditClubStatus::Success);
  });
  OnPlayerCall(standIn, "Clubs/SetClubPrivate", [&clubs](Account& me, const Json& body) {
    using clubs::SetClubIsPrivateAnswerStatusCode;
    ClubEntry* club = clubs.ClubOf(me.id);
    if (!club) return Status(SetClubIsPrivateAnswerStatusCode::NotInAClub);
    const ClubMemberEntry* member = club->Find(me.id);
    if (!member || member->role != clubs::Role::President)
      return Status(SetClubIsPrivateAnswerStatusCode::NotEnoughRights);
    club->isPrivate = body["isPrivate"].ToBool().value_or(false);
    return Status(SetClubIsPrivateAnswerStatusCode::Success);
  });

  standIn.OnPath("/assets/coa/", [&packs](const Call& call) {
    // "/assets/coa/<version>/Android/<bundle>"
    const std::vector<std::string> parts = Split(call.path, '/');
    const std::optional<int> version = parts.size() == 6 ? ParseInt(parts[3]) : std::nullopt;
    if (!version || *version < 0 || parts[4] != "Android") return Reply::OfStatus(404);
    auto [set, made] = packs.packs.try_emplace(*version);
    if (made) set->second = MakePacks(*version);
    const std::string& name = parts[5];
    if (name == "Android") {
      Json hashes = Json::Object();
      for (const auto& [bundle, writer] : set->second) hashes.Set(bundle, BundleHash::Of(writer.Bytes()).digits);
      BundleWriter manifest;
      manifest.Add<BundleManifest>(std::string(BundleManifest::kAssetName), ToBytes(hashes.Dump()));
      return Reply::OfBytes(manifest.Bytes());
    }
    const auto bundle = set->second.find(name);
    if (bundle == set->second.end()) return Reply::OfStatus(404);
    return Reply::OfBytes(bundle->second.Bytes());
  });

  standIn.OnCommand("coav", "VERSION: the version of the coat-of-arms packs that the clubs configuration gives",
                    [&clubs](const Words& words) {
                      clubs.config.CoatOfArmsVersion = words.at(0);
                      return Json::Object({{"coav", Json(clubs.config.CoatOfArmsVersion.value_or(""))}});
                    });
}

}  // namespace zedivi::standin
