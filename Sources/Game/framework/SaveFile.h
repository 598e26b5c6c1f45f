#pragma once

#include <functional>
#include <string>

/// One of the game's own files in the writable folder. It sees to it that nothing of the player's is
/// ever overwritten unread: a damaged file, or whatever stands at the name that is no file (a folder,
/// a pipe, a link to nothing), is moved to a name ending in ".damaged". A file that cannot be read
/// this time, and what can be neither read nor moved, stay where they are, with saving switched off
/// for this run.
class SaveFile {
public:
    /// Takes in the file's text, or throws and changes nothing if that is damaged.
    using Reader = std::function<void(const char* text)>;

    explicit SaveFile(const char* name) : name(name) {}

    /// Runs `read` on the file worker. If there is no usable file, `startAfresh` runs on the main
    /// thread in a later frame.
    void load(Reader read, std::function<void()> startAfresh);
    /// Writes on the file worker. A failure is logged, and the next save tries again.
    void save(const std::string& text) const;

private:
    const char* name = nullptr;
    bool writable = true;
};
