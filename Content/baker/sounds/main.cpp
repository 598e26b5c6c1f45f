// Finishes what csound rendered: sets its loudness, and trims an effect's tail or closes a loop.
//
// An MP3 encoder smears the edges of its input, which would click where a loop joins. So a loop is
// encoded with a little of its own end before it and of its start after it, and the file's gapless
// tag is then changed to tell decoders to skip that overlap.

#include "Files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using baker::readFile;
using baker::writeFile;

namespace {

/// Stereo, interleaved.
using Samples = std::vector<float>;

constexpr std::size_t CHANNELS = 2;
constexpr std::size_t SECOND = 44100 * CHANNELS;
constexpr unsigned OVERLAP_FRAMES = 1152;

Samples readSamples(const std::string& path)
{
    const std::string bytes = readFile(path);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

std::string toPcm16(const Samples& samples)
{
    std::string bytes;
    for (const float sample : samples) {
        if (std::abs(sample) > 1)
            throw std::runtime_error("the sound clips at this loudness");
        const long value = std::lround(sample * INT16_MAX);
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    }
    return bytes;
}

/// Scales the sound so that its loudest tenth of a second has the given RMS level.
void setLoudness(Samples& samples, double decibels)
{
    constexpr std::size_t WINDOW = SECOND / 10;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= WINDOW)
            energy -= samples[i - WINDOW] * samples[i - WINDOW];
        most = std::max(most, energy);
    }
    if (most == 0)
        throw std::runtime_error("the score is silent");
    const double gain = std::pow(10, decibels / 20) / std::sqrt(most / WINDOW);
    for (float& sample : samples)
        sample *= gain;
}

void trimTail(Samples& samples)
{
    constexpr float INAUDIBLE = 0.0005f;
    while (!samples.empty() && (std::abs(samples.back()) < INAUDIBLE || samples.size() % CHANNELS != 0))
        samples.pop_back();
}

/// Lays what rings on after the loop's end over its start.
Samples wrapTail(const Samples& samples, std::size_t length)
{
    Samples loop(length);
    for (std::size_t i = 0; i < samples.size(); ++i)
        loop[i % length] += samples[i];
    return loop;
}

Samples withOverlap(const Samples& loop)
{
    constexpr std::size_t OVERLAP = OVERLAP_FRAMES * CHANNELS;
    Samples samples(loop.size() + 2 * OVERLAP);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = loop[(i + loop.size() - OVERLAP) % loop.size()];
    return samples;
}

/// A loop of 0 seconds means an effect.
void master(const std::string& from, const std::string& to, double loudness, std::size_t loopSeconds)
{
    Samples samples = readSamples(from);
    if (loopSeconds > 0)
        samples = withOverlap(wrapTail(samples, loopSeconds * SECOND));
    setLoudness(samples, loudness);
    if (loopSeconds == 0)
        trimTail(samples);
    writeFile(to, toPcm16(samples));
}

unsigned crc16(const std::string& bytes)
{
    constexpr unsigned POLYNOMIAL = 0xA001;
    unsigned crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? POLYNOMIAL : 0);
    }
    return crc;
}

/// Adds the overlap to the encoder's delay and padding, which the tag holds in 12 bits each.
void hideOverlap(const std::string& path)
{
    std::string mp3 = readFile(path);
    const std::size_t tag = mp3.find("LAME");
    if (tag == std::string::npos)
        throw std::runtime_error(path + " has no gapless tag");
    const std::size_t gapsAt = tag + 21;
    const std::size_t checksumAt = tag + 34;

    unsigned gaps = 0;
    for (const unsigned char byte : mp3.substr(gapsAt, 3))
        gaps = gaps << 8 | byte;
    gaps += OVERLAP_FRAMES << 12 | OVERLAP_FRAMES;
    mp3.replace(gapsAt, 3,
                {static_cast<char>(gaps >> 16), static_cast<char>(gaps >> 8), static_cast<char>(gaps)});

    const unsigned checksum = crc16(mp3.substr(0, checksumAt));
    mp3.replace(checksumAt, 2, {static_cast<char>(checksum >> 8), static_cast<char>(checksum)});
    writeFile(path, mp3);
}

} // namespace

int main(int argc, char** argv)
try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() >= 4 && words[0] == "master")
        master(words[1], words[2], std::stod(words[3]), words.size() > 4 ? std::stoul(words[4]) : 0);
    else if (words.size() == 2 && words[0] == "hide-overlap")
        hideOverlap(words[1]);
    else
        throw std::runtime_error("expected: master FLOATS PCM LOUDNESS [LOOP_SECONDS], or: hide-overlap MP3");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "master_sound: " << error.what() << '\n';
    return 1;
}
