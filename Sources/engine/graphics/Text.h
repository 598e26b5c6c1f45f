#pragma once

#include "engine/graphics/Font.h"
#include "engine/graphics/Image.h"

namespace engine {

/// The empty pixels around a drawn text, which take the strokes that overhang its box.
inline constexpr int TEXT_MARGIN = 4;

/// The box of a UTF-8 text in whole points. Bytes that are not UTF-8 count as a replacement mark.
Size measureText(std::string_view text, const Font& font);
/// The text in white, with its box `TEXT_MARGIN` pixels from the image's upper left corner.
Image drawText(std::string_view text, const Font& font, float pixelsPerPoint);

} // namespace engine
