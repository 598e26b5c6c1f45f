/*
 * Checks how files, pictures, sheets, labels and sounds are loaded, and how loading fails. Most
 * tests write small files into `resources` and then ask the engine for them by name. Failures are
 * checked twice over, by the `Error` thrown and by the lines that `logged` has caught. Sound is
 * tested at two levels: against the harness, which notes what reaches the output, and against the
 * real device on a driver of SDL that needs no hardware.
 */
#include "engine/TestPictures.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Error.h"
#include "engine/core/Owned.h"
#include "engine/files/Files.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <random>

using namespace engine;
using test::frameEntry;
using test::sheetText;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class AssetTest : public test::PictureTest {
protected:
    test::LogCapture logged;
};

TEST_F(AssetTest, SearchPathsAreTriedInOrderAndTheRootLast)
{
    // Each file holds its own path, so the content tells which folder it was found in. The zero
    // byte at the end would be lost if the content were handled as a C string.
    for (const char* path : {"a/x", "b/x", "b/y", "x", "y", "z"})
        test::writeFile(resources.file(path), std::string(path) + '\0');
    files().setSearchPaths({"missing", "a", "b"});
    EXPECT_EQ(files().readResource("x"), std::string("a/x") + '\0');
    EXPECT_EQ(files().readResource("y"), std::string("b/y") + '\0');
    EXPECT_EQ(files().readResource("z"), std::string("z") + '\0');
    // "a" exists, but as a folder, and a folder is no resource.
    EXPECT_FALSE(files().findResource("a"));
}

TEST_F(AssetTest, WhateverIsMissingOrBrokenIsAnErrorThatNamesIt)
{
    // Just the eight bytes that open a PNG, so the type is recognised and the failure comes later.
    test::writeFile(resources.file("broken.png"), "\x89PNG\r\n\x1a\n");
    test::writeFile(resources.file("broken.plist"), "<plist>");
    test::writeFile(resources.file("lonely.plist"), sheetText("", "absent.png"));
    // The frame ends at 190 + 11 = 201, one pixel beyond the 200 of sheet.png.
    test::writeFile(resources.file("wide.plist"), sheetText(frameEntry("too wide", "{{190,0},{11,1}}")));
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no.txt", [] { files().readResource("no.txt"); }},
        {"no.jpg", [] { Sprite::createFromFile("no.jpg"); }},
        {"no frame", [] { Sprite::createFromFrame("no frame"); }},
        {"broken.png", [] { Sprite::createFromFile("broken.png"); }},
        {"broken.plist", [] { images().loadSheet("broken.plist"); }},
        {"absent.png", [] { images().loadSheet("lonely.plist"); }},
        {"too wide", [] { images().loadSheet("wide.plist"); }},
        {"no.mp3", [] { audio().playEffect("no.mp3"); }},
        {"none.mp3", [] { audio().playMusic("none.mp3", true); }},
    };
    for (const auto& [name, attempt] : cases) {
        EXPECT_THAT(attempt, ThrowsMessage<Error>(HasSubstr(name)));
        EXPECT_TRUE(logged.contains(name));
    }
}

