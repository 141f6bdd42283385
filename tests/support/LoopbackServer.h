// A port on the loopback interface that takes connections and says nothing until it is told to.
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

// Listens from construction, so a client can connect and wait in the queue while the test does
// other things; Answer then accepts one connection, reads its request, replies and closes.
class LoopbackServer {
public:
    LoopbackServer() {
        // Keeps a proxy set in the environment from taking the requests meant for this server.
        setenv("no_proxy", "127.0.0.1", 1);
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t size = sizeof _address;
        // The port is bound as 0, so the system picks a free one, and getsockname writes it back
        // for Url.
        EXPECT_TRUE(bind(_socket, address, size) == 0 && listen(_socket, 4) == 0 &&
                    getsockname(_socket, address, &size) == 0);
    }
    ~LoopbackServer() { close(_socket); }
    LoopbackServer(const LoopbackServer&) = delete;

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(_address.sin_port)); }

    void Answer(std::string_view reply) const {
        const int client = accept(_socket, nullptr, nullptr);
        char request[4096];
        EXPECT_GT(read(client, request, sizeof request), 0);
        EXPECT_GT(write(client, reply.data(), reply.size()), 0);
        close(client);
    }

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};
