#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>

namespace engine {

/// The machine's sound device. If it has none, one log line says so and the answer is silence.
std::unique_ptr<AudioOutput> openSoundDevice();

} // namespace engine
