#pragma once

#include "engine/canvas/image.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace zedivi::progression {

/// Each variant's pictures of the Grand Slam. The all-trump variant's carry text, in English or in French.
class GrandSlamIconRepositoryScript final : public Component {
 public:
  /// An unknown variant is logged, and gets Zedivi's.
  const Sprite& GetVariantRoomIcon(int variantId, bool isEnglish) const;
  const Sprite& GetVariantIcon(int variantId, bool isEnglish) const;
  const Sprite& GetScoreUnavailableIcon(int variantId, bool isEnglish, bool isTotal) const;
  const Sprite& GetScoreAvailableIcon(int variantId, bool isTotal) const;

  /// The pictures of the shipped art.
  void LoadArt();

  Sprite zediviRoom, coincheRoom, atntRoomEn, atntRoomFr;
  Sprite zediviIcon, coincheIcon, atntIconEn, atntIconFr;
  Sprite zediviScoreUnavailableIcon, coincheScoreUnavailableIcon, atntScoreUnavailableIconEn,
      atntScoreUnavailableIconFr, totalScoreUnavailableIcon;
  Sprite zediviScoreAvailableIcon, coincheScoreAvailableIcon, atntScoreAvailableIcon, totalScoreAvailableIcon;
};

/// Each variant's colours of the Grand Slam's popup and of its room in the lobby.
class GrandSlamLobbyRepositoryScript final : public Component {
 public:
  /// An unknown variant is logged, and gets Zedivi's.
  Color GetBannerBackgroundColor(int variantId) const;
  Color GetPlayButtonBackgroundColor1(int variantId) const;
  Color GetPlayButtonBackgroundColor2(int variantId) const;

  Color zediviBannerBackgroundColor, zediviPlayButtonBackgroundColor1, zediviPlayButtonBackgroundColor2;
  Color coincheBannerBackgroundColor, coinchePlayButtonBackgroundColor1, coinchePlayButtonBackgroundColor2;
  Color atntBannerBackgroundColor, atntPlayButtonBackgroundColor1, atntPlayButtonBackgroundColor2;
};

/// Each variant's colours of the Grand Slam's leaderboard.
class GrandSlamLeaderboardRepositoryScript final : public Component {
 public:
  /// Throw `ArgumentOutOfRangeException` for an unknown variant.
  Color GetDescriptionBackgroundColor(int variantId) const;
  Color GetPlayButtonBackgroundColor1(int variantId) const;
  Color GetPlayButtonBackgroundColor2(int variantId) const;

  Color zediviDescriptionBackgroundColor, zediviPlayButtonBackgroundColor1, zediviPlayButtonBackgroundColor2;
  Color coincheDescriptionBackgroundColor, coinchePlayButtonBackgroundColor1, coinchePlayButtonBackgroundColor2;
  Color atntDescriptionBackgroundColor, atntPlayButtonBackgroundColor1, atntPlayButtonBackgroundColor2;
};

/// Adds the three to `root`, with the art and the colours of the look, and binds them in its context.
void AddGrandSlamRepositories(Node& root);

}  // namespace zedivi::progression
