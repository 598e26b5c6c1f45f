#pragma once

#include <string>

namespace engine {

/// A font of the system. Characters that it lacks are taken from any font that has them.
struct Font {
    std::string family;
    /// The height of the em in points.
    float size = 0;
    /// The language of the text, such as "ja", which decides how the signs that it shares with other
    /// languages are set; empty for that of the system.
    std::string language = {};
};

} // namespace engine
