#pragma once

#include "Drawing.h"

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

/// A frame that is made from a drawing by rule.
struct Variant {
    std::string frame;
    std::filesystem::path drawing;
    Treatment treatment;
};

/// The rows of a variants table, which Content/README.md describes. Throws on a faulty row.
std::vector<Variant> readVariants(const std::filesystem::path& table);

} // namespace baker