TEST_F(AssetTest, PicturesHaveTheirTrueSizesWithoutPixelsAndAreLoadedOnce)
{
    const Owned<SDL_Surface, SDL_FreeSurface> photo(
        SDL_CreateRGBSurfaceWithFormat(0, 300, 17, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_EQ(IMG_SaveJPG(photo.get(), resources.file("photo.jpg").c_str(), 90), 0);
    EXPECT_TRUE(decodeImage(files().readResource("photo.jpg"), "").isOpaque());

    // The second round finds everything loaded, so the number of textures must not grow.
    for (int round = 0; round < 2; ++round) {
        images().loadSheet("sheet.plist");
        EXPECT_EQ(Sprite::createFromFile("photo.jpg")->getSize(), Size(300, 17));
        EXPECT_EQ(Sprite::createFromFile("sheet.png")->getSize(), Size(200, 40));
        // A part is given relative to its frame. The dot starts at x = 100 in the sheet, hence 100
        // + 1 = 101.
        EXPECT_EQ(Sprite::createFromFrame("dot")->getFrame().part({1, 2, 3, 4}).rect, Rect(101, 2, 3, 4));
        EXPECT_EQ(harness.liveTextures(), 3);
    }
}

TEST_F(AssetTest, ALabelIsAsLargeAsItsLines)
{
    const auto sizeOf = [](const char* text) { return Label::create(text, {"Arial", 40})->getSize(); };
    // In this family an M is five sixths of the em.
    EXPECT_NEAR(sizeOf("MMMMMM").width, 200, 1);
    EXPECT_EQ(sizeOf("M\nMMMMMM").width, sizeOf("MMMMMM").width);
    EXPECT_NEAR(sizeOf("M\nMMMMMM").height, 2 * sizeOf("M").height, 2);
    EXPECT_EQ(sizeOf("").width, 0);
    // The stray byte is not valid UTF-8. It has to take up room in the label instead of making it
    // fail or vanish.
    EXPECT_GT(sizeOf("M\xff").width, sizeOf("M").width);
}

TEST_F(AssetTest, SoundsReachTheOutputWithTheirVolumesLimited)
{
    test::writeFile(resources.file("tune.mp3"), "");
    audio().playMusic("tune.mp3", true);
    audio().pauseMusic();
    // Not a number is neither above nor below a limit, so plain comparisons could let it through.
    // It has to end as silence, and 7 as the full volume of 1.
    audio().setMusicVolume(std::numeric_limits<float>::quiet_NaN());
    audio().setEffectsVolume(7);
    EXPECT_EQ(harness.sounds().music, "tune.mp3");
    EXPECT_TRUE(harness.sounds().musicPaused);
    EXPECT_EQ(harness.sounds().musicVolume, 0);
    EXPECT_EQ(harness.sounds().effectsVolume, 1);
}

TEST_F(AssetTest, MusicStartedWhilePausedWaitsForTheResume)
{
    test::writeFile(resources.file("tune.mp3"), "");
    test::writeFile(resources.file("other.mp3"), "");
    // The pause comes before there is any music, and still holds for the tune that starts next.
    audio().pauseMusic();
    audio().playMusic("tune.mp3", true);
    EXPECT_EQ(harness.sounds().music, "tune.mp3");
    EXPECT_TRUE(harness.sounds().musicPaused);

    audio().resumeMusic();
    audio().playMusic("other.mp3", true);
    EXPECT_FALSE(harness.sounds().musicPaused);
}

TEST_F(AssetTest, TheSoundDevicePlaysMp3AndKeepsItsVolumes)
{
    const std::string tune = test::projectResources() + "/sounds/snd_clear.mp3";
    // SDL reads the variable when the device is opened, so it must be set before.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto output = openSoundDevice();
    output->setMusicVolume(0);
    output->setEffectsVolume(0.5f);
    output->playMusic(tune, true);
    output->playEffect(tune, true);
    output->playEffect(tune, true);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Both channels play the same chunk, so the file was decoded once.
    EXPECT_EQ(Mix_GetChunk(0), Mix_GetChunk(1));
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    output->setMusicPaused(true);
    EXPECT_TRUE(Mix_PausedMusic());
    output->playMusic(tune, true);
    // SDL also counts paused music as playing, so both questions are needed. At this level a new
    // tune ends the pause.
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    output->stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_THROW(output->preloadEffect(resources.file("sheet.plist")), Error);
}

TEST_F(AssetTest, WithoutASoundDeviceThereIsOneLineAndSilence)
{
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    openSoundDevice()->playEffect("anything", false);
    EXPECT_THAT(logged.lines(), testing::ElementsAre(HasSubstr("No sound device")));
}

TEST_F(AssetTest, TheSheetReaderRefusesWhatIsNotASheet)
{
    EXPECT_EQ(parseSpriteSheet(sheetText(frameEntry("a", "{{1, 2}, {3, 4}}"))).frames.at("a"),
              Rect(1, 2, 3, 4));

    // In turn: nothing at all, a number missing, text left over, a negative origin, and a number
    // too large for an int.
    for (const char* rect :
         {"", "{{1,2},{3}}", "{{1,2},{3,4}}x", "{{-1,2},{3,4}}", "{{1,2},{3,99999999999}}"})
        EXPECT_THROW(parseSpriteSheet(sheetText(frameEntry("a", rect))), Error) << rect;
    EXPECT_THROW(parseSpriteSheet(sheetText("<key>a</key>")), Error);
    EXPECT_THROW(parseSpriteSheet("<plist><dict/></plist>"), Error);

    std::string abyss;
    for (int depth = 0; depth < 200'000; ++depth) {
        abyss += "<a>";
        // The depth is tried here and again at 200,000 tags. A reader that calls itself for each
        // tag could run out of stack at either.
        if (depth == 16'000) {
            EXPECT_THROW(parseSpriteSheet(abyss), Error);
        }
    }
    EXPECT_THROW(parseSpriteSheet(abyss), Error);
}

TEST_F(AssetTest, DamagedSheetsAndImagesAreReadOrRefusedButNothingWorse)
{
    // The default seed is the same in each run, so a failure can be repeated.
    std::mt19937 random;
    const auto damage = [&](std::string bytes) {
        bytes[random() % bytes.size()] = static_cast<char>(random());
        return bytes.erase(random() % bytes.size(), random() % 20);
    };
    const std::string sheet = files().readResource("sheet.plist");
    const std::string image = files().readResource("sheet.png");
    for (int round = 0; round < 2000; ++round) {
        try {
            round % 2 ? void(parseSpriteSheet(damage(sheet))) : void(measureImage(damage(image), ""));
        } catch (const Error&) {
        }
    }
    // Guards the test itself: if hardly any damage were refused, the rounds above would show
    // little.
    EXPECT_GT(logged.lines().size(), 500u);
}

} // namespace
