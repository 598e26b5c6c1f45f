#pragma once

#include "Game/framework/SaveFile.h"

/// The player's settings: the volumes of music and effects, kept in "AppConf.xml". Setting a volume
/// changes the sound at once, but the file only at `save`. Main thread only.
class AppConf {
public:
    static AppConf* instance();

    /// Starts reading the file. Without a usable one the defaults are set and saved.
    void load();
    bool isLoaded() const { return loaded; }
    /// Writes the file in the background.
    void save();
    void setDefault();

    float getVolumeBgm() const { return volumeBgm; }
    float getVolumeSfx() const { return volumeSfx; }
    void setVolumeBgm(float volume);
    void setVolumeSfx(float volume);

private:
    SaveFile file{"AppConf.xml"};
    bool loaded = false;
    float volumeBgm = 0;
    float volumeSfx = 0;
};
