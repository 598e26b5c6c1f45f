#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

/// A picture tinted with the node's colour, anchored at its centre, with one point for each pixel.
class Sprite : public Node {
public:
    /// From a PNG or JPEG resource. Throws if there is no such file.
    static Sprite* createFromFile(std::string_view fileName);
    /// From a frame of a loaded sprite sheet. Throws if there is no such frame.
    static Sprite* createFromFrame(std::string_view frameName);
    static Sprite* create(SpriteFrame frame);
    /// A plain rectangle of the node's colour.
    static Sprite* createRectangle(Size size, Color color = WHITE, std::uint8_t opacity = OPAQUE);

    const SpriteFrame& getFrame() const { return picture; }
    /// The name of the file or frame that the sprite was made from, if any.
    const std::string& getSourceName() const { return sourceName; }

protected:
    explicit Sprite(SpriteFrame frame, std::string_view sourceName = {});
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    SpriteFrame picture;
    std::string sourceName;
};

} // namespace engine
