/*
 * Checks how the records and the settings are read from the writable folder and saved to it, from
 * a first start to damaged files, links, odd entries, missing rights and a lost claim on the
 * folder. A test usually plants an entry, loads it through the `SaveFiles` fixture, which steps
 * frames until the data is there, and then looks at the getters, the folder and the captured log.
 * Files are handled apart from the test's own thread, so a test has to call `waitForFiles`, or a
 * helper that does, before it looks at a save's result. Damage is made by editing the text of a
 * sound sample at one spot.
 */
#include "Game/framework/AppConf.h"
#include "Game/framework/Base64.h"
#include "Game/framework/LocalData.h"
#include "engine/desktop/FolderClaim.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/SecondStart.h"
#include "support/TempFolder.h"
#include "support/Text.h"

#include <gmock/gmock.h>

#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <system_error>
#include <utility>

using test::linesOf;
using test::replaced;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr const char* RECORDS = "LocalData.xml";
constexpr const char* SETTINGS = "AppConf.xml";

std::string sample(const std::string& name)
{
    return test::readFile(SAMPLE_FOLDER "/" + name);
}

/// The text of the string entry under `key`, and where it stands.
std::pair<std::size_t, std::size_t> valueSpan(const std::string& records, const std::string& key)
{
    // The entry has to exist, since the result of `find` is used unchecked. The value ends at the
    // next '<', a character that Base64 text cannot contain.
    const std::string opening = key + R"(" type="string">)";
    const std::size_t start = records.find(opening) + opening.size();
    return {start, records.find('<', start) - start};
}

/// The records, the sample's by default, with another inner map under `key`.
std::string withInnerMap(const std::string& key, const std::string& entries,
                         std::string records = sample("records_v2.xml"))
{
    // An inner map is an XML text of its own, which the outer file holds as Base64 in a string
    // entry. So it has to be encoded before it takes the old value's place.
    const std::string map = "<DynamicMap>" + entries + "</DynamicMap>";
    const auto [start, length] = valueSpan(records, key);
    return records.replace(start, length, base64::encode(map.data(), map.size(), false));
}

/// The records with their inner maps wrapped as the `base64` tool writes them: 76 columns, and a
/// line break at the end. An XML tool may indent each line as well.
std::string wrappedAsTheBase64ToolDoes(std::string records, const std::string& lineBreak,
                                       const std::string& indent = "")
{
    constexpr std::size_t COLUMNS = 76;
    for (const char* key : {"242890252", "158153233"}) {
        // The span is looked up anew for each key, because wrapping one value moves all that
        // stands after it.
        const auto [start, length] = valueSpan(records, key);
        std::string wrapped;
        // A value of 100 characters becomes a line of 76 and one of 24, and the last line gets its
        // break too.
        for (std::size_t line = 0; line < length; line += COLUMNS)
            wrapped += indent + records.substr(start + line, std::min(COLUMNS, length - line)) + lineBreak;
        records.replace(start, length, wrapped);
    }
    return records;
}

std::string withCrLf(const std::string& text)
{
    // Expects bare line feeds: a text that has CR LF already would get a second CR. That is why
    // the caller wraps the Base64 with "\n" before it passes the whole text here.
    std::string result;
    for (const char c : text)
        result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

class SaveFiles : public testing::Test {
protected:
    std::string pathOf(const std::string& name) const { return game.writableFolder() + name; }

    std::string contentOf(const std::string& name) const
    {
        // Without the wait a save could still be under way, and the old text would be read.
        game.waitForFiles();
        return test::readFile(pathOf(name));
    }

    /// Polls once a frame, as the start-up scene does.
    template <class Data>
    void load(Data& data)
    {
        data.load();
        while (!data.isLoaded())
            game.step();
    }

    // Plants `content` as the file and loads it. The wait comes first, because a save still under
    // way could land after the planted text and replace it.
    template <class Data>
    void load(Data& data, const char* name, const std::string& content)
    {
        game.waitForFiles();
        test::writeFile(pathOf(name), content);
        load(data);
    }

    // The figures of both samples. Level 3 of planet 2 stands under key 3 * 65536 + 2 = 196610. A
    // level with no entry reads as never played, and one with no time as 1000000.
    void expectSampleProgress()
    {
        EXPECT_EQ(records.getRecordStar(2, 3), 2);
        EXPECT_EQ(records.getRecordStar(0, 0), RECORD_STARTED);
        EXPECT_EQ(records.getRecordStar(3, 2), RECORD_NEVER_PLAYED);
        EXPECT_EQ(records.getRecordTime(2, 3), 45678);
        EXPECT_EQ(records.getRecordTime(0, 0), 1000000);
        EXPECT_EQ(records.getBridgeRotateCount(), 11);
        EXPECT_EQ(records.getCubicCount(), 222);
        EXPECT_EQ(records.getDeadCount(), 33);
        EXPECT_EQ(records.getClearCount(), 4);
    }

    // Takes the getter as a pointer to a member, so that one loop serves both words of flags. The
    // result is in rising order, from bit 0 to bit 63.
    std::vector<int> setFlags(bool (LocalData::*get)(int) const) const
    {
        std::vector<int> flags;
        for (int i = 0; i < 64; ++i)
            if ((records.*get)(i))
                flags.push_back(i);
        return flags;
    }

    /// The n-th damaged file is kept beside the earlier ones, and a default file takes its place.
    void expectSetAside(const std::string& name, int n, const std::string& damaged,
                        const std::string& defaults)
    {
        // The first is LocalData.xml.damaged, the second LocalData.xml.2.damaged. So `n` has to
        // count on through a test, whose earlier shelters stay in the folder.
        const std::string shelter = name + (n == 1 ? "" : "." + std::to_string(n)) + ".damaged";
        EXPECT_TRUE(std::filesystem::exists(pathOf(shelter))) << damaged;
        EXPECT_EQ(contentOf(shelter), damaged);
        EXPECT_EQ(contentOf(name), defaults) << damaged;
        EXPECT_TRUE(log.contains(shelter));
    }

    /// Loads both files, and then saves one more clear and the music at half its volume.
    void loadAndSaveAClearAndHalfTheMusic()
    {
        // Both loads come before the changes, so that the saves carry what the files held plus one
        // clear and the new volume.
        load(settings);
        load(records);
        records.increaseClearCount();
        records.save();
        settings.setVolumeBgm(0.5f);
        settings.save();
        game.waitForFiles();
    }

    // Members are destroyed in reverse order: the game ends first, while the data objects still
    // exist, and the log is captured until after that.
    test::LogCapture log;
    LocalData records;
    AppConf settings;
    test::GameHarness game;
};

TEST_F(SaveFiles, FirstStartSavesTheDefaults)
{
    // Set to something other than the default, so that the 1 below proves that the load itself set
    // the volume.
    engine::audio().setMusicVolume(0.5f);
    load(settings);
    load(records);

    EXPECT_EQ(game.sounds().musicVolume, 1);
    // The expected text is the sample with both volumes at their default: 0.250000 and 0.000000
    // each become 1.000000.
    EXPECT_EQ(linesOf(contentOf(SETTINGS)),
              linesOf(replaced(replaced(sample("settings.xml"), "0.25", "1.00"), ">0.00", ">1.00")));

    plib::DynamicMap<int> entries;
    entries.deserialize(contentOf(RECORDS).c_str());
    EXPECT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries.at(1630035047).cast<int>(), 2);
    EXPECT_EQ(entries.at(242890252).cast<std::string>(), "PER5bmFtaWNNYXA+CjwvRHluYW1pY01hcD4=");
    EXPECT_FALSE(log.contains("damaged"));
}

