#pragma once
// Messages between two processes of this program over a stream socket: each message is its
// length (8 bytes, in this machine's order) followed by its bytes.
#include <optional>
#include <string>
#include <string_view>

// False when the other end is gone or the socket failed; never raises SIGPIPE.
bool SendMessage(int socket, std::string_view bytes);
// nullopt at the end of the stream, on a message cut short or when the socket failed.
std::optional<std::string> ReceiveMessage(int socket);
