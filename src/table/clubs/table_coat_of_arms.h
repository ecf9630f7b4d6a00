#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animbind/background_coat_of_arm_controller.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_fetch.h"
#include "clubs/coat_of_arms/materials.h"
#include "engine/canvas/text.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "game/club_streams.h"
#include "game/game_streams.h"
#include "game/providers.h"

// The players' clubs at an online table: each club member's coat of arms on their panel, and the best club of the
// table on the felt, with its reward.

namespace zedivi::table {

class TableViews;

// The ids of the felt's print and of the best club's views on it.
inline constexpr char kBackgroundMain[] = "InGame/Background/Main";
inline constexpr char kBackgroundCoatOfArm[] = "InGame/Background/Club/CoatOfArm";
inline constexpr char kBackgroundClubName[] = "InGame/Background/Club/ClubName";
inline constexpr char kRewardGold[] = "InGame/Background/CoatOfArm/Reward/Gold";
inline constexpr char kRewardSilver[] = "InGame/Background/CoatOfArm/Reward/Silver";
inline constexpr char kRewardBronze[] = "InGame/Background/CoatOfArm/Reward/Bronze";
inline constexpr char kRewardText[] = "InGame/Background/CoatOfArm/Reward/Text";

/// The best club among the table's players, as the server chose it.
struct IBestClubInfoStream : virtual IObservable<clubs::GetBestClubInfoAnswer> {};
struct IBestClubInfoSetter {
  virtual ~IBestClubInfoSetter() = default;
  virtual void SetBestClubInfoAnswer(clubs::GetBestClubInfoAnswer answer) = 0;
};

class BestClubInfoStream final
    : public SubjectStream<clubs::GetBestClubInfoAnswer, IBestClubInfoStream, IBestClubInfoSetter> {
 public:
  void SetBestClubInfoAnswer(clubs::GetBestClubInfoAnswer answer) override { OnNext(answer); }
};

/// Asks the clubs of the players at each start, draws their coats of arms in low quality, reveals them on the panels
/// once all are drawn, and lets them go at the game's end.
class PlayerPanelCoatOfArmController final : public AbstractController {
  void InitializeController() override;
  void AskClubs();
  void RequestDrawings(const clubs::GetUsersClubAnswer& answer);
  void AwaitDrawings();
  Task<> RevealWhenDrawn(std::vector<clubs::CoatOfArmMaterialPoolElem*> concerned, CancellationToken token);
  void Release();
  class PlayerPanelScript* PanelOf(int uid) const;

  Inject<clubs::IGetUsersClubService> getUsersClubService_;
  Inject<clubs::IClubsCoatOfArmService> clubsCoatOfArmService_;
  Inject<game::IStartingGameStream> startingGameStream_;
  Inject<game::IGameOverStream> gameOverStream_;
  Inject<game::IQuitGameStream> quitGameStream_;
  Inject<game::IInGamePlayersStream> inGamePlayersStream_;
  Inject<game::IInGameUsersClubSetter> inGameUsersClubSetter_;
  Inject<game::IInGameUsersClubStream> inGameUsersClubStream_;
  Inject<game::IInGameUserInActiveClubStream> inGameUserInActiveClubStream_;
  Inject<clubs::ICoatOfArmReceiveCoatOfArmSetter> coatOfArmReceiveCoatOfArmSetter_;
  Inject<clubs::ICoatOfArmImageLowRequestSetter> coatOfArmImageLowRequestSetter_;
  Inject<clubs::ICoatOfArmDecreaseClubMaterialLowUseSetter> coatOfArmDecreaseClubMaterialLowUseSetter_;
  Inject<clubs::ICoatOfArmAllActiveMaterialStream> coatOfArmAllActiveMaterialStream_;
  Inject<TableViews> playerPanelScripts_;
  Inject<AbstractConfigAsset> config_;

