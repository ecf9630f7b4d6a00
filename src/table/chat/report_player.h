#pragma once

#include <string>

namespace zedivi::inline engine {
class Node;
}

namespace zedivi::table {

struct IReportPlayerService {
  virtual ~IReportPlayerService() = default;
  /// Asks, reports, and tells the outcome. The same player can be reported once an hour.
  virtual void ReportPlayerHandler(const std::string& userId) = 0;
};

/// Binds it in the node's context, which must have popups and the web-service client.
void AddReportPlayerService(Node& node);

}  // namespace zedivi::table
