// The tests' game server as a program, for trying the client by hand: it
// makes a fresh certificate authority, writes its certificate where asked,
// serves the game server's endpoints on 127.0.0.1 and prints each upload it
// decrypts; its boards are empty unless a board file is given. The
// exchange secret comes from $ORVEX_EXCHANGE_SECRET.
#include "online/support/TestGameServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>

#include <unistd.h>

namespace {

std::sig_atomic_t volatile g_stop = 0;

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"orvex-test-game-server: a local game server for trying the client"};
    std::string folder;
    std::string portFile;
    app.add_option("--dir", folder, "Folder for the certificate files (ca.pem is the one the game trusts)")->required();
    app.add_option("--port-file", portFile, "Write the port here once listening");
    std::string boardFile;
    app.add_option("--board-file", boardFile, "Answer every board query with this file's JSON (default: no scores)")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    const char* secret = std::getenv("ORVEX_EXCHANGE_SECRET");
    if (!secret || !*secret) {
        std::fprintf(stderr, "orvex-test-game-server: set ORVEX_EXCHANGE_SECRET\n");
        return 1;
    }
    orvex::testing::TestGameServer server(folder, secret);
    std::mutex out;
    if (!boardFile.empty()) {
        std::ifstream in(boardFile, std::ios::binary);
        server.boardJson.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    server.onUpload = [&](const std::string& plain) {
        std::lock_guard lock(out);
        std::cout << "upload " << plain << std::endl;
    };
    server.Start();
    std::cout << "listening on " << server.Base() << ", CA " << server.CaFile() << std::endl;
    if (!portFile.empty()) std::ofstream(portFile) << server.port() << "\n";
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    while (!g_stop) pause();
    return 0;
}
