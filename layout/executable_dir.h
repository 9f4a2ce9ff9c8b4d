#pragma once
#include <string>

namespace keyspell {

// The folder of the running executable, without a trailing slash ("." if unknown).
std::string executableDir();

} // namespace keyspell
