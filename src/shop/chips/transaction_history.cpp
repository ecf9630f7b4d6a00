#include "shop/chips/transaction_history.h"

#include <fmt/format.h>

#include "engine/io/json_record.h"
#include "foundation/streams/bindings.h"
#include "users/profile_services.h"
#include "web/transport/http_exchange.h"

namespace zedivi::shop {

std::string TransactionHistoryItem::ToString() const {
  return fmt::format("Date:{0}, Description:{1}, ChipsAmount:{2}", Date, Desc, ChipsAmount);
}

std::string GetTransactionHistoryModel::ToString() const {
  std::string items;
  for (const auto& item : TransList) items += (items.empty() ? "" : ";") + item.ToString();
  return "Items:" + items;
}

void GetTransactionHistoryAnswerStream::RequestTransactionHistory() {
  transactionHistoryService_->GetTransactionHistory({*this, [this](const web::HttpExchange& request) {
                                                       if (!request.IsSuccess()) return;
                                                       if (auto history =
                                                               TryReadJson<GetTransactionHistoryModel>(request.Text()))
                                                         OnNext(*history);
                                                     }});
}

void TransactionHistoryInstaller::InstallBindings(Container& container) {
  BindStream<GetTransactionHistoryAnswerStream>(container);
}

}  // namespace zedivi::shop
