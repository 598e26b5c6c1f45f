#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

/// The whole of a file. Throws when it cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces a file. Throws when it cannot be written.
void writeFile(const std::filesystem::path& file, const std::string& contents);

/// What a folder holds, by name, so that no bake depends on the file system's order.
std::vector<std::filesystem::path> sortedEntries(const std::filesystem::path& folder);

} // namespace baker
