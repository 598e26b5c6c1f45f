/*
 * Opens the machine's sound device through SDL_mixer, or falls back to the silent base class, so
 * callers get a usable output either way. One piece of music is held at a time, while decoded
 * effects stay cached by path until the output is destroyed.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/core/Error.h"
#include "engine/core/MutedStandardError.h"
#include "engine/core/Owned.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace engine {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms: short enough for a tap to be heard at once.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECTS_AT_ONCE = 32;
constexpr int ANY_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;

// The mixer takes the number of repeats: 0 plays once, -1 goes on without end.
int repeats(bool loop)
{
    return loop ? -1 : 0;
}

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int toMixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

Error unplayable(const std::string& path)
{
    return Error("The sound \"" + path + "\" cannot be played: " + Mix_GetError());
}

bool openMixer()
{
    const MutedStandardError muted;
    return Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0;
}

/// Plays through a mixer that has been opened, and closes it.
class MixerOutput : public AudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(EFFECTS_AT_ONCE); }

    ~MixerOutput() override
    {
        // Members would be destroyed only after this body, when the mixer is already closed, so
        // the sounds are freed by hand first.
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        // Opening the mixer starts SDL's audio subsystem if need be, but closing it does not stop
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) override
    {
        // The new file is loaded before `reset` frees the old piece, which also stops it. If
        // loading fails, the old music is gone all the same.
        music.reset(Mix_LoadMUS(path.c_str()));
        if (!music || Mix_PlayMusic(music.get(), repeats(loop)) != 0)
            throw unplayable(path);
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

    void preloadEffect(const std::string& path) override { getEffect(path); }

    /// With every channel taken the effect is dropped; it would not be heard anyway.
    void playEffect(const std::string& path, bool loop) override
    {
        Mix_PlayChannel(ANY_CHANNEL, getEffect(path), repeats(loop));
    }

    void setEffectsVolume(float volume) override { Mix_Volume(ALL_CHANNELS, toMixerVolume(volume)); }

private:
    Mix_Chunk* getEffect(const std::string& path)
    {
        // The first use of a path makes an empty entry. A failed load leaves it empty, so the next
        // call tries again.
        auto& effect = effects[path];
        if (!effect)
            effect.reset(Mix_LoadWAV(path.c_str()));
        if (!effect)
            throw unplayable(path);
        return effect.get();
    }

    Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
};

} // namespace

std::unique_ptr<AudioOutput> openSoundDevice()
{
    if (openMixer())
        return std::make_unique<MixerOutput>();
    log("No sound device, so there will be no sound: %s", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioOutput>();
}

} // namespace engine