TEST_F(SaveFiles, VolumesReachTheSoundAtOnceAndTheFileWhenSaved)
{
    load(settings, SETTINGS, sample("settings.xml"));
    EXPECT_EQ(game.sounds().musicVolume, 0);
    EXPECT_EQ(game.sounds().effectsVolume, 0.25f);

    settings.setVolumeBgm(0.5f);
    EXPECT_EQ(game.sounds().musicVolume, 0.5f);
    // Setting a volume changes the sound alone; the file keeps its old text until `save` is
    // called.
    EXPECT_EQ(contentOf(SETTINGS), sample("settings.xml"));

    settings.save();
    // A fresh object can have the new volume from the file only, not from the memory of the one
    // that saved it.
    AppConf again;
    load(again);
    EXPECT_EQ(again.getVolumeBgm(), 0.5f);
    EXPECT_EQ(again.getVolumeSfx(), 0.25f);
}

TEST_F(SaveFiles, Version2RecordsLoadAndComeBackTheSame)
{
    load(records, RECORDS, sample("records_v2.xml"));
    // The first pass checks what was read from the sample and then saves it. The second checks
    // what was read back from that save, so a value lost in writing shows up there.
    for (const char* origin : {"the sample", "our own file"}) {
        SCOPED_TRACE(origin);
        expectSampleProgress();
        EXPECT_EQ(setFlags(&LocalData::getAchievementFlag), (std::vector{0, 5, 58}));
        EXPECT_EQ(setFlags(&LocalData::getLocalFlag), std::vector{59});

        // With the sample gone and the memory back at its defaults, nothing but the new save can
        // supply the values. The load follows the save without a wait, so it also has to see that
        // save's text.
        std::filesystem::remove(pathOf(RECORDS));
        records.save();
        records.setDefault();
        load(records);
    }
}

TEST_F(SaveFiles, Version1FlagsMoveToTheirOwnWordAndTheNextSaveWritesThat)
{
    load(records, RECORDS, sample("records_v1.xml"));
    expectSampleProgress();
    EXPECT_EQ(setFlags(&LocalData::getAchievementFlag), (std::vector{0, 5}));
    EXPECT_EQ(setFlags(&LocalData::getLocalFlag), (std::vector{58, 60, 63}));
    // Loading moves the flags in memory only. The file stays in its old form until the next save,
    // which then writes 2 as its version.
    EXPECT_EQ(contentOf(RECORDS), sample("records_v1.xml"));

    records.save();
    EXPECT_THAT(contentOf(RECORDS), HasSubstr(R"(key="1630035047" type="int32">2<)"));
    load(records);
    EXPECT_EQ(setFlags(&LocalData::getLocalFlag), (std::vector{58, 60, 63}));
}

