#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The locale of messages, from LC_ALL, LC_MESSAGES or LANG, without encoding or modifier: "pt_BR".
/// English if none of them names a language.
std::string findLocale();

/// `folderName` in $XDG_DATA_HOME, or else in ~/.local/share.
std::string findWritableFolder(const std::string& folderName);

/// The resources of the program at `binary`: <prefix>/share/<folderName> if it is installed in
/// <prefix>/bin, or else the nearest Resources folder above it, which is the source tree's.
/// Throws `Error` if there is neither.
std::string findResourceRoot(const std::filesystem::path& binary, const std::string& folderName);

} // namespace engine
