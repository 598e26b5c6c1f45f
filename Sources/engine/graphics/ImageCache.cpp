/*
 * Reads image files and sprite sheets from the resources, and hands out frames of the textures
 * made from them. `LoadedImage` lives only while a file is taken in: the decoded pixels serve to
 * find the inked part of each frame and are then dropped, while the frames share ownership of the
 * texture. Nothing is ever removed from the maps, so the references handed out hold as long as the
 * cache.
 */
#include "engine/graphics/ImageCache.h"

#include "engine/core/Error.h"
#include "engine/files/Files.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/SpriteSheet.h"

namespace engine {

namespace {

/// An image file on its way into the cache. A device without pixels is spared the decoding.
class LoadedImage {
public:
    LoadedImage(Device& device, std::string_view fileName)
    {
        const std::string bytes = files().readResource(fileName);
        if (device.hasPixels()) {
            image = decodeImage(bytes, fileName);
            texture = device.createTexture(*image);
        } else {
            texture = device.createBlankTexture(measureImage(bytes, fileName));
        }
    }

    Rect getWhole() const { return {{}, texture->getSize().toSize()}; }

    SpriteFrame cut(const Rect& rect) const
    {
        // Without pixels to look at, or with none transparent, the whole rectangle counts as
        // inked.
        if (!image || texture->isOpaque())
            return {texture, rect};
        const Rect inked = image->inkedBounds(rect);
        if (inked.isEmpty())
            return {texture, rect, inked};
        // One transparent pixel stays all round, for the filter to soften the edge with.
        const Rect padded(inked.origin - Vec2(1, 1), {inked.size.width + 2, inked.size.height + 2});
        // Ink from (10, 10) of size 5 by 5 becomes (9, 9) of size 7 by 7. The intersection keeps
        // the border from reaching into a neighbouring frame of the sheet.
        return {texture, rect, padded.intersection(rect)};
    }

private:
    std::optional<Image> image;
    std::shared_ptr<Texture> texture;
};

SpriteSheet readSheet(std::string_view plistName)
{
    // This stays outside the `try`, so that a failure to read the resource keeps its own message.
    const std::string text = files().readResource(plistName);
    try {
        return parseSpriteSheet(text);
    } catch (const Error&) {
        throw Error("The sprite sheet \"" + std::string(plistName) + "\" is not readable.");
    }
}

} // namespace

void ImageCache::loadSheet(std::string_view plistName)
{
    if (sheets.contains(plistName))
        return;
    const SpriteSheet sheet = readSheet(plistName);
    const LoadedImage image(device, sheet.textureFileName);
    for (const auto& [name, rect] : sheet.frames) {
        // The far corner is enough, since `parseSpriteSheet` accepts no negative numbers.
        if (!image.getWhole().contains(rect.farCorner()))
            throw Error("The frame \"" + name + "\" lies outside \"" + sheet.textureFileName + "\".");
        frames.try_emplace(name, image.cut(rect));
    }
    // Noted only at the end: a sheet that fails half-way is read again at the next call, and the
    // frames it had already added are kept.
    sheets.emplace(plistName);
}

const SpriteFrame& ImageCache::getFrame(std::string_view frameName) const
{
    const auto found = frames.find(frameName);
    if (found == frames.end())
        throw Error("The frame \"" + std::string(frameName) + "\" is in no loaded sprite sheet.");
    return found->second;
}

const SpriteFrame& ImageCache::getImage(std::string_view fileName)
{
    if (const auto found = imageFiles.find(fileName); found != imageFiles.end())
        return found->second;
    const LoadedImage image(device, fileName);
    return imageFiles.emplace(fileName, image.cut(image.getWhole())).first->second;
}

} // namespace engine