TEST_F(SaveFiles, DamagedRecordsAreSetAsideWithNothingTakenFromThem)
{
    const std::string whole = sample("records_v2.xml");
    // Each case spoils one thing. Giving a key the number 1 takes its entry away; other cases
    // change a type, a number, the Base64 alphabet, the padding or the bits that padding leaves
    // over, or put a wrong type or value into an inner map. 4294967299 is 2^32 + 3 and would pass
    // as 3 if it were cut to 32 bits. The string with "\0" needs its length given, or it would end
    // at that byte.
    const std::string cases[] = {
        "",
        whole.substr(0, whole.size() / 2),
        replaced(whole, "type=\"int64\"", std::string("\xff\0\x01", 3)),
        replaced(whole, "273680138", "1"),
        replaced(whole, "1968519710", "1"),
        replaced(whole, "\"int32\">222", "\"int64\">222"),
        replaced(whole, ">222<", ">many<"),
        replaced(whole, "PER5", "*ER5"),
        replaced(whole, "PER5", "PER5\f"),
        replaced(whole, "Pg==<", "Pg=<"),
        replaced(whole, "Pg==<", "Pg==Pg==<"),
        replaced(whole, "Pg==<", "Ph==<"),
        withInnerMap("242890252", "<Dynamic key='1' type='string'>3</Dynamic>"),
        withInnerMap("242890252", "<Dynamic key='1' type='int32'>2147483647</Dynamic>"),
        withInnerMap("158153233", "<Dynamic key='1' type='int32'>3</Dynamic>"),
        withInnerMap("158153233", "<Dynamic key='1' type='int64'>"),
        replaced(whole, ">222<", ">4294967299<"),
        replaced(whole, ">222<", ">99999999999999999999999<"),
        replaced(whole, ">222<", ">nan<"),
        replaced(whole, "1630035047\" type=\"int32\">2<", "1630035047\" type=\"int32\">0<"),
        replaced(whole, "1630035047\" type=\"int32\">2<", "1630035047\" type=\"int32\">-1<"),
    };
    // The counterproof: the same wrapping with a sound value parses, so the cases with an inner
    // map fail for their content and not for the way in which the helper builds them.
    ASSERT_NO_THROW(
        Records::parse(withInnerMap("242890252", "<Dynamic key='1' type='int32'>3</Dynamic>").c_str()));

    int count = 0;
    for (const std::string& damaged : cases) {
        load(records, RECORDS, damaged);
        // The damaged text must survive byte for byte under its new name, while the file itself is
        // that of a player without any progress.
        expectSetAside(RECORDS, ++count, damaged, Records().serialize());
    }
}

TEST_F(SaveFiles, RecordsOfLevelsThatDoNotExistAreDamage)
{
    // Under level * 65536 + planet; planet 5 has 15 levels, the others 17.
    const std::pair<int, std::pair<int, int>> sound[] = {
        {1048576, {0, 16}}, {1048580, {4, 16}}, {917509, {5, 14}}, {5, {5, 0}}};
    // Each key misses by planet or by level. 16960, 6 and 65535 are level 0 of planets that do not
    // exist. 1114112 is 17 * 65536, so level 17 of planet 0, one past its last, and 983045 is 15 *
    // 65536 + 5, level 15 of planet 5. The negative ones lie below the first level.
    const int lying[] = {16960, 6, 65535, 1114112, 1114116, 983045, -65536, -1};

    const auto entry = [](const char* type, int key) {
        return plib::make_str("<Dynamic key='%0' type='%1'>3</Dynamic>", key, type);
    };
    // Counts on over both maps, since the shelters of the first stay in the folder: the stars make
    // files 1 to 8 and the times 9 to 16.
    int count = 0;
    for (const auto& [map, type] : {std::pair("242890252", "int32"), std::pair("158153233", "int64")}) {
        for (const auto& [key, level] : sound) {
            const std::string file = withInnerMap(map, entry(type, key));
            load(records, RECORDS, file);
            const auto [planet, index] = level;
            // The entry is in one map only, the stars or the times, so just one of the two getters
            // can give the 3.
            EXPECT_TRUE(records.getRecordStar(planet, index) == 3 ||
                        records.getRecordTime(planet, index) == 3)
                << key;
            EXPECT_EQ(contentOf(RECORDS), file);
        }
        for (const int key : lying) {
            const std::string damaged = withInnerMap(map, entry(type, key));
            load(records, RECORDS, damaged);
            expectSetAside(RECORDS, ++count, damaged, Records().serialize());
        }
    }
}

TEST_F(SaveFiles, TimesThatNoClearCanHaveAreDroppedAndEverythingElseIsKept)
{
    // The sample's records, and three stars with a time in level 4 of planet 1 (key 262145).
    const auto withTime = [](const std::string& ms) {
        // The stars go in first, and the result is then passed on as the text that gets the times.
        // Without that last argument the second call would start again from the sample and lose
        // the three stars.
        const std::string stars = withInnerMap("242890252", "<Dynamic key='196610' type='int32'>2</Dynamic>"
                                                            "<Dynamic key='0' type='int32'>-3</Dynamic>"
                                                            "<Dynamic key='262145' type='int32'>3</Dynamic>");
        return withInnerMap("158153233",
                            "<Dynamic key='196610' type='int64'>45678</Dynamic><Dynamic key='262145' "
                            "type='int64'>" +
                                ms + "</Dynamic>",
                            stars);
    };
    // Both ends of the range are valid: a time of 0 and one of exactly the longest are kept.
    for (const long long ms : {0LL, 45678LL, Records::LONGEST_TIME_MS}) {
        load(records, RECORDS, withTime(std::to_string(ms)));
        EXPECT_EQ(records.getRecordTime(1, 4), ms);
    }
    EXPECT_FALSE(log.contains("dropped"));
    EXPECT_FALSE(log.contains("damaged"));

    // As earlier builds wrote them, when the wall clock was set back or forward during a level.
    for (const std::string ms : {"-1", "-2000000000", "2147483648", "4294972296", "-9223372036854775808"}) {
        // 4294972296 is 2^32 + 5000: cut to 32 bits it would look like a sound time of 5 seconds,
        // so the range has to be checked on the full 64 bits.
        SCOPED_TRACE(ms);
        const std::string file = withTime(ms);
        load(records, RECORDS, file);
        expectSampleProgress();
        EXPECT_EQ(records.getRecordStar(1, 4), 3);
        // What a level without any time gives, so the bad value is gone and not merely clamped to
        // the nearest limit.
        EXPECT_EQ(records.getRecordTime(1, 4), 1000000);
        EXPECT_EQ(records.getScore(1), 3000);
        EXPECT_TRUE(log.contains("the best time of planet 1, level 4, " + ms +
                                 " ms, is one that no clear can have: it is dropped, and the level keeps "
                                 "its stars."));
        // The bad time is dropped in memory only. The file is neither rewritten by the load nor
        // set aside as a damaged one.
        EXPECT_EQ(contentOf(RECORDS), file);
        EXPECT_FALSE(fs::exists(fs::symlink_status(pathOf(RECORDS) + ".damaged")));

        records.save();
        const Records saved = game.savedRecords();
        // Only now does the entry leave the file: of the two times one is left, while all three
        // stars are still there.
        EXPECT_EQ(saved.recordStar.size(), 3u);
        EXPECT_EQ(saved.recordTime.size(), 1u);
        EXPECT_EQ(saved.recordTime.at(196610).cast<long long>(), 45678);
    }
}

