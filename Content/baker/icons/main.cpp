// Bakes the program's icon for the desktop's themes: its drawing as one SVG file, and pictures of it at
// the sizes that menus, launchers and window lists ask for.

#include "Drawing.h"
#include "Files.h"

#include <iostream>

namespace fs = std::filesystem;

namespace baker {
namespace {

/// The icon's name in a theme, and the stem of its drawings.
constexpr const char* NAME = "korvanthine";
/// The sizes, in pixels, that themes commonly hold.
constexpr int SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};
/// Below this, the full drawing's glows and fine lines run together, and a plainer one serves.
constexpr int PLAIN_BELOW = 32;

void bakeIcon(const fs::path& input, const fs::path& output)
{
    const fs::path full = input / (std::string(NAME) + ".svg");
    const fs::path plain = input / (std::string(NAME) + "_small.svg");
    fs::create_directories(output);
    writeFile(output / full.filename(), selfContainedDrawing(full));

    for (const int size : SIZES) {
        const fs::path& drawing = size < PLAIN_BELOW ? plain : full;
        const double drawnSize = renderDrawing(drawing).width();
        const fs::path picture = output / (std::string(NAME) + '_' + std::to_string(size) + ".png");
        std::cout << "Baking " << picture.filename().string() << std::endl;
        renderDrawing(drawing, {.scale = size / drawnSize}).save(picture);
    }
}

} // namespace
} // namespace baker

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: icon_baker DRAWINGS_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        baker::bakeIcon(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "icon_baker: " << error.what() << '\n';
        return 1;
    }
}
