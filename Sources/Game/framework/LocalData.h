#pragma once

#include "Game/framework/Achievement.h"
#include "Game/framework/Records.h"
#include "Game/framework/SaveFile.h"
#include "Game/framework/ScoreData.h"
#include "Game/framework/StarRecord.h"

#include <atomic>
#include <optional>

/// The one-time flags: what this device has shown already.
enum LocalFlag : int {
    FLAG_SECOND_RATE_US_SHOWN = 58,
    FLAG_FIRST_RATE_US_SHOWN = 59,
    FLAG_CREDITS_SHOWN = 60,
    FLAG_FAKE_ENDING_SHOWN = 61,
};

/// The player's progress, kept in "LocalData.xml", and the sign-in and network states that the
/// platform last reported. Setters change memory only: the caller saves.
///
/// The file worker fills the object without a lock, so nothing else may be called between `load`
/// and the moment when `isLoaded` is true. From then on it belongs to the main thread.
class LocalData {
public:
    static LocalData* instance();

    /// Starts reading the file. Without a usable one the defaults are set and saved.
    void load();
    bool isLoaded() const { return loaded.load(std::memory_order_acquire); }
    /// Writes the file in the background.
    void save();
    /// Forgets all progress.
    void setDefault();

    /// The level's `StarRecord`.
    int getRecordStar(int planet, int level) const;
    void setRecordStar(int planet, int level, int value);
    /// The level's best time in milliseconds; without one, a time beyond every budget.
    long long getRecordTime(int planet, int level) const;
    void setRecordTime(int planet, int level, long long ms);

    int getStarCount() const;
    int getStarCount(int planet) const;
    ScoreData getScore(int planet, int level) const;
    /// The sum over the planet's levels: its leaderboard score.
    int getScore(int planet) const;

    /// `i` is an `Achievement`.
    bool getAchievementFlag(int i) const;
    void setAchievementFlag(int i);
    /// `i` is a `LocalFlag`.
    bool getLocalFlag(int i) const;
    void setLocalFlag(int i);

    int getBridgeRotateCount() const { return records.bridgeRotateCount; }
    int getCubicCount() const { return records.cubicCount; }
    int getDeadCount() const { return records.deadCount; }
    int getClearCount() const { return records.clearCount; }
    void increaseBridgeRotateCount();
    void increaseCubicCount();
    void increaseDeadCount();
    void increaseClearCount();

    /// Whether the player is signed in to the game service.
    bool getGPGActivated() const { return gpgActivated; }
    void setGPGActivated(bool activated) { gpgActivated = activated; }
    bool getNetworkAvailable() const { return networkAvailable; }
    void setNetworkAvailable(bool available) { networkAvailable = available; }

private:
    void adopt(Records replacement);

    SaveFile file{"LocalData.xml"};
    std::atomic<bool> loaded = false;
    bool gpgActivated = false;
    bool networkAvailable = false;
    Records records;
    mutable std::optional<int> starCountCache;
};
