/*
 * Shows a long list of rooms on a few recycled pages. Init lays the pages out around the starting
 * room, then SetNextItem and SetPrevItem give a moved page its new room. prevIndex and nextIndex
 * always move together, so the distance between them stays what Init made it.
 */
#include "lobby/rooms/room_list.h"

#include <algorithm>

namespace zedivi::lobby {

void HorizontalRoomInfiniteScrollScript::OnStart() {
  AInfiniteScrollScript::OnStart();
  originalOrder = items;
}

void HorizontalRoomListManagerScript::Init(std::vector<protocol::GameRoomConfig5> configs, int length, int start) {
  roomConfigs = std::move(configs);

  const Vec2 reference = canvasScaler->ReferenceResolution();
  const float zero = Zero + (lists::VisibleWidth(*canvasScaler) - reference.x) / 2;
  laidOutWidth_ = GetNode().Size().x;
  Node& content = *Scroll->content;
  content.SetSize({DistanceBetweenObject * static_cast<float>(length + 1) + 2 * zero, content.Size().y});
  Scroll->Init(length, start);
  PointScrollbar->InitAll(length, start);

  const std::optional<int> grandSlam = GrandSlamIndex();
  for (int i = 0; i < std::ssize(Rooms); ++i) {
    HorizontalRoomExposerScript& page = *Rooms[i];
    // Has to come before Show: a page given a grand slam room reads this information at once.
    if (grandSlam && grandSlamInfo) page.ReceiveGrandSlamInfo(*grandSlamInfo, *grandSlam);
    Show(page, start + i - 1);
    Node& node = *page.ExposedTransform;
    node.SetAnchoredPosition({zero + DistanceBetweenObject * static_cast<float>(start + i), node.AnchoredPosition().y});
  }
  // Page i shows room start + i - 1. With five pages and a start of 2 they show rooms 1 to 5, so
  // the next to enter are 0 in front and 6 behind.
  prevIndex = start - 2;
  nextIndex = start + std::ssize(Rooms) - 1;
  OnInit.Invoke();
}

void HorizontalRoomListManagerScript::OnResized() {
  if (!roomConfigs.empty() && GetNode().Size().x != laidOutWidth_) {
    // Init takes its list by value, so the member is copied before it is replaced.
    Init(roomConfigs, std::ssize(roomConfigs), Scroll->CurrentIndex());
  }
}

void HorizontalRoomListManagerScript::SetNextItem(HorizontalRoomExposerScript& item) {
  Show(item, item.ExposedRoomId() >= 0 ? nextIndex : -1);
  ++prevIndex;
  ++nextIndex;
}

void HorizontalRoomListManagerScript::SetPrevItem(HorizontalRoomExposerScript& item) {
  Show(item, item.ExposedRoomId() >= 0 ? prevIndex : -1);
  --prevIndex;
  --nextIndex;
}

// A hidden page keeps its former room and index, as only a valid index reaches SetRoomConfig.
void HorizontalRoomListManagerScript::Show(HorizontalRoomExposerScript& page, int index) const {
  const bool visible = index >= 0 && index < std::ssize(roomConfigs);
  if (visible) page.SetRoomConfig(roomConfigs[index], index);
  page.SetVisible(visible);
}

std::optional<int> HorizontalRoomListManagerScript::GrandSlamIndex() const {
  const auto room = std::ranges::find(roomConfigs, true, &protocol::GameRoomConfig5::IsGrandSlam);
  if (room == roomConfigs.end()) return std::nullopt;
  return room - roomConfigs.begin();
}

void HorizontalRoomListManagerScript::GoToSpecificRoomIfNeeded() {
  if (forcePositionConsumed || !grandSlamInfo) return;
  if (const std::optional<int> grandSlam = GrandSlamIndex()) {
    // Consumed only once the room is found; a call made before the information or the list arrives
    // leaves the slide to a later one.
    forcePositionConsumed = true;
    Scroll->GoToIndex(*grandSlam);
  }
}

}  // namespace zedivi::lobby
