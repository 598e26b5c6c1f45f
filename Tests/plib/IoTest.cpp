#include "plib/Io.h"
#include "support/TempFolder.h"
#include "support/Throws.h"

#include <sys/resource.h>

#include <csignal>
#include <thread>

using namespace plib;

TEST(Io, ReadsBackWhatWasWritten)
{
    const test::TempFolder folder;
    const std::string path = folder.file("data");
    EXPECT_FALSE(io::isFileExists(path.c_str()));
    ASSERT_TRUE(io::writeTextFile(path.c_str(), "a longer first text"));
    ASSERT_TRUE(io::writeBinaryFile(path.c_str(), "a\0b", 3));

    unsigned size = 0;
    const shared_buf<char> text = io::readTextFile(path.c_str(), &size);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::string(text.get(), text.size()), std::string("a\0b\0", 4));
    EXPECT_EQ(io::readBinaryfile(path.c_str()).size(), 3u);
}

TEST(Io, TellsAnEmptyFileFromOneThatCannotBeRead)
{
    const test::TempFolder folder;
    const std::string empty = folder.file("empty");
    test::writeFile(empty, "");
    EXPECT_STREQ(io::readTextFile(empty.c_str()).get(), "");
    EXPECT_ERROR(io::readBinaryfile(empty.c_str()), "shared_buf::ctor() Size should be greater than 0.");

    unsigned size = 7;
    EXPECT_FALSE(io::readTextFile(folder.file("missing").c_str(), &size));
    EXPECT_FALSE(io::readTextFile(folder.path().c_str(), &size));
    EXPECT_FALSE(io::readTextFile(nullptr, &size));
    EXPECT_EQ(size, 7u);
}

TEST(Io, AWriteThatFailsHalfWayLeavesTheOldFileWhole)
{
    const test::TempFolder folder;
    const std::string path = folder.file("save");
    test::writeFile(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = io::writeTextFile(path.c_str(), std::string(200, 'x').c_str());
    const int reason = errno;
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(reason, EFBIG);
    EXPECT_EQ(test::readFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_FALSE(io::writeTextFile(folder.file("missing/save").c_str(), "x"));
}

TEST(Io, TwoWritersOfOneFileDoNotMixTheirBytes)
{
    const test::TempFolder folder;
    const std::string path = folder.file("save");
    const std::string texts[] = {std::string(9000, 'a'), std::string(5000, 'b')};

    const auto keepWriting = [&](const std::string& text) {
        for (int round = 0; round < 30; ++round) {
            ASSERT_TRUE(io::writeTextFile(path.c_str(), text.c_str()));
            const std::string found = test::readFile(path);
            ASSERT_TRUE(found == texts[0] || found == texts[1]);
        }
    };
    const std::jthread other(keepWriting, texts[0]);
    keepWriting(texts[1]);
}
