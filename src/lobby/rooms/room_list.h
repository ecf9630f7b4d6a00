#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/screen.h"
#include "lists/elastic_scroll.h"
#include "lists/infinite_scroll.h"
#include "lists/point_scroll.h"
#include "lists/row_events.h"
#include "lobby/rooms/room_page.h"

namespace zedivi::lobby {

/// A page moved from one end of the carousel to the other.
using HorizontalRoomInfiniteScrollEvent = lists::RowEvent<HorizontalRoomExposerScript>;
/// The carousel's pages, in their order.
using HorizontalArrayRoomInfiniteScrollEvent = lists::RowsEvent<HorizontalRoomExposerScript>;
using HorizontalRoomsInfiniteScrollEvent = lists::RowsEvent<HorizontalRoomExposerScript>;

/// Moves the few pages from one end of the carousel to the other as it scrolls.
class HorizontalRoomInfiniteScrollScript final : public lists::AInfiniteScrollScript<HorizontalRoomExposerScript> {
 public:
  /// Back to the order in which a new list places them. Before the start, the pages are still in that order.
  void ReorderItems() {
    if (!originalOrder.empty()) items = originalOrder;
  }

 private:
  void OnStart() override;

  /// The pages as they were when the carousel started.
  Views originalOrder;
};

/// Places the pages, and gives each its room: room k sits one distance further than room k - 1, so that the first and
/// the last can both rest in the middle.
class HorizontalRoomListManagerScript final : public Component {
 public:
  void Init(std::vector<protocol::GameRoomConfig5> configs, int length, int start);
  /// The page has just been moved to the back, or to the front.
  void SetNextItem(HorizontalRoomExposerScript& item);
  void SetPrevItem(HorizontalRoomExposerScript& item);
  /// Slides to the grand slam's room, once for each visit.
  void GoToSpecificRoomIfNeeded();
  void ResetPreviousRoom() { forcePositionConsumed = false; }
  void SetPreviousRoom(int /*index*/) {}
  void ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info) { grandSlamInfo = info; }

  /// In the order in which they are placed.
  std::vector<Ref<HorizontalRoomExposerScript>> Rooms;
  /// From the centre of a page to the next one's.
  float DistanceBetweenObject = 0;
  /// Where the first place lies on a canvas of the reference's width.
  float Zero = 0;
  Ref<lists::ElasticScrollScript> Scroll;
  Ref<lists::PointScrollBarScript> PointScrollbar;
  const Screen* canvasScaler = &TheScreen();
  Event<> OnInit;

  std::vector<protocol::GameRoomConfig5> roomConfigs;
  /// The rooms of the next page moved to the front, and to the back.
  int prevIndex = 0;
  int nextIndex = 0;
  /// The slide to the grand slam's room was made on this visit.
  bool forcePositionConsumed = false;
  std::optional<progression::GrandSlamInformation> grandSlamInfo;

 private:
  /// A window resized lays the same rooms out again, on the same page.
  void OnResized() override;
  /// Shows the room of that index on the page, or hides the page where there is none.
  void Show(HorizontalRoomExposerScript& page, int index) const;
  std::optional<int> GrandSlamIndex() const;

  float laidOutWidth_ = 0;
};

}  // namespace zedivi::lobby
