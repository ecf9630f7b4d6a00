#pragma once

#include <memory>
#include <optional>
#include <string>

#include "animbind/btn_shapes_colors_animator.h"
#include "animbind/canvas_coat_of_arm_editor_controller.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/coat_of_arms/coat_of_arm_fetch.h"
#include "clubs/coat_of_arms/editor/editor_streams.h"
#include "clubs/coat_of_arms/texture_packs.h"
#include "clubs/my_club/contracts.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/canvas/text.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "ui/chips_amount_animator.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/tabs.h"

// What runs the coat-of-arms editor: its panel, its preview and save button, and its list.

namespace zedivi::clubs::editor {

inline constexpr char kPopupSaveSuccess[] = "PopupCoatOfArmSaveSuccess";
inline constexpr char kPopupSaveError[] = "PopupCoatOfArmSaveError";

/// Opens and closes the panel, loads the catalogue and its pictures at each opening, follows the chosen layer and
/// sub-menu, and answers each save.
class ClubsCoatOfArmEditorController final : public AbstractController {
 public:
  static int GetPosFromSelected(std::string_view layer);
  Task<> GetCoatOfArmAssets(CancellationToken token);

 private:
  void InitializeController() override;
  void ShowSaveAnswer(const SaveCoatOfArmAnswer& answer, Role role);
  /// Tells that the save succeeded once its popup has gone.
  Task<> AskSaveSuccess(CancellationToken token);

  Inject<IClubsCoatOfArmEditorWantOpenOrCloseStream> clubsCoatOfArmEditorWantOpenOrCloseStream_;
  Inject<ICoatOfArmEditorService> coatOfArmEditorService_;
  Inject<IClubsCoatOfArmAssetsAnswerSetter> clubsCoatOfArmAssetsAnswerSetter_;
  Inject<IClubsCoatOfArmAssetsAnswerStream> clubsCoatOfArmAssetsAnswerStream_;
  Inject<ICoatOfArmEditorPackRequestSetter> coatOfArmEditorPackRequestSetter_;
  Inject<IClubsCoatOfArmEditorAssetsSelectedStream> clubsCoatOfArmEditorAssetsSelectedStream_;
  Inject<IClubsCoatOfArmEditorSubSelectedStream> clubsCoatOfArmEditorSubSelectedStream_;
  Inject<IClubsCoatOfArmEditorSaveAnswerStream> clubsCoatOfArmEditorSaveAnswerStream_;
  Inject<ICoatOfArmEditorActiveSetter> coatOfArmEditorActiveSetter_;
  Inject<IClubsCoatOfArmEditorPopupSaveSuccessCloseSetter> clubsCoatOfArmEditorPopupSaveSuccessCloseSetter_;
  Inject<IMyClubMyRoleStream> myClubMyRoleStream_;
  Inject<AbstractConfigAsset> config_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::IChipsAmountAnimator> chipsAmountController_;
  Inject<animbind::CanvasCoatOfArmEditorControllerDispatcher> canvasCoatOfArmEditorControllerDispatcher_;
  Inject<animbind::CanvasCoatOfArmEditorControllerReceiver> canvasCoatOfArmEditorControllerReceiver_;
  Inject<ui::PopupConfig> popupCoatOfArmsSaveSuccess_{kPopupSaveSuccess};
  Inject<ui::PopupConfig> popupCoatOfArmsSaveError_{kPopupSaveError};
  Inject<Node> canvasCoatOfArmEditorRoot_{kRoot};
  Inject<ui::FullscreenPopupScript> rootActivity_{kRoot};
  Inject<Button> buttonShape_{kShapeButton};
  Inject<Button> buttonPattern_{kPatternButton};
  Inject<Button> buttonDecoration_{kDecorationButton};
  Inject<ui::TriangleManager> triangleManager_{kLayerMarker};
  Inject<Button> buttonSubShape_{kSubShapesButton};
  Inject<Button> buttonSubColor_{kSubColorsButton};
  Inject<animbind::BtnShapesColorsAnimatorReceiver> btnSubShapesReceiver_{kSubShapesButton};
  Inject<animbind::BtnShapesColorsAnimatorReceiver> btnSubColorsReceiver_{kSubColorsButton};
  std::optional<Role> role_;
};

/// The panel's preview of the own club's coat of arms, the price and state of the save button, the save call, and
/// the new coat of arms kept after the president's save.
class ClubsCoatOfArmsEditorCoatOfArmController final : public AbstractController {
 public:
  /// What the locked entries of a working copy cost.
  static int PriceOf(const CoatOfArmEdit& workingCopy);
  Task<> SaveCoatOfArm(CoatOfArmEdit workingCopy, CancellationToken token);

