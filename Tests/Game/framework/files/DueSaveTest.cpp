#include "Game/framework/AppConf.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/files/QuitTime.h"
#include "plib/DynamicMap.h"
#include "plib/Hash.h"
#include "plib/Io.h"
#include "plib/System.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

/// As long as the player in the issue waited before quitting, doing nothing: no save and no frame.
constexpr long long A_WHILE_MS = 10'000;

/// Takes the lock of the save folder, as another program would. Closing the descriptor lets it go.
int holdTheLock(const std::string& folder)
{
    const int holder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (holder < 0 || flock(holder, LOCK_EX) != 0)
        std::abort();
    return holder;
}

/// The music's volume in the settings file, or -1 if there is none.
float savedMusic(const std::string& folder)
{
    const std::string text = test::readFile(folder + "AppConf.xml");
    if (text.empty())
        return -1;
    plib::DynamicMap<int> entries;
    entries.deserialize(text.c_str());
    return entries.at(nameHash("volume_bgm")).cast<float>();
}

class DueSaves : public testing::Test {
protected:
    void SetUp() override
    {
        settings.setDefault();
        settings.save();
        records.setDefault();
        records.save();
        game.waitForFiles();
    }

    void TearDown() override
    {
        if (holder >= 0)
            close(holder);
        makeRoom();
    }

    void holdTheLock() { holder = ::holdTheLock(folder); }
    void letGo()
    {
        close(holder);
        holder = -1;
    }

