#pragma once

#include "engine/shelter/Shelter.h"
#include "plib/SharedBuf.h"

#include <string>

/// Whole files, by their full paths.
namespace plib::io {

/// How long a write waits for another program to let go of its folder's lock before it gives up.
constexpr long long LOCK_PATIENCE_MS = 3000;

/// Whether the file can be opened for reading.
bool isFileExists(const char* path);

/// The file's bytes with a NUL behind them, or the empty buffer with `errno` set if they cannot all be
/// read. Anything but a regular file (a folder, a pipe, a device) cannot be read, and is refused
/// without waiting. On success `size`, if given, receives the size of the file.
shared_buf<char> readTextFile(const char* path, unsigned* size = nullptr);

/// As `readTextFile`, without the NUL. An empty file throws `plib::error`.
shared_buf<char> readBinaryfile(const char* path, unsigned* size = nullptr);

/// Whose folder a written file stands in, which decides what else in it a write may touch.
enum class Folder {
    /// The writer's own. One fixed temporary name serves every write, so that the next write clears
    /// away what a killed one left; whatever stands there, or stands at the file's own name and is
    /// neither a file nor a link, is set aside.
    Own,
    /// Someone else's, reached through a link. The temporary file takes a name that is free, and no
    /// entry but the file itself is touched.
    Theirs,
};

/// Replaces the file in one step: whatever happens, it holds either the old bytes or the new ones.
/// The new file is made afresh beside it, never written through a link or into an older file, so a
/// hard link to the old one keeps the old bytes. It has the permission bits of the file that it
/// replaces, or those of an ordinary new file where none stood. While another program holds the
/// folder's lock the write waits for it `LOCK_PATIENCE_MS` at most, and then fails with EWOULDBLOCK.
/// On failure the result is false and `errno` tells why.
bool writeBinaryFile(const char* path, const void* data, unsigned n, Folder folder = Folder::Own);
bool writeTextFile(const char* path, const char* text, Folder folder = Folder::Own);

/// For a process that is ending: from now on, no write waits for a lock past one patience from now,
/// so that all the writes still to come wait that long together, not each of them.
void prepareToQuit();

/// The full path of the regular file that a link at `path` leads to, through any further links. Empty
/// where `path` is not a link, or leads to nothing that is a regular file.
std::string linkedFile(const char* path);

/// The engine's, so that what is set aside is named alike wherever it stood.
using engine::setAside;

} // namespace plib::io
