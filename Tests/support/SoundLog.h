#pragma once

#include "engine/audio/AudioOutput.h"

#include <string>
#include <vector>

namespace test {

/// Stands in for the sound device and writes down what it is asked to play, by bare file name.
class SoundLog : public engine::AudioOutput {
public:
    /// Every effect played and preloaded, and every start of music, oldest first.
    std::vector<std::string> effects;
    std::vector<std::string> preloaded;
    std::vector<std::string> musicStarts;
    /// The effects that were started as loops.
    std::vector<std::string> loopingEffects;
    /// What is playing or paused now; empty when stopped.
    std::string music;
    bool musicLoops = false;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;

    /// How often an effect was played.
    int count(const std::string& effect) const;

private:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { music.clear(); }
    void setMusicPaused(bool paused) override { musicPaused = paused; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path, bool loop) override;
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
};

} // namespace test
