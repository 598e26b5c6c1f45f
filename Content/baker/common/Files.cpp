/*
 * Reads and writes whole files in binary mode, so bytes pass unchanged, and lists folders in
 * sorted order; failures come out as exceptions.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace baker {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

void writeFile(const std::filesystem::path& file, const std::string& contents)
{
    std::ofstream stream(file, std::ios::binary);
    // The flush pushes buffered bytes out, so that a write which fails late, as on a full disk, is
    // noticed here.
    if (!(stream << contents).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::filesystem::path> sortedEntries(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

} // namespace baker
