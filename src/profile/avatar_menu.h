#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/helpers/remote_asset_loader.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "lists/grid_async_list.h"
#include "progression/leagues/league_repo.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_purchase_frame.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/customisation_service.h"
#include "users/league_id.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::webservice {
class Webservice;
}
namespace zedivi::signin {
struct IActiveLoginsService;
}
namespace zedivi::lobby {
class ChipsAmountController;
}

// The menu in which the player chooses their picture, a custom avatar or a partner account's, and the frame around it.

namespace zedivi::profile {

/// The id of the loader of the avatars' pictures that the menu shows.
inline constexpr char kCustomAvatarMenuLoader[] = "CustomAvatarMenuLoader";
/// The id of the question before a frame is bought, which the profile's installer binds.
inline constexpr char kPopupPurchaseFrameConfig[] = "PopupPurchaseFrameConfig";

enum class MenuCustomAvatarAction {
  Close = 0,
  ChangeSection = 1,
  SelectCustomAvatar = 2,
  SelectPartnerAvatar = 3,
  SelectFrame = 4
};
enum class CustomItemType { None = 0, Avatar = 1, Frame = 2 };

/// One cell of the menu; the category and the grid share it, so a change of state shows through both.
struct CustomisationCellModel {
  /// An avatar's.
  explicit CustomisationCellModel(std::string key) : Key(std::move(key)) {}
  /// A frame's.
  CustomisationCellModel(int id, std::string key, int price, users::CustomisationItemState state,
                         users::CustomisationUnlockType unlockType, std::string unlockValue)
      : ID(id),
        Price(price),
        State(state),
        UnlockType(unlockType),
        UnlockValue(std::move(unlockValue)),
        Key(std::move(key)) {}
  void UpdateState(users::CustomisationItemState newState) { State = newState; }

  int ID = 0;
  int Price = 0;
  users::CustomisationItemState State = users::CustomisationItemState::None;
  users::CustomisationUnlockType UnlockType = users::CustomisationUnlockType::None;
  std::string UnlockValue;
  /// The remote asset of its picture; for an avatar, its id too.
  std::string Key;
};
using CellModelPtr = std::shared_ptr<CustomisationCellModel>;

struct CustomisationCategory {
  CustomisationCategory(CustomItemType pictureType, std::vector<CellModelPtr> customItem)
      : PictureType(pictureType), CustomItems(std::move(customItem)) {}

  CustomItemType PictureType = CustomItemType::None;
  std::vector<CellModelPtr> CustomItems;
  int Length() const { return static_cast<int>(CustomItems.size()); }
};

struct AvatarClickedInfo {
  int Index = 0;
  std::string Id;
};

/// A tap on a category of pictures; the menu reports its categories' taps by their index instead.
struct MenuCategoryClick {
  MenuCategoryClick(users::PictureType pictureType, int id) : PictureType(pictureType), Id(id) {}

  users::PictureType PictureType = users::PictureType::None;
  int Id = 0;
};

struct FrameClickedInfo {
  int Id = 0;
  Sprite sprite;
  int Price = 0;
  users::CustomisationItemState State = users::CustomisationItemState::None;
  users::CustomisationUnlockType UnlockType = users::CustomisationUnlockType::None;
  std::string UnlockValue;
};

/// A tab of the menu: a category's picture and name.
class AvatarCategoryButtonExposer final : public ui::BaseButtonSound {
 public:
  void Init(const std::string& catName, const Sprite& sprite, float sizeX, float sizeY, bool isSelected);
  void SetActive(bool active) { GetNode().SetActive(active); }
  /// Shows the selection mark, on the gold of every current tab.
  void SetSelected(bool isSelected);
  /// Ends at the next tap, once its sound has started.
  Task<> OnClickAsync(CancellationToken token);

  Ref<Image> icon;
  /// The icon's node, which takes the size of the category's picture.
  Ref<Node> iconTransform;
  Ref<Text> text;
  Ref<ui::KitButton> button;
  /// The selection mark.
  Ref<Node> selected;
};

/// One avatar of the grid. The grid fills its button's injections, which its builder puts off, as it makes the cell.
class AvatarListGridCellExposer final : public Component, public lists::IGetViewExposer, public IInjectable {
 public:
  void SetImage(const Sprite& sprite, bool isSelected);
  void SetLoading();
  void Deactivate() { container->SetActive(false); }
  void Inject(Container& context) override;
  Node& Views() const override { return *views; }
  ui::IBaseButton& Button() const { return *button; }

