// zedivi-wire: turns frames into JSON and back, one a line.

#include <iostream>

#include "protocol/messages/message_json.h"
#include "wire/wire.h"

namespace {

constexpr const char* kUsage =
    "usage: zedivi-wire decode from|to   a frame in hex on each line, from or to the server, as JSON\n"
    "       zedivi-wire encode           the reverse\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace zedivi;
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "--help") {
    std::cout << kUsage;
    return 0;
  }
  const auto direction = command == "decode" && argc == 3 ? protocol::ParseDirection(argv[2]) : std::nullopt;
  if (!direction && !(command == "encode" && argc == 2)) {
    std::cerr << kUsage;
    return 2;
  }
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << (direction ? wire::DecodeLine(*direction, line) : wire::EncodeLine(line)) << std::endl;
  }
}
