#include "app/pending.h"

#include "engine/di/container.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/const.h"
#include "table/repositories.h"
#include "ui/kit.h"
#include "users/users_information_service.h"

namespace zedivi::app {
namespace {

void AddGame(Node& row, const char* name, std::string_view tile, int roomType) {
  Image& picture =
      ui::Picture(row, name, fmt::format("tiles/{}_{}", tile, table::LanguageSuffix()), Centered({342, 332}));
  picture.takesPointer = true;
  ui::Label(picture.GetNode(), "Title", name, ui::theme::kScore, BottomBand(50, 30));
  picture.GetNode().Add<Button>().onClick.Connect(picture, [roomType] {
    MainConfig().SetInt("OfflineGameRoomType", roomType);
    Scenes().Load(Const::LevelInGame);
  });
}

}  // namespace

void BuildOfflineChooser(Node& root) {
  auto player = std::make_shared<users::UserInformation>(MainConfig().GetString("uid"));
  player->SetDefault(Localize("BURGER_MENU_GUEST_NAME"), true);
  root.Context().Resolve<users::IUsersInformationService>().SetUserInformation(player);

  root.Add<Image>(LoadSprite("lobby/hall"));
  ui::Picture(root, "Logo", "logo/title", TopCenter({0, 50}, {680, 112}));
  Node& games = ui::Row(root, "Games", Centered({0, -60}, {800, 340}), ui::theme::kSpaceHuge);
  AddGame(games, "Zedivi", "zedivi", 1);
  AddGame(games, "Coinche", "coinche", 2);
}

}  // namespace zedivi::app
