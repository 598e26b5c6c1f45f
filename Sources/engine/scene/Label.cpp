/*
 * Measures the text at once but draws it into a texture only when rendered, because the pixel
 * scale is known only then. The texture is kept until that scale changes; its initial 0 forces the
 * first one.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"

namespace engine {

Label* Label::create(std::string text, Font font)
{
    return pooled(new Label(std::move(text), std::move(font)));
}

Label::Label(std::string text, Font font) : text(std::move(text)), font(std::move(font))
{
    setAnchor(ANCHOR_CENTER);
    // The parameters have been moved from, so the members are measured.
    setSize(measureText(this->text, this->font));
}

void Label::setShadow(Vec2 offset, Rgba color)
{
    shadowOffset = offset;
    shadowColor = color;
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    if (const float scale = renderer.getPixelsPerPoint(); scale != textureScale) {
        texture = renderer.getDevice().createTexture(drawText(text, font, scale));
        textureScale = scale;
    }
    if (shadowColor.a > 0)
        drawCopy(renderer, toWorld, shadowOffset, shadowColor.faded(getOpacity()));
    drawCopy(renderer, toWorld, {}, getTint());
}

void Label::drawCopy(Renderer& renderer, const Transform& toWorld, Vec2 offset, Rgba color) const
{
    const Size pixels = texture->getSize().toSize();
    const float pixel = 1 / textureScale;
    // The texture's lower left corner, in the label's points. With a height of 20, 2 pixels per
    // point and an image 48 pixels high, y is 20 + (4 - 48) / 2 = -2.
    const Vec2 corner = Vec2(0, getSize().height) + Vec2(-TEXT_MARGIN, TEXT_MARGIN - pixels.height) * pixel;
    Transform textureToWorld = toWorld * Transform::place(corner + offset, 0, {pixel, pixel});
    // Between two pixels the filter would blur every stroke.
    textureToWorld.origin = renderer.snapToPixel(textureToWorld.origin);
    renderer.drawFrame({texture, {{}, pixels}}, textureToWorld, color.premultiplied());
}

} // namespace engine
