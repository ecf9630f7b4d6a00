#pragma once

#include <string>
#include <vector>

#include "engine/di/container.h"
#include "engine/rx/subject.h"
#include "foundation/streams/streams.h"

namespace zedivi::users {
struct ITransactionHistoryService;
}

namespace zedivi::shop {

/// A movement of chips. The date is the server's text.
struct TransactionHistoryItem {
  std::string ItemDate;
  std::string ItemDescription;
  int ItemChipsAmount = 0;

  std::string ToString() const;
  void Fields(auto& field) { field("Date", ItemDate)("Desc", ItemDescription)("ChipsAmount", ItemChipsAmount); }
};

struct GetTransactionHistoryModel {
  const std::vector<TransactionHistoryItem>& Items() const { return TransList; }
  std::string ToString() const;

  std::vector<TransactionHistoryItem> TransList;

  void Fields(auto& field) { field("TransList", TransList); }
};

struct IGetTransactionHistoryAnswerStream : virtual IObservable<GetTransactionHistoryModel> {};

struct IRequestTransactionHistorySetter {
  virtual ~IRequestTransactionHistorySetter() = default;
  /// Its answer comes on the stream.
  virtual void RequestTransactionHistory() = 0;
};

/// One history for each answer. A successful answer that cannot be read is an empty history, so that whoever waits
/// for it stops waiting.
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
