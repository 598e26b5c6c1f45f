#include "OnePageServer.h"

#include "plib/Format.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace {

bool isComplete(const std::string& request)
{
    constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
    constexpr std::string_view LENGTH = "Content-Length: ";
    const std::size_t head = request.find(END_OF_HEAD);
    if (head == request.npos)
        return false;
    const std::size_t length = request.find(LENGTH);
    return length == request.npos ||
           request.size() >= head + END_OF_HEAD.size() + std::stoul(request.substr(length + LENGTH.size()));
}

} // namespace

OnePageServer::OnePageServer(const std::string& status, const std::string& page)
    : listener(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "OnePageServer");

    setenv("http_proxy", plib::make_str("http://127.0.0.1:%0", ntohs(address.sin_port)).c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    thread =
        std::thread(&OnePageServer::serve, this,
                    plib::make_str("HTTP/1.1 %0\r\nContent-Length: %1\r\n\r\n%2", status, page.size(), page));
}

OnePageServer::~OnePageServer()
{
    finish();
    close(listener);
}

std::string OnePageServer::finish()
{
    shutdown(listener, SHUT_RDWR);
    if (thread.joinable())
        thread.join();
    return request;
}

void OnePageServer::serve(const std::string& answer)
{
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0)
        return;
    char chunk[1024];
    for (ssize_t count = 0; !isComplete(request) && (count = read(connection, chunk, sizeof chunk)) > 0;)
        request.append(chunk, count);
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
}
