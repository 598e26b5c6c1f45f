#pragma once

#include "LibSxkit/ImageFont.h"

#include <memory>
#include <unordered_map>

namespace sxlib {

/// The process's image fonts, by id. Main thread only.
class FontBank {
public:
    static FontBank& instance()
    {
        static FontBank bank;
        return bank;
    }

    /// An id keeps the first font that it is given.
    void add(int id, std::shared_ptr<ImageFont> font) { fonts.emplace(id, std::move(font)); }
    /// Throws `std::out_of_range` for an unknown id.
    ImageFont* get(int id) const { return fonts.at(id).get(); }
    /// For the end of the application: the fonts' textures are of no use to another run of the engine.
    void clear() { fonts.clear(); }

private:
    FontBank() = default;

    std::unordered_map<int, std::shared_ptr<ImageFont>> fonts;
};

} // namespace sxlib
