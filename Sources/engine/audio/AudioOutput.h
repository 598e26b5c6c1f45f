#pragma once

#include <string>

namespace engine {

/// Where sound goes: a sound device, or a test that listens. This base is silence. Files are given by
/// their full paths, volumes from 0 to 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void playMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void setMusicVolume(float /*volume*/) {}

    virtual void preloadEffect(const std::string& /*path*/) {}
    virtual void playEffect(const std::string& /*path*/, bool /*loop*/) {}
    virtual void setEffectsVolume(float /*volume*/) {}
};

} // namespace engine
