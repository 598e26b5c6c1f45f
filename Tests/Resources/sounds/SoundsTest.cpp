// Measures the baked sounds as the game's mixer decodes them.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 44100;
constexpr std::size_t CHANNELS = 2;
// Samples of both channels are interleaved, so one second is 44100 * 2 = 88200 values, and SECOND
// / 10 is 8820 values.
constexpr std::size_t SECOND = RATE * CHANNELS;
constexpr double SOFTEST_EFFECT = -20;

using Samples = std::span<const Sint16>;

double decibels(double amplitude)
{
    // Full scale, 32768, is 0 dB and half of it about -6. Silence gives minus infinity, which is
    // below the upper limits in the tests.
    return 20 * std::log10(amplitude / 32768);
}

double peak(Samples samples)
{
    // Needs at least one sample. The negation happens in int, so a low of -32768 becomes 32768
    // without overflow.
    const auto [low, high] = std::ranges::minmax(samples);
    return decibels(std::max<int>(-low, high));
}

double level(Samples samples)
{
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    return decibels(std::sqrt(energy / samples.size()));
}

/// The level of the loudest tenth of a second.
double loudness(Samples samples)
{
    // Windows of 8820 values start every 1764, so neighbours overlap by four fifths. Audio shorter
    // than one window gives -100.
    double loudest = -100;
    for (std::size_t at = 0; at + SECOND / 10 <= samples.size(); at += SECOND / 50)
        loudest = std::max(loudest, level(samples.subspan(at, SECOND / 10)));
    return loudest;
}

/// The wave's sharpest bend, in which a click stands out.
int sharpestBend(Samples samples)
{
    int sharpest = 0;
    // Compares each value with its neighbours in the same channel, CHANNELS apart. A straight rise
    // of 0, 100, 200 gives 0, a spike of 0, 100, 0 gives 200.
    for (std::size_t i = CHANNELS; i + CHANNELS < samples.size(); ++i)
        sharpest =
            std::max(sharpest, std::abs(samples[i - CHANNELS] - 2 * samples[i] + samples[i + CHANNELS]));
    return sharpest;
}

class Sounds : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The last 0 forbids SDL to pick another format, and the lengths and levels measured here
        // count on this one.
        ASSERT_EQ(Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, CHANNELS, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::vector<Sint16> decode(const std::string& name)
    {
        Mix_Chunk* chunk = Mix_LoadWAV((SOUNDS_FOLDER + name + ".mp3").c_str());
        if (!chunk)
            return {};
        // alen counts bytes. The samples are copied because the chunk is freed before the return.
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        std::vector<Sint16> samples(first, first + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_F(Sounds, EffectsAreAboutEquallyLoudAndDieAway)
{
    for (const std::string name :
         {"born", "clear", "click", "dead", "fail", "planet", "result_new", "result_record", "result_star",
          "reverse", "rotate", "slide", "star_move", "star_stamp", "takegem", "takestar"}) {
        SCOPED_TRACE(name);
        const auto samples = decode("snd_" + name);
        // Guarantees loudness a full window and last() enough samples.
        ASSERT_GT(samples.size(), SECOND / 10);
        EXPECT_LT(peak(samples), -1);
        EXPECT_GT(loudness(samples), SOFTEST_EFFECT);
        EXPECT_LT(loudness(samples), SOFTEST_EFFECT + 5);
        EXPECT_LT(peak(Samples(samples).last(SECOND / 200)), -50);
    }
}

TEST_F(Sounds, TheGemIsOverBeforeTheNextOne)
{
    EXPECT_LT(decode("snd_takegem").size(), SECOND / 2);
}

TEST_F(Sounds, MusicSitsBelowTheEffectsAndLoopsWithoutGapOrClick)
{
    for (const auto& [name, seconds] :
         {std::pair{"bgm_lobby", 60}, {"bgm_play", 64}, {"snd_fail_loop", 12}}) {
        SCOPED_TRACE(name);
        auto samples = decode(name);
        ASSERT_EQ(samples.size(), seconds * SECOND);
        EXPECT_LT(peak(samples), -1);
        EXPECT_LT(loudness(samples), SOFTEST_EFFECT - 1);

        constexpr std::size_t SIDE = SECOND / 50;
        // Brings the last fiftieth of a second to the front, so the seam of the loop lies at index
        // SIDE.
        std::rotate(samples.begin(), samples.end() - SIDE, samples.end());
        const Samples before = Samples(samples).first(SIDE);
        const Samples after = Samples(samples).subspan(SIDE, SIDE);
        // Two stereo frames on each side of the seam.
        const Samples joint = Samples(samples).subspan(SIDE - 2 * CHANNELS, 4 * CHANNELS);
        EXPECT_GT(level(before), level(samples) - 15);
        EXPECT_GT(level(after), level(samples) - 15);
        EXPECT_LE(sharpestBend(joint), 2 * sharpestBend(before));
    }
}

} // namespace
