/*
 * Answers which pictures and colours belong to a Grand Slam variant. Every lookup turns the
 * protocol's id into a local enum and picks one of the repository's members. The icon and lobby
 * repositories log an unknown variant and fall back to Zedivi's look, while the leaderboard's
 * throws. AddGrandSlamRepositories creates the three on the root node, fills them and binds them
 * in its context for others to resolve.
 */
#include "progression/grand_slam_repositories.h"

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "foundation/result/exception.h"
#include "protocol/model/game_type.h"
#include "ui/theme.h"

namespace zedivi::progression {
namespace {

using protocol::GameType;

// Unknown is a value of its own so that the switches below need no default: a variant added here
// can then be reported by the compiler wherever a case is missing.
enum class Variant { Zedivi, Coinche, AllTrump, Unknown };

// The one place where protocol ids are matched; a new variant starts here, then needs a member in
// each repository and a parameter in Logged and Thrown.
Variant VariantOf(int variantId) {
  switch (variantId) {
    case GameType::VariantIdZediviClassic: return Variant::Zedivi;
    case GameType::VariantIdZediviCoinche: return Variant::Coinche;
    case GameType::VariantIdZediviAllTrumpNoTrumpDeclaration: return Variant::AllTrump;
    default: return Variant::Unknown;
  }
}

/// The error names the argument and carries its value; only the icons' errors carry a message.
ArgumentOutOfRangeException Unknown(int variantId, const char* message = "") {
  // Only builds the exception; the caller decides whether it is logged or thrown.
  return ArgumentOutOfRangeException("variantId", std::to_string(variantId), message);
}

/// The member of that variant; an unknown one is logged and answered with Zedivi's. What it hands back is one of the
/// repository's members, which outlive the call. NOLINTBEGIN(bugprone-return-const-ref-from-parameter)
template <class T>
const T& Logged(int variantId, const char* message, const T& zedivi, const T& coinche, const T& allTrump) {
  switch (VariantOf(variantId)) {
    case Variant::Zedivi: return zedivi;
    case Variant::Coinche: return coinche;
    case Variant::AllTrump: return allTrump;
    case Variant::Unknown: break;
  }
  // Wrapped without being thrown, so the lookup goes on. Each call with an unknown id logs again,
  // also when a screen asks repeatedly.
  LogException(std::make_exception_ptr(Unknown(variantId, message)));
  return zedivi;
}
// NOLINTEND(bugprone-return-const-ref-from-parameter)

/// The same, and an unknown variant is the caller's to handle.
Color Thrown(int variantId, Color zedivi, Color coinche, Color allTrump) {
  // Works on copies, unlike Logged, so the colour returned does not depend on the repository's
  // lifetime.
  switch (VariantOf(variantId)) {
    case Variant::Zedivi: return zedivi;
    case Variant::Coinche: return coinche;
    case Variant::AllTrump: return allTrump;
    case Variant::Unknown: break;
  }
  // Reached only for an unknown id. Callers of the leaderboard's getters must be ready for this
  // exception, since no fallback colour is given.
  throw Unknown(variantId);
}

// Shared by the room icon and the plain icon, so the logged message alone does not tell which of
// the two was asked for.
constexpr char kIconError[] = "GrandSlamIconRepositoryScript GetVariantIcon unknown variant";

}  // namespace

const Sprite& GrandSlamIconRepositoryScript::GetVariantRoomIcon(int variantId, bool isEnglish) const {
  // Only the all-trump art depends on the language. Both sides of the choice are members of the
  // same type, so it yields a reference to one of them; a temporary there would leave the returned
  // reference dangling.
  return Logged(variantId, kIconError, zediviRoom, coincheRoom, isEnglish ? atntRoomEn : atntRoomFr);
}

const Sprite& GrandSlamIconRepositoryScript::GetVariantIcon(int variantId, bool isEnglish) const {
  return Logged(variantId, kIconError, zediviIcon, coincheIcon, isEnglish ? atntIconEn : atntIconFr);
}

const Sprite& GrandSlamIconRepositoryScript::GetScoreUnavailableIcon(int variantId, bool isEnglish,
                                                                     bool isTotal) const {
  // The total belongs to no variant, so it is answered before the id is looked at: an unknown id
  // passes here without being logged.
  if (isTotal) return totalScoreUnavailableIcon;
  return Logged(variantId, "GrandSlamIconRepositoryScript GetScoreUnavailableIcon unknown variant",
                zediviScoreUnavailableIcon, coincheScoreUnavailableIcon,
                isEnglish ? atntScoreUnavailableIconEn : atntScoreUnavailableIconFr);
}

// Takes no language, unlike its unavailable counterpart: one all-trump picture serves both.
const Sprite& GrandSlamIconRepositoryScript::GetScoreAvailableIcon(int variantId, bool isTotal) const {
  if (isTotal) return totalScoreAvailableIcon;
  return Logged(variantId, "GrandSlamIconRepositoryScript GetScoreAvailableIcon unknown variant",
                zediviScoreAvailableIcon, coincheScoreAvailableIcon, atntScoreAvailableIcon);
}

// Fills every sprite that the getters hand back, so it has to run before any of them is used.
// All-trump files come as atnt for English and tasa for French.
void GrandSlamIconRepositoryScript::LoadArt() {
  zediviRoom = LoadSprite("variants/grand_slam_zedivi");
  coincheRoom = LoadSprite("variants/grand_slam_coinche");
  atntRoomEn = LoadSprite("variants/grand_slam_atnt");
  atntRoomFr = LoadSprite("variants/grand_slam_tasa");
  zediviIcon = LoadSprite("grand_slam/icon_zedivi");
  coincheIcon = LoadSprite("grand_slam/icon_coinche");
  atntIconEn = LoadSprite("grand_slam/icon_atnt");
  atntIconFr = LoadSprite("grand_slam/icon_tasa");
  zediviScoreUnavailableIcon = LoadSprite("grand_slam/score_unavailable_zedivi");
  coincheScoreUnavailableIcon = LoadSprite("grand_slam/score_unavailable_coinche");
  atntScoreUnavailableIconEn = LoadSprite("grand_slam/score_unavailable_atnt");
  atntScoreUnavailableIconFr = LoadSprite("grand_slam/score_unavailable_tasa");
  totalScoreUnavailableIcon = LoadSprite("grand_slam/score_total_unavailable");
  zediviScoreAvailableIcon = LoadSprite("grand_slam/score_available_zedivi");
  coincheScoreAvailableIcon = LoadSprite("grand_slam/score_available_coinche");
  atntScoreAvailableIcon = LoadSprite("grand_slam/score_available_atnt");
  totalScoreAvailableIcon = LoadSprite("grand_slam/score_total_available");
}

Color GrandSlamLobbyRepositoryScript::GetBannerBackgroundColor(int variantId) const {
  // Logged returns a reference to the member, and the return type copies it, so later changes to
  // the repository do not reach colours already handed out.
  return Logged(variantId, "", zediviBannerBackgroundColor, coincheBannerBackgroundColor, atntBannerBackgroundColor);
}

Color GrandSlamLobbyRepositoryScript::GetPlayButtonBackgroundColor1(int variantId) const {
  return Logged(variantId, "", zediviPlayButtonBackgroundColor1, coinchePlayButtonBackgroundColor1,
                atntPlayButtonBackgroundColor1);
}

Color GrandSlamLobbyRepositoryScript::GetPlayButtonBackgroundColor2(int variantId) const {
  return Logged(variantId, "", zediviPlayButtonBackgroundColor2, coinchePlayButtonBackgroundColor2,
                atntPlayButtonBackgroundColor2);
}

Color GrandSlamLeaderboardRepositoryScript::GetDescriptionBackgroundColor(int variantId) const {
  return Thrown(variantId, zediviDescriptionBackgroundColor, coincheDescriptionBackgroundColor,
                atntDescriptionBackgroundColor);
}

Color GrandSlamLeaderboardRepositoryScript::GetPlayButtonBackgroundColor1(int variantId) const {
  return Thrown(variantId, zediviPlayButtonBackgroundColor1, coinchePlayButtonBackgroundColor1,
                atntPlayButtonBackgroundColor1);
}

Color GrandSlamLeaderboardRepositoryScript::GetPlayButtonBackgroundColor2(int variantId) const {
  return Thrown(variantId, zediviPlayButtonBackgroundColor2, coinchePlayButtonBackgroundColor2,
                atntPlayButtonBackgroundColor2);
}

void AddGrandSlamRepositories(Node& root) {
  namespace theme = ui::theme;
  auto& icons = root.Add<GrandSlamIconRepositoryScript>();
  // Loaded before binding, so that whoever resolves the repository finds its sprites in place. The
  // two below are likewise filled first and bound last.
  icons.LoadArt();
  root.Context().BindInstance(icons);

  // A variant's colour, and the gold of the play button over it.
  auto& lobby = root.Add<GrandSlamLobbyRepositoryScript>();
  lobby.zediviBannerBackgroundColor = theme::kZediviColor;
  lobby.coincheBannerBackgroundColor = theme::kCoincheColor;
  lobby.atntBannerBackgroundColor = theme::kAllTrumpColor;
  // All three variants share one pair, kGold as colour 1 and kDeepGold as colour 2; only the
  // banner's colour tells them apart in the lobby.
  for (Color* top : {&lobby.zediviPlayButtonBackgroundColor1, &lobby.coinchePlayButtonBackgroundColor1,
                     &lobby.atntPlayButtonBackgroundColor1}) {
    *top = theme::kGold;
  }
  for (Color* bottom : {&lobby.zediviPlayButtonBackgroundColor2, &lobby.coinchePlayButtonBackgroundColor2,
                        &lobby.atntPlayButtonBackgroundColor2}) {
    *bottom = theme::kDeepGold;
  }
  root.Context().BindInstance(lobby);

  auto& leaderboard = root.Add<GrandSlamLeaderboardRepositoryScript>();
  // The same theme colours as the lobby's banners, but stored separately, so changing one
  // repository leaves the other as it is.
  leaderboard.zediviDescriptionBackgroundColor = theme::kZediviColor;
  leaderboard.coincheDescriptionBackgroundColor = theme::kCoincheColor;
  leaderboard.atntDescriptionBackgroundColor = theme::kAllTrumpColor;
  // The ticket offer: the variant's colour behind its picture, night under the price, as on the lobby's tiles.
  leaderboard.zediviPlayButtonBackgroundColor1 = theme::kZediviColor;
  leaderboard.coinchePlayButtonBackgroundColor1 = theme::kCoincheColor;
  leaderboard.atntPlayButtonBackgroundColor1 = theme::kAllTrumpColor;
  // The assignment runs from right to left, so all three variants get kNight; on the leaderboard
  // it is colour 1 that differs by variant.
  leaderboard.zediviPlayButtonBackgroundColor2 = leaderboard.coinchePlayButtonBackgroundColor2 =
      leaderboard.atntPlayButtonBackgroundColor2 = theme::kNight;
  root.Context().BindInstance(leaderboard);
}

}  // namespace zedivi::progression
