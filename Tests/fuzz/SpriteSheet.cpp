#include "engine/graphics/SpriteSheet.h"
#include "engine/core/Error.h"
#include "fuzz/Fuzz.h"

void fuzz(const std::string& input)
{
    try {
        engine::parseSpriteSheet(input);
    } catch (const engine::Error&) {
        // The one way in which this reader may refuse.
    }
}
