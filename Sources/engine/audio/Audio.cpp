#include "engine/audio/Audio.h"

#include "engine/audio/AudioOutput.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace engine {

namespace {

/// Also takes what is not a number to 0: volumes come from a file that a user may have edited.
float limitVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

void Audio::playMusic(std::string_view fileName, bool loop)
{
    output.playMusic(files().getResourcePath(fileName), loop);
    // A device starts what it is told to play even while paused.
    if (musicPaused)
        output.setMusicPaused(true);
}

void Audio::stopMusic()
{
    output.stopMusic();
}

void Audio::pauseMusic()
{
    musicPaused = true;
    output.setMusicPaused(true);
}

void Audio::resumeMusic()
{
    musicPaused = false;
    output.setMusicPaused(false);
}

void Audio::preloadEffect(std::string_view fileName)
{
    output.preloadEffect(files().getResourcePath(fileName));
}

void Audio::playEffect(std::string_view fileName, bool loop)
{
    output.playEffect(files().getResourcePath(fileName), loop);
}

void Audio::setMusicVolume(float volume)
{
    output.setMusicVolume(limitVolume(volume));
}

void Audio::setEffectsVolume(float volume)
{
    output.setEffectsVolume(limitVolume(volume));
}

} // namespace engine
