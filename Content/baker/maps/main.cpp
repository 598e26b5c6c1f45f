// Turns the level drawings into level files: map_baker <drawings folder> <output folder>

#include "Game/tools/LevelDrawing.h"
#include "plib/Error.h"
#include "plib/Format.h"
#include "plib/Io.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// bake() asks only about a verdict that it refuses, so the default stands for the refused layouts
// that have no wording of their own.
const char* describe(EditBoard::Validity validity)
{
    switch (validity) {
    case EditBoard::NO_BRIDGE:
        return "a level needs a bridge";
    case EditBoard::NOT_ONE_PLAYER:
        return "a level needs exactly one player";
    case EditBoard::NOT_THREE_STARS:
        return "a level needs exactly three stars";
    case EditBoard::NO_ENEMY:
        return "a level needs an enemy";
    default:
        return "the layout is not playable";
    }
}

void bake(const fs::path& drawing, const fs::path& outputFolder)
{
    const plib::shared_buf<char> text = plib::io::readTextFile(drawing.c_str());
    if (!text)
        throw plib::error(plib::make_str("%0: cannot be read", drawing.string()));

    int planet = 0;
    // The count is 1 as soon as a digit follows "single_": single_2_05 sets the planet to 2.
    // Without that match the drawing counts as a tutorial and the planet keeps the 0 that it was
    // given beforehand.
    const bool isTutorial = std::sscanf(drawing.stem().c_str(), "single_%1d_", &planet) != 1;
    const EditBoard board = readLevelDrawing(drawing, text.get(), planet);

    // The tutorial brings in enemies and stars one at a time.
    const EditBoard::Validity validity = board.checkValidity();
    // The check yields a single verdict, and only these two are excused: NO_BRIDGE or
    // NOT_ONE_PLAYER still stops a tutorial.
    const bool isExcused =
        isTutorial && (validity == EditBoard::NO_ENEMY || validity == EditBoard::NOT_THREE_STARS);
    if (validity != EditBoard::PLAYABLE && !isExcused)
        throw plib::error(plib::make_str("%0:1:1: %1", drawing.string(), describe(validity)));

    std::string level;
    board.build(level);
    // Only the file name is kept, so drawings from different subfolders land side by side and need
    // names that differ.
    const fs::path output = outputFolder / drawing.filename().replace_extension(".xml");
    if (!plib::io::writeTextFile(output.c_str(), level.c_str()))
        throw plib::error(plib::make_str("%0: cannot be written", output.string()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: map_baker <drawings folder> <output folder>\n", stderr);
        return 2;
    }

    fs::create_directories(argv[2]);
    // One failed drawing sets this to 1 for good, so the run reports failure even if later
    // drawings succeed.
    int status = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(argv[1])) {
        try {
            if (entry.path().extension() == ".txt")
                bake(entry.path(), argv[2]);
        } catch (const plib::error&) {
            // It has logged itself; the other drawings' faults are worth seeing in the same run.
            status = 1;
        }
    }
    return status;
}