TEST_F(SaveFiles, FilesThatAnotherToolRewroteAreRead)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The comment holds the text of the root tag on purpose, so that a reader that merely searches
    // for "<DynamicMap>" would begin at the wrong place.
    const std::string comment = "<!-- Korvanthine: <DynamicMap> of progress -->\n";
    const std::string whole = sample("records_v2.xml");
    const std::string rewritten[] = {
        declaration + whole,
        comment + whole,
        wrappedAsTheBase64ToolDoes(whole, "\n"),
        // Indented as an XML tool lays out the text of an element.
        wrappedAsTheBase64ToolDoes(whole, "\n", "\t\t "),
        withCrLf(declaration + comment + wrappedAsTheBase64ToolDoes(whole, "\n")) + "\r\n<!-- end -->\r\n",
    };
    for (const std::string& file : rewritten) {
        load(records, RECORDS, file);
        expectSampleProgress();
        // An unchanged file shows that it was accepted, since a refused one would have been
        // replaced by the defaults.
        EXPECT_EQ(contentOf(RECORDS), file);
    }

    for (const std::string& file :
         {declaration + sample("settings.xml"), withCrLf(declaration + comment + sample("settings.xml"))}) {
        load(settings, SETTINGS, file);
        EXPECT_EQ(game.sounds().effectsVolume, 0.25f);
        EXPECT_EQ(contentOf(SETTINGS), file);
    }
    EXPECT_FALSE(log.contains("damaged"));
}

TEST_F(SaveFiles, EveryTruncationOfTheRecordsIsRefused)
{
    const std::string whole = sample("records_v2.xml");
    // Stops short of the full length, which is sound. Even the text that lacks just its last
    // character has to be refused, so the sample must end with its closing tag and no line break.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(Records::parse(whole.substr(0, length).c_str()), std::exception) << length;
}

TEST_F(SaveFiles, DamagedSettingsAreSetAsideWithNothingTakenFromThem)
{
    // There is no file yet, so this load writes the defaults, whose text is what each damaged file
    // below has to be replaced with.
    load(settings);
    const std::string defaults = contentOf(SETTINGS);
    const std::string whole = sample("settings.xml");
    const std::string cases[] = {
        "",
        whole.substr(0, whole.size() - 1),
        replaced(whole, "336012293", "1"),
        replaced(whole, "float", "double"),
        replaced(whole, "0.250000", "nan"),
        replaced(whole, "0.250000", "loud"),
    };

    int count = 0;
    for (const std::string& damaged : cases) {
        load(settings, SETTINGS, damaged);
        expectSetAside(SETTINGS, ++count, damaged, defaults);
        // The sample's music volume is 0, so a 1 shows that the sound got the default and nothing
        // from the damaged file.
        EXPECT_EQ(game.sounds().musicVolume, 1);
    }
}

TEST_F(SaveFiles, ALinkAtTheTemporaryNameIsNeverWrittenThrough)
{
    const test::TempFolder elsewhere;
    for (const char* name : {RECORDS, SETTINGS}) {
        test::writeFile(elsewhere.file(name), "someone else's");
        // The link stands at the very name under which a save first writes its text. A save that
        // opened it as it is would overwrite the file in the other folder.
        std::filesystem::create_symlink(elsewhere.file(name), pathOf(name) + ".tmp");
    }
    load(settings);
    load(records);
    records.increaseClearCount();
    records.save();

    EXPECT_EQ(game.savedRecords().clearCount, 1);
    EXPECT_THAT(contentOf(SETTINGS), HasSubstr(R"(key="84357380" type="float")"));
    for (const char* name : {RECORDS, SETTINGS}) {
        EXPECT_EQ(test::readFile(elsewhere.file(name)), "someone else's") << name;
        // `symlink_status` looks at the entry itself. `status` would follow a link, and would call
        // one to a regular file regular as well.
        EXPECT_EQ(std::filesystem::symlink_status(pathOf(name)).type(), std::filesystem::file_type::regular);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(pathOf(name) + ".tmp")));
    }
}

