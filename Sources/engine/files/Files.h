#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// Finds the read-only resources, and knows the one folder that the application may write to.
/// May be used from any thread.
class Files {
public:
    /// Set by the engine at launch; the search paths start out empty.
    void setFolders(const std::string& resourceRoot, const std::string& writableFolder);

    /// The folders below the resource root in which a name is looked for, in order. The root itself is
    /// tried last.
    void setSearchPaths(std::vector<std::string> folders);
    std::vector<std::string> getSearchPaths() const;

    /// The full path of a resource, if there is one of that name.
    std::optional<std::string> findResource(std::string_view name) const;
    /// These two throw an `Error` that names the resource if there is none.
    std::string getResourcePath(std::string_view name) const;
    std::string readResource(std::string_view name) const;

    /// Ends in a slash. The folder is made at launch.
    std::string getWritableFolder() const;
    /// Makes the writable folder, and those above it, where they are missing, as at launch: it may
    /// have been removed since. Returns whether it had to be made; a failure is logged, once while it
    /// lasts.
    bool makeWritableFolder() const;

    /// Makes a folder where it is missing, and those above it, each the user's alone as the base
    /// directory rules ask; a folder that is there keeps its mode. Returns whether it had to be made.
    static bool makeFolder(const std::string& folder, std::error_code& error);

    /// These take a full path. Removing answers whether there was a file to remove and it is gone.
    static bool fileExists(const std::string& path);
    static bool removeFile(const std::string& path);

private:
    mutable std::mutex mutex;
    std::string root;
    std::string writable;
    std::vector<std::string> searchPaths;
    /// The failure to make the writable folder that the log has been told of, or empty.
    mutable std::string toldFailure;
};

/// The process's files. They outlive the engine and every function's statics, so a worker thread may
/// finish its jobs at exit.
Files& files();

} // namespace engine
