/*
 * Records audio calls in plain lists and fields that tests read directly. Paths lose their folders
 * first, so `count` needs a bare name too.
 */
#include "support/SoundLog.h"

#include <algorithm>
#include <filesystem>

namespace test {

namespace {

std::string bareName(const std::string& path)
{
    return std::filesystem::path(path).filename();
}

} // namespace

int SoundLog::count(const std::string& effect) const
{
    return static_cast<int>(std::ranges::count(effects, effect));
}

void SoundLog::playMusic(const std::string& path, bool loop)
{
    music = bareName(path);
    musicLoops = loop;
    // New music starts unpaused, even if the former was paused.
    musicPaused = false;
    musicStarts.push_back(music);
}

void SoundLog::preloadEffect(const std::string& path)
{
    preloaded.push_back(bareName(path));
}

void SoundLog::playEffect(const std::string& path, bool loop)
{
    effects.push_back(bareName(path));
    // A loop is thus listed in both places.
    if (loop)
        loopingEffects.push_back(effects.back());
}

} // namespace test
