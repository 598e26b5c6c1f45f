#pragma once

#include <string>
#include <string_view>

/// What the account server answered.
struct HttpResponseData {
    static constexpr long long NO_RESPONSE = -1;
    static constexpr long long NO_VALID_DATA = 1;

    long long code = 0;
    std::string message;
};

/// Reads an answer page: its values are the texts of the `div` elements directly inside `body`.
HttpResponseData __parse_response(std::string_view page);
