/*
 * Cuts the body element out of a server page, parses that piece alone as XML and collects the code
 * and the message from the elements with known ids. A page without a usable body gives the
 * `NO_VALID_DATA` code.
 */
#include "Game/tools/HttpResponseData.h"

#include "plib/Dynamic.h"
#include "plib/Hash.h"
#include "plib/Xml.h"
#include "plib/XmlAttribute.h"

#include <rapidxml/rapidxml.hpp>

#include <memory>

namespace {

/// The server has a second name for the message, which we know by its hash alone.
constexpr int OTHER_MESSAGE_ID = 0x212f250a;

/// From the first "<body>" to the last "</body>", or empty.
std::string_view findBody(std::string_view page)
{
    constexpr std::string_view CLOSING = "</body>";
    const std::size_t first = page.find("<body>");
    const std::size_t last = page.rfind(CLOSING);
    // A missing "<body>" leaves `first` at npos, which is greater than any position found, so this
    // also catches that case and tags in the wrong order.
    if (last == page.npos || first > last)
        return {};
    return page.substr(first, last + CLOSING.size() - first);
}

bool tryParse(rapidxml::xml_document<>& document, std::string& text)
{
    if (plib::is_xml_too_deep(text))
        return false;
    try {
        // rapidxml parses in place: it writes into `text`, and the nodes point into it, so the
        // string must outlive every use of the document.
        document.parse<0>(text.data());
        return true;
    } catch (const rapidxml::parse_error&) {
        return false;
    }
}

} // namespace

HttpResponseData __parse_response(std::string_view page)
{
    std::string text(findBody(page));
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    const rapidxml::xml_node<>* body = tryParse(*document, text) ? document->first_node("body") : nullptr;
    if (!body)
        return {HttpResponseData::NO_VALID_DATA, "Failed to find valid data."};

    HttpResponseData response;
    for (const auto* element = body->first_node("div"); element; element = element->next_sibling()) {
        const char* id = plib::find_attribute(*element, "id");
        if (!id)
            continue;
        switch (nameHash(id)) {
        case nameHash("code"):
        case nameHash("life"):
            // Both ids fill the same field; if a page has both, the later one counts.
            response.code = plib::Dynamic::parse<long long>(element->value());
            break;
        case nameHash("message"):
        case OTHER_MESSAGE_ID:
            response.message = element->value();
            break;
        }
    }
    return response;
}