  Ref<Node> views, container, selected, loading;
  Ref<Image> image;
  Ref<ui::KitButton> button;
  Ref<LayoutElement> layoutElement;
};

/// One frame of the grid, filled by the grid as the avatar's cell is.
class FrameListGridCellExposer final : public Component, public lists::IGetViewExposer, public IInjectable {
 public:
  static constexpr char LocalizationEquip[] = "AVATAR_MENU_FRAME_EQUIP";
  static constexpr char LocalizationUnEquip[] = "AVATAR_MENU_FRAME_UNEQUIP";

  void SetImage(const Sprite& frame, int price, const Sprite* lockSprite, users::CustomisationItemState state);
  void UpdateState(users::CustomisationItemState state);
  void SetLoading();
  void SetAvailable();
  void SetNotPurchased();
  void SetLocked();
  void SetSelected();
  void Inject(Container& context) override;
  Node& Views() const override { return *views; }
  ui::IBaseButton& Button() const { return *button; }

  Ref<Node> views;
  Gradient selectedColor, unselectedColor;
  Ref<Shape> backgroundImage;
  Ref<Node> container, lockArea, priceContainer, equipContainer, loading;
  Ref<Image> frameImage, lockTypeImage;
  Ref<Text> priceText, equipText;
  Ref<ui::KitButton> button;
  Ref<LayoutElement> layoutElement;
  int priceUnlock = 0;

 private:
  void Reset();
};

/// A grid of the menu's cells, each updated for the player whose menu it is.
template <class Exposer>
class PlayerGridList final : public lists::GridItemAsyncList<Exposer, CellModelPtr, std::string> {
 public:
  void SetCurrentUser(std::string uid) { currentUserUid_ = std::move(uid); }
  /// Fills every cell in sight again, row by row.
  void UpdateAllItems()
    requires std::same_as<Exposer, FrameListGridCellExposer>
  {
    const auto& visible = this->VisibleViews();
    if (visible.empty()) return;
    const int last = visible.back()->ItemIndex;
    for (int row = visible.front()->ItemIndex; row <= last; ++row) this->RebindIfVisible(row);
  }

 private:
  using Cell = typename lists::GridItemAsyncList<Exposer, CellModelPtr, std::string>::Cell;
  void CallUpdateViewFunction(Cell& cell, CancellationToken token) override {
    this->StartUpdate(cell, currentUserUid_, token);
  }
  std::string currentUserUid_;
};
using GridAvatarList = PlayerGridList<AvatarListGridCellExposer>;
using GridFrameList = PlayerGridList<FrameListGridCellExposer>;

/// The menu's view.
class CustomAvatarMenuExposer final : public Component {
 public:
  /// `gridTransform` holds both grids; nothing reads it.
  Ref<Node> header, contentArea, gridTransform, menuTransform;
  Ref<ui::KitButton> closeButton;
  Ref<ui::FullscreenPopupScript> fullScreenPopupScript;
  Ref<ui::UserAvatarExposer> userAvatar;
  Ref<Image> facebookAvatar, googleAvatar, appleAvatar;
  Ref<Node> facebookButton, googleButton, appleButton;
  Ref<ui::KitButton> profileButton;
  Ref<GridAvatarList> gridAvatarList;
  Ref<GridFrameList> gridFrameList;
  /// Makes one category button under `menuTransform`.
  Function<AvatarCategoryButtonExposer&(Node& parent)> avatarCategoryButtonTemplate;
  Ref<ui::PopupConfig> popupErrorNotEnoughChips, popupErrorMinLeague, popupErrorUnknown;
};

/// The menu as the scene holds it, built at its first opening.
struct CustomAvatarMenuPanel {
  /// Builds it if need be.
  CustomAvatarMenuExposer& View() const { return *panel.Built().GetNode().Get<CustomAvatarMenuExposer>(); }

