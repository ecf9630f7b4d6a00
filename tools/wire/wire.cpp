#include "wire/wire.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

#include "engine/io/text.h"
#include "protocol/messages/catalog.h"
#include "protocol/messages/message_json.h"

namespace zedivi::wire {
namespace {

std::string ErrorLine(const std::exception& error) {
  return Json::Object({{"error", ToText(AsBytes(error.what()))}}).Dump();
}

}  // namespace

protocol::Bytes FromHex(std::string_view hex) {
  std::string digits(hex);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  if (digits.size() % 2) throw std::invalid_argument("An odd number of hex digits");
  protocol::Bytes bytes(digits.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = &digits[2 * i];
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) throw std::invalid_argument("Not a hex digit");
  }
  return bytes;
}

std::string ToHex(const protocol::Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string DecodeLine(protocol::Direction direction, std::string_view line) try {
  protocol::FrameCutter cutter;
  cutter.Append(FromHex(line));
  const auto frame = cutter.Next();
  if (!frame) throw std::invalid_argument("The frame is not whole");
  if (cutter.Pending()) throw std::invalid_argument("Bytes follow the frame");
  const auto message = protocol::DecodeFrame(direction, *frame);
  if (!message) throw std::invalid_argument(fmt::format("Unknown tagId : {}", frame->tagId));
  return protocol::MessageToJson(*message, protocol::Secrets::Shown).Dump();
} catch (const std::exception& error) {
  return ErrorLine(error);
}

std::string EncodeLine(std::string_view line) try {
  return ToHex(protocol::EncodeFrame(*protocol::MessageFromJson(Json::Parse(line))));
} catch (const std::exception& error) {
  return ErrorLine(error);
}

}  // namespace zedivi::wire
