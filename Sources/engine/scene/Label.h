#pragma once

#include "engine/graphics/Font.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture;

/// A text in a system font and the node's colour, anchored at its centre and as large as the text.
/// Lines break only at line feeds and are aligned on the left. It is drawn at the screen's own
/// resolution, so it stays sharp in a window of any size.
class Label : public Node {
public:
    /// `text` is UTF-8.
    static Label* create(std::string text, Font font);

    const std::string& getText() const { return text; }
    const Font& getFont() const { return font; }
    /// An unblurred copy of the text behind it, which fades with the label.
    void setShadow(Vec2 offset, Rgba color);

protected:
    Label(std::string text, Font font);
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void drawCopy(Renderer& renderer, const Transform& toWorld, Vec2 offset, Rgba color) const;

    std::string text;
    Font font;
    Vec2 shadowOffset;
    Rgba shadowColor;
    std::shared_ptr<Texture> texture;
    /// The pixels for each point that `texture` was made with.
    float textureScale = 0;
};

} // namespace engine
