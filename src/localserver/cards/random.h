#pragma once

#include <cstdint>
#include <memory>

namespace zedivi::localserver {

/// Where a server takes all of its chance from: shuffles, cuts, characters and the computer players' whims.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;

  /// Uniform in [0, maxValue), which must not be empty.
  virtual int Next(int maxValue) = 0;

  /// Uniform in [0, 1).
  double NextDouble() {
    constexpr int kSteps = 1 << 30;
    return Next(kSteps) / static_cast<double>(kSteps);
  }
};

/// A generator of its own, for a server that runs outside the application or must replay from a seed.
class RandomHelper final : public IRandomSource {
 public:
  explicit RandomHelper(uint64_t seed);
  ~RandomHelper() override;

  int Next(int maxValue) override;

 private:
  struct Generator;
  std::unique_ptr<Generator> _random;
};

}  // namespace zedivi::localserver
