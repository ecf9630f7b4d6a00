#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/event.h"

namespace zedivi::social {

/// The operators' news.
struct Diary {
  /// Shared by the list and the row that shows it.
  class Notification {
   public:
    bool IsRead() const { return read_; }
    void SetIsRead(bool read) {
      read_ = read;
      UpdateView.Invoke();
    }

    /// By category, then by the character codes of the id.
    int CompareTo(const Notification& other) const {
      const auto order = std::tie(CategroryId, Id) <=> std::tie(other.CategroryId, other.Id);
      return (order > 0) - (order < 0);
    }

    std::string Id;
    std::string Title;
    std::string SubTitle;
    std::string Description;
    int64_t StartDate = 0;
    int CategroryId = 0;
    /// Empty for the default picture.
    std::string ImageUrl;
    /// A link into the game, or empty.
    std::string Link;
    Event<> UpdateView;

    void Fields(auto& field) {
      field("id", Id)("t", Title)("st", SubTitle)("d", Description)("r", read_)("sd", StartDate)("c", CategroryId);
      field("i", ImageUrl)("l", Link);
    }

   private:
    bool read_ = false;
  };

  using DiaryNotificationEvent = Event<std::shared_ptr<Notification>>;

  std::vector<std::shared_ptr<Notification>> Lines;

  void Fields(auto& field) { field("l", Lines); }
};

}  // namespace zedivi::social
