/*
 * Gives tests a folder of their own and small helpers to read, write and inspect files.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "korvanthine-XXXXXX";
    // `mkdtemp` replaces the X's in place, so the string then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    folder = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string readFile(const std::filesystem::path& path)
{
    std::ostringstream content;
    // A file that did not open yields no characters.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void writeFile(const std::filesystem::path& path, std::string_view content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string modeOf(const std::filesystem::path& path)
{
    std::ostringstream digits;
    digits << std::oct << static_cast<int>(std::filesystem::status(path).permissions());
    return digits.str();
}

} // namespace test
