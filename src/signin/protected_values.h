#pragma once

#include <optional>
#include <string>
#include <string_view>

// Secrets as they are kept in the preferences: encrypted, then Base64. The key and the vector are settings, which must
// stay those that the stored values were written with.

namespace zedivi::signin {

/// Empty, which `Unprotect` reads as nothing, when the text cannot be encrypted: it is never kept in the clear.
std::string Protect(std::string_view text);
/// Nothing when `Protect` did not write it with these settings.
std::optional<std::string> Unprotect(std::string_view stored);

}  // namespace zedivi::signin
