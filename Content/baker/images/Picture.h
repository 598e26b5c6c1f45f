#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace baker {

/// A rectangle of pixels, clear at first, that cairo paints on. Copies share their pixels.
class Picture {
public:
    Picture(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return pixels.get(); }

    /// Lends `painter` a fresh context on the picture.
    void paint(const std::function<void(cairo_t*)>& painter);

    /// Writes a JPEG if the file is named so, otherwise a PNG with straight alpha.
    void save(const std::filesystem::path& file) const;

private:
    std::shared_ptr<cairo_surface_t> pixels;
};

} // namespace baker
