#include "lobby/rooms/room_list.h"

#include <algorithm>

namespace zedivi::lobby {

void HorizontalRoomListManagerScript::Init(std::vector<protocol::GameRoomConfig5> configs, int start) {
  const int length = std::ssize(configs);
  RepopulateList(std::move(configs));
  PointScrollbar->InitAll(length, start);
  if (length > 0) Pager()->Init(length, start);
  OnInit.Invoke();
}

void HorizontalRoomListManagerScript::Fill(HorizontalRoomExposerScript& page, const protocol::GameRoomConfig5& room,
                                           int index) const {
  if (const std::optional<int> grandSlam = GrandSlamIndex()) page.ReceiveGrandSlamInfo(*grandSlamInfo_, *grandSlam);
  page.ReceiveCurrentlSelected(Pager()->CurrentIndex());
  page.SetRoomConfig(room, index);
  page.SetVisible(true);
}

void HorizontalRoomListManagerScript::OnStart() {
  PlainItemAsyncList::OnStart();
  // Rooms given before the list could show them.
  if (Data.Count() > 0) Pager()->Init(Data.Count(), Pager()->CurrentIndex());
}

std::optional<int> HorizontalRoomListManagerScript::GrandSlamIndex() const {
  const auto room = std::ranges::find(Data.List, true, &protocol::GameRoomConfig5::IsGrandSlam);
  if (!grandSlamInfo_ || room == Data.List.end()) return std::nullopt;
  return room - Data.List.begin();
}

void HorizontalRoomListManagerScript::GoToSpecificRoomIfNeeded() {
  const std::optional<int> grandSlam = GrandSlamIndex();
  if (grandSlam && !std::exchange(forcePositionConsumed_, true)) GoToIndex(*grandSlam);
}

}  // namespace zedivi::lobby
