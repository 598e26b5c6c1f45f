#pragma once

#include "engine/app/Application.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The locale of messages, from LC_ALL, LC_MESSAGES or LANG, without encoding or modifier: "pt_BR".
/// English if none of them names a language.
std::string findLocale();

/// The languages that the user puts before the locale, first the most: the entries of LANGUAGE without
/// encoding or modifier, such as "ja" or "pt_BR". An entry that is exactly C or POSIX asks for the
/// untranslated texts and ends the list as `Application::UNTRANSLATED`; one such as C.UTF-8 names no
/// language and is left out. The list is empty where the locale of messages is unset or exactly C or
/// POSIX, but not under C.UTF-8.
std::vector<std::string> findLanguages();

/// `folderName` in $XDG_DATA_HOME, or else in ~/.local/share.
std::string findWritableFolder(const std::string& folderName);

/// The resources of the program at `binary`: <prefix>/share/<folderName> if it is installed in
/// <prefix>/bin, or else the nearest Resources folder above it, which is the source tree's.
/// Throws `Error` if there is neither.
std::string findResourceRoot(const std::filesystem::path& binary, const std::string& folderName);

} // namespace engine
