#include "platform/framed_messages.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/socket.h>

namespace {

bool SendAll(int socket, const char* bytes, size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

bool ReceiveAll(int socket, char* bytes, size_t size)
{
    while (size > 0) {
        const ssize_t got = ::recv(socket, bytes, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

bool SendMessage(int socket, std::string_view bytes)
{
    const uint64_t size = bytes.size();
    char head[sizeof size];
    std::memcpy(head, &size, sizeof size);
    return SendAll(socket, head, sizeof head) && SendAll(socket, bytes.data(), bytes.size());
}

std::optional<std::string> ReceiveMessage(int socket)
{
    char head[sizeof(uint64_t)];
    if (!ReceiveAll(socket, head, sizeof head))
        return std::nullopt;
    uint64_t size = 0;
    std::memcpy(&size, head, sizeof size);
    std::string bytes;
    // Filled as it arrives, so that a garbled length cannot ask for memory all at once.
    constexpr size_t Piece = 1 << 16;
    while (bytes.size() < size) {
        const size_t at = bytes.size();
        const size_t more = static_cast<size_t>(std::min<uint64_t>(Piece, size - at));
        bytes.resize(at + more);
        if (!ReceiveAll(socket, bytes.data() + at, more))
            return std::nullopt;
    }
    return bytes;
}
