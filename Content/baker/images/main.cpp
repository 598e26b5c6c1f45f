// Bakes the drawings of one folder into the sheets and single images of another.

#include "Drawing.h"
#include "Files.h"
#include "Fonts.h"
#include "Sheet.h"
#include "Variants.h"

#include <iostream>
#include <set>

namespace fs = std::filesystem;

namespace baker {
namespace {

/// A name that begins with an underscore marks a drawing that only serves others.
bool isShownAsDrawn(const fs::path& file)
{
    return file.extension() == ".svg" && !file.filename().string().starts_with('_');
}

bool isSheet(const fs::path& entry)
{
    return !entry.has_extension() && entry.filename().string().starts_with("sheet_");
}

void addDrawings(Sheet& sheet, const fs::path& folder)
{
    for (const auto& file : sortedEntries(folder))
        if (isShownAsDrawn(file))
            sheet.add(file.stem(), renderDrawing(file));

    if (const auto table = folder / "variants.txt"; fs::exists(table))
        for (const auto& variant : readVariants(table))
            sheet.add(variant.frame, renderDrawing(variant.drawing, variant.treatment));
}

/// A sheet holds the drawings of its folder, the atlases that fonts put on it, or both.
void bakeSheet(const fs::path& folder, const Fonts& fonts, const fs::path& output)
{
    Sheet sheet(folder.filename());
    if (fs::exists(folder))
        addDrawings(sheet, folder);
    fonts.bakeInto(sheet, output);
    sheet.save(output);
}

void bakeSingleImage(const fs::path& file, const fs::path& output)
{
    fs::path name = file.stem();
    if (!name.has_extension())
        name += name.string().starts_with("bg_") ? ".jpg" : ".png";
    renderDrawing(file).save(output / name);
}

/// Bakes the sheets and images that are named in `wanted`, or all of them if none is.
void bake(const fs::path& input, const fs::path& output, std::set<std::string> wanted)
{
    const bool everything = wanted.empty();
    fs::create_directories(output);

    const Fonts fonts(input / "fonts");
    std::set<fs::path> entries{fs::directory_iterator(input), fs::directory_iterator()};
    for (const auto& sheet : fonts.sheetNames())
        entries.insert(input / sheet);

    for (const auto& entry : entries) {
        if (!(isSheet(entry) || isShownAsDrawn(entry)) || !(everything || wanted.erase(entry.stem())))
            continue;
        std::cout << "Baking " << entry.stem().string() << std::endl;
        if (isSheet(entry))
            bakeSheet(entry, fonts, output);
        else
            bakeSingleImage(entry, output);
    }
    if (!wanted.empty())
        throw std::runtime_error("there is no sheet or image named " + *wanted.begin());
}

} // namespace
} // namespace baker

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "Usage: image_baker DRAWINGS_FOLDER OUTPUT_FOLDER [SHEET_OR_IMAGE...]\n";
        return 2;
    }
    try {
        baker::bake(argv[1], argv[2], {argv + 3, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "image_baker: " << error.what() << '\n';
        return 1;
    }
}
