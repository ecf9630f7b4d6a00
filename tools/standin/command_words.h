#pragma once

// Reading the words of a scenario's command. A missing word or an unknown choice makes the command show its usage.

#include <fmt/format.h>

#include <span>

#include "engine/io/json_record.h"
#include "engine/io/text.h"
#include "standin/world.h"

namespace zedivi::standin {

using Words = std::vector<std::string>;

inline int NumberAt(const Words& words, size_t index) {
  const std::optional<int> number = ParseInt(words.at(index));
  if (!number) throw std::invalid_argument(fmt::format("Bad number {}", words[index]));
  return *number;
}

inline Account& AccountAt(World& world, const Words& words, size_t index) {
  Account* account = world.Find(NumberAt(words, index));
  if (!account) throw std::invalid_argument(fmt::format("There is no player {}", words[index]));
  return *account;
}

template <class T>
T ChoiceAt(const Words& words, size_t index, const std::map<std::string, T>& choices) {
  return choices.at(words.at(index));
}

/// "KEY VALUE" sets a member of the record, the value being JSON or else plain text. Shows the record.
template <class Record>
Json Edit(Record& record, std::span<const std::string> words) {
  if (words.size() == 1) throw std::out_of_range("A value is missing");
  if (!words.empty()) {
    Json edited = ToJson(record);
    if (!edited.Has(words[0])) throw std::invalid_argument(fmt::format("There is no key {}", words[0]));
    const std::string value = Join(words.subspan(1), " ");
    edited.Set(words[0], Json::TryParseRelaxed(value).value_or(value));
    // Read whole, so that the fields that tell a missing key from a given one keep what they had.
    JsonFields::Read(edited, record);
  }
  return Json::Object({{"value", ToJson(record)}});
}

}  // namespace zedivi::standin
