/*
 * Builds the avatar menu's nodes and fills the cells of its two grids, one of avatars and one of
 * frames. The installer binds the fill functions and the tap channels, while the panel is
 * registered lazily, so the nodes are built only once the menu is needed. A grid calls its fill
 * function with a cell, a model and a cancellation token; the fill shows a waiting look, loads the
 * picture, then starts two endless loops, one publishing taps and one following changes. That
 * token is what stops the loops, so every wait on the fill path must be given it.
 */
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
// The step of the avatar grid. Its cells are 12 smaller each way, 120 by 120, which leaves 12
// between neighbours. Frame cells are 120 by 160 in a step of 132 by 172 and keep the same gap, so
// a cell's size and its grid's row height must change together.
constexpr float kCell = 132;

// Contain keeps a picture's proportions inside its placement, so pictures of different shapes can
// share one cell size without being stretched or cropped.
Image& FittedPicture(Node& parent, std::string name, const Placement& placement) {
  Image& image = Picture(parent, std::move(name), "", placement);
  image.SetFit(ImageFit::Contain);
  return image;
}

// Serves as the cell template of the avatar grid. It only makes the nodes and hands them to the
// exposer; the picture, the mark and the waiting icon get their real state from
// MenuCustomAvatarUpdateItemView::Update.
Node& BuildAvatarCell(Node& parent) {
  Node& root = parent.AddChild("Avatar", Centered({kCell - 12, kCell - 12}));
  auto& cell = root.Add<AvatarListGridCellExposer>();
  cell.button = TextButton(root, "Container", "", ButtonLook::Secondary, Stretch());
  // The grid fills it from its own context, through the cell.
  cell.button->DeferInjection();
  cell.container = cell.button->GetNode();
  // Inside the button's face, so that a tap on any of it is the button's.
  Node& container = cell.button->face->GetNode();
  cell.image = FittedPicture(container, "Image", Stretch(12));
  cell.selected = Icon(container, icons::kDone, TopRight({4, 4}, {36, 36}), theme::kGold).GetNode();
  cell.loading = Icon(container, icons::kWaiting, Centered({48, 48}), theme::kMist).GetNode();
  cell.views = root;
  cell.layoutElement = root.Add<LayoutElement>();
  return root;
}