void bindSocket(const std::string& path)
{
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // Leaves the last byte zero, so the name always ends. A path that does not fit is cut, so it
    // must be shorter than `sun_path`.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socketDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    // Closing the descriptor leaves the socket's entry in the folder, and that entry is what the
    // test needs.
    close(socketDescriptor);
}

TEST_F(SaveFiles, WhatIsNoFileToReadAtASaveOrTemporaryNameIsSetAsideUnfollowedAndSavingGoesOn)
{
    const test::TempFolder elsewhere;
    const std::string pipe = elsewhere.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto linkTo = [](const std::string& target) {
        // The target is captured by value, because the function is called long after `linkTo` has
        // returned.
        return [target](const std::string& path) { fs::create_symlink(target, path); };
    };
    // An empty suffix plants the entry at the save's own name, where the load meets it. With
    // ".tmp" it stands where the next save wants to write.
    const struct {
        const char* kind; ///< As the log names it.
        const char* suffix;
        std::function<void(const std::string& path)> make;
    } entries[] = {
        {"a folder", "", [](const std::string& path) { fs::create_directory(path); }},
        {"a folder", "", [](const std::string& path) { test::writeFile(path + "/inside", "kept"); }},
        {"a pipe", "", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a socket", "", bindSocket},
        {"a link to a device", "", linkTo("/dev/zero")},
        {"a link to a pipe", "", linkTo(pipe)},
        {"a link to nothing", "", linkTo(elsewhere.file("nothing"))},
        {"a link that leads round in a loop", "",
         [](const std::string& path) { fs::create_symlink(path, path); }},
        {"an empty folder", ".tmp", [](const std::string& path) { fs::create_directory(path); }},
        {"a folder", ".tmp", [](const std::string& path) { test::writeFile(path + "/inside", "kept"); }},
    };

    for (const auto& [kind, suffix, make] : entries) {
        SCOPED_TRACE(kind + std::string(" at ") + suffix);
        game.waitForFiles();
        // Every round starts with an empty folder, so its shelter always gets the first name,
        // without a number.
        for (const auto& entry : fs::directory_iterator(game.writableFolder()))
            fs::remove_all(entry.path());
        std::map<std::string, fs::file_type> planted;
        for (const char* name : {RECORDS, SETTINGS}) {
            make(pathOf(name) + suffix);
            // The type of the entry itself, not of what it leads to: the shelter must later hold
            // the link, pipe or folder as such, and not a copy of some content.
            planted[name] = fs::symlink_status(pathOf(name) + suffix).type();
        }

        load(settings);
        load(records);
        records.increaseClearCount();
        records.save();
        // The default is 1, so the 0 can only have come into the file by this save, and not by the
        // one that wrote the defaults.
        settings.setVolumeBgm(0);
        settings.save();

        game.waitForFiles();
        for (const char* name : {RECORDS, SETTINGS}) {
            const std::string shelter = pathOf(name) + suffix + ".damaged";
            EXPECT_EQ(fs::symlink_status(shelter).type(), planted[name]) << name;
            // Anything else could keep a reader waiting.
            if (fs::symlink_status(pathOf(name)).type() != fs::file_type::regular) {
                ADD_FAILURE() << name << " is no file of its own";
                continue;
            }
            const char* change = name == RECORDS ? R"(key="273680138" type="int32">1<)" : R"(>0.000000<)";
            EXPECT_THAT(contentOf(name), HasSubstr(change)) << name;
            EXPECT_FALSE(fs::exists(fs::symlink_status(pathOf(name) + ".tmp"))) << name;
            // The two places are noticed by different steps: an entry at the save's name when it
            // is loaded, and one at the temporary name when a save needs that name.
            if (*suffix == '\0')
                EXPECT_TRUE(log.contains(name + std::string(" cannot be read, since it is ") + kind)) << name;
            else
                EXPECT_TRUE(
                    log.contains(name + std::string(".tmp was in the way, and is kept as ") + shelter));
        }
    }
    // What the links led to is as it was: the pipe is still there, and no file was made at the
    // target that did not exist.
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere.file("nothing"))));
    // Can be checked after the loop because the last round planted the folder with a file in it,
    // and no cleaning follows that round.
    EXPECT_EQ(test::readFile(pathOf(SETTINGS) + ".tmp.damaged/inside"), "kept");
}

TEST_F(SaveFiles, RecordsKeptElsewhereThroughLinksAreSavedThereAndTheLinksStay)
{
    const test::TempFolder elsewhere;
    const std::string kept = elsewhere.file("synced/LocalData.xml");
    const std::string firstLink = elsewhere.file("LocalData.xml");
    test::writeFile(kept, sample("records_v2.xml"));
    fs::create_symlink(kept, firstLink);
    // A chain of two links: the save's name leads to `firstLink`, and that to the file. The save
    // has to follow both, and to replace neither.
    fs::create_symlink(firstLink, pathOf(RECORDS));

    load(records);
    expectSampleProgress();
    records.increaseClearCount();
    records.save();
    game.waitForFiles();

    // The sample has 4 clears and the test adds one.
    EXPECT_EQ(Records::parse(test::readFile(kept).c_str()).clearCount, 5);
    EXPECT_EQ(fs::read_symlink(pathOf(RECORDS)), firstLink);
    EXPECT_EQ(fs::read_symlink(firstLink), kept);
    EXPECT_EQ(fs::symlink_status(kept).type(), fs::file_type::regular);
    // One entry in each of the folders means that no temporary or damaged file was left beside the
    // records or beside the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(kept).parent_path()), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(game.writableFolder()), {}), 1);
    EXPECT_TRUE(log.contains("LocalData.xml leads to " + kept));
}

