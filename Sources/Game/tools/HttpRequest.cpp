/*
 * Makes one blocking libcurl transfer per call and returns the page as a string. The easy handle
 * lives only for that call, while the write callback gathers the incoming pieces in a local
 * string.
 */
#include "Game/tools/HttpRequest.h"

#include "plib/Error.h"

#include <curl/curl.h>

#include <memory>

std::size_t __WRITE_HANDLER(char* data, std::size_t size, std::size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    // Any other count than the one received makes libcurl abort the transfer with a write error.
    return size * count;
}

std::string libcurl::HttpRequest(const char* url, const char* body)
{
    if (!url)
        throw plib::error("libcurl::HttpRequest() Url should not be null.");
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle)
        throw plib::error("libcurl::HttpRequest() failed to init.");

    std::string page;
    curl_easy_setopt(handle.get(), CURLOPT_URL, url);
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, __WRITE_HANDLER);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &page);
    if (body) {
        curl_easy_setopt(handle.get(), CURLOPT_POST, 1L);
        // libcurl does not copy this buffer, so `body` must stay alive until the transfer ends.
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, body);
    }

    if (curl_easy_perform(handle.get()) != CURLE_OK)
        throw plib::error("libcurl::HttpRequest() failed to get response.");
    return page;
}
