#pragma once

#include "plib/SharedBuf.h"

#include <string_view>

namespace plib {

/// A copy of the text's first element with a NUL behind it, ready to be parsed in place. What may
/// stand before it in a sound document (a declaration, comments, processing instructions and a
/// document type) is passed over, and all after it dropped. Throws `plib::error` if there is no
/// element, if it never closes, or if it is nested too deep.
shared_buf<char> make_xmlbuf(const char* text);

/// Whether the text nests so deep that rapidxml, which recurses, could run out of stack on it.
bool is_xml_too_deep(std::string_view text);

} // namespace plib
