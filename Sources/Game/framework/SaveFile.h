#pragma once

#include <functional>
#include <memory>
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

    explicit SaveFile(const char* name);
    /// A save that is still due is dropped.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Runs `read` on the file worker. If there is no usable file, `startAfresh` runs on the main
    /// thread in a later frame.
    void load(Reader read, std::function<void()> startAfresh);
    /// Writes on the file worker. A save that does not land, because another program kept the folder
    /// locked or the disk was full, is logged and stays due: it is tried again a few seconds later, by
    /// itself, and once more when the process ends, until it lands. A later save makes it moot, since
    /// the newest text is the one that counts, and so does a load.
    void save(const std::string& text);

private:
    /// What the main thread and the file worker share of the saves.
    struct Saves;

    const char* name = nullptr;
    bool writable = true;
    std::shared_ptr<Saves> saves;
};
