#pragma once

#include <cstddef>
#include <string>

namespace libcurl {

/// Fetches a page, and waits for it: a GET, or a POST of `body` if there is one. An HTTP error
/// status gives its page like any other; a failed transfer throws `plib::error`.
std::string HttpRequest(const char* url, const char* body = nullptr);

} // namespace libcurl

/// libcurl's write callback: appends what was received to the `std::string` at `target`.
std::size_t __WRITE_HANDLER(char* data, std::size_t size, std::size_t count, void* target);
