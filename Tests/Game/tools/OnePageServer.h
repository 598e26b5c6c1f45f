#pragma once

#include <string>
#include <thread>

/// An HTTP server on a free loopback port that answers one request. It makes itself the process's
/// HTTP proxy, so requests reach it whatever address the build gives the account server.
class OnePageServer {
public:
    OnePageServer(const std::string& status, const std::string& page);
    ~OnePageServer();

    /// Stops listening, so that connections are refused, and returns the request if there was one.
    std::string finish();

private:
    void serve(const std::string& answer);

    int listener = -1;
    std::string request;
    std::thread thread;
};
