#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/localization/localize.h"
#include "foundation/result/exception.h"
#include "foundation/streams/bindings.h"
#include "lists/item_async_list.h"
#include "profile/avatar_menu.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::profile {
namespace {

using namespace ui;
using users::CustomisationItemState;
using users::CustomisationUnlockType;

constexpr float kHeaderHeight = 132;
constexpr float kCell = 132;

Image& FittedPicture(Node& parent, std::string name, const Placement& placement) {
  Image& image = Picture(parent, std::move(name), "", placement);
  image.SetFit(ImageFit::Contain);
  return image;
}

Node& BuildAvatarCell(Node& parent) {
  Node& root = parent.AddChild("Avatar", Centered({kCell - 12, kCell - 12}));
  auto& cell = root.Add<AvatarListGridCellExposer>();
  cell.button = TextButton(root, "Container", "", ButtonLook::Secondary, Stretch());
  cell.container = cell.button->GetNode();
  // Inside the button's face, so that a tap on any of it is the button's.
  Node& container = cell.button->face->GetNode();
  cell.image = FittedPicture(container, "Image", Stretch(12));
  cell.selected = Icon(container, icons::kDone, TopRight({4, 4}, {36, 36}), theme::kGold).GetNode();
  cell.loading = Icon(container, icons::kWaiting, Centered({48, 48}), theme::kMist).GetNode();
  return root;
}

Node& BuildFrameCell(Node& parent) {
  Node& root = parent.AddChild("Frame", Centered({kCell - 12, kCell + 28}));
  auto& cell = root.Add<FrameListGridCellExposer>();
  cell.button = TextButton(root, "Container", "", ButtonLook::Secondary, Stretch());
  cell.container = cell.button->GetNode();
  Node& container = cell.button->face->GetNode();
  cell.backgroundImage = Decoration(container, "Worn", {theme::kButtonRadius, kTransparent}, Stretch());
  cell.selectedColor = theme::kGold.WithAlpha(0.3f);
  cell.unselectedColor = kTransparent;
  cell.frameImage = FittedPicture(container, "Image", Stretch({10, 10, 10, 44}));
  Node& lock = container.AddChild("Lock", BottomBand(40, 4, 8));
  cell.lockArea = lock;
  Icon(lock, icons::kLock, MiddleLeft({0, 0}, {32, 32}), theme::kMist);
  cell.lockTypeImage = FittedPicture(lock, "League", MiddleRight({0, 0}, {40, 40}));
  Node& price = container.AddChild("Price", BottomBand(40, 4, 8));
  cell.priceContainer = price;
  cell.priceText = ChipsAmount(price, "Amount", Stretch(), theme::kSmallName);
  Node& equip = container.AddChild("Equip", BottomBand(40, 4, 8));
  cell.equipContainer = equip;
  cell.equipText = Label(equip, "Text", "", theme::kSmallName, Stretch());
  cell.loading = Icon(container, icons::kWaiting, Centered({48, 48}), theme::kMist).GetNode();
  return root;
}

/// Fills an avatar's cell, marks the player's own, and reports its taps.
Task<> FillAvatarCell(Ref<Container> context, int index, Ref<AvatarListGridCellExposer> cell, CellModelPtr model,
                      std::string currentUserUid, CancellationToken token) {
  auto& loader = context->Resolve<RemoteAssetLoader<Sprite>>(kCustomAvatarMenuLoader);
  auto& clicks = context->Resolve<AvatarClicks>();
  auto& informations = context->Resolve<users::IUsersInformationService>();
  auto& updates = context->Resolve<users::ISingleUserUpdatedStream>();
  cell->SetLoading();
  const auto sprite = co_await loader.LoadRemoteAsset(model->Key, token);
  if (sprite.LogIfException().IsErr()) co_return;
  const auto worn = [key = model->Key](const users::UserInformationPtr& user) {
    return user && user->PictureType != users::PictureType::PictureUrl && user->AvatarId == key;
  };
  cell->SetImage(sprite.Value(), worn(informations.GetUserInformation(currentUserUid)));
  Lifetime listeners;
  const Subscription ending = token.Register([&listeners] { listeners.End(); });
  cell->button->Clicked().Connect(listeners, [&clicks, index, key = model->Key] { clicks.Push({index, key}); });
  updates
      .Filter([currentUserUid](const users::UserInformationPtr& user) { return user && user->UId == currentUserUid; })
      .Subscribe(listeners, [cell, worn, picture = sprite.Value()](const users::UserInformationPtr& user) {
        cell->SetImage(picture, worn(user));
      });
  co_await WaitUntilCanceled(token);
}

AvatarCategoryButtonExposer& BuildCategoryButton(Node& parent) {
  auto& button = TextButton(parent, "Category", "", ButtonLook::Secondary, Centered({220, theme::kTouchTarget}));
  auto& exposer = button.GetNode().Add<AvatarCategoryButtonExposer>();
  exposer.button = button;
  exposer.text = button.label;
  button.label->GetNode().SetPlacement(Stretch({64, 0, 16, 0}));
  // On a disc of the night's colour, so that a gold picture (the frames') still shows on the current tab's gold.
  Node& disc =
      Decoration(button.face->GetNode(), "Disc", {kFullyRound, theme::kNight}, MiddleLeft({10, 0}, {48, 48})).GetNode();
  exposer.icon = FittedPicture(disc, "Icon", Centered({40, 40}));
  exposer.iconTransform = exposer.icon->GetNode();
  return exposer;
}

Node& PartnerButton(Node& header, std::string name, Ref<Image>& image) {
  Node& node =
      Decoration(header, std::move(name), {kFullyRound, theme::kRaisedFill}, MiddleLeft({140, 0}, {80, 80})).GetNode();
  image = FittedPicture(node, "Picture", Stretch(4));
  node.SetActive(false);
  return node;
}

/// Fills a frame's cell in the look of its state, follows the state, and reports its taps.
Task<> FillFrameCell(Ref<Container> context, Ref<FrameListGridCellExposer> cell, CellModelPtr model,
                     CancellationToken token) {
  auto& loader = context->Resolve<RemoteAssetLoader<Sprite>>(kCustomAvatarMenuLoader);
  auto& clicks = context->Resolve<FrameClicks>();
  auto& statuses = context->Resolve<IObservable<users::FrameStatusUpdate>>();
  cell->UpdateState(CustomisationItemState::Loading);
  if (model->ID < 1) {
    Exception(fmt::format("Incorrect id Frame: {0}", model->ID)).Log();
    co_return;
  }
  const auto sprite = co_await loader.LoadRemoteAsset(model->Key, token);
  if (sprite.LogIfException().IsErr()) co_return;
  cell->SetImage(sprite.Value(), model->Price,
                 MenuFrameUpdateItemView::GetLockSprite(context->Resolve<progression::LeagueRepoScript>(),
                                                        model->UnlockType, model->UnlockValue),
                 model->State);
  Lifetime listeners;
  const Subscription ending = token.Register([&listeners] { listeners.End(); });
  cell->button->Clicked().Connect(listeners, [&clicks, model, picture = sprite.Value()] {
    clicks.Push({model->ID, picture, model->Price, model->State, model->UnlockType, model->UnlockValue});
  });
  statuses.Filter([id = model->ID](const users::FrameStatusUpdate& update) { return update.FrameId == id; })
      .Subscribe(listeners, [cell](const users::FrameStatusUpdate& update) { cell->UpdateState(update.Status); });
  co_await WaitUntilCanceled(token);
}

/// The menu's nodes in its panel's node; the grids wait hidden for a category.
void BuildMenu(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  auto& view = node.Add<CustomAvatarMenuExposer>();
  view.fullScreenPopupScript = fullscreen;

  Node& header = node.AddChild("Header", TopBand(kHeaderHeight));
  view.header = header;
  Plate(header, "Background", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow}, Stretch());
  Node& portrait =
      Decoration(header, "Portrait", {kFullyRound, theme::kGoldFill}, MiddleLeft({32, 0}, {96, 96})).GetNode();
  view.userAvatar = BuildUserAvatar(portrait, Stretch(3));
  view.facebookButton = PartnerButton(header, "Facebook", view.facebookAvatar);
  view.googleButton = PartnerButton(header, "Google", view.googleAvatar);
  view.appleButton = PartnerButton(header, "Apple", view.appleAvatar);
  view.profileButton = TextButton(header, "UsePartner", Localize("AVATAR_MENU_USE_PARTNER_PICTURE"),
                                  ButtonLook::Secondary, MiddleLeft({236, 0}, {280, theme::kTouchTarget}));
  view.closeButton = IconButton(header, "Close", icons::kClose, MiddleRight({24, 0}, kKnobSize));
  Node& categories = Row(header, "Categories", MiddleRight({112, 0}, {460, theme::kTouchTarget}), theme::kSpaceSmall);
  view.menuTransform = categories;
  view.avatarCategoryButtonTemplate = BuildCategoryButton;

