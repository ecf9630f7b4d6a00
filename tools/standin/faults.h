#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

namespace zedivi::standin {

enum class FaultKind {
  /// A call gets an error status and has no effect; a new connection is closed at once.
  Fail,
  /// A call waits; nothing passes on a connection.
  Stall,
  /// A call has no effect and gets nonsense as a success; a message is replaced by nonsense.
  Garbage,
  /// The bytes arrive in pieces, on different frames. A WebSocket message stays whole.
  Split,
  /// The connection is reset; a call has no effect.
  Drop,
  /// A call has its effect, but only the start of an answer or message arrives before the connection closes.
  Cut,
  /// A message on TCP arrives one byte a frame.
  Trickle,
};

std::string_view NameOf(FaultKind kind);
std::optional<FaultKind> FaultKindNamed(std::string_view name);

struct Fault {
  static constexpr int kLasting = -1;

  FaultKind kind = FaultKind::Fail;
  /// How many times it strikes, or `kLasting`.
  int times = 1;
  /// The status of a call that fails.
  int status = 500;
  /// How long a stall lasts; zero is until the faults are cleared.
  Seconds duration{0};
};

/// The switches that make calls and connections go wrong.
class Faults {
 public:
  explicit Faults(uint64_t seed) : random_(seed) {}

  /// The target is a call's name or the end of its path, a listener's name, a message's name, or "*" for everything.
  /// `Drop` and `Stall` aimed at a listener strike its open connections without waiting for traffic.
  void Inject(std::string target, Fault fault);
  /// From now on each call, new connection and message sent has this chance of meeting some fault.
  void InjectAtRandom(double chance, uint64_t seed);
  /// Switches everything off and ends every stall.
  void Clear();

  /// Uses up the first switch of one of those kinds that aims at the subject.
  std::optional<Fault> Take(std::string_view subject, std::initializer_list<FaultKind> kinds);
  /// A fault of one of those kinds, if chance has it so.
  std::optional<Fault> Roll(std::initializer_list<FaultKind> kinds);

  /// A stall under way.
  struct Stall {
    int generation = -1;
    Seconds end{0};
  };
  Stall StartStall(const Fault& fault, Seconds now) const;
  bool Holds(const Stall& stall, Seconds now) const;

  std::vector<uint8_t> Nonsense();
  /// A few pieces, the first of them too short to hold any header.
  std::vector<std::vector<uint8_t>> SplitUp(std::span<const uint8_t> bytes);

 private:
  std::vector<std::pair<std::string, Fault>> switches_;
  double chance_ = 0;
  int generation_ = 0;
  std::mt19937_64 random_;
};

}  // namespace zedivi::standin
