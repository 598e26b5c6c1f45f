#include "Game/framework/AppConf.h"
#include "Game/framework/AppConst.h"
#include "Game/framework/LocalData.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// Takes the right to write from a folder, for as long as it lives. Root has to obey that too, because
/// this thread and those that it starts give up their privileges meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path path) : folder(std::move(path))
    {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        syscall(SYS_capget, &header, usual.data());
        auto powerless = usual;
        for (auto& word : powerless)
            word.effective = 0;
        syscall(SYS_capset, &header, powerless.data());
    }

    ~ReadOnlyFolder()
    {
        syscall(SYS_capset, &header, usual.data());
        fs::permissions(folder, fs::perms::owner_all);
    }

private:
    fs::path folder;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
};

void killOn(int signal)
{
    std::signal(signal, [](int) { kill(getpid(), SIGKILL); });
}

void killAfterBytes(rlim_t written)
{
    killOn(SIGXFSZ);
    const rlimit limit{written, written};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void killAfter(std::chrono::duration<double, std::micro> delay)
{
    killOn(SIGALRM);
    // A delay of none, or of a whole second, would set no alarm.
    ualarm(static_cast<useconds_t>(std::clamp(delay.count(), 1.0, 999'999.0)), 0);
}

enum class Measure { Bytes, Time };

class SaveHazards : public testing::Test {
protected:
    void load()
    {
        records.load();
        game.waitForFiles();
        game.step();
        ASSERT_TRUE(records.isLoaded());
    }

    /// Changes both ends of the file, so that a mixture of two saves shows.
    void clearALevelAndSave()
    {
        records.increaseClearCount();
        records.setRecordTime(0, 0, records.getClearCount());
        records.save();
        game.waitForFiles();
    }

    /// Lets a child process save again and again, and be killed when `share` of one save is done: of its
    /// bytes, or of the time that the first one took. Returns the count of clears in the last finished save.
    int saveUntilKilled(double share, Measure measure)
    {
        void* page = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        volatile int& finished = *static_cast<int*>(page);
        finished = records.getClearCount();

        const pid_t child = fork();
        if (child == 0) {
            const auto start = std::chrono::steady_clock::now();
            // Not a count of saves, which a fast disk could get through before a late alarm.
            const auto deadline = start + std::chrono::minutes(1);
            for (int saves = 1; saves == 1 || std::chrono::steady_clock::now() < deadline; ++saves) {
                clearALevelAndSave();
                finished = records.getClearCount();
                if (saves == 1 && measure == Measure::Time)
                    killAfter((std::chrono::steady_clock::now() - start) * share);
                else if (saves == 1)
                    killAfterBytes(static_cast<rlim_t>(fs::file_size(folder / "LocalData.xml") * share));
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status)) << status;

        const int clears = finished;
        munmap(page, sizeof(int));
        return clears;
    }

    std::vector<std::string> namesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    }

    test::LogCapture log;
    LocalData records;
    test::GameHarness game;
    const fs::path folder = game.writableFolder();
};

TEST_F(SaveHazards, AKillWhileSavingLeavesTheOldRecordsOrTheNewAndNoLitter)
{
    constexpr int KILLS = 200;
    constexpr int LEVELS = 100;
    load();
    for (int planet = 0; planet < AppConst::PLANET_COUNT; ++planet)
        for (int level = 0; level < AppConst::PlanetStarMaxLevel()[planet]; ++level)
            records.setRecordStar(planet, level, RECORD_ALL_STARS);
    clearALevelAndSave();

    for (int round = 0; round < KILLS; ++round) {
        SCOPED_TRACE(round);
        // The kills by bytes are sure to cut the writing short, each at another place. Those by time
        // also reach the steps before and after it.
        const int finished =
            saveUntilKilled(double(round) / KILLS, round % 2 == 0 ? Measure::Bytes : Measure::Time);

        load();
        ASSERT_EQ(records.getStarCount(), LEVELS * RECORD_ALL_STARS);
        ASSERT_THAT(records.getClearCount(), testing::AnyOf(finished, finished + 1));
        ASSERT_EQ(records.getRecordTime(0, 0), records.getClearCount());
        ASSERT_LE(namesInFolder().size(), 2u);
    }

    clearALevelAndSave();
    EXPECT_THAT(namesInFolder(), testing::ElementsAre("LocalData.xml"));
}

TEST_F(SaveHazards, AWriteCutShortCostsOnlyThatSave)
{
    load();
    clearALevelAndSave();

    // As a full disk would: the limit on a file's size stops the writing part way.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    clearALevelAndSave();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_TRUE(log.contains("LocalData.xml is not saved: File too large"));
    EXPECT_EQ(game.savedRecords().clearCount, 1);

    clearALevelAndSave();
    EXPECT_EQ(game.savedRecords().clearCount, 3);
}

TEST_F(SaveHazards, TheGameStartsAndGoesOnInAReadOnlyFolder)
{
    {
        const ReadOnlyFolder readOnly(folder);
        game.loadGame();
        EXPECT_TRUE(AppConf::instance()->isLoaded());
        load();
        clearALevelAndSave();
    }
    EXPECT_TRUE(log.contains("AppConf.xml is not saved: Permission denied"));
    EXPECT_TRUE(log.contains("LocalData.xml is not saved: Permission denied"));
    EXPECT_THAT(namesInFolder(), testing::IsEmpty());

    clearALevelAndSave();
    EXPECT_EQ(game.savedRecords().clearCount, 2);
    // Nothing saved the settings again, but they were due, and land by themselves.
    test::advanceClock(10'000);
    game.waitForFiles();
    EXPECT_TRUE(fs::is_regular_file(folder / "AppConf.xml"));
}

} // namespace
