#include "standin/collector.h"

#include "analytics/batch_generated.h"
#include "engine/io/encoding.h"

namespace zedivi::standin {

void InstallCollector(StandIn& standIn) {
  constexpr size_t kKeptUploads = 100;
  // Static, so that the handler can use it without a capture after this function returns.
  static constexpr char kApiKey[] = "stand-in";
  standIn.SetSetting("AnalyticsApiKey", kApiKey);
  standIn.SetSetting("AnalyticsProductionHost", standIn.UrlOf("/analytics"));

  standIn.OnCall("v1/event", [&uploads = standIn.Shared<Collector>().uploads](const Call& call) {
    if (FindHeader(call.headers, "Api-Key") != kApiKey) return Reply::OfStatus(401);
    auto batch = Gunzip(call.body);
    if (!batch) return Reply::OfStatus(400, "Not gzip");
    flatbuffers::Verifier verifier(batch->data(), batch->size());
    if (!::Tavelo::Analytics::Data::VerifyBatchBuffer(verifier)) return Reply::OfStatus(400, "Not a batch");
    uploads.push_back({call.query, call.headers, std::move(*batch)});
    // The 101st upload pushes out the oldest.
    if (uploads.size() > kKeptUploads) uploads.pop_front();
    return Reply::OfStatus(200);
  });
}

}  // namespace zedivi::standin
