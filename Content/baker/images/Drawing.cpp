/*
 * Rasterises an SVG file, including parts that it borrows from other SVG files. The text is first
 * made self-contained: borrowed files are copied in, references are made local, and the extra
 * rules are put last. librsvg then parses that text and draws it upright on a cropped, scaled
 * picture, and a last pass copies the pixels over mirrored and turned. Failures at any stage are
 * thrown as exceptions that name the file.
 */
#include "Drawing.h"

#include "Files.h"
#include "Glib.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace baker {
namespace {

/// The file's root element with the files that it refers to copied into it: librsvg follows no
/// reference out of a drawing's folder, and would not restyle what it found there.
std::string selfContained(const fs::path& file, std::set<fs::path>& copied, const std::string& css = {})
{
    // Captures the opening quote or bracket, the file and the id, so that the replacement below
    // can drop the file alone: url(gems.svg#red) becomes url(#red).
    static const std::regex reference(R"((["'(])([\w./-]+\.svg)#([\w-]+))");

    const std::string text = readFile(file);
    // The first opening and the last closing tag bound the root, so nested svg elements stay
    // inside. The closing tag is cut off here and put back after the additions.
    const auto start = text.find("<svg");
    const auto end = text.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos)
        throw std::runtime_error(file.string() + " is not a drawing");
    const std::string own = text.substr(start, end - start);

    std::string borrowed;
    for (std::sregex_iterator match(own.begin(), own.end(), reference), last; match != last; ++match) {
        // Resolved against the file that holds the reference, not the drawing first asked for.
        // Normalising makes two spellings of one path equal in the set.
        const fs::path other = (file.parent_path() / match->str(2)).lexically_normal();
        // librsvg would draw nothing in its place, and say nothing.
        if (readFile(other).find("id=\"" + match->str(3) + '"') == std::string::npos)
            throw std::runtime_error(file.string() + " borrows " + match->str(3) + ", which " +
                                     other.string() + " lacks");
        // Entered in the set before the recursion, so files that refer to each other end it, and a
        // file borrowed twice is copied once.
        if (copied.insert(other).second)
            borrowed += selfContained(other, copied);
    }
    // Inside defs a borrowed drawing shows only where something refers to it. The rules come after
    // it, so they also override the styles that it brought along.
    return std::regex_replace(own, reference, "$1#$3") + "<defs>" + borrowed + "</defs><style>" + css +
           "</style></svg>";
}

Object<RsvgHandle> load(const fs::path& file, const std::string& css)
{
    const std::string text = selfContainedDrawing(file, css);
    GError* error = nullptr;
    Object<RsvgHandle> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    throwOnError(error, file.string());
    return drawing;
}

/// Turns the pixels and not the drawing, because librsvg cannot filter on a turned context.
Picture oriented(const Picture& upright, const Treatment& treatment)
{
    // An odd number of turns swaps the sides: 30 x 20 turned once becomes 20 x 30.
    Picture picture = treatment.quarterTurns % 2 ? Picture(upright.height(), upright.width())
                                                 : Picture(upright.width(), upright.height());
    picture.paint([&](cairo_t* context) {
        // Cairo applies these to the source last to first: centre it on the origin, mirror, turn,
        // then move it to the middle of the new picture. Swapping the turn and the mirror would
        // change the result for odd turns.
        cairo_translate(context, picture.width() / 2.0, picture.height() / 2.0);
        cairo_rotate(context, treatment.quarterTurns * std::numbers::pi / 2);
        cairo_scale(context, treatment.mirrored ? -1 : 1, 1);
        cairo_set_source_surface(context, upright.surface(), -upright.width() / 2.0, -upright.height() / 2.0);
        cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
        cairo_paint(context);
    });
    return picture;
}

} // namespace

std::string selfContainedDrawing(const fs::path& file, const std::string& css)
{
    // Holds the drawing itself from the start, so a borrowed file that refers back does not copy
    // it in again.
    std::set<fs::path> copied{file.lexically_normal()};
    return selfContained(file, copied, css);
}

Picture renderDrawing(const fs::path& file, const Treatment& treatment)
{
    const auto drawing = load(file, treatment.css);
    RsvgRectangle page{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &page.width, &page.height))
        throw std::runtime_error(file.string() + " declares no width and height");

    const auto piece = treatment.crop.value_or(cairo_rectangle_t{0, 0, page.width, page.height});
    // The crop is measured before scaling, so a piece 101 wide at scale 0.5 gives 50.5, rounded to
    // 51 pixels.
    Picture upright(static_cast<int>(std::lround(piece.width * treatment.scale)),
                    static_cast<int>(std::lround(piece.height * treatment.scale)));
    upright.paint([&](cairo_t* context) {
        // Scaling is set first so that the shift counts in the drawing's pixels: with a crop at 10
        // and scale 2, x = 10 lands on 0 and x = 15 on 10.
        cairo_scale(context, treatment.scale, treatment.scale);
        cairo_translate(context, -piece.x, -piece.y);

        GError* error = nullptr;
        rsvg_handle_render_document(drawing.get(), context, &page, &error);
        throwOnError(error, file.string());
    });
    return oriented(upright, treatment);
}

} // namespace baker
