#pragma once

#include "Game/framework/Plugin.h"

/// Whether the settings, the records and the texts have all been read.
bool __isConfigurationLoaded();

/// The game's receiver of the platform's signals: the network state, signing in and out, and results.
/// It needs the configuration, so it is installed only once that is loaded.
void __plugin_handler(int code, const plugin::Payload& payload);
