#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shop/products.h"

namespace zedivi::clubs {

/// Whose score a booster raises: its buyer's, or the whole club's.
enum class Booster { None = 0, Personnal = 1, Collective = 2 };

/// The price of buying several boosters at once.
struct BoosterPriceQuantity {
  /// Rounded down to a whole price.
  float UnitPrice() const;
  /// Sets `Discount`, in percent, against the level of quantity 1.
  void CalculateDiscount(const BoosterPriceQuantity& reference);

  float Discount = -1;
  bool IsFirst = false;
  bool IsLast = false;
  int Price = 0;
  int Quantity = -1;

  void Fields(auto& field) { field("p", Price)("q", Quantity); }
};

/// A booster, running or on sale.
class IBooster {
 public:
  virtual ~IBooster() = default;
  virtual int Id() const = 0;
  virtual int RemainingSeconds() const = 0;
  virtual int BonusPercentage() const = 0;
  virtual Booster Type() const = 0;
  /// Its buyer.
  virtual int Uid() const = 0;
  virtual float TimeReceived() const = 0;
  virtual bool IsActive() const = 0;
  virtual shop::PriceType MoneyToUse() const = 0;
  virtual double Price() const = 0;
  virtual void SetPrice(double price) = 0;
  /// Null when no level has that quantity.
  virtual BoosterPriceQuantity* GetQtyObjectByQtyValue(int quantity) = 0;

  std::string CurrencyCode;
  std::vector<BoosterPriceQuantity> PriceList;
};

struct GetBoostersListAnswer {
  struct Booster final : IBooster {
    int Id() const override { return id; }
    int RemainingSeconds() const override { return d; }
    int BonusPercentage() const override { return bp; }
    clubs::Booster Type() const override { return t; }
    int Uid() const override { return 0; }
    float TimeReceived() const override { return 0; }
    bool IsActive() const override { return false; }
    shop::PriceType MoneyToUse() const override { return pt; }
    double Price() const override { return p; }
    void SetPrice(double price) override { p = price; }
    BoosterPriceQuantity* GetQtyObjectByQtyValue(int quantity) override;

    int id = 0;
    clubs::Booster t{};
    int bp = 0;
    int d = 0;
    double p = 0;
    shop::PriceType pt{};

    void Fields(auto& field) { field("id", id)("t", t)("bp", bp)("d", d)("p", p)("pt", pt)("pl", PriceList); }
  };

  std::vector<std::shared_ptr<Booster>> Boosters;

  void Fields(auto& field) { field("l", Boosters); }
};

struct BuyBoosterRequest : web::BuilderServiceUserToken {
  int boosterId = 0;
  int quantity = 0;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("boosterId", boosterId)("quantity", quantity);
  }
};

enum class BuyBoosterEnum {
  Success = 1,
  NotEnoughChips = 2,
  UnknownIdentifier = 3,
  NotPartOfAClub = 4,
  ThirdPartyError = 5,
  UnknownError = 99
};

struct BuyBoosterAnswer {
  BuyBoosterEnum Status{};
  int Duration = 0;
  int BonusPercentage = 0;
  Booster Type{};
  int Quantity = 0;

  void Fields(auto& field) { field("s", Status)("d", Duration)("bp", BonusPercentage)("t", Type)("q", Quantity); }
};

namespace BoosterHelper {

float MultiplierFromBonusPercentage(int bonusPercentage);
int BonusPercentageFromMultiplier(float multiplier);
/// The duration in its largest unit alone: "2 days".
std::string GetCorrectDurationTextFromBoosterDuration(int duration);

}  // namespace BoosterHelper

}  // namespace zedivi::clubs
