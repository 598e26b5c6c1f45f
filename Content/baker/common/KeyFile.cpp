/*
 * Wraps GLib's key file parser in C++ types. The constructor loads the file, and the getters copy
 * what GLib allocates into strings and vectors, then free it. GLib's errors become exceptions
 * through throwOnError, which runs before a result is used.
 */
#include "KeyFile.h"

#include "Glib.h"

namespace baker {
namespace {

/// Copies and frees a list that GLib made.
std::vector<std::string> adopt(gchar** list)
{
    std::vector<std::string> items(list, list + g_strv_length(list));
    g_strfreev(list);
    return items;
}

} // namespace

// The parsed contents are shared, so copies of a KeyFile use one GKeyFile, freed with the last of
// them.
KeyFile::KeyFile(const std::filesystem::path& file) : name(file), contents(g_key_file_new(), g_key_file_unref)
{
    GError* error = nullptr;
    g_key_file_load_from_file(contents.get(), file.c_str(), G_KEY_FILE_NONE, &error);
    throwOnError(error, name);
}

std::vector<std::string> KeyFile::groups() const
{
    return adopt(g_key_file_get_groups(contents.get(), nullptr));
}

std::vector<std::string> KeyFile::keys(const std::string& group) const
{
    GError* error = nullptr;
    gchar** found = g_key_file_get_keys(contents.get(), group.c_str(), nullptr, &error);
    throwOnError(error, name);
    // Reached only without an error; after one, found is null and adopt could not measure it.
    return adopt(found);
}

bool KeyFile::has(const std::string& group, const std::string& key) const
{
    // With no place for an error, a missing group simply counts as a missing key.
    return g_key_file_has_key(contents.get(), group.c_str(), key.c_str(), nullptr);
}

std::string KeyFile::text(const std::string& group, const std::string& key) const
{
    GError* error = nullptr;
    const std::unique_ptr<gchar, decltype(&g_free)> value(
        g_key_file_get_string(contents.get(), group.c_str(), key.c_str(), &error), g_free);
    throwOnError(error, name);
    return value.get();
}

double KeyFile::number(const std::string& group, const std::string& key) const
{
    GError* error = nullptr;
    // GLib returns 0 on failure, which could also be a real value, so only the error tells them
    // apart.
    const double value = g_key_file_get_double(contents.get(), group.c_str(), key.c_str(), &error);
    throwOnError(error, name);
    return value;
}

std::vector<std::string> KeyFile::list(const std::string& group, const std::string& key) const
{
    GError* error = nullptr;
    gchar** items = g_key_file_get_string_list(contents.get(), group.c_str(), key.c_str(), nullptr, &error);
    throwOnError(error, name);
    return adopt(items);
}

} // namespace baker