  ui::LazyPanel panel;
};

struct IWantToOpenMenuCustomAvatarStream : virtual IObservable<Unit> {};

struct OwnProfilePanel;

/// The own profile's portrait and the links ask for the menu here.
class WantToOpenMenuCustomAvatarStream final
    : public AbstractHotStream<Unit, IWantToOpenMenuCustomAvatarStream, users::IWantToOpenCustomAvatarSetter> {
 public:
  void OpenCustomAvatar() override { subject_.OnNext(); }

 private:
  Observable<Unit> Describe() override;

  Inject<OwnProfilePanel> currentPlayerProfileScript_;
  Subject<Unit> subject_;
};

/// Holds the one subject of the cells' taps of one kind: the menu hears it as an observable, and the fill functions
/// publish into it through the action that the installer makes of it.
template <class T>
class ClickChannel final : public Lifetime, public Implements<IObservable<T>> {
 public:
  /// Publishes a tap.
  using Publish = Function<void(const T&)>;

  void OnNext(const T& info) { subject_.OnNext(info); }
  rx_detail::Source Untyped() const override { return subject_.Untyped(); }

 private:
  Subject<T> subject_;
};
using AvatarClicks = ClickChannel<AvatarClickedInfo>;
using FrameClicks = ClickChannel<FrameClickedInfo>;

/// Opens the menu, carries out one choice of the player at a time, and closes it.
class MenuCustomAvatarController final : public AbstractController {
 public:
  static constexpr Seconds TimeOutOpening{5};

  static users::CustomisationItemState GetVisualStateFromModel(int currentUserFrameId,
                                                               users::LeagueId currentUserLeague,
                                                               const users::FrameJson& frame);
  static void Log(std::string_view log);

 private:
  void InitializeController() override;
  Task<> MenuCustomAvatarLifeHandler(CancellationToken token);
  Task<bool> MenuCustomAvatarOpening(CancellationToken token);
  Task<> MenuCustomAvatarClosing(CancellationToken token);
  Task<MenuCustomAvatarAction> WaitForAction(CancellationToken token);
  Task<MenuCustomAvatarAction> WaitFoRequestExit(CancellationToken token);
  Task<MenuCustomAvatarAction> WaitForRequestChangeList(CancellationToken token);
  Task<MenuCustomAvatarAction> WaitForRequestCustomAvatar(CancellationToken token);
  Task<MenuCustomAvatarAction> WaitForRequestPartnerAvatar(CancellationToken token);
  Task<MenuCustomAvatarAction> WaitForRequestFrame(CancellationToken token);
  Task<> ChangeSectionAction(CancellationToken token);
  Task<> SelectCustomAvatarAction(CancellationToken token);
  Task<> SelectPartnerAvatarAction(CancellationToken token);
  Task<> SelectFrameAction(CancellationToken token);
  Task<> UpdateFrame(int frameId, CancellationToken token);
  Task<> RequestPurchaseFrame(FrameClickedInfo info, CancellationToken token);
  Task<> PopulateList(CancellationToken token);
  Task<> InitializeMenuButtons(std::vector<std::pair<std::string, users::CustomisationIconConfig>> allConfig,
                               CancellationToken token);
  Task<> InitializeHeader(std::string uid, CancellationToken token);
  Task<> SetPartnerSprite(std::string uid, Ref<Image> image, CancellationToken token);
  Task<> UpdateUserAvatar(std::string userId, CancellationToken token);
  void InformLockFrame(const FrameClickedInfo& info);
  void InitializeUserAvatar(const users::AvatarSpriteInfoPtr& avatarSpriteInfo);
  void ResetHeaderButton();
  void CleanAfterClose();
  /// After an error that is not the end of the controller: the menu closes, and opens again at the next request.
  void Recover();

  CustomAvatarMenuExposer& View() const { return customAvatarMenuExposer_->View(); }