TEST_F(SaveFiles, NoLinkMakesTheGameWriteOverAFileThatItDidNotReadAsItsOwn)
{
    const test::TempFolder elsewhere;
    const std::string damaged = elsewhere.file("damaged");
    const std::string sound = elsewhere.file("sound");
    const std::string other = elsewhere.file("someone else's");
    test::writeFile(damaged, "<DynamicMap>");
    test::writeFile(sound, sample("records_v2.xml"));
    test::writeFile(other, "someone else's");

    // Set aside, as a damaged file is, while the file that it leads to stays as it was.
    fs::create_symlink(damaged, pathOf(RECORDS));
    load(records);
    EXPECT_EQ(fs::read_symlink(pathOf(RECORDS) + ".damaged"), damaged);
    EXPECT_EQ(test::readFile(damaged), "<DynamicMap>");
    EXPECT_EQ(contentOf(RECORDS), Records().serialize());

    // A link that leads elsewhere after the load is replaced, not written through.
    fs::remove(pathOf(RECORDS));
    fs::create_symlink(sound, pathOf(RECORDS));
    load(records);
    // The link now leads to another file than the one that was loaded. The records in memory still
    // come from `sound`, with its 4 clears, so the save must hold 5 and must leave both files
    // alone.
    fs::remove(pathOf(RECORDS));
    fs::create_symlink(other, pathOf(RECORDS));
    records.increaseClearCount();
    records.save();

    EXPECT_EQ(game.savedRecords().clearCount, 5);
    EXPECT_EQ(fs::symlink_status(pathOf(RECORDS)).type(), fs::file_type::regular);
    EXPECT_EQ(test::readFile(other), "someone else's");
    EXPECT_EQ(test::readFile(sound), sample("records_v2.xml"));
    EXPECT_TRUE(log.contains("LocalData.xml no longer leads to " + sound));
}

TEST_F(SaveFiles, AFailedSaveIsLoggedAndTheNextOneTriesAgain)
{
    // The count starts at the largest int, so that the increase further down also shows that it
    // stays there and does not overflow.
    load(records, RECORDS, replaced(sample("records_v2.xml"), ">222<", ">2147483647<"));
    // A file in the folder's place, where no folder can be made again.
    const fs::path folder = fs::path(game.writableFolder()).parent_path();
    std::filesystem::remove_all(folder);
    test::writeFile(folder, "");
    records.save();
    game.waitForFiles();
    EXPECT_TRUE(log.contains("LocalData.xml is not saved: Not a directory"));

    std::filesystem::remove(folder);
    // With a folder in its place again, the next save has to land without any new load.
    std::filesystem::create_directory(game.writableFolder());
    records.increaseCubicCount();
    records.save();
    EXPECT_EQ(game.savedRecords().cubicCount, 2147483647);
}

/// Lets the threads that this one starts meanwhile, the file worker among them, reach the file as one
/// who may not read it. Root, who may read anything, does so as another user: one who may change the
/// folders, but may not read root's own files. Any other user has the file's read permission taken.
class AsOneWhoMayNotRead {
public:
    explicit AsOneWhoMayNotRead(fs::path file) : file(std::move(file))
    {
        // `setfsuid` changes the calling thread alone, and threads started later inherit it. So
        // this object has to exist before the load starts a thread that reads the file.
        if (asRoot)
            setfsuid(NOBODY);
        else
            fs::permissions(this->file, fs::perms::owner_write);
    }
    // A copy would give the rights back when it is destroyed, while the original is still meant to
    // withhold them.
    AsOneWhoMayNotRead(const AsOneWhoMayNotRead&) = delete;
    AsOneWhoMayNotRead& operator=(const AsOneWhoMayNotRead&) = delete;
    ~AsOneWhoMayNotRead()
    {
        if (asRoot)
            setfsuid(0);
        else
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }

private:
    static constexpr uid_t NOBODY = 65534;
    // Read once, so that the destructor undoes just what the constructor did.
    const bool asRoot = geteuid() == 0;
    fs::path file;
};

