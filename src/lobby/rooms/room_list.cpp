#include "lobby/rooms/room_list.h"

#include <algorithm>

namespace zedivi::lobby {

void HorizontalRoomListManagerScript::Init(std::vector<protocol::GameRoomConfig5> configs, int start) {
  roomConfigs_ = std::move(configs);
  const int length = std::ssize(roomConfigs_);

  // Room k is centred at zero + (k + 1) distances, so that the first and the last can both rest in the middle.
  laidOutWidth_ = Scroll->Viewport().Size().x;
  const float zero = laidOutWidth_ / 2 - DistanceBetweenObject;
  Node& content = *Scroll->content;
  content.SetSize({DistanceBetweenObject * (length + 1) + 2 * zero, content.Size().y});
  Scroll->Init(length, start);
  PointScrollbar->InitAll(length, start);

  const std::optional<int> grandSlam = GrandSlamIndex();
  int index = start - 1;
  for (const auto& page : Rooms) {
    if (grandSlam) page->ReceiveGrandSlamInfo(*grandSlamInfo_, *grandSlam);
    Fill(*page, index);
    page->ExposedTransform->SetAnchoredPosition({zero + DistanceBetweenObject * ++index, 0});
  }
  prevIndex_ = start - 2;
  nextIndex_ = index;
  OnInit.Invoke();
}

// A window can be resized.
void HorizontalRoomListManagerScript::OnUpdate() {
  if (!roomConfigs_.empty() && Scroll->Viewport().Size().x != laidOutWidth_) Init(roomConfigs_, Scroll->CurrentIndex());
}

void HorizontalRoomListManagerScript::Recycle(HorizontalRoomExposerScript& page, int index, int step) {
  Fill(page, index);
  prevIndex_ += step;
  nextIndex_ += step;
}

void HorizontalRoomListManagerScript::Fill(HorizontalRoomExposerScript& page, int index) const {
  const bool exists = index >= 0 && index < std::ssize(roomConfigs_);
  if (exists) page.SetRoomConfig(roomConfigs_[index], index);
  page.SetVisible(exists);
}

std::optional<int> HorizontalRoomListManagerScript::GrandSlamIndex() const {
  const auto room = std::ranges::find(roomConfigs_, true, &protocol::GameRoomConfig5::IsGrandSlam);
  if (!grandSlamInfo_ || room == roomConfigs_.end()) return std::nullopt;
  return room - roomConfigs_.begin();
}

void HorizontalRoomListManagerScript::GoToSpecificRoomIfNeeded() {
  const std::optional<int> grandSlam = GrandSlamIndex();
  if (grandSlam && !std::exchange(forcePositionConsumed_, true)) Scroll->GoToIndex(*grandSlam);
}

}  // namespace zedivi::lobby
