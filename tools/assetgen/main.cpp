#include <exception>

#include <fmt/format.h>

#include "Pack.h"

int main(int argc, char** argv) {
    using namespace lumora::assetgen;

    if (argc != 2) {
        fmt::print(stderr, "Usage: lumora-assetgen FOLDER\n");
        return 2;
    }
    try {
        Pack pack(argv[1]);
        pack.WritePalette();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora-assetgen: {}\n", error.what());
        return 1;
    }
}