  /// The menu's view, built at its first opening.
  Inject<CustomAvatarMenuPanel> customAvatarMenuExposer_;
  Inject<IWantToOpenMenuCustomAvatarStream> wantToOpenMenuCustomAvatarStream_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IUsersCustomisationService> usersCustomisationService_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteUpdateStream_;
  Inject<IObservable<AvatarClickedInfo>> avatarClicked_;
  Inject<IObservable<FrameClickedInfo>> frameClicked_;
  Inject<IObservable<users::FrameStatusUpdate>> frameStatusUpdateStream_;
  Inject<RemoteAssetLoader<Sprite>> remoteAssetLoader_{kCustomAvatarMenuLoader};
  Inject<ui::SpinnerScript> spinnerScript_{ui::kSpinnerTopMost};
  Inject<AbstractConfigAsset> config_;
  Inject<signin::IActiveLoginsService> activeLoginsService_;
  /// Makes the category buttons, and fills their injections.
  Inject<Container> diContainer_;
  Inject<webservice::Webservice> webservice_;
  InjectOptional<lobby::ChipsAmountController> chipsAmountController_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::PopupModalConfig> popupPurchaseFrameConfig_{kPopupPurchaseFrameConfig};
  /// Built at the purchase's first question.
  Inject<ui::PopupManager::LateView<ui::PopupPurchaseFrame>> popupPurchaseFrame_;
  Inject<progression::LeagueRepoScript> leagueRepoScript_;

  users::UserInformationPtr currentUserInfos_;
  users::AvatarSpriteInfoPtr currentUserAvatar_;
  std::vector<CustomisationCategory> allCategory_;
  std::vector<Ref<AvatarCategoryButtonExposer>> avatarCategoryButtonExposers_;
  bool isClose_ = true;
  AvatarClickedInfo avatarClickedInfo_;
  FrameClickedInfo frameClickedInfo_;
  int currentCategory_ = 0;
  int nextCategory_ = 0;
  Sprite toCleanAvatar_;
  bool mustCleanAvatar_ = false;
  /// Made at each open request: it ends the following of the player's avatar as the menu closes.
  CancellationSource subTaskToken_;
};

/// Makes the function that fills the avatars' cells: the picture, the mark of the one worn, and the taps.
class MenuCustomAvatarUpdateItemView final : public Lifetime {
 public:
  GridAvatarList::UpdateFunc Create();

 private:
  Task<> Update(int index, Ref<AvatarListGridCellExposer> cell, CellModelPtr model, std::string currentUserUid,
                CancellationToken token);
  Task<> ReportClicks(int index, Ref<AvatarListGridCellExposer> cell, CellModelPtr model, CancellationToken token);
  /// Moves the mark with the player's avatar.
  Task<> FollowSelection(Ref<AvatarListGridCellExposer> cell, CellModelPtr model, Sprite sprite,
                         std::string currentUserUid, CancellationToken token);

  Inject<RemoteAssetLoader<Sprite>> remoteAssetLoader_{kCustomAvatarMenuLoader};
  Inject<AvatarClicks::Publish> actionClicked_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<users::IUsersInformationService> usersInformationService_;
};

/// Makes the function that fills the frames' cells in the look of their state, which they follow, and reports their
/// taps.
class MenuFrameUpdateItemView final : public Lifetime {
 public:
  GridFrameList::UpdateFunc Create();
  static void Log(std::string_view log);
  /// The picture of the league that a frame waits for, or none for a frame that waits for none.
  const Sprite* GetLockSprite(users::CustomisationUnlockType modelUnlockType,
                              const std::string& modelUnlockValue) const;

 private:
  Task<> Update(Ref<FrameListGridCellExposer> cell, CellModelPtr model, CancellationToken token);
  Task<> ReportClicks(Ref<FrameListGridCellExposer> cell, CellModelPtr model, Sprite sprite, CancellationToken token);
  /// Keeps the cell in the look of the frame's status.
  Task<> FollowState(Ref<FrameListGridCellExposer> cell, CellModelPtr model, CancellationToken token);

  Inject<RemoteAssetLoader<Sprite>> remoteAssetLoader_{kCustomAvatarMenuLoader};
  Inject<FrameClicks::Publish> actionClicked_;
  Inject<progression::LeagueRepoScript> leagueRepoScript_;
  Inject<IObservable<users::FrameStatusUpdate>> frameStatusUpdateStream_;
};

/// Binds the menu's controller, its stream, its loader, the grids' fill functions and the click channels.
struct MenuCustomAvatarInstaller {
  static void InstallBindings(Container& container);
};

/// Adds the menu, a full-size panel of the host built with its grids and popups at its first opening. Its controller,
/// stream, loader and click channels come from `MenuCustomAvatarInstaller`.
void AddCustomAvatarMenu(ui::ScreenHost& host);

}  // namespace zedivi::profile
