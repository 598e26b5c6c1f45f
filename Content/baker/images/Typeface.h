#pragma once

#include "Glib.h"

#include <pango/pangocairo.h>

#include <string>

namespace baker {

/// An installed font at one size, unhinted, which measures and traces single characters.
class Typeface {
public:
    /// In pixels from the pen's place on the baseline, y pointing down.
    struct Measure {
        double advance = 0;
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    /// Takes a Pango description such as "Play Bold 50px". Throws if its first family is not installed.
    explicit Typeface(const std::string& description);

    /// Throws if the font lacks the character.
    Measure measure(char32_t code) const;
    /// Adds the character's outline to the context's path, with the pen at (x, y).
    void trace(cairo_t* context, char32_t code, double x, double y) const;

private:
    PangoLayoutLine* shape(char32_t code) const;

    Object<PangoLayout> layout;
};

} // namespace baker
