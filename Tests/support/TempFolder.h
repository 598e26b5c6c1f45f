#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A fresh folder that is removed, with all that it holds, when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    /// The full path of `name` in this folder.
    std::string file(std::string_view name) const { return folder / name; }

private:
    std::filesystem::path folder;
};

/// The bytes of a file; empty if it cannot be read.
std::string readFile(const std::filesystem::path& path);
/// Writes a file, and makes the folders that lead to it.
void writeFile(const std::filesystem::path& path, std::string_view content);
/// The permission bits of what the path leads to, in octal as `ls -l` counts them: "600".
std::string modeOf(const std::filesystem::path& path);

} // namespace test
