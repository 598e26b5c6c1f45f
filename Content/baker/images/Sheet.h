#pragma once

#include "Picture.h"

#include <filesystem>
#include <map>
#include <string>

namespace baker {

/// Collects named pictures, and saves them packed into one texture with a property list that says
/// where each lies. Frames are neither rotated nor trimmed, and their edges are extruded so that
/// filtering never reaches a neighbour.
class Sheet {
public:
    explicit Sheet(std::string name) : name(std::move(name)) {}

    const std::string& getName() const { return name; }

    /// Adds the frame "<frame>.png". Throws if the sheet has it already.
    void add(const std::string& frame, const Picture& picture);

    /// Writes <name>.png and <name>.plist. Throws if the frames do not fit the largest texture.
    void save(const std::filesystem::path& folder) const;

private:
    std::string name;
    std::map<std::string, Picture> frames;
};

} // namespace baker