    /// As a full disk would: the limit on a file's size stops a save part way.
    void fillTheDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tight{100, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    void makeRoom() { setrlimit(RLIMIT_FSIZE, &usual); }

    /// The player does nothing for a while. Returns how long the saves that came due then took, on the
    /// tests' clock.
    long long waitAWhile() const
    {
        test::advanceClock(A_WHILE_MS);
        const long long start = plib::steadyNow();
        game.waitForFiles();
        return plib::steadyNow() - start;
    }

    /// Makes the save folder a plain file, where no folder can be made, or lets it be made again.
    void takeTheFolderAway() const
    {
        std::filesystem::remove_all(folder);
        test::writeFile(std::filesystem::path(folder).parent_path(), "");
    }
    void letTheFolderBe() const { std::filesystem::remove(std::filesystem::path(folder).parent_path()); }

    /// The log's lines from the `mark`-th on, and a mark after them.
    std::vector<std::string> linesSince(std::size_t& mark) const
    {
        const std::vector<std::string> lines = log.lines();
        const std::vector<std::string> since(lines.begin() + static_cast<long>(std::min(mark, lines.size())),
                                             lines.end());
        mark = lines.size();
        return since;
    }

    float savedMusic() const { return ::savedMusic(folder); }
    float savedEffects() const
    {
        plib::DynamicMap<int> entries;
        entries.deserialize(test::readFile(folder + "AppConf.xml").c_str());
        return entries.at(nameHash("volume_sfx")).cast<float>();
    }
    int savedStar(int planet, int level) const
    {
        const Records saved = game.savedRecords();
        const int key = level * 65536 + planet;
        return saved.recordStar.contains(key) ? saved.recordStar.at(key).cast<int>() : RECORD_NEVER_PLAYED;
    }

    long linesWith(const std::string& text) const
    {
        const auto lines = log.lines();
        return std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    test::LogCapture log;
    AppConf settings;
    LocalData records;
    test::GameHarness game;
    const std::string folder = game.writableFolder();
    int holder = -1;
    rlimit usual = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
};

TEST_F(DueSaves, ASaveThatDidNotLandLandsAFewSecondsLaterByItself)
{
    struct Hazard {
        const char* name;
        std::function<void()> begin;
        std::function<void()> end;
        const char* line;
    };
    const Hazard hazards[] = {
        {"another program's lock", [this] { holdTheLock(); }, [this] { letGo(); },
         "AppConf.xml is not saved, because another program keeps its folder locked."},
        {"a full disk", [this] { fillTheDisk(); }, [this] { makeRoom(); },
         "AppConf.xml is not saved: File too large"},
    };
    float music = 1;
    int level = 0;
    for (const Hazard& hazard : hazards) {
        SCOPED_TRACE(hazard.name);
        hazard.begin();
        // The music is switched, and a level is played for the first time.
        music = 1 - music;
        settings.setVolumeBgm(music);
        settings.save();
        records.setRecordStar(1, ++level, RECORD_STARTED);
        records.save();
        game.waitForFiles();
        EXPECT_TRUE(log.contains(hazard.line));
        EXPECT_EQ(savedMusic(), 1 - music);
        EXPECT_EQ(savedStar(1, level), RECORD_NEVER_PLAYED);

        hazard.end();
        waitAWhile();
        EXPECT_EQ(savedMusic(), music);
        EXPECT_EQ(savedStar(1, level), RECORD_STARTED);
        EXPECT_TRUE(log.contains("AppConf.xml is saved now."));
        EXPECT_TRUE(log.contains("LocalData.xml is saved now."));
    }
}

TEST_F(DueSaves, TheNewestTextIsWhatLandsOnceAndASaveThatLandsMakesTheDueOneMoot)
{
    // Two saves that are held off, the second while the first waits to be tried again, are tried again
    // as one, with the text of the later: while the lock stays held, each while sees one try, which
    // waits one patience for it.
    holdTheLock();
    settings.setVolumeBgm(0);
    settings.save();
    game.waitForFiles();
    settings.setVolumeSfx(0);
    settings.save();
    game.waitForFiles();
    for (int i = 0; i < 2; ++i)
        EXPECT_THAT(waitAWhile(), testing::AllOf(testing::Ge(plib::io::LOCK_PATIENCE_MS),
                                                 testing::Lt(2 * plib::io::LOCK_PATIENCE_MS)));
    letGo();
    waitAWhile();
    waitAWhile();
    EXPECT_EQ(linesWith("AppConf.xml is saved now."), 1);
    EXPECT_EQ(savedMusic(), 0);
    EXPECT_EQ(savedEffects(), 0);

    // The music is held off, then the effects land: the earlier text must never follow them, and the
    // save that was due is not tried again.
    holdTheLock();
    settings.setVolumeBgm(1);
    settings.save();
    game.waitForFiles();
    letGo();
    settings.setVolumeSfx(1);
    settings.save();
    game.waitForFiles();
    holdTheLock();
    EXPECT_EQ(waitAWhile(), 0);
    letGo();
    EXPECT_EQ(savedMusic(), 1);
    EXPECT_EQ(savedEffects(), 1);
}

TEST_F(DueSaves, ASaveThatKeepsFailingIsToldOnceUntilTheReasonChangesOrItLands)
{
    using testing::ElementsAre;
    using testing::EndsWith;
    using testing::HasSubstr;
    using testing::IsEmpty;
    std::size_t mark = 0;
    // Once a save has landed, the same failure is news again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        holdTheLock();
        settings.setVolumeBgm(float(round % 2));
        settings.save();
        game.waitForFiles();
        EXPECT_EQ(linesWith("AppConf.xml is not saved, because another program keeps its folder locked."),
                  round);
        EXPECT_EQ(linesWith("AppConf.xml is tried again every 5 s until it is saved."), round);
        linesSince(mark);
        waitAWhile();
        waitAWhile();
        EXPECT_THAT(linesSince(mark), IsEmpty());

        letGo();
        fillTheDisk();
        waitAWhile();
        EXPECT_THAT(linesSince(mark), ElementsAre("SaveFile: AppConf.xml is not saved: File too large"));
        waitAWhile();
        EXPECT_THAT(linesSince(mark), IsEmpty());

        makeRoom();
        takeTheFolderAway();
        waitAWhile();
        EXPECT_THAT(linesSince(mark), ElementsAre(HasSubstr("Nothing can be saved: cannot make"),
                                                  "SaveFile: AppConf.xml is not saved: Not a directory"));
        waitAWhile();
        waitAWhile();
        EXPECT_THAT(linesSince(mark), IsEmpty());

        letTheFolderBe();
        waitAWhile();
        EXPECT_THAT(linesSince(mark), ElementsAre(EndsWith("AppConf.xml was gone, and is made again"),
                                                  "SaveFile: AppConf.xml is saved now."));
        EXPECT_EQ(savedMusic(), float(round % 2));
    }
}

constexpr const char* MUSIC_WORDS = "music at the end: ";

/// Turns the music off while another program holds the lock, which it lets go of or not, and quits at
/// once. Tells the log, how long the end took on the tests' clock and what the settings file then holds.
[[noreturn]] void quitWithTheMusicDue(const std::string& folder, bool lettingGo, bool fileBefore = true)
{
    // Should the process hang, this ends it.
    constexpr unsigned PATIENCE_SECONDS = 60;
    alarm(PATIENCE_SECONDS);
    engine::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    AppConf& settings = *AppConf::instance();
    settings.setDefault();
    settings.save();
    test::GameHarness::waitForFiles();
    if (!fileBefore)
        std::filesystem::remove(folder + "AppConf.xml");
    const int holder = holdTheLock(folder);
    settings.setVolumeBgm(0);
    settings.save();
    test::GameHarness::waitForFiles();
    if (lettingGo)
        close(holder);

    struct Report {
        ~Report()
        {
            std::fprintf(stderr, "%s%g\n%s%lld", MUSIC_WORDS, savedMusic(folder), test::QUIT_WORDS,
                         plib::steadyNow() - start);
            std::filesystem::remove_all(folder);
        }
        std::string folder;
        long long start = plib::steadyNow();
    };
    static Report sinceTheQuit{folder};
    std::exit(0);
}

TEST_F(DueSaves, AtTheEndADueSaveIsTriedOnceMoreWithinTheSharedDeadline)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitWithTheMusicDue(folder, true), testing::ExitedWithCode(0),
                testing::HasSubstr(std::string(MUSIC_WORDS) + "0\n"));
    EXPECT_EXIT(
        quitWithTheMusicDue(folder, false), testing::ExitedWithCode(0),
        testing::AllOf(
            testing::HasSubstr(std::string(MUSIC_WORDS) + "1\n"),
            testing::HasSubstr("AppConf.xml could not be saved before the end, so it keeps what it held "
                               "before.\n"),
            testing::ResultOf(test::quitTime,
                              testing::AllOf(testing::Ge(plib::io::LOCK_PATIENCE_MS),
                                             testing::Le(plib::io::LOCK_PATIENCE_MS + 1000)))));
    // Where nothing was saved before, nothing is kept.
    EXPECT_EXIT(quitWithTheMusicDue(folder, false, false), testing::ExitedWithCode(0),
                testing::AllOf(
                    testing::HasSubstr(std::string(MUSIC_WORDS) + "-1\n"),
                    testing::HasSubstr("AppConf.xml could not be saved before the end, so there is none.\n"),
                    testing::Not(testing::HasSubstr("keeps what it held before"))));
}

} // namespace