 private:
  void InitializeController() override;
  void FollowPreview();

  Inject<IMyClubOverviewSuccessStream> myClubOverviewSuccessStream_;
  Inject<ICoatOfArmImageHighRequestSetter> coatOfArmImageHighRequestSetter_;
  Inject<ICoatOfArmDecreaseClubMaterialHighUseSetter> coatOfArmDecreaseClubMaterialHighUseSetter_;
  Inject<IClubsCoatOfArmEditorEditedClubStream> clubsCoatOfArmEditorEditedClubStream_;
  Inject<ICoatOfArmEditorService> coatOfArmEditorService_;
  Inject<IClubsCoatOfArmEditorSaveAnswerSetter> clubsCoatOfArmEditorSaveAnswerSetter_;
  Inject<IClubsCoatOfArmEditorSaveAnswerStream> clubsCoatOfArmEditorSaveAnswerStream_;
  Inject<IClubsCoatOfArmEditorSelectedAssetsStream> clubsCoatOfArmEditorSelectedAssetsStream_;
  Inject<IClubsCoatOfArmEditorRequestSaveCoatOfArmStream> clubsCoatOfArmEditorRequestSaveCoatOfArmStream_;
  Inject<IClubsCoatOfArmEditorRandomCoatOfArmStream> clubsCoatOfArmEditorRandomCoatOfArmStream_;
  Inject<IMyClubMyRoleStream> myClubMyRoleStream_;
  Inject<Image> imageCoatOfArmsEditor_{kPreview};
  Inject<Text> textSaveCoatOfArms_{kSaveButton};
  Inject<ui::IBaseButton> buttonSaveCoatOfArms_{kSaveButton};
  Inject<Image> iconCoinSaveCoatOfArms_{kSaveButton};

  std::optional<int64_t> clubId_;
  /// The club whose use the preview holds, so that each request has one release.
  std::optional<int64_t> shown_;
  std::optional<Role> role_;
  CoatOfArmPtr edited_;
  /// What the latest save sent: a success keeps these layers, whatever the editor holds by then.
  CoatOfArmEdit sent_;
};

/// Fills the list with what the chosen layer and sub-menu show, and keeps the borders on the current choices.
class ClubsCoatOfArmEditorListController final : public Lifetime, public IInitializable, public IDisposable {
 public:
  static constexpr int ClubsCoatOfArmsColumnSize = 2;
  static std::vector<CoatOfArmAssetColumn> Columns(const std::vector<CoatOfArmAssetPtr>& assets);

  void Initialize() override;
  void Dispose() override { End(); }

 private:
  Inject<IClubsCoatOfArmEditorCurrentAssetsEnumerableStream> clubsCoatOfArmEditorCurrentAssetsEnumerableStream_;
  Inject<IClubsCoatOfArmEditorSelectedAssetsStream> clubsCoatOfArmEditorSelectedAssetsStream_;
  Inject<IClubsCoatOfArmEditorAssetsSelectedStream> clubsCoatOfArmEditorAssetsSelectedStream_;
  Inject<IClubsCoatOfArmEditorSubSelectedStream> clubsCoatOfArmEditorSubSelectedStream_;
  Inject<ClubsCoatOfArmEditorAssetsList> clubsCoatOfArmEditorAssetsList_{kList};
  Inject<ClubsCoatOfArmEditorAssetsManagerList> clubsCoatOfArmEditorAssetsManagerList_{kList};
  Inject<ScrollView> coatOfArmsAssetsEditorScrollRect_{kList};
  Inject<IClubsCoatOfArmColumns> listColumnExposer_{kColumns};
  /// The working copy shown by the borders, which the items point into: the coat of arms' own, held while shown.
  CoatOfArmEditPtr shownCopy_;
};

/// What the lobby holds from its start: the editor's streams, which the clubs screen and the editor give their views
/// once built, and the saves' two popups.
struct ClubsCoatOfArmEditorSO {
  ui::PopupConfig& popupCoatOfArmSaveSucess;
  ui::PopupConfig& popupCoatOfArmSaveError;

  void InstallBindings(Container& container) const;
};

/// The installer with its popups, made in the scene.
ClubsCoatOfArmEditorSO AddClubsCoatOfArmEditorSO(Node& root);

/// The editor's own controllers, in its panel's context.
struct CoatOfArmEditorPanelInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs::editor
