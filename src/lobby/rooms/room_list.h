#pragma once

#include <optional>
#include <vector>

#include "lists/elastic_scroll.h"
#include "lists/point_scroll.h"
#include "lobby/rooms/room_page.h"

namespace zedivi::lobby {

/// Moves the few pages from one end of the carousel to the other as it scrolls.
class HorizontalRoomInfiniteScrollScript final : public lists::AInfiniteScrollScript<HorizontalRoomExposerScript> {
 public:
  /// Back to the order in which a new list places them.
  void ReorderItems() { items = originalOrder_; }

 private:
  void MyInitialize() override { originalOrder_ = items; }

  Views originalOrder_;
};

/// Places the pages, and gives each its room.
class HorizontalRoomListManagerScript final : public Component {
 public:
  void Init(std::vector<protocol::GameRoomConfig5> configs, int start);
  /// The page has just been moved to the back, or to the front.
  void SetNextItem(HorizontalRoomExposerScript& item) { Recycle(item, nextIndex_, 1); }
  void SetPrevItem(HorizontalRoomExposerScript& item) { Recycle(item, prevIndex_, -1); }
  /// Slides to the grand slam's room, once for each visit.
  void GoToSpecificRoomIfNeeded();
  void ResetPreviousRoom() { forcePositionConsumed_ = false; }
  void ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info) { grandSlamInfo_ = info; }

  std::vector<Ref<HorizontalRoomExposerScript>> Rooms;
  float DistanceBetweenObject = 0;
  Ref<lists::ElasticScrollScript> Scroll;
  Ref<lists::PointScrollBarScript> PointScrollbar;
  Event<> OnInit;

 private:
  void OnUpdate() override;
  void Recycle(HorizontalRoomExposerScript& page, int index, int step);
  void Fill(HorizontalRoomExposerScript& page, int index) const;
  std::optional<int> GrandSlamIndex() const;

  std::vector<protocol::GameRoomConfig5> roomConfigs_;
  std::optional<progression::GrandSlamInformation> grandSlamInfo_;
  /// The rooms that the next pages moved to the front and to the back will show.
  int prevIndex_ = 0;
  int nextIndex_ = 0;
  float laidOutWidth_ = 0;
  bool forcePositionConsumed_ = false;
};

}  // namespace zedivi::lobby
