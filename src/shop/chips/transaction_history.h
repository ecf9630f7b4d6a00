#pragma once

#include "engine/di/container.h"
#include "engine/rx/subject.h"
#include "foundation/streams/streams.h"
#include "shop/transaction_history.h"

namespace zedivi::shop {

/// One history for each end of a request: the answer's, or an empty one when the request failed or its answer did not
/// read, after the client's error popup.
class GetTransactionHistoryAnswerStream final
    : public SubjectStream<GetTransactionHistoryModel, IGetTransactionHistoryAnswerStream,
                           IRequestTransactionHistorySetter> {
 public:
  void RequestTransactionHistory() override;

 private:
  Inject<ITransactionHistoryService> transactionHistoryService_;
};

struct TransactionHistoryInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::shop
