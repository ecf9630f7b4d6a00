/*
 * Finds or makes the persistent host, and at each update writes the queued lines before it checks
 * the heartbeat.
 */
#include "analytics/analytics_host.h"

#include "engine/scene/scenes.h"

namespace zedivi::analytics {

AnalyticsHost& AnalyticsHost::GetInstance() {
  Node& root = Scenes().PersistentRoot();
  Node* node = root.Find("TaveloAnalytics");
  return (node ? *node : root.AddChild("TaveloAnalytics")).GetOrAdd<AnalyticsHost>();
}

void AnalyticsHost::OnUpdate() {
  logMessages_.Log();
  logErrorMessages_.Log();
  logExceptionMessages_.Log();
  // Read once, since another thread may set it between the test and the sum.
  const Seconds last = time_;
  // With a minimum of 10 s and 4 s gone, asks for a frame in 6 s.
  if (RealTime() <= last + userActivityMinDuration) return RequestFrame(last + userActivityMinDuration - RealTime());
  ReportUserActivity();
  OnUserActivityReport.Invoke();
}

}  // namespace zedivi::analytics