TEST_F(SaveFiles, RecordsThatCannotBeOpenedOnceStayAsTheyAreUnsavedOverAndAreReadAtTheNextStart)
{
    const test::TempFolder elsewhere;
    const std::string kept = elsewhere.file(RECORDS);
    const auto writeOwnRecords = [](const std::string& path) {
        test::writeFile(path, sample("records_v2.xml"));
        // Only the owner may read it. With read permission for others, the user that root turns
        // into could open the file all the same.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    };
    const std::pair<const char*, std::function<void()>> places[] = {
        {"in the save folder", [&] { writeOwnRecords(pathOf(RECORDS)); }},
        {"through a link",
         [&] {
             writeOwnRecords(kept);
             fs::create_symlink(kept, pathOf(RECORDS));
         }},
    };
    // The other user has to reach and change the folders, so that the file's own permission is the
    // only thing that stops the read.
    for (const fs::path& folder : {fs::path(game.writableFolder()), elsewhere.path()})
        fs::permissions(folder, fs::perms::all);

    for (const auto& [place, make] : places) {
        SCOPED_TRACE(place);
        game.waitForFiles();
        fs::remove(pathOf(RECORDS));
        make();
        const fs::file_type planted = fs::symlink_status(pathOf(RECORDS)).type();
        {
            // The read has to finish inside this block, hence the wait. The frames that take over
            // the result run after it, with the usual rights back.
            const AsOneWhoMayNotRead someoneElse(pathOf(RECORDS));
            records.load();
            game.waitForFiles();
        }
        while (!records.isLoaded())
            game.step();
        records.increaseClearCount();
        records.save();

        // The change is held back although the file could be read again by now: its content was
        // never loaded, so a save would replace progress that the game has not seen.
        EXPECT_EQ(contentOf(RECORDS), sample("records_v2.xml"));
        EXPECT_EQ(fs::symlink_status(pathOf(RECORDS)).type(), planted);
        EXPECT_EQ(std::distance(fs::directory_iterator(game.writableFolder()), {}), 1);
        EXPECT_TRUE(log.contains("LocalData.xml cannot be read (Permission denied). It stays as it is"));
        EXPECT_TRUE(log.contains("LocalData.xml is not saved, because that would destroy the old one."));

        // Loading again does what the next start would: the file opens now, and all of its
        // progress is there.
        load(records);
        expectSampleProgress();
    }
    EXPECT_FALSE(log.contains("damaged"));
}

TEST_F(SaveFiles, ASaveMakesAgainAFolderThatWentAndSetsAsideWhatIsNoFileAtItsName)
{
    load(settings);
    load(records);
    game.waitForFiles();
    fs::remove_all(game.writableFolder());
    records.increaseClearCount();
    records.save();
    game.waitForFiles();
    ASSERT_TRUE(fs::is_regular_file(pathOf(RECORDS))) << "no save where the folder went";
    EXPECT_EQ(game.savedRecords().clearCount, 1);
    EXPECT_TRUE(log.contains("was gone, and is made again"));

    const std::pair<const char*, std::function<void(const std::string&)>> entries[] = {
        {"a folder", [](const std::string& path) { test::writeFile(path + "/inside", "kept"); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    int count = 0;
    for (const auto& [kind, make] : entries) {
        SCOPED_TRACE(kind);
        game.waitForFiles();
        fs::remove(pathOf(SETTINGS));
        make(pathOf(SETTINGS));
        const fs::file_type planted = fs::symlink_status(pathOf(SETTINGS)).type();
        // Round one saves 0 and round two 1, each unlike the value before, so the text found in
        // the file must come from this round's save.
        settings.setVolumeBgm(float(count % 2));
        settings.save();

        // `count` goes up here, after the volume was derived from it. The first shelter is
        // AppConf.xml.damaged and the second AppConf.xml.2.damaged, as the first is still there.
        const std::string shelter = pathOf(SETTINGS) + (++count == 1 ? "" : ".2") + ".damaged";
        EXPECT_THAT(contentOf(SETTINGS), HasSubstr(count == 1 ? ">0.000000<" : ">1.000000<"));
        EXPECT_EQ(fs::symlink_status(shelter).type(), planted);
        EXPECT_TRUE(log.contains("AppConf.xml was in the way, and is kept as " + shelter));
    }
    EXPECT_EQ(test::readFile(pathOf(SETTINGS) + ".damaged/inside"), "kept");
}

/// A second game on the same folder, which holds its claim for as long as this object lives.
class AnotherGame {
public:
    explicit AnotherGame(const std::string& folder)
    {
        // `ready` tells the test whether the child got the claim. `ending` is never written to:
        // the child waits for its other end to be closed.
        int ready[2] = {-1, -1};
        if (pipe(ready) != 0 || pipe(ending) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        child = fork();
        if (child == 0) {
            close(ready[0]);
            // The child must close its own copy of the writing end, or its `read` below would
            // never see the end of the pipe, even after the test had let go.
            close(ending[1]);
            const char held = engine::claimWritableFolder(folder, "Game") ? 1 : 0;
            const bool told = write(ready[1], &held, 1) == 1;
            char ignored = 0;
            // Until the test lets go, or ends.
            _exit(told && read(ending[0], &ignored, 1) >= 0 ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        // With this copy closed, the `read` below ends with 0 bytes if the child dies before it
        // has reported, and `holds` is then false instead of the test hanging.
        close(ready[1]);
        close(ending[0]);
        char held = 0;
        holds = read(ready[0], &held, 1) == 1 && held == 1;
        close(ready[0]);
    }
    AnotherGame(const AnotherGame&) = delete;
    AnotherGame& operator=(const AnotherGame&) = delete;
    ~AnotherGame()
    {
        // Closing comes first, since it is what lets the child leave its `read`; waiting before
        // that would never end. After the wait the child is surely gone, and its claim with it.
        close(ending[1]);
        waitpid(child, nullptr, 0);
    }

    bool holds = false;

private:
    int ending[2] = {-1, -1};
    pid_t child = -1;
};

TEST_F(SaveFiles, TheClaimOnTheFolderIsTakenAgainAtTheNextSaveWhereItWasLost)
{
    load(settings);
    load(records);
    game.waitForFiles();
    const std::string folder = game.writableFolder();
    const std::string claim = folder + ".lock";
    ASSERT_TRUE(engine::claimWritableFolder(folder, "Game"));
    // The ways in which a claim can be lost, each undone by the one save that follows. In the
    // last, the claim is granted although the folder cannot be written to, so no file stands for
    // it until that save.
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"the file deleted", [&] { fs::remove(claim); }},
        {"the folder removed", [&] { fs::remove_all(folder); }},
        {"a folder in the file's place",
         [&] {
             fs::remove(claim);
             fs::create_directories(claim + "/inside");
         }},
        {"no file made at the start",
         [&] {
             fs::remove(claim);
             const test::WithoutWriting someoneElse(folder);
             ASSERT_TRUE(engine::claimWritableFolder(folder, "Game"));
         }},
    };
    int clears = 0;
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        game.waitForFiles();
        lose();
        records.increaseClearCount();
        records.save();
        game.waitForFiles();
        EXPECT_EQ(game.savedRecords().clearCount, ++clears);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(claim)));
        // A file at the right name is not enough: it has to be held as well, which shows when
        // another attempt to claim the folder fails.
        EXPECT_FALSE(test::anotherMayClaim(folder));
    }
    // The folder that the save made again is the player's alone.
    EXPECT_EQ(test::modeOf(folder), "700");
    EXPECT_TRUE(fs::is_directory(claim + ".damaged/inside"));

    // While the file was gone, a second game started and took the new one: this one goes on saving,
    // says so once, and takes the claim again once the other has ended.
    fs::remove(claim);
    {
        const AnotherGame second(folder);
        ASSERT_TRUE(second.holds);
        for (int save = 0; save < 2; ++save) {
            records.increaseClearCount();
            records.save();
            game.waitForFiles();
        }
        // Both saves have to land although the other process holds the claim: losing it does not
        // stop this game from saving.
        EXPECT_EQ(game.savedRecords().clearCount, clears += 2);
        const auto lines = log.lines();
        EXPECT_EQ(std::ranges::count_if(lines,
                                        [&](const std::string& line) {
                                            return line.find("another process took " + claim) != line.npos;
                                        }),
                  1);
    }
    // Nothing has changed in the records since the last save, but the save is still what takes the
    // claim again. It can, because the block's end waited for the other process to finish.
    records.save();
    game.waitForFiles();
    EXPECT_TRUE(log.contains("this game holds " + claim + " now"));
    EXPECT_FALSE(test::anotherMayClaim(folder));
}

/// The names in a folder, with what stands at each.
std::map<std::string, fs::file_type> entriesOf(const fs::path& folder)
{
    std::map<std::string, fs::file_type> entries;
    // Asks for the type of the entry itself, so a link is listed as a link, even one that leads to
    // nothing.
    for (const auto& entry : fs::directory_iterator(folder))
        entries[entry.path().filename()] = entry.symlink_status().type();
    return entries;
}

TEST_F(SaveFiles, ASaveThroughALinkTouchesNothingButTheFileThatItLeadsTo)
{
    const test::TempFolder elsewhere;
    test::writeFile(elsewhere.file(RECORDS), sample("records_v2.xml"));
    test::writeFile(elsewhere.file(SETTINGS), sample("settings.xml"));
    for (const char* name : {RECORDS, SETTINGS})
        fs::create_symlink(elsewhere.file(name), pathOf(name));
    const std::string mine = elsewhere.file("LocalData.xml.tmp");
    test::writeFile(mine, "the player's own");
    test::writeFile(elsewhere.file("AppConf.xml.tmp/inside"), "kept");
    // Together with the file and the folder above, this occupies temporary names that a save
    // beside the target could pick, with three kinds of entry: a file, a folder with content and a
    // link to nothing.
    fs::create_symlink(elsewhere.file("nothing"), elsewhere.file("AppConf.xml.2.tmp"));
    const auto before = entriesOf(elsewhere.path());

    loadAndSaveAClearAndHalfTheMusic();

    EXPECT_EQ(Records::parse(test::readFile(elsewhere.file(RECORDS)).c_str()).clearCount, 5);
    EXPECT_THAT(test::readFile(elsewhere.file(SETTINGS)), HasSubstr(">0.500000<"));
    // Names and types are the same as before, so nothing was added, moved aside or replaced by
    // another kind. The contents are not part of the map and are checked one by one.
    EXPECT_EQ(entriesOf(elsewhere.path()), before);
    EXPECT_EQ(test::readFile(mine), "the player's own");
    EXPECT_EQ(test::readFile(elsewhere.file("AppConf.xml.tmp/inside")), "kept");
    EXPECT_EQ(fs::read_symlink(elsewhere.file("AppConf.xml.2.tmp")), elsewhere.file("nothing"));
    EXPECT_FALSE(log.contains("in the way"));
}

TEST_F(SaveFiles, ASaveKeepsThePermissionsOfTheFileThatItReplacesAndAHardLinkKeepsTheOldText)
{
    const test::TempFolder elsewhere;
    const std::string kept = elsewhere.file(RECORDS);
    test::writeFile(kept, sample("records_v2.xml"));
    // Not writable even for its owner. The save still has to succeed, and the new file must end up
    // with 440 and not with the mode that a freshly made file gets.
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink(kept, pathOf(RECORDS));
    test::writeFile(pathOf(SETTINGS), sample("settings.xml"));
    fs::permissions(pathOf(SETTINGS), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_hard_link(pathOf(SETTINGS), elsewhere.file("hard link"));

    loadAndSaveAClearAndHalfTheMusic();

    EXPECT_EQ(Records::parse(test::readFile(kept).c_str()).clearCount, 5);
    EXPECT_EQ(test::modeOf(kept), "440");
    EXPECT_THAT(contentOf(SETTINGS), HasSubstr(">0.500000<"));
    EXPECT_EQ(test::modeOf(pathOf(SETTINGS)), "600");
    // The save puts a new file at the name and does not write into the old one, so the second name
    // still leads to the old file with its old text.
    EXPECT_EQ(test::readFile(elsewhere.file("hard link")), sample("settings.xml"));
}

} // namespace
