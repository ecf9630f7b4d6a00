/*
 * Builds the parts that the requests' screens have in common and binds most of them by id in the
 * container of the node they are built on. Callers therefore look up the title, the close button,
 * the empty text and the badges instead of receiving them. Only the list's area and the row of
 * answers are returned, because the caller goes on building with them.
 */
#include "clubs/requests/request_parts.h"

#include "engine/di/container.h"
#include "engine/io/culture.h"
#include "foundation/helpers/time_stamps_converter.h"
#include "foundation/localization/localization_manager.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/theme.h"
#include "ui/widgets/badge.h"

namespace zedivi::clubs {

using namespace ui;

namespace {

// Height of the title band and also the content's top inset, so the content starts where the band
// ends.
constexpr float kTopHeight = 80;

}  // namespace

std::string RequestDate(int64_t milliseconds) {
  // There are two formats only: any language other than English gets the French one.
  const Culture culture = LocalizationManager::Instance().LanguageIsEnglish() ? Culture::English : Culture::French;
  const auto when = TimeStampsConverter::GetDateTimeFromUnixTimeStampsMiliseconds(milliseconds);
  return FormatDate(when, "d", culture) + " " + FormatDate(when, "t", culture);
}

Node& BuildRequestsFrame(FullscreenPopupScript& fullscreen, const RequestsFrameIds& ids, float descHeight,
                         const Function<void(Node& content)>& describe) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  // The node and its popup script share the root id; the type asked for tells them apart.
  context.BindInstance(root).WithId(ids.root);
  context.BindInstance(fullscreen).WithId(ids.root);
  Veil(root);
  Node& sheet = Plate(root, "Sheet", theme::kPanelShape, Stretch({48, 24, 48, 24})).GetNode();

  Node& top = sheet.AddChild("Top", TopBand(kTopHeight));
  Text& title = Label(top, "Title", "", theme::kTitle, Stretch({24, 0, 100, 0}), TextAlign::Left);
  context.BindInstance(title).WithId(ids.title);
  auto& close = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kSpace, 0}, kKnobSize));
  context.BindInstance(close).As<IBaseButton>().WithId(ids.close);

  Node& content = sheet.AddChild("Content", Stretch({24, kTopHeight, 24, 16}));
  describe(content);
  // Starts 8 below the described band: with a `descHeight` of 48, the area begins 56 under the
  // content's top.
  Node& area = content.AddChild("Area", Stretch({0, descHeight + 8, 0, 0}));
  Text& empty = Label(area, "Empty", "", {theme::kBody.text, theme::kMist}, Stretch());
  context.BindInstance(empty).WithId(ids.empty);
  return area;
}

Node& BuildAcceptRefuse(Node& row, const Placement& placement, Component& owner, Function<void(bool)> answered) {
  Node& answers = Row(row, "AcceptRefuse", placement, theme::kSpace);
  // Callers find the buttons by the names "Refuse" and "Accept", so these are part of the
  // contract.
  auto& refuse = IconButton(answers, "Refuse", icons::kClose, Centered(kKnobSize));
  auto& accept = IconButton(answers, "Accept", icons::kCheck, Centered(kKnobSize));
  // Accepting is the next step, in gold; refusing is a plain knob beside it.
  accept.SetLook(ButtonLook::Primary);
  // An empty function connects nothing, which leaves the caller to listen to the buttons itself.
  // Otherwise each button holds its own copy of the callback.
  if (answered) {
    refuse.Clicked().Connect(owner, [answered] { answered(false); });
    accept.Clicked().Connect(owner, [answered] { answered(true); });
  }
  return answers;
}

void BuildRequestBadge(Node& parent, const char* rootId, const char* countId) {
  BadgeScript& badge = BuildBadge(parent);
  Container& context = parent.Context();
  // Both ids may be the same string, as the node and the text are bound under different types.
  context.BindInstance(badge.GetNode()).WithId(rootId);
  context.BindInstance(*badge.label).WithId(countId);
}

}  // namespace zedivi::clubs
