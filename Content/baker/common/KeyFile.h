#pragma once

#include <glib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace baker {

/// A UTF-8 file of `key = value` rows under `[group]` headings, with `#` comments. In a value, `\n`
/// is a line break. Whatever is missing or malformed throws, naming the file.
class KeyFile {
public:
    explicit KeyFile(const std::filesystem::path& file);

    /// In the file's order.
    std::vector<std::string> groups() const;
    std::vector<std::string> keys(const std::string& group) const;

    bool has(const std::string& group, const std::string& key) const;
    std::string text(const std::string& group, const std::string& key) const;
    double number(const std::string& group, const std::string& key) const;
    /// A value whose items are parted by semicolons.
    std::vector<std::string> list(const std::string& group, const std::string& key) const;

private:
    std::string name;
    std::shared_ptr<GKeyFile> contents;
};

} // namespace baker
