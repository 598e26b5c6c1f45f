/*
 * Holds an image surface for cairo to paint on and writes it to a file. Cairo keeps colours
 * multiplied by alpha, while a pixbuf wants them straight, so saving first converts every pixel
 * into a new pixbuf.
 */
#include "Picture.h"

#include "Glib.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>

namespace baker {
namespace {

/// High, because the backgrounds are dark, slow gradients, where blocks show first.
constexpr const char* JPEG_QUALITY = "95";
constexpr const char* PNG_COMPRESSION = "9";

// Undoes the multiplication by alpha, rounding to nearest: channel 64 at alpha 128 gives (64 * 255
// + 64) / 128 = 128. The mask drops the higher channels that the caller's shift leaves in place.
// Clear pixels give 0, which avoids dividing by zero.
guchar straightened(std::uint32_t channel, std::uint32_t alpha)
{
    return alpha ? static_cast<guchar>(((channel & 0xff) * 255 + alpha / 2) / alpha) : 0;
}

Object<GdkPixbuf> toStraightAlpha(const Picture& picture)
{
    Object<GdkPixbuf> result(gdk_pixbuf_new(GDK_COLORSPACE_RGB, true, 8, picture.width(), picture.height()));
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(picture.surface());

    // With four bytes to a pixel, neither library pads its rows.
    const auto* from =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture.surface()));
    guchar* to = gdk_pixbuf_get_pixels(result.get());
    for (int left = picture.width() * picture.height(); left > 0; --left) {
        // Cairo stores a pixel as one native 32-bit word, so shifts find the channels whatever the
        // byte order, and the pixbuf gets red, green, blue, alpha.
        const std::uint32_t argb = *from++;
        const std::uint32_t alpha = argb >> 24;
        for (const int shift : {16, 8, 0})
            *to++ = straightened(argb >> shift, alpha);
        *to++ = static_cast<guchar>(alpha);
    }
    return result;
}

} // namespace

Picture::Picture(int width, int height)
    : pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy)
{
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked for.
    if (width <= 0 || height <= 0 || cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("no picture can be " + std::to_string(width) + " x " +
                                 std::to_string(height));
}

void Picture::paint(const std::function<void(cairo_t*)>& painter)
{
    // The context is released when the painter returns or throws.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface()), cairo_destroy);
    painter(context.get());
}

void Picture::save(const std::filesystem::path& file) const
{
    const auto image = toStraightAlpha(*this);
    GError* error = nullptr;
    if (file.extension() == ".jpg")
        gdk_pixbuf_save(image.get(), file.c_str(), "jpeg", &error, "quality", JPEG_QUALITY, nullptr);
    else
        gdk_pixbuf_save(image.get(), file.c_str(), "png", &error, "compression", PNG_COMPRESSION, nullptr);
    throwOnError(error, file.string());
}

} // namespace baker
