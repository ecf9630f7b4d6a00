#pragma once

// The settings that the shop alone reads.

namespace zedivi::shop {

/// Put before a shop product's id, it makes the id under which the store knows the product.
inline constexpr char kAndroidItemPrefixKey[] = "AndroidItemPrefix";

}  // namespace zedivi::shop
