/*
 * Draws one frame of an image in the node's tint. The creators differ only in where the frame
 * comes from, and all end in the constructor, which takes the node's size from the frame's
 * rectangle.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/ImageCache.h"
#include "engine/graphics/Renderer.h"

namespace engine {

Sprite* Sprite::createFromFile(std::string_view fileName)
{
    return pooled(new Sprite(images().getImage(fileName), fileName));
}

Sprite* Sprite::createFromFrame(std::string_view frameName)
{
    return pooled(new Sprite(images().getFrame(frameName), frameName));
}

Sprite* Sprite::create(SpriteFrame frame)
{
    return pooled(new Sprite(std::move(frame)));
}

Sprite* Sprite::createRectangle(Size size, Color color, std::uint8_t opacity)
{
    // There is no texture, but the rectangle still gives the node its size. The source name stays
    // empty.
    Sprite* rectangle = create({nullptr, {{}, size}});
    rectangle->setColor(color);
    rectangle->setOpacity(opacity);
    return rectangle;
}

Sprite::Sprite(SpriteFrame frame, std::string_view sourceName)
    : picture(std::move(frame)), sourceName(sourceName)
{
    setAnchor(ANCHOR_CENTER);
    setSize(picture.rect.size);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    renderer.drawFrame(picture, toWorld, getTint().premultiplied());
}

} // namespace engine
