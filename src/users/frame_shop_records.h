/*
 * The records that the frames' shop exchanges as JSON, with the statuses they carry. Each record's
 * `Fields` hands its members to a visitor under the short keys of the document, so that one list
 * describes the whole mapping. A shop nests its frames, while the two answers report what became
 * of an update or a purchase.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zedivi::users {

// Not interchangeable by number with the other enums: `NotPurchased` is 1 here, 2 in
// `FrameUpdateStatus` and 3 in `CustomisationItemState`.
enum class CustomisationStatus { None = 0, NotPurchased = 1, Purchased = 2 };
enum class CustomisationUnlockType { None = 0, MinLeague = 1 };
enum class FrameUpdateStatus { None = 0, Ok = 1, NotPurchased = 2, Error = 99 };

enum class FramePurchaseStatus {
  None = 0,
  Ok = 1,
  NotEnoughChips = 2,
  UnlockRequirementNotMet = 3,
  AlreadyPurchased = 4,
  // Bought and paid for like `Ok`, but the player goes on wearing the former frame.
  PurchasedButNotEquipped = 5,
  Error = 99,
};

/// A frame that is on sale or owned.
struct FrameJson {
  int Id = 0;
  int Price = 0;
  CustomisationUnlockType UnlockType{};
  /// For `MinLeague`, the league's id in decimal.
  std::string UnlockValue;
  CustomisationStatus Status{};
  int CategoryId = 0;
  int CategoryOrder = 0;
  int ItemOrder = 0;

  // Sets every member by position. The last three arguments are plain integers, so swapping two of
  // them still compiles.
  void Init(int identifier, int price, CustomisationUnlockType unlockType, std::string unlockValue,
            CustomisationStatus status, int categoryId, int categoryOrder, int itemOrder) {
    Id = identifier;
    Price = price;
    UnlockType = unlockType;
    UnlockValue = std::move(unlockValue);
    Status = status;
    CategoryId = categoryId;
    CategoryOrder = categoryOrder;
    ItemOrder = itemOrder;
  }

  void Fields(auto& field) {
    field("id", Id)("p", Price)("ut", UnlockType)("uv", UnlockValue)("s", Status)("cid", CategoryId);
    field("co", CategoryOrder)("io", ItemOrder);
  }
};

struct CustomisationShopJson {
  // Leaves a valid shop with nothing in it, which the service hands out when its call fails.
  void EmptyFrame() { Frames.clear(); }
  /// Six sample frames, two owned and the others unlocked league by league, for trying the frames' menu offline.
  void DebugFrame() {
    constexpr auto kFree = CustomisationUnlockType::None, kLeague = CustomisationUnlockType::MinLeague;
    constexpr auto kOwned = CustomisationStatus::Purchased, kOnSale = CustomisationStatus::NotPurchased;
    // Without this, a second call would leave twelve frames instead of six.
    Frames.clear();
    // Frame 0 stands for wearing none, hence free, owned and without a league.
    Frames.emplace_back().Init(0, 0, kFree, "", kOwned, 1, 1, 1);
    Frames.emplace_back().Init(3, 250, kLeague, "1", kOnSale, 1, 1, 2);
    // Owned although it names league 2: a frame can keep its unlock condition after it was bought.
    Frames.emplace_back().Init(4, 300, kLeague, "2", kOwned, 1, 1, 3);
    Frames.emplace_back().Init(5, 400, kLeague, "3", kOnSale, 1, 1, 4);
    Frames.emplace_back().Init(6, 500, kLeague, "4", kOnSale, 1, 1, 5);
    Frames.emplace_back().Init(7, 600, kLeague, "5", kOnSale, 1, 1, 6);
  }

  std::vector<FrameJson> Frames;

  void Fields(auto& field) { field("fr", Frames); }
};

struct FrameUpdateAnswer {
  FrameUpdateStatus Status{};

  void Fields(auto& field) { field("s", Status); }
};

// `PurchaseFrame` unpacks this record by position, so a new or moved member affects it.
struct FramePurchaseAnswer {
  FramePurchaseStatus Status{};
  int ChipsBalance = 0;

  void Fields(auto& field) { field("s", Status)("ncb", ChipsBalance); }
};

}  // namespace zedivi::users
