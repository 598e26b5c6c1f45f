#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The locale of messages, from LC_ALL, LC_MESSAGES or LANG, without encoding or modifier: "pt_BR".
/// English if none of them names a language.
std::string findLocale();

/// The languages that the user puts before the locale, first the most: those of LANGUAGE, such as "ja"
/// or "pt_BR". As everywhere on the desktop, none where the locale of messages is C or POSIX, or unset.
std::vector<std::string> findLanguages();

/// `folderName` in $XDG_DATA_HOME, or else in ~/.local/share.
std::string findWritableFolder(const std::string& folderName);

/// The resources of the program at `binary`: <prefix>/share/<folderName> if it is installed in
/// <prefix>/bin, or else the nearest Resources folder above it, which is the source tree's.
/// Throws `Error` if there is neither.
std::string findResourceRoot(const std::filesystem::path& binary, const std::string& folderName);

} // namespace engine
