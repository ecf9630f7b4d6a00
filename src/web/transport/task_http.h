#pragma once

#include <string>
#include <vector>

#include "engine/di/inject.h"
#include "engine/io/http.h"
#include "foundation/result/result.h"

namespace zedivi::web {

struct IServerTimeService;

/// HTTP whose failures are results. The error is the client's own, else the refusing answer's text, else "Network
/// Error". Cancelling throws.
struct ITaskWWWService {
  virtual ~ITaskWWWService() = default;

  virtual Task<Result<std::string>> Get(std::string url, CancellationToken cancellationToken) = 0;
  /// One try.
  virtual Task<Result<std::string>> Post(std::string url, HttpHeaders header, std::vector<uint8_t> data,
                                         CancellationToken cancellationToken) = 0;
  /// Up to `nbTry` tries, and at least one, paced as every road's are.
  virtual Task<Result<std::string>> Post(std::string url, HttpHeaders header, std::vector<uint8_t> data, int nbTry,
                                         CancellationToken cancellationToken) = 0;
};

struct ITaskWWWByteService {
  virtual ~ITaskWWWByteService() = default;

  virtual Task<Result<std::vector<uint8_t>>> Get(std::string url, CancellationToken cancellationToken) = 0;
};

class TaskHttpService final : public Implements<ITaskWWWService> {
 public:
  Task<Result<std::string>> Get(std::string url, CancellationToken cancellationToken) override;
  Task<Result<std::string>> Post(std::string url, HttpHeaders header, std::vector<uint8_t> data,
                                 CancellationToken cancellationToken) override;
  Task<Result<std::string>> Post(std::string url, HttpHeaders header, std::vector<uint8_t> data, int nbTry,
                                 CancellationToken cancellationToken) override;

 private:
  InjectOptional<IServerTimeService> serverTimeService_;
};

class TaskHttpByteService final : public Implements<ITaskWWWByteService> {
 public:
  Task<Result<std::vector<uint8_t>>> Get(std::string url, CancellationToken cancellationToken) override;

 private:
  InjectOptional<IServerTimeService> serverTimeService_;
};

}  // namespace zedivi::web
