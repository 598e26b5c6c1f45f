#include "plib/Xml.h"

#include "plib/Error.h"

#include <algorithm>

namespace plib {

namespace {

constexpr int MAX_DEPTH = 256;
constexpr std::string_view BLANKS = " \t\r\n";

void skipTo(std::string_view& text, std::size_t position)
{
    text.remove_prefix(std::min(position, text.size()));
}

void skipPast(std::string_view& text, std::string_view mark)
{
    skipTo(text, text.find(mark));
    skipTo(text, mark.size());
}

/// Skips `opening` and all up to and with `closing`, if the text begins with `opening`.
bool skipSection(std::string_view& text, std::string_view opening, std::string_view closing)
{
    if (!text.starts_with(opening))
        return false;
    skipTo(text, opening.size());
    skipPast(text, closing);
    return true;
}

/// Skips a document type, in whose square brackets a ">" ends nothing.
bool skipDoctype(std::string_view& text)
{
    constexpr std::string_view OPENING = "!DOCTYPE";
    if (!text.starts_with(OPENING) || text.find_first_of(BLANKS) != OPENING.size())
        return false;
    for (int brackets = 0; !text.empty() && (brackets > 0 || text.front() != '>'); skipTo(text, 1)) {
        if (text.front() == '[')
            ++brackets;
        else if (text.front() == ']' && brackets > 0)
            --brackets;
    }
    return true;
}

/// Skips the declaration, processing instructions, comments and document type that may stand
/// before the root element, and any text between them, up to the root's "<" or to the end.
void skipProlog(std::string_view& text)
{
    for (skipTo(text, text.find('<')); !text.empty(); skipTo(text, text.find('<'))) {
        std::string_view rest = text.substr(1);
        if (!skipSection(rest, "?", "?>") && !skipSection(rest, "!--", "-->") && !skipDoctype(rest))
            return;
        text = rest;
    }
}

/// Skips a start tag with its quoted values, and tells whether the element stays open.
bool skipStartTag(std::string_view& text)
{
    skipTo(text, text.find_first_of(" \t\r\n/>?"));
    for (;;) {
        skipTo(text, text.find_first_of("=/>"));
        if (!text.starts_with('='))
            return text.starts_with('>');
        skipTo(text, text.find_first_not_of(BLANKS, 1));
        if (!skipSection(text, "\"", "\""))
            skipSection(text, "'", "'");
    }
}

/// The length of the element that `text` begins with, found by counting angle brackets.
std::size_t elementLength(std::string_view text)
{
    int depth = 1;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::string_view rest = text.substr(i + 1);
            depth += rest.starts_with('/') ? -1 : rest.starts_with('!') ? 0 : 1;
        } else if (text[i] == '>') {
            if (text[i - 1] == '/')
                --depth;
            if (depth == 0)
                return i + 1;
        }
    }
    throw error("plib::make_xmlbuf() element is not closed!");
}

} // namespace

// Counting brackets would not do here: one in a comment or a quoted value could hide any depth.
bool is_xml_too_deep(std::string_view text)
{
    int depth = 0;
    for (skipPast(text, "<"); !text.empty(); skipPast(text, "<")) {
        if (skipSection(text, "!--", "-->") || skipSection(text, "![CDATA[", "]]>") || skipDoctype(text) ||
            skipSection(text, "!", ">") || skipSection(text, "?", "?>"))
            continue;
        if (skipSection(text, "/", ">"))
            --depth;
        else if (skipStartTag(text) && ++depth > MAX_DEPTH)
            return true;
    }
    return false;
}

shared_buf<char> make_xmlbuf(const char* text)
{
    std::string_view element = text;
    skipProlog(element);
    if (element.empty())
        throw error("plib::make_xmlbuf() element is not found!");

    element = element.substr(0, elementLength(element));
    if (is_xml_too_deep(element))
        throw error("plib::make_xmlbuf() element is nested too deep!");
    return make_charbuf(element.data(), static_cast<unsigned>(element.size()));
}

} // namespace plib
