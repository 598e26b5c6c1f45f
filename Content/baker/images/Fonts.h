#pragma once

#include "FontStyle.h"
#include "Sheet.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace baker {

/// The image fonts of one folder. Their atlases are frames, so they are baked along with the sheets
/// that hold them.
class Fonts {
public:
    explicit Fonts(const std::filesystem::path& folder);

    /// The sheets that hold an atlas.
    std::set<std::string> sheetNames() const;

    /// Adds the atlases that belong on the sheet, and writes their fonts' tables and licence to `output`.
    void bakeInto(Sheet& sheet, const std::filesystem::path& output) const;

private:
    std::filesystem::path folder;
    std::vector<FontStyle> styles;
};

} // namespace baker
