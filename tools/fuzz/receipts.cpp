// Feeds arbitrary text to the readers of a purchase: the store's receipt and its payload, the product's price, and
// the shop server's answer to the confirmation. The input's first line is the receipt; the rest is the answer. Its
// first eight bytes are also the price, in millionths.

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "fuzz/game_application.h"
#include "sdk/store.h"
#include "shop/iap/confirm_records.h"

namespace {

using namespace zedivi;
using namespace zedivi::shop;

void ReadReceipt(const std::string& receipt, int64_t priceMicros) {
  try {
    const auto payload = ReadJson<PayloadAndroid>(ReadJson<IAPReceipt>(receipt).Payload);
    TryReadJson<JsonAndroid>(payload.json);
  } catch (const std::exception&) {
    // A receipt that does not read fails its confirmation.
  }
  sdk::StoreProduct product;
  product.receipt = receipt;
  product.localizedPriceMicros = priceMicros;
  product.InvariantPrice();
}

void ReadAnswer(std::string_view text) {
  try {
    const auto answer = ReadJson<ValidatePurchaseResult>(text);
    NameOf(ParseTransactionAnswer(answer.Status));
    ParseProductItemType(answer.ProductItemType);
  } catch (const std::exception&) {
    // An answer that does not read fails its confirmation.
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zedivi::fuzz::StartGameApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = AsChars({data, size});
  const size_t end = input.find('\n');
  int64_t priceMicros = 0;
  std::memcpy(&priceMicros, data, std::min(size, sizeof priceMicros));
  ReadReceipt(std::string(input.substr(0, end)), priceMicros);
  if (end != input.npos) ReadAnswer(input.substr(end + 1));
  return 0;
}
