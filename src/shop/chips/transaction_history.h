#pragma once

#include "engine/di/container.h"
#include "engine/rx/subject.h"
#include "foundation/streams/streams.h"
#include "shop/transaction_history.h"

namespace zedivi::users {
struct ITransactionHistoryService;
}

namespace zedivi::shop {

/// One history for each answer that can be read; one that cannot, or a request that failed, publishes nothing.
class GetTransactionHistoryAnswerStream final
    : public SubjectStream<GetTransactionHistoryModel, IGetTransactionHistoryAnswerStream,
                           IRequestTransactionHistorySetter> {
 public:
  void RequestTransactionHistory() override;

 private:
  Inject<users::ITransactionHistoryService> transactionHistoryService_;
};

struct TransactionHistoryInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::shop
