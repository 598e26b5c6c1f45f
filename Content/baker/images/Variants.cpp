/*
 * Reads a table of drawing variants, one to a row. The words before the mark give a name, a
 * drawing and the steps to take; what follows the mark is CSS. Rows that begin with "look" define
 * a named style instead, which later rows can use as a word, so a look must stand above its users.
 */
#include "Variants.h"

#include "Files.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

/// Style sheets by name.
using Looks = std::map<std::string, std::string>;

constexpr char CSS_MARK = '|';

// Fails alike at the end of the row and on a word that is not a number.
template <class Number>
Number readNumber(std::istream& words)
{
    Number number{};
    if (!(words >> number))
        throw std::runtime_error("a number is missing");
    return number;
}

// Gives 3 for 270 and -1 for -90, and rejects 45.
int readQuarterTurns(std::istream& words)
{
    const int degrees = readNumber<int>(words);
    if (degrees % 90)
        throw std::runtime_error("frames turn by right angles only");
    return degrees / 90;
}

// The order of the words matters only among looks, whose rules add up so that later ones override.
// A repeated crop, scale or rotate replaces the one before. The names of steps are tested first,
// so they take precedence over looks.
Treatment readTreatment(std::istream& words, const Looks& looks)
{
    Treatment treatment;
    for (std::string word; words >> word;) {
        if (word == "crop")
            treatment.crop = {readNumber<double>(words), readNumber<double>(words), readNumber<double>(words),
                              readNumber<double>(words)};
        else if (word == "scale")
            treatment.scale = readNumber<double>(words);
        else if (word == "mirror")
            treatment.mirrored = true;
        else if (word == "rotate")
            treatment.quarterTurns = readQuarterTurns(words);
        else if (looks.contains(word))
            treatment.css += looks.at(word);
        else
            throw std::runtime_error('"' + word + "\" is neither a step nor a look");
    }
    return treatment;
}

} // namespace

std::vector<Variant> readVariants(const std::filesystem::path& table)
{
    std::vector<Variant> variants;
    Looks looks;
    std::istringstream rows(readFile(table));
    for (std::string row; std::getline(rows, row);) {
        const auto mark = row.find(CSS_MARK);
        // Without a mark the position is npos, and the whole row is taken as words.
        std::istringstream words(row.substr(0, mark));
        std::string first, second;
        // Skips blank rows, comments, and rows with nothing before the mark.
        if (!(words >> first) || first.starts_with('#'))
            continue;

        try {
            if (!(words >> second))
                throw std::runtime_error("a name is missing");
            Treatment treatment = readTreatment(words, looks);
            // The row's own rules go after those of its looks, and so override them.
            if (mark != std::string::npos)
                treatment.css += row.substr(mark + 1);

            // A look keeps only its CSS, which includes that of any looks it names. Defining a
            // name again affects only the rows below.
            if (first == "look")
                looks[second] = treatment.css;
            else
                variants.push_back({first, table.parent_path() / (second + ".svg"), treatment});
        } catch (const std::runtime_error& error) {
            // Adds the table and the row to messages that otherwise say only what is wrong.
            throw std::runtime_error(table.string() + ": " + error.what() + " in: " + row);
        }
    }
    return variants;
}

} // namespace baker