// Serves as the cell template of the frame grid, filled later by MenuFrameUpdateItemView::Update.
// It is taller than an avatar cell because a band under the picture tells the frame's state.
Node& BuildFrameCell(Node& parent) {
  Node& root = parent.AddChild("Frame", Centered({kCell - 12, kCell + 28}));
  auto& cell = root.Add<FrameListGridCellExposer>();
  cell.views = root;
  cell.layoutElement = root.Add<LayoutElement>();
  cell.button = TextButton(root, "Container", "", ButtonLook::Secondary, Stretch());
  cell.button->DeferInjection();
  cell.container = cell.button->GetNode();
  Node& container = cell.button->face->GetNode();
  // Starts with the same transparent colour that marks an unselected frame, so a new cell does not
  // look worn before its first state arrives.
  cell.backgroundImage = Decoration(container, "Worn", {theme::kButtonRadius, kTransparent}, Stretch());
  cell.selectedColor = theme::kGold.WithAlpha(0.3f);
  cell.unselectedColor = kTransparent;
  // The 44 left free at the bottom is the band's height of 40 plus its offset of 4, so the picture
  // never runs under the lock, the price or the equip text.
  cell.frameImage = FittedPicture(container, "Image", Stretch({10, 10, 10, 44}));
  // Lock, price and equip are placed in the very same band. They are alternatives: two of them
  // active at once would be drawn over each other.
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

AvatarCategoryButtonExposer& BuildCategoryButton(Node& parent) {
  auto& button = TextButton(parent, "Category", "", ButtonLook::Secondary, Centered({220, theme::kTouchTarget}));
  auto& exposer = button.GetNode().Add<AvatarCategoryButtonExposer>();
  exposer.button = button;
  exposer.text = button.label;
  // The label starts at 64 because the disc covers 10 to 58, which leaves 6 between the picture
  // and the text.
  button.label->GetNode().SetPlacement(Stretch({64, 0, 16, 0}));
  // On a disc of the night's colour, so that a gold picture (the frames') still shows on the current tab's gold.
  Node& disc =
      Decoration(button.face->GetNode(), "Disc", {kFullyRound, theme::kNight}, MiddleLeft({10, 0}, {48, 48})).GetNode();
  exposer.icon = FittedPicture(disc, "Icon", Centered({40, 40}));
  exposer.iconTransform = exposer.icon->GetNode();
  exposer.selected =
      Decoration(button.face->GetNode(), "Selected", {kFullyRound, theme::kNight}, BottomBand(4, 5, 24)).GetNode();
  exposer.selected->SetActive(false);
  return exposer;
}

// Makes a round partner picture button, hidden at first, and hands its picture back through
// `image`. Each call uses the same place, from 140 to 220 in the header, so showing two of these
// buttons together would stack them.
Node& PartnerButton(Node& header, std::string name, Ref<Image>& image) {
  Node& node =
      Decoration(header, std::move(name), {kFullyRound, theme::kRaisedFill}, MiddleLeft({140, 0}, {80, 80})).GetNode();
  image = FittedPicture(node, "Picture", Stretch(4));
  node.SetActive(false);
  return node;
}

/// Binds the function that fills the cells of `Grid`, for that grid alone, made by the factory once the grid asks.
template <class Grid, class Factory>
void BindFillFunction(Container& container) {
  using UpdateFunc = typename Grid::UpdateFunc;
  // The stored function comes from Factory::Create, which captures the factory object itself. That
  // object must therefore live as long as the grid that calls the function; here both are resolved
  // from the container.
  container
      .BindFactory<UpdateFunc>(
          [](Container& context) { return std::make_shared<UpdateFunc>(context.Resolve<Factory>().Create()); })
      .template For<Grid>()
      .Lazy();
}

/// Binds the subject of one kind of taps, heard as its observable, and the action that publishes into it.
template <class Channel>
void BindClickChannel(Container& container) {
  using Publish = typename Channel::Publish;
  container.Bind<Channel>();
  container.BindFactory<Publish>([](Container& context) {
    // The action holds the channel by reference, so the resolved channel has to outlive every
    // holder of the action. Publishers need to know only the action, and listeners only the
    // channel.
    return std::make_shared<Publish>(
        [&channel = context.Resolve<Channel>()](const auto& info) { channel.OnNext(info); });
  });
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
  // The gold disc is 96 wide and the avatar is inset by 3 on each side, so a gold ring of that
  // width stays visible around a picture 90 wide.
  Node& portrait =
      Decoration(header, "Portrait", {kFullyRound, theme::kGoldFill}, MiddleLeft({32, 0}, {96, 96})).GetNode();
  view.userAvatar = BuildUserAvatar(portrait, Stretch(3));
  view.facebookButton = PartnerButton(header, "Facebook", view.facebookAvatar);
  view.googleButton = PartnerButton(header, "Google", view.googleAvatar);
  view.appleButton = PartnerButton(header, "Apple", view.appleAvatar);
  view.profileButton = TextButton(header, "UsePartner", Localize("AVATAR_MENU_USE_PARTNER_PICTURE"),
                                  ButtonLook::Secondary, MiddleLeft({236, 0}, {280, theme::kTouchTarget}));
  view.closeButton = IconButton(header, "Close", icons::kClose, MiddleRight({24, 0}, kKnobSize));
  // The row is 460 wide: two category buttons of 220 take 440 and leave 20 for the spacing. A
  // third category would need a wider row or narrower buttons.
  Node& categories = Row(header, "Categories", MiddleRight({112, 0}, {460, theme::kTouchTarget}), theme::kSpaceSmall);
  view.menuTransform = categories;
  // Only the builder is stored here, and no category button is made yet, so the row stays empty
  // until the template is called.
  view.avatarCategoryButtonTemplate = BuildCategoryButton;

  constexpr float margin = theme::kScreenMargin + 8;
  // The content starts at 148, the header's 132 plus 16. Both grids stretch over this same area,
  // which is why each is switched off after it is built and only one should be shown at a time.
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

namespace {

/// The mark of the worn avatar: the player's own custom one, not a partner account's picture.
bool Worn(const std::string& key, const users::UserInformationPtr& user) {
  // A missing user wears nothing. A partner picture also hides the mark when AvatarId still equals
  // the key, since that stored avatar is not what the player currently shows.
  return user && user->PictureType != users::PictureType::PictureUrl && user->AvatarId == key;
}

}  // namespace

// Fills one avatar cell. A failed load is logged and ends the fill there, so the cell keeps its
// waiting look and reports no taps.
Task<> MenuCustomAvatarUpdateItemView::Update(int index, Ref<AvatarListGridCellExposer> cell, CellModelPtr model,
                                              std::string currentUserUid, CancellationToken token) {
  cell->SetLoading();
  const auto sprite = co_await remoteAssetLoader_->LoadRemoteAsset(model->Key, token);
  if (sprite.LogIfException().IsErr()) co_return;
  // The player's record is read after the load has ended, so an avatar chosen while the picture
  // was still loading is already reflected in the mark.
  cell->SetImage(sprite.Value(), Worn(model->Key, usersInformationService_->GetUserInformation(currentUserUid)));
  // Both end with the cell's token, as the grid shows the cell for another model.
  ReportClicks(index, cell, model, token).Forget(*this);
  FollowSelection(cell, model, sprite.Value(), currentUserUid, token).Forget(*this);
}

// Publishes the cell's index and the model's key for each tap. The loop has no exit of its own and
// goes on until the token cancels the wait.
Task<> MenuCustomAvatarUpdateItemView::ReportClicks(int index, Ref<AvatarListGridCellExposer> cell, CellModelPtr model,
                                                    CancellationToken token) {
  while (true) {
    co_await cell->Button().OnClickAsync(token);
    (*actionClicked_)({index, model->Key});
  }
}

// Redraws the mark on each update of this player and ignores those of other users. The picture
// already loaded is passed in, so moving the mark from one avatar to another needs no new load.
Task<> MenuCustomAvatarUpdateItemView::FollowSelection(Ref<AvatarListGridCellExposer> cell, CellModelPtr model,
                                                       Sprite sprite, std::string currentUserUid,
                                                       CancellationToken token) {
  const auto ofThePlayer = [currentUserUid](const users::UserInformationPtr& user) {
    return user && user->UId == currentUserUid;
  };
  while (true) {
    const auto user = co_await singleUserUpdatedStream_->Filter(ofThePlayer).FirstAsync(token);
    cell->SetImage(sprite, Worn(model->Key, user));
  }
}

GridAvatarList::UpdateFunc MenuCustomAvatarUpdateItemView::Create() {
  return [this](int index, Ref<AvatarListGridCellExposer> cell, CellModelPtr model, std::string uid,
                CancellationToken token) {
    return Update(index, std::move(cell), std::move(model), std::move(uid), std::move(token));
  };
}

void MenuFrameUpdateItemView::Log(std::string_view log) { LogDebug("#MenuFrameUpdateItemView# - {0}", log); }

// Gives the league picture for a frame locked behind a minimum league, or null for any other
// unlock type. A value of "3" gives the picture of league 3; text that is no number is logged and
// falls back to league 0. The pointer refers to the repository's own sprite, so the caller must
// not delete it.
const Sprite* MenuFrameUpdateItemView::GetLockSprite(CustomisationUnlockType modelUnlockType,
                                                     const std::string& modelUnlockValue) const {
  if (modelUnlockType != CustomisationUnlockType::MinLeague) return nullptr;
  const std::optional<int> least = ParseInt(modelUnlockValue);
  if (!least) {
    Exception(ArgumentOutOfRangeException("modelUnlockValue", modelUnlockValue,
                                          fmt::format("Unable to parse \"{0}\" to int", modelUnlockValue)))
        .Log();
  }
  return &leagueRepoScript_->GetLeagueSprite(least.value_or(0));
}

Task<> MenuFrameUpdateItemView::Update(Ref<FrameListGridCellExposer> cell, CellModelPtr model,
                                       CancellationToken token) {
  cell->UpdateState(CustomisationItemState::Loading);
  // Frame ids start at 1. An id of 0 or below is logged and the fill stops before any load,
  // leaving the cell in its Loading state without tap handling.
  if (model->ID < 1) {
    Exception(fmt::format("Incorrect id Frame: {0}", model->ID)).Log();
    co_return;
  }
  const auto sprite = co_await remoteAssetLoader_->LoadRemoteAsset(model->Key, token);
  if (sprite.LogIfException().IsErr()) co_return;
  cell->SetImage(sprite.Value(), model->Price, GetLockSprite(model->UnlockType, model->UnlockValue), model->State);
  // Both end with the cell's token, as the grid shows the cell for another model.
  ReportClicks(cell, model, sprite.Value(), token).Forget(*this);
  FollowState(cell, model, token).Forget(*this);
}

Task<> MenuFrameUpdateItemView::ReportClicks(Ref<FrameListGridCellExposer> cell, CellModelPtr model, Sprite sprite,
                                             CancellationToken token) {
  while (true) {
    co_await cell->Button().OnClickAsync(token);
    // Read from the model at the tap, which the controller keeps in step with the frame's status.
    (*actionClicked_)({model->ID, sprite, model->Price, model->State, model->UnlockType, model->UnlockValue});
  }
}

// Applies only updates that carry this frame's id. An update changes the cell's state alone; the
// picture, the price and the lock picture stay as Update set them.
Task<> MenuFrameUpdateItemView::FollowState(Ref<FrameListGridCellExposer> cell, CellModelPtr model,
                                            CancellationToken token) {
  const auto ofTheFrame = [id = model->ID](const users::FrameStatusUpdate& update) { return update.FrameId == id; };
  while (true) {
    const users::FrameStatusUpdate update = co_await frameStatusUpdateStream_->Filter(ofTheFrame).FirstAsync(token);
    cell->UpdateState(update.Status);
  }
}

GridFrameList::UpdateFunc MenuFrameUpdateItemView::Create() {
  // The grid passes an index and a user id to each fill function, but a frame cell needs neither,
  // so both stay unnamed.
  return [this](int, Ref<FrameListGridCellExposer> cell, CellModelPtr model, std::string, CancellationToken token) {
    return Update(std::move(cell), std::move(model), std::move(token));
  };
}

// Puts into the container what the menu resolves: the controller, the stream that asks for
// opening, the picture loader under its own id, and for each grid a fill view, its fill function
// and its tap channel. A further grid would need the same three bindings.
void MenuCustomAvatarInstaller::InstallBindings(Container& container) {
  BindController<MenuCustomAvatarController>(container);
  BindStream<WantToOpenMenuCustomAvatarStream>(container);
  container.Bind<RemoteAssetLoader<Sprite>>().WithId(kCustomAvatarMenuLoader);
  // The grids, built with the menu at its first opening, take their fill functions from here.
  container.Bind<MenuCustomAvatarUpdateItemView>();
  BindFillFunction<GridAvatarList, MenuCustomAvatarUpdateItemView>(container);
  BindClickChannel<AvatarClicks>(container);
  container.Bind<MenuFrameUpdateItemView>();
  BindFillFunction<GridFrameList, MenuFrameUpdateItemView>(container);
  BindClickChannel<FrameClicks>(container);
}

// The panel is bound in the root's context, where other parts can resolve it before the menu has
// any nodes. BuildMenu is only handed over here and runs when the lazy panel is built.
void AddCustomAvatarMenu(ScreenHost& host) {
  host.Root().Context().Bind<CustomAvatarMenuPanel>(CustomAvatarMenuPanel{host.AddLazyPanel(
      {.name = "CustomAvatarMenu"}, [](FullscreenPopupScript& fullscreen) { BuildMenu(fullscreen); })});
}

}  // namespace zedivi::profile
