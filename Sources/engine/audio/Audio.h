#pragma once

#include <string_view>

namespace engine {

class AudioOutput;

/// One piece of music and any number of effects over it, named as resources. A missing file is an
/// `Error` that names it, with or without a sound device.
class Audio {
public:
    explicit Audio(AudioOutput& output) : output(output) {}

    /// Starts from the beginning, in place of any other music. While the music is paused, the new
    /// piece waits at its beginning for `resumeMusic`.
    void playMusic(std::string_view fileName, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    /// Decodes an effect now, so that its first use does not have to.
    void preloadEffect(std::string_view fileName);
    void playEffect(std::string_view fileName, bool loop = false);

    /// Volumes are clamped to 0 to 1, and also reach what is already playing.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

private:
    AudioOutput& output;
    bool musicPaused = false;
};

/// The running engine's audio.
Audio& audio();

} // namespace engine
