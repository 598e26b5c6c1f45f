/*
 * Works out the player's locale, languages and folders from environment variables, the account
 * database and the folders on disk, reading them afresh at each call. The locale and the language
 * list both start from the same messages locale, but test it differently for plain C. Most lookups
 * fall back to a default when nothing is set; only the search for resources throws.
 */
#include "engine/desktop/UserEnvironment.h"

#include "engine/core/Error.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Empty if it is not set.
std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path findHome()
{
    // A HOME that is set but empty counts as unset, and the account's entry is asked instead.
    if (const std::string home = variable("HOME"); !home.empty())
        return home;
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : ".";
}

/// As the variables give it, or empty.
std::string messagesLocale()
{
    // The first variable that is not empty decides, even if it names no language: LC_ALL=C hides
    // LANG=pt_BR.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string locale = variable(name); !locale.empty())
            return locale;
    return {};
}

/// "pt_BR" of "pt_BR.UTF-8@euro".
std::string withoutEncoding(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of(".@"));
}

/// These names alone: C.UTF-8 is a locale of its own, whose texts may be translated.
bool isPlainC(const std::string& locale)
{
    return locale == "C" || locale == "POSIX";
}

bool namesLanguage(const std::string& locale)
{
    return !locale.empty() && !isPlainC(locale);
}

bool isFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace

std::string findLocale()
{
    // The encoding goes first, so C.UTF-8 becomes C here and gives en_US.
    const std::string locale = withoutEncoding(messagesLocale());
    return namesLanguage(locale) ? locale : "en_US";
}

std::vector<std::string> findLanguages()
{
    std::vector<std::string> languages;
    // Tested with the encoding still on, so C.UTF-8 passes and LANGUAGE is still read, while C
    // ends here.
    if (const std::string locale = messagesLocale(); locale.empty() || isPlainC(locale))
        return languages;
    std::istringstream list(variable("LANGUAGE"));
    for (std::string entry; std::getline(list, entry, ':');) {
        if (isPlainC(entry)) {
            languages.emplace_back(Application::UNTRANSLATED);
            // Entries after the untranslated one could never be reached: "ja:C:de" gives ja and
            // the untranslated mark.
            break;
        }
        // One such as C.UTF-8 names no language.
        if (const std::string language = withoutEncoding(entry); namesLanguage(language))
            languages.push_back(language);
    }
    return languages;
}

std::string findWritableFolder(const std::string& folderName)
{
    // The XDG rules have a relative path ignored.
    const fs::path dataHome = variable("XDG_DATA_HOME");
    // The empty last part adds a closing slash, which lets callers append a file name directly.
    return (dataHome.is_absolute() ? dataHome : findHome() / ".local/share") / folderName / "";
}

std::string findResourceRoot(const fs::path& binary, const std::string& folderName)
{
    // For /usr/bin/game this is /usr/share/<folderName>.
    const fs::path installed = binary.parent_path().parent_path() / "share" / folderName;
    if (isFolder(installed))
        return installed;
    // Climbs one folder at a time and ends after the root. An empty `binary` skips the loop
    // altogether.
    for (fs::path folder = binary; folder.has_relative_path();) {
        folder = folder.parent_path();
        if (isFolder(folder / "Resources"))
            return folder / "Resources";
    }
    throw Error("Cannot find the resources: there is no \"" + installed.string() +
                "\" and no Resources folder above the program.");
}

} // namespace engine