  constexpr float margin = theme::kScreenMargin + 8;
  Node& content = node.AddChild("Content", Stretch({margin, kHeaderHeight + 16, margin, theme::kScreenMargin}));
  view.contentArea = content;
  view.gridTransform = content;
  auto& avatars = lists::AddListWindow(content, "AvatarGrid", Stretch()).Add<GridAvatarList>();
  avatars.cellTemplate = BuildAvatarCell;
  avatars.cellWidth = avatars.rowHeight = kCell;
  view.gridAvatarList = avatars;
  avatars.GetNode().SetActive(false);
  auto& frames = lists::AddListWindow(content, "FrameGrid", Stretch()).Add<GridFrameList>();
  frames.cellTemplate = BuildFrameCell;
  frames.cellWidth = kCell;
  frames.rowHeight = kCell + 40;
  view.gridFrameList = frames;
  frames.GetNode().SetActive(false);

  view.popupErrorNotEnoughChips = AddNotice(node, "AVATAR_MENU_ERROR_TITLE", "AVATAR_MENU_NOT_ENOUGH_CHIPS");
  view.popupErrorMinLeague = AddNotice(node, "AVATAR_MENU_ERROR_TITLE", "AVATAR_MENU_MIN_LEAGUE");
  view.popupErrorUnknown = AddNotice(node, "AVATAR_MENU_ERROR_TITLE", "AVATAR_MENU_UNKNOWN_ERROR", TypePopup::Error);
}

}  // namespace

