/*
 * Publishes the player's transaction history: a request goes to the service, and its answer comes
 * back to subscribers as one record through OnNext.
 */
#include "shop/chips/transaction_history.h"

#include <fmt/format.h>

#include "foundation/streams/bindings.h"
#include "web/reading.h"

namespace zedivi::shop {

std::string TransactionHistoryItem::ToString() const {
  return fmt::format("Date:{0}, Description:{1}, ChipsAmount:{2}", Date, Desc, ChipsAmount);
}

std::string GetTransactionHistoryModel::ToString() const {
  std::string items;
  // The separator goes in front of each item but the first, so two items read "Items:a;b" and an
  // empty history reads "Items:".
  for (const auto& item : TransList) items += (items.empty() ? "" : ";") + item.ToString();
  return "Items:" + items;
}

void GetTransactionHistoryAnswerStream::RequestTransactionHistory() {
  // Every end of the call gives a history, or the waits for it would never end.
  transactionHistoryService_->GetTransactionHistory(
      {*this, [this](const web::HttpExchange& request) {
         OnNext(web::ReadRecord<GetTransactionHistoryModel>(request).value_or(GetTransactionHistoryModel()));
       }});
}

void TransactionHistoryInstaller::InstallBindings(Container& container) {
  BindStream<GetTransactionHistoryAnswerStream>(container);
}

}  // namespace zedivi::shop
