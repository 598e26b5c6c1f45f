/*
 * Holds the two volumes, passes each change straight to the audio engine, and stores both in a map
 * keyed by the hashes of their names. `load` checks the whole text first and applies the volumes
 * in a scheduled call; without a usable file it sets full volume and saves that. `loaded` turns
 * true only after one of the two ways has set both volumes.
 */
#include "Game/framework/AppConf.h"

#include "LibSxkit/LibSxkit.h"
#include "engine/audio/Audio.h"
#include "plib/DynamicMap.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int BGM_KEY = nameHash("volume_bgm");
constexpr int SFX_KEY = nameHash("volume_sfx");
constexpr float FULL_VOLUME = 1;

float volumeIn(const plib::DynamicMap<int>& entries, int key)
{
    const float volume = entries.at(key).cast<float>();
    // `std::clamp` would return a NaN unchanged, because it compares false with both bounds.
    if (!std::isfinite(volume))
        throw plib::error("AppConf::load() volume is not a number.");
    return std::clamp(volume, 0.0f, FULL_VOLUME);
}

} // namespace

AppConf* AppConf::instance()
{
    static AppConf conf;
    return &conf;
}

void AppConf::load()
{
    loaded = false;
    const auto read = [this](const char* text) {
        plib::DynamicMap<int> entries;
        entries.deserialize(text);
        // Both volumes are worked out in the captures, before anything is scheduled, so a bad
        // second one throws while the first is still unapplied.
        sxlib::scheduleFunc([this, bgm = volumeIn(entries, BGM_KEY), sfx = volumeIn(entries, SFX_KEY)] {
            setVolumeBgm(bgm);
            setVolumeSfx(sfx);
            loaded = true;
        });
    };
    const auto startAfresh = [this] {
        setDefault();
        save();
        loaded = true;
    };
    file.load(read, startAfresh);
}

void AppConf::save()
{
    plib::DynamicMap<int> entries;
    entries.insert(BGM_KEY, volumeBgm);
    entries.insert(SFX_KEY, volumeSfx);
    file.save(entries.serialize());
}

void AppConf::setDefault()
{
    setVolumeBgm(FULL_VOLUME);
    setVolumeSfx(FULL_VOLUME);
}

void AppConf::setVolumeBgm(float volume)
{
    volumeBgm = volume;
    engine::audio().setMusicVolume(volume);
}

void AppConf::setVolumeSfx(float volume)
{
    volumeSfx = volume;
    engine::audio().setEffectsVolume(volume);
}
