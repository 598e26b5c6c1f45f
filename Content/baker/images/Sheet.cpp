/*
 * Gathers pictures under unique names and packs them into one texture. Saving tries a range of
 * widths, keeps the cheapest layout, then paints the frames and writes their places to a property
 * list. The map's order ties it together: cells are made, packed and read back in the order of the
 * names, with no other link between a cell and its frame.
 */
#include "Sheet.h"

#include "Files.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace baker {
namespace {

constexpr int MAX_SIDE = 2048;
constexpr int WIDTH_STEP = 64;
// Pixels added on every side of a frame, so the pictures of two touching cells lie 4 apart.
constexpr int EXTRUSION = 2;

/// Where the frames lie, in the order of their names, each with its extruded border.
struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;

    /// Favours a small texture, and a square one among those.
    int cost() const { return width * height + WIDTH_STEP * std::max(width, height); }
};

// Takes the cells by value because the packer writes positions into them, and each width must
// start from unplaced ones. The packer hands them back in the order given, which the pairing with
// names relies on.
std::optional<Layout> packInto(int width, std::vector<stbrp_rect> cells)
{
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer{};
    // One node for each pixel of width lets the packer place cells at any x without rounding their
    // widths.
    stbrp_init_target(&packer, width, MAX_SIDE, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size())))
        return std::nullopt;

    // The packer may use the full height, but the texture ends at the lowest cell.
    int height = 0;
    for (const auto& cell : cells)
        height = std::max(height, cell.y + cell.h);
    return Layout{std::move(cells), width, height};
}

std::optional<Layout> bestLayout(const std::map<std::string, Picture>& frames)
{
    std::vector<stbrp_rect> cells;
    for (const auto& [frame, picture] : frames) {
        stbrp_rect& cell = cells.emplace_back();
        cell.w = picture.width() + 2 * EXTRUSION;
        cell.h = picture.height() + 2 * EXTRUSION;
    }

    std::optional<Layout> best;
    for (int width = WIDTH_STEP; width <= MAX_SIDE; width += WIDTH_STEP) {
        const auto layout = packInto(width, cells);
        // At equal area the squarer layout wins: 512 x 512 costs 262144 + 64 * 512 = 294912, and
        // 256 x 1024 costs 327680. On a tie the narrower one, tried first, stays.
        if (layout && (!best || layout->cost() < best->cost()))
            best = layout;
    }
    return best;
}

// The picture is set inside the border while the whole cell is filled, and padding repeats the
// edge pixels outwards to cover the difference.
void paintExtruded(cairo_t* context, const Picture& picture, const stbrp_rect& cell)
{
    cairo_set_source_surface(context, picture.surface(), cell.x + EXTRUSION, cell.y + EXTRUSION);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, cell.x, cell.y, cell.w, cell.h);
    cairo_fill(context);
}

// Takes the border off again, so the entry gives the picture alone: one of 100 x 50 in a cell at
// (0, 0), which measures 104 x 54, is written as {{2,2},{100,50}}.
std::string frameEntry(const std::string& frame, const stbrp_rect& cell)
{
    std::ostringstream entry;
    entry << "    <key>" << frame << ".png</key>\n    <dict><key>frame</key><string>{{" << cell.x + EXTRUSION
          << ',' << cell.y + EXTRUSION << "},{" << cell.w - 2 * EXTRUSION << ',' << cell.h - 2 * EXTRUSION
          << "}}</string></dict>\n";
    return entry.str();
}

std::string propertyList(const std::string& frameEntries, const std::string& textureFile)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\">\n"
           "<dict>\n"
           "  <key>frames</key>\n"
           "  <dict>\n" +
           frameEntries +
           "  </dict>\n"
           "  <key>metadata</key>\n"
           "  <dict><key>textureFileName</key><string>" +
           textureFile +
           "</string></dict>\n"
           "</dict>\n"
           "</plist>\n";
}

} // namespace

void Sheet::add(const std::string& frame, const Picture& picture)
{
    // A name already taken keeps its first picture, since emplace does not overwrite.
    if (!frames.emplace(frame, picture).second)
        throw std::runtime_error(name + " has two frames named " + frame);
}

void Sheet::save(const std::filesystem::path& folder) const
{
    if (frames.empty())
        throw std::runtime_error(name + " has no frames");
    const auto layout = bestLayout(frames);
    if (!layout)
        throw std::runtime_error(name + " does not fit a square of " + std::to_string(MAX_SIDE));

    Picture texture(layout->width, layout->height);
    std::string entries;
    texture.paint([&](cairo_t* context) {
        // Walks the cells in step with the frames, so it must advance exactly once for each frame.
        auto cell = layout->cells.begin();
        for (const auto& [frame, picture] : frames) {
            paintExtruded(context, picture, *cell);
            entries += frameEntry(frame, *cell++);
        }
    });
    texture.save(folder / (name + ".png"));
    writeFile(folder / (name + ".plist"), propertyList(entries, name + ".png"));
}

} // namespace baker
