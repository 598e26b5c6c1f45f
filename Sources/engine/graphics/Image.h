#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top, their colours multiplied by their opacity.
struct Image {
    PixelSize size;
    std::vector<Rgba> pixels;

    Image() = default;
    explicit Image(PixelSize size, Rgba fill = {});

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

    bool isOpaque() const;
    /// The smallest rectangle around all within `area` that is not fully transparent.
    Rect inkedBounds(const Rect& area) const;
};

/// The picture of a PNG or JPEG file. Throws `Error`, naming `name`, if the bytes are neither.
Image decodeImage(std::string_view bytes, std::string_view name);
/// Its size alone, which is far quicker.
PixelSize measureImage(std::string_view bytes, std::string_view name);
/// Throws `Error` if the file cannot be written.
void savePng(const Image& image, const std::string& path);

} // namespace engine
