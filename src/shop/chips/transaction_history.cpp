#include "shop/chips/transaction_history.h"

#include <fmt/format.h>

#include "engine/io/json_record.h"
#include "foundation/streams/bindings.h"
#include "users/profile_services.h"
#include "web/client.h"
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
                                                       // Every end of the call gives a history, empty when the call
                                                       // failed or its answer did not read, or its waits never end.
                                                       GetTransactionHistoryModel history;
                                                       client_->ReadAnswer(
                                                           request, web::WebClient::ErrorAnswer::Fails,
                                                           [&history](const std::string& text) {
                                                             history = ReadJson<GetTransactionHistoryModel>(text);
                                                           });
                                                       OnNext(history);
                                                     }});
}

void TransactionHistoryInstaller::InstallBindings(Container& container) {
  BindStream<GetTransactionHistoryAnswerStream>(container);
}

}  // namespace zedivi::shop
