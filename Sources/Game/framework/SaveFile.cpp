#include "Game/framework/SaveFile.h"

#include "LibSxkit/IoHandle.h"
#include "LibSxkit/LibSxkit.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "plib/Io.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

enum class Outcome {
    Read,
    Gone, ///< There was no file, or it has been set aside.
    InTheWay,
};

/// A name that cannot even be looked up counts as taken.
bool isFree(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
}

/// What stands at a name that cannot be read, in words for the log.
std::string kindOf(const std::string& path)
{
    namespace fs = std::filesystem;
    const auto name = [](fs::file_type type) -> std::string {
        switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a pipe";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        case fs::file_type::not_found:
            return "nothing";
        default:
            return "something unknown";
        }
    };
    std::error_code failure;
    const fs::file_type type = fs::symlink_status(path, failure).type();
    if (type != fs::file_type::symlink)
        return name(type);
    const fs::file_type target = fs::status(path, failure).type();
    return failure.value() == ELOOP ? "a link that leads round in a loop" : "a link to " + name(target);
}

/// Whether what stands at the name is sure to be no file that could be read, now or at a later start:
/// neither a regular file nor a link to one. What cannot even be looked at may be a file.
bool isNoFile(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    const fs::file_type type = fs::symlink_status(path, failure).type();
    if (failure)
        return false;
    if (type != fs::file_type::symlink)
        return type != fs::file_type::regular;
    const fs::file_type target = fs::status(path, failure).type();
    const int reason = failure.value();
    if (failure)
        return reason == ENOENT || reason == ENOTDIR || reason == ELOOP;
    return target != fs::file_type::regular;
}

/// Renames what stands at the name, never following it, so that nothing is lost and the name is free.
Outcome setAside(const std::string& path)
{
    const std::string shelter = plib::io::setAside(path.c_str());
    if (shelter.empty()) {
        engine::log("SaveFile: %s cannot be set aside: %s", path.c_str(),
                    std::generic_category().message(errno).c_str());
        return Outcome::InTheWay;
    }
    engine::log("SaveFile: it is kept as %s", shelter.c_str());
    return Outcome::Gone;
}

Outcome takeIn(const std::string& path, const plib::shared_buf<char>& content, const SaveFile::Reader& read)
{
    if (!content) {
        const int reason = errno;
        if (isFree(path))
            return Outcome::Gone;
        if (isNoFile(path)) {
            engine::log("SaveFile: %s cannot be read, since it is %s.", path.c_str(), kindOf(path).c_str());
            return setAside(path);
        }
        // A disk that fails once, a lack of descriptors or a file of another user's: the next start
        // may well read it.
        engine::log("SaveFile: %s cannot be read (%s). It stays as it is, and nothing is saved over it.",
                    path.c_str(), std::generic_category().message(reason).c_str());
        return Outcome::InTheWay;
    }

    try {
        read(content.get());
        return Outcome::Read;
    } catch (const std::exception& fault) {
        engine::log("SaveFile: %s is damaged: %s", path.c_str(), fault.what());
        return setAside(path);
    }
}

} // namespace

void SaveFile::load(Reader read, std::function<void()> startAfresh)
{
    writable = true;
    const std::string path = engine::files().getWritableFolder() + name;
    sxlib::IoHandle::instance().readTextFile(name, [=, this](const plib::shared_buf<char>& content) {
        const Outcome outcome = takeIn(path, content, read);
        if (outcome == Outcome::Read)
            return;
        sxlib::scheduleFunc([=, this] {
            writable = outcome == Outcome::Gone;
            startAfresh();
        });
    });
}

void SaveFile::save(const std::string& text) const
{
    if (!writable) {
        engine::log("SaveFile: %s is not saved, because that would destroy the old one.", name);
        return;
    }

    const auto buffer = plib::make_charbuf(text.c_str(), static_cast<unsigned>(text.size()));
    sxlib::IoHandle::instance().writeTextFile(name, buffer, [name = name](bool written) {
        if (written)
            return;
        if (errno == EWOULDBLOCK)
            engine::log("SaveFile: %s is not saved, because another program keeps its folder locked.", name);
        else
            engine::log("SaveFile: %s is not saved: %s", name,
                        std::generic_category().message(errno).c_str());
    });
}
