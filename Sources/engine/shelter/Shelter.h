#pragma once

#include <string>

namespace engine {

/// Renames whatever stands at `path`, a link itself rather than what it leads to, to the first free
/// name of `path.damaged`, `path.2.damaged`, and so on, so that nothing is lost and the name is free.
/// Returns that name, or the empty string with `errno` set.
std::string setAside(const char* path);

} // namespace engine
