/*
 * Turns the bytes of PNG and JPEG files into premultiplied pixels, and pixels into PNG files, with
 * SDL_image for the coding itself. The size is read straight from the file's header, and
 * `decodeImage` begins with that same measuring, so that a header which `measureImage` refuses is
 * refused there too. Between the helpers and `measureImage` a size with a zero side stands for
 * failure, and becomes an `Error` only there.
 */
#include "engine/graphics/Image.h"

#include "engine/core/Error.h"
#include "engine/core/Owned.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";

Error unreadable(std::string_view name)
{
    return Error("The image \"" + std::string(name) + "\" is not a readable PNG or JPEG file.");
}

/// The big-endian 16-bit number at `offset`; 0 past the end.
int wordAt(std::string_view bytes, std::size_t offset)
{
    // The 0 spares the callers their own checks: a file cut off within its header ends up with a
    // zero side, and so as unreadable.
    if (offset + 2 > bytes.size())
        return 0;
    return static_cast<std::uint8_t>(bytes[offset]) << 8 | static_cast<std::uint8_t>(bytes[offset + 1]);
}

/// The header gives 32 bits to each side; no texture needs the upper 16.
PixelSize measurePng(std::string_view bytes)
{
    constexpr std::size_t WIDTH = 16;
    constexpr std::size_t HEIGHT = 20;
    // A width of 300 is stored as the words 0 and 300. From 65536 on the upper word is not 0, and
    // the image counts as unreadable.
    if (wordAt(bytes, WIDTH) != 0 || wordAt(bytes, HEIGHT) != 0)
        return {};
    return {wordAt(bytes, WIDTH + 2), wordAt(bytes, HEIGHT + 2)};
}

/// The file is a row of segments, each a marker and a length; the one that starts the frame has the size.
PixelSize measureJpeg(std::string_view bytes)
{
    constexpr int BASELINE_FRAME = 0xffc0;
    constexpr int PROGRESSIVE_FRAME = 0xffc2;
    // The length counts its own two bytes but not the marker's: after a segment at 2 with length
    // 16 comes one at 20. Past the end the length reads as 0, but the step is still 2, so the loop
    // ends on any input.
    for (std::size_t at = JPEG_SIGNATURE.size(); at < bytes.size(); at += 2 + wordAt(bytes, at + 2)) {
        if (const int marker = wordAt(bytes, at); marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME)
            return {wordAt(bytes, at + 7), wordAt(bytes, at + 5)};
    }
    return {};
}

} // namespace

Image::Image(PixelSize size, Rgba fill)
    : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill)
{
}

bool Image::isOpaque() const
{
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.a == OPAQUE; });
}

Rect Image::inkedBounds(const Rect& area) const
{
    const Rect inside = area.intersection({{}, size.toSize()});
    // The bounds start inside out, so that the first inked pixel sets them all: one at (3, 5)
    // alone gives the origin (3, 5) and the size 1 by 1. `right` is then at least 1, so 0 means
    // that nothing was found.
    int left = size.width;
    int top = size.height;
    int right = 0;
    int bottom = 0;
    for (int y = static_cast<int>(inside.origin.y); y < static_cast<int>(inside.farCorner().y); ++y) {
        for (int x = static_cast<int>(inside.origin.x); x < static_cast<int>(inside.farCorner().x); ++x) {
            if (at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0)
        return {};
    return {Vec2(static_cast<float>(left), static_cast<float>(top)),
            PixelSize{right - left, bottom - top}.toSize()};
}

PixelSize measureImage(std::string_view bytes, std::string_view name)
{
    PixelSize size;
    if (bytes.starts_with(PNG_SIGNATURE))
        size = measurePng(bytes);
    else if (bytes.starts_with(JPEG_SIGNATURE))
        size = measureJpeg(bytes);
    if (size.width == 0 || size.height == 0)
        throw unreadable(name);
    return size;
}

Image decodeImage(std::string_view bytes, std::string_view name)
{
    const PixelSize size = measureImage(bytes, name);
    const Surface decoded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // This format has the bytes in the order red, green, blue, alpha on every machine, which the
    // cast to `Rgba` below relies on.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr);
    // The loop below runs by the measured size, so a picture decoded to another one would be read
    // past its end.
    if (!rgba || PixelSize{rgba->w, rgba->h} != size)
        throw unreadable(name);

    Image image(size);
    const auto* row = static_cast<const std::byte*>(rgba->pixels);
    // SDL may pad its rows, so the step is the pitch and not the width.
    for (int y = 0; y < size.height; ++y, row += rgba->pitch) {
        const auto* straight = reinterpret_cast<const Rgba*>(row);
        std::transform(straight, straight + size.width, &image.at(0, y),
                       [](Rgba pixel) { return pixel.premultiplied(); });
    }
    return image;
}

void savePng(const Image& image, const std::string& path)
{
    // SDL only reads the pixels, but has no surface that says so.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(image.pixels.data()), image.size.width, image.size.height, 32,
        image.size.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error("savePng() cannot write \"" + path + "\": " + SDL_GetError());
}

} // namespace engine