  std::optional<std::set<std::string>> players_;
  /// The clubs asked for the panels, each released once.
  std::vector<int64_t> requested_;
  /// The club members of this game's answer, once it came.
  std::optional<std::vector<clubs::UserClub>> inClub_;
  bool inGame_ = false;
  std::unique_ptr<Lifetime> wait_;
};

/// The felt under the best club of the table: its coat of arms in high quality, its name and its reward, shown at the
/// first deal; the language's felt otherwise. It also makes the calls that fetch the coats of arms of this scene.
class ClubsCoatOfArmInGameBackgroundController final : public AbstractController {
 public:
  /// The ids of the felt's pictures: with the French and the English print, and with none.
  static constexpr char kBackgroundFr[] = "BackgroundFr";
  static constexpr char kBackgroundEn[] = "BackgroundEn";
  static constexpr char kBackgroundEmpty[] = "BackgroundEmpty";

 private:
  void InitializeController() override;
  void SetBackground(const std::string& path);
  void LanguageBackground();
  Task<> LanguageBackgroundAtFirstFrame();
  void ShowBestClub(const clubs::GetBestClubInfoAnswer& answer);
  void ShowReward(const clubs::ClubReward& reward);
  Task<> ShowAtFirstDeal(CancellationToken token);
  void Release();

  Inject<game::IAllPlayerUidProvider> allPlayerUidProvider_;
  Inject<game::IStartingGameStream> startingGameStream_;
  Inject<clubs::IGetBestClubInfoService> getBestClubInfoService_;
  Inject<clubs::ICoatOfArmReceiveCoatOfArmSetter> coatOfArmReceiveCoatOfArmSetter_;
  Inject<clubs::ICoatOfArmNewInfoMaterialSetter> coatOfArmNewInfoMaterialSetter_;
  Inject<clubs::ICoatOfArmWebserviceStream> coatOfArmWebserviceStream_;
  Inject<clubs::IClubsCoatOfArmService> clubsCoatOfArmService_;
  Inject<IBestClubInfoSetter> bestClubInfoSetter_;
  Inject<IBestClubInfoStream> bestClubInfoStream_;
  Inject<game::IGameOverStream> gameOverStream_;
  Inject<game::IQuitGameStream> quitGameStream_;
  Inject<game::IDistributeCards1Stream> distributeCards1Stream_;
  Inject<game::IDistributeCardsStream> distributeCardsStream_;
  Inject<clubs::ICoatOfArmTextureUseHighSetter> coatOfArmTextureUseHighSetter_;
  Inject<AbstractConfigAsset> config_;
  Inject<Image> imageBackground_{kBackgroundMain};
  Inject<animbind::BackgroundCoatOfArmControllerReceiver> backgroundCoatOfArmControllerReceiver_{kBackgroundMain};
  Inject<Image> imageCoatOfArm_{kBackgroundCoatOfArm};
  Inject<Sprite> textureInvisible_{clubs::kTextureInvisible};
  Inject<Text> textClubName_{kBackgroundClubName};
  Inject<Image> imageRewardGold_{kRewardGold};
  Inject<Image> imageRewardSilver_{kRewardSilver};
  Inject<Image> imageRewardBronze_{kRewardBronze};
  Inject<Text> textReward_{kRewardText};
  Inject<std::string> spriteBackgroundFr_{kBackgroundFr};
  Inject<std::string> spriteBackgroundEn_{kBackgroundEn};
  Inject<std::string> spriteBackgroundEmpty_{kBackgroundEmpty};

  std::optional<std::string> currentPathBackground_;
  /// The picture at that path. The game's own pictures are shared and kept, so the one it replaces stays loaded.
  Sprite currentBackground_;
  clubs::CoatOfArmMaterialPoolElem coatOfArmMaterialPoolElem_;
  std::unique_ptr<Lifetime> wait_;
};

/// The panels' coats of arms.
struct PlayerPanelCoatOfArmInstaller {
  static void InstallBindings(Container& container);
};

/// The felt's best club, with the felt's pictures: with the French and the English print, and with none.
struct InGameBackgroundInstaller {
  std::string frResourceName;
  std::string enResourceName;
  std::string emptyResourceName;

  void InstallBindings(Container& container) const;
};

/// The players' clubs at the table: their coats of arms on the seats and the best one on the felt.
void InstallPlayersClubs(Container& container);

}  // namespace zedivi::table
