#pragma once

#include <string>
#include <vector>

#include "engine/rx/observable.h"
#include "web/web_callback.h"

// The player's chips history, as the profile shows it.

namespace zedivi::shop {

struct TransactionHistoryItem {
  const std::string& ItemDate() const { return Date; }
  const std::string& ItemDescription() const { return Desc; }
  int ItemChipsAmount() const { return ChipsAmount; }
  /// "Date:{0}, Description:{1}, ChipsAmount:{2}"
  std::string ToString() const;

  std::string Date;
  std::string Desc;
  int ChipsAmount = 0;

  void Fields(auto& field) { field("Date", Date)("Desc", Desc)("ChipsAmount", ChipsAmount); }
};

struct GetTransactionHistoryModel {
  const std::vector<TransactionHistoryItem>& Items() const { return TransList; }
  /// "Items:" and the items' texts, joined by ";".
  std::string ToString() const;

  std::vector<TransactionHistoryItem> TransList;

  void Fields(auto& field) { field("TransList", TransList); }
};

/// The call of the history.
struct ITransactionHistoryService {
  virtual ~ITransactionHistoryService() = default;
  virtual void GetTransactionHistory(web::RequestCallback callback) = 0;
};

struct IRequestTransactionHistorySetter {
  virtual ~IRequestTransactionHistorySetter() = default;
  virtual void RequestTransactionHistory() = 0;
};

/// One model for each request.
struct IGetTransactionHistoryAnswerStream : virtual IObservable<GetTransactionHistoryModel> {};

}  // namespace zedivi::shop
