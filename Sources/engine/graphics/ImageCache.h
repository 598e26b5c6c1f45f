#pragma once

#include "engine/graphics/SpriteFrame.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Device;

/// The pictures loaded from the resources: image files, and the frames of sprite sheets. Each is read
/// once and then kept. Whatever is missing or unreadable is an `Error` that names it.
class ImageCache {
public:
    explicit ImageCache(Device& device) : device(device) {}

    /// Makes the frames of a sprite sheet known by their names; a name already known keeps its frame.
    void loadSheet(std::string_view plistName);
    const SpriteFrame& getFrame(std::string_view frameName) const;

    /// The whole of a PNG or JPEG file.
    const SpriteFrame& getImage(std::string_view fileName);

private:
    Device& device;
    std::set<std::string, std::less<>> sheets;
    std::map<std::string, SpriteFrame, std::less<>> frames;
    std::map<std::string, SpriteFrame, std::less<>> imageFiles;
};

/// The running engine's cache.
ImageCache& images();

} // namespace engine