void MenuFrameUpdateItemView::Log(std::string_view log) { LogDebug("#MenuFrameUpdateItemView# - {0}", log); }

const Sprite* MenuFrameUpdateItemView::GetLockSprite(const progression::LeagueRepoScript& leagueRepoScript,
                                                     CustomisationUnlockType modelUnlockType,
                                                     const std::string& modelUnlockValue) {
  if (modelUnlockType != CustomisationUnlockType::MinLeague) return nullptr;
  const std::optional<int> least = ParseInt(modelUnlockValue);
  if (!least) {
    Exception(ArgumentOutOfRangeException("modelUnlockValue", modelUnlockValue,
                                          fmt::format("Unable to parse \"{0}\" to int", modelUnlockValue)))
        .Log();
  }
  return &leagueRepoScript.GetLeagueSprite(least.value_or(0));
}

GridAvatarList::UpdateFunc MenuCustomAvatarUpdateItemView::Create(Container& context) {
  return [scope = Ref<Container>(context)](int index, Ref<AvatarListGridCellExposer> cell, CellModelPtr model,
                                           std::string uid, CancellationToken token) {
    return FillAvatarCell(scope, index, std::move(cell), std::move(model), std::move(uid), std::move(token));
  };
}

GridFrameList::UpdateFunc MenuFrameUpdateItemView::Create(Container& context) {
  return [scope = Ref<Container>(context)](int, Ref<FrameListGridCellExposer> cell, CellModelPtr model, std::string,
                                           CancellationToken token) {
    return FillFrameCell(scope, std::move(cell), std::move(model), std::move(token));
  };
}

void MenuCustomAvatarInstaller::InstallBindings(Container& container) {
  BindController<MenuCustomAvatarController>(container);
  BindStream<WantToOpenMenuCustomAvatarStream>(container);
  container.Bind<RemoteAssetLoader<Sprite>>().WithId(kCustomAvatarMenuLoader);
  // The grids, built with the menu at its first opening, take their fill functions from here.
  lists::BindRows<GridAvatarList>(container, MenuCustomAvatarUpdateItemView::Create(container));
  container.Bind<AvatarClicks>();
  lists::BindRows<GridFrameList>(container, MenuFrameUpdateItemView::Create(container));
  container.Bind<FrameClicks>();
}

void BuildCustomAvatarMenu(ScreenHost& host) {
  Container& context = host.Root().Context();
  context.Bind<CustomAvatarMenuPanel>(CustomAvatarMenuPanel{host.AddLazyPanel(
      {.name = "CustomAvatarMenu"}, [](FullscreenPopupScript& fullscreen) { BuildMenu(fullscreen); })});
  MenuCustomAvatarInstaller::InstallBindings(context);
}

}  // namespace zedivi::profile
