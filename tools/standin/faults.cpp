/*
 * Chooses the faults that strike and makes the spoiled bytes. Callers first ask `Take` for a
 * switch aimed at them, then `Roll` for a random fault. Every random choice draws from one
 * generator, so the same seed repeats a run only if the requests come in the same order.
 */
#include "standin/faults.h"

#include <algorithm>

#include "standin/call.h"

namespace zedivi::standin {
namespace {

// The order must match `FaultKind`, whose values index this table in both directions.
constexpr std::string_view kNames[] = {"fail", "stall", "garbage", "split", "drop", "cut", "trickle"};
constexpr int kLongestRandomStall = 30;
constexpr size_t kPieces = 4;

}  // namespace

std::string_view NameOf(FaultKind kind) { return kNames[static_cast<int>(kind)]; }

std::optional<FaultKind> FaultKindNamed(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  return static_cast<FaultKind>(found - kNames);
}

void Faults::Inject(std::string target, Fault fault) { switches_.emplace_back(std::move(target), fault); }

void Faults::InjectAtRandom(double chance, uint64_t seed) {
  chance_ = chance;
  random_.seed(seed);
}

void Faults::Clear() {
  switches_.clear();
  chance_ = 0;
  // Ends stalls without knowing who holds them: each carries the generation it began in, and
  // `Holds` rejects an older one. The default of -1 never matches.
  ++generation_;
}

std::optional<Fault> Faults::Take(std::string_view subject, std::initializer_list<FaultKind> kinds) {
  // The oldest matching switch wins. Spent ones stay in the list with `times` at 0 and are
  // skipped, and a negative count is never lowered.
  for (auto& [target, fault] : switches_) {
    if (fault.times == 0 || std::ranges::count(kinds, fault.kind) == 0) continue;
    if (target != "*" && !NamesPath(target, subject)) continue;
    if (fault.times > 0) --fault.times;
    return fault;
  }
  return std::nullopt;
}

std::optional<Fault> Faults::Roll(std::initializer_list<FaultKind> kinds) {
  // The top 53 bits, scaled by 2^-53, give a number from 0 up to but not including 1, so a chance
  // of 1 always strikes. With a chance of 0 nothing is drawn.
  if (chance_ <= 0 || static_cast<double>(random_() >> 11) * 0x1p-53 >= chance_) return std::nullopt;
  return Fault{.kind = kinds.begin()[random_() % kinds.size()],
               .duration = Seconds(1 + random_() % kLongestRandomStall)};
}

Faults::Stall Faults::StartStall(const Fault& fault, Seconds now) const {
  return {generation_, fault.duration > Seconds{0} ? now + fault.duration : Seconds::max()};
}

bool Faults::Holds(const Stall& stall, Seconds now) const {
  return stall.generation == generation_ && !HasCome(stall.end, now);
}

std::vector<uint8_t> Faults::Nonsense() {
  std::vector<uint8_t> bytes(24 + random_() % 40);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random_());
  return bytes;
}

std::vector<std::vector<uint8_t>> Faults::SplitUp(std::span<const uint8_t> bytes) {
  std::vector<std::vector<uint8_t>> pieces;
  // Each size leaves at least one byte for the final piece. Ten bytes may go as 2, 5, 1 and 2; the
  // first piece has at most 3. Input of one byte or none comes back as a single piece.
  while (bytes.size() > 1 && pieces.size() + 1 < kPieces) {
    const size_t size = 1 + random_() % std::min(bytes.size() - 1, pieces.empty() ? 3 : SIZE_MAX);
    pieces.emplace_back(bytes.begin(), bytes.begin() + size);
    bytes = bytes.subspan(size);
  }
  pieces.emplace_back(bytes.begin(), bytes.end());
  return pieces;
}

}  // namespace zedivi::standin
