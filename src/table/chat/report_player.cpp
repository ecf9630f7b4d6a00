/*
 * Sends a report on a player to the web service after a yes or no question, and limits repeats for
 * each player. ReportPlayerHandler reads the time kept in the preferences and shows either a
 * notice or the question; a yes starts ReportPlayerTask, which sends the report and tells the
 * outcome.
 */
#include "table/chat/report_player.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "table/view_support.h"
#include "ui/popups/popup_manager.h"
#include "webservice/webservice.h"

namespace zedivi::table {
namespace {

constexpr int64_t ReportAbuseMinDelayInSeconds = 3600;
constexpr auto kReportType = static_cast<users::ReportAbuseType>(6);

/// The report's answer is `{"s": true}` when the moderators took it.
bool ReportTaken(const std::string& text) {
  // Text that is no JSON, or JSON that is no object, counts as not taken.
  const std::optional<Json> answer = Json::TryParse(text);
  return answer && answer->IsObject() && (*answer)["s"].ToBool() == true;
}

std::string LastReportKey(const std::string& uid) { return "LastReportedDateForPlayer-" + uid; }
int64_t SecondsNow() { return std::chrono::system_clock::to_time_t(UtcNow()); }

class ReportPlayerService final : public Component, public Implements<IReportPlayerService> {
 public:
  void ReportPlayerHandler(const std::string& userId) override {
    if (Prefs().Has(LastReportKey(userId))) {
      const auto last = ParseInt64(Prefs().GetString(LastReportKey(userId)));
      // At second 10000 the limit is 6400: a report stored at 6400 is still refused, one at 6399
      // leads to the question.
      if (!last || *last >= SecondsNow() - ReportAbuseMinDelayInSeconds) return popups_->ShowPopup(alreadyDone_);
    }
    // The id is captured by value, since the answer may come after this call has returned.
    confirm_.AddOnAnswer(*this, [this, userId](bool answer) {
      if (answer) ReportPlayerTask(userId).Forget(*this);
    });
    popups_->ShowPopup(confirm_);
  }

 private:
  Task<> ReportPlayerTask(std::string uid) {
    const auto answer = co_await webservice_->ReportPlayer(uid, kReportType, Token());
    if (answer.IsErr() || !ReportTaken(answer.Value())) {
      LogError("The report of player {} failed", uid);
      co_return popups_->ShowPopup(technicalError_);
    }
    // Reached only when the report was taken, so a failed one can be tried again at once.
    Prefs().SetString(LastReportKey(uid), std::to_string(SecondsNow()));
    Prefs().Save();
    popups_->ShowPopup(success_);
  }

  Inject<ui::IPopupManager> popups_;
  Inject<webservice::Webservice> webservice_;
  ui::PopupModalConfig& confirm_ = ui::AddQuestion(GetNode(), "POPUP_REPORT_CONFIRM", "COMMON_NO", "COMMON_YES");
  ui::PopupConfig& success_ = ui::AddNotice(GetNode(), "POPUP_REPORT_TITLE", "POPUP_REPORT_SUCCESS");
  ui::PopupConfig& alreadyDone_ = ui::AddNotice(GetNode(), "POPUP_REPORT_TITLE", "POPUP_REPORT_ALREADY_DONE");
  ui::PopupConfig& technicalError_ =
      ui::AddNotice(GetNode(), "POPUP_REPORT_TITLE", "POPUP_REPORT_ERROR", ui::TypePopup::Error);
};

}  // namespace

void AddReportPlayerService(Node& node) { AddBound<ReportPlayerService>(node); }

}  // namespace zedivi::table
