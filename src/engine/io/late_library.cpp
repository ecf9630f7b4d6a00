/*
 * Loads a library at run time and looks up its functions, one failed lookup being enough for the
 * destructor to unload it.
 */
#include "engine/io/late_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace zedivi::inline engine {

LateLibrary::LateLibrary(const char* file, const char* missing)
    : file_(file), missing_(missing), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), complete_(handle_ != nullptr) {
  if (!handle_) LogWarning("{}: {}", missing_, dlerror());
}

LateLibrary::~LateLibrary() {
  if (handle_ && !complete_) dlclose(handle_);
}

void* LateLibrary::Find(const char* name) {
  void* const function = handle_ ? dlsym(handle_, name) : nullptr;
  // A failed open was already logged by the constructor.
  if (handle_ && !function) LogWarning("{}: {} lacks {}", missing_, file_, name);
  // Once false it stays false, so pointers found earlier dangle after the destructor.
  complete_ = complete_ && function;
  return function;
}

}  // namespace zedivi::inline engine
