/*
 * Finds and reads resources below one root, and makes the folder that saves go to, through a
 * single object shared by the whole process. `setFolders` comes first, then `setSearchPaths`,
 * since the former clears the search paths. A mutex guards the folders, the search paths and the
 * last failure told, and the paths are copied out under it. Reading a resource and making a folder
 * happen outside the lock.
 */
#include "engine/files/Files.h"

#include "engine/core/Error.h"
#include "engine/log/Log.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

Files processFiles;

} // namespace

Files& files()
{
    return processFiles;
}

void Files::setFolders(const std::string& resourceRoot, const std::string& writableFolder)
{
    {
        // The inner block lets go of the mutex before `makeWritableFolder`, which takes it again.
        const std::scoped_lock lock(mutex);
        root = resourceRoot;
        writable = fs::path(writableFolder) / "";
        searchPaths.clear();
    }
    makeWritableFolder();
}

void Files::setSearchPaths(std::vector<std::string> folders)
{
    const std::scoped_lock lock(mutex);
    searchPaths = std::move(folders);
}

std::vector<std::string> Files::getSearchPaths() const
{
    const std::scoped_lock lock(mutex);
    return searchPaths;
}

std::optional<std::string> Files::findResource(std::string_view name) const
{
    const std::scoped_lock lock(mutex);
    // Search paths are tried in order and the first match wins, so an earlier folder overrides a
    // later one, and all of them override the root itself.
    for (const std::string& folder : searchPaths) {
        if (const std::string path = fs::path(root) / folder / name; fileExists(path))
            return path;
    }
    if (const std::string path = fs::path(root) / name; fileExists(path))
        return path;
    return std::nullopt;
}

std::string Files::getResourcePath(std::string_view name) const
{
    if (const auto path = findResource(name))
        return *path;
    throw Error("The resource \"" + std::string(name) + "\" is missing.");
}

std::string Files::readResource(std::string_view name) const
{
    const std::string path = getResourcePath(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // On an error `file_size` returns the largest possible number, which must not become the
    // string's length.
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw Error("The resource \"" + path + "\" cannot be read.");
    return bytes;
}

std::string Files::getWritableFolder() const
{
    const std::scoped_lock lock(mutex);
    return writable;
}

bool Files::makeWritableFolder() const
{
    const std::string folder = getWritableFolder();
    std::error_code error;
    // False does not mean failure: it is also the answer for a folder that was already there.
    // `error` tells the two apart.
    const bool made = makeFolder(folder, error);
    // Each save tries again, so a failure that lasts is told once, until it changes or passes.
    const std::string failure = error ? "\"" + folder + "\": " + error.message() : "";
    bool isNews = false;
    {
        const std::scoped_lock lock(mutex);
        // Success stores an empty text, so the same failure is logged again if it returns after a
        // save that worked.
        isNews = std::exchange(toldFailure, failure) != failure;
    }
    if (error && isNews)
        log("Nothing can be saved: cannot make %s", failure.c_str());
    return made;
}

// True only if this call made the folder itself. Parents that are missing are made too, with the
// same private mode, while folders that exist keep theirs.
bool Files::makeFolder(const std::string& folder, std::error_code& error)
{
    constexpr mode_t PRIVATE_FOLDER_MODE = 0700;
    // A closing slash leaves an empty file name, so "a/b/" is cut to "a/b"; otherwise the parent
    // taken below would be the same folder again.
    fs::path path = fs::path(folder).lexically_normal();
    if (!path.has_filename())
        path = path.parent_path();
    error.clear();
    if (mkdir(path.c_str(), PRIVATE_FOLDER_MODE) == 0)
        return true;
    if (errno == ENOENT && path.has_relative_path() && path.has_parent_path()) {
        // The parent's return value is ignored, since it is false when another program has just
        // made it; only `error` stops the work.
        if (makeFolder(path.parent_path(), error); error)
            return false;
        if (mkdir(path.c_str(), PRIVATE_FOLDER_MODE) == 0)
            return true;
    }
    // Another thread or program may have made it meanwhile.
    if (errno != EEXIST)
        error.assign(errno, std::generic_category());
    else if (!fs::is_directory(path, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    return false;
}

bool Files::fileExists(const std::string& path)
{
    std::error_code error;
    // A path that cannot be looked at counts as missing.
    return fs::is_regular_file(path, error);
}

bool Files::removeFile(const std::string& path)
{
    std::error_code error;
    // The first test keeps folders from being removed, as `fs::remove` would delete an empty one.
    // False covers both a missing file and a failed removal.
    return fileExists(path) && fs::remove(path, error);
}

} // namespace engine
