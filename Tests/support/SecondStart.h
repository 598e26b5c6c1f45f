#pragma once

#include <filesystem>
#include <string>

namespace test {

/// Whether another process, as a second start of the game would, may claim the writable folder.
bool anotherMayClaim(const std::string& folder);

/// Lets this thread reach an entry as one who may not write it, for as long as this object lives.
/// Root, who may write anything, does so as another user, which leaves the other threads as they
/// were; any other user takes the entry's write permission away.
class WithoutWriting {
public:
    explicit WithoutWriting(std::filesystem::path entry);
    WithoutWriting(const WithoutWriting&) = delete;
    WithoutWriting& operator=(const WithoutWriting&) = delete;
    ~WithoutWriting();

private:
    const bool asRoot;
    std::filesystem::path entry;
    std::filesystem::perms before = std::filesystem::perms::none;
};

} // namespace test
