// Writes a synthetic project of N atoms into a folder; the same project for the same seed.
#include "compframe/cmp_synthetic_project.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool parse_number(const char* text, unsigned long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtoul(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && text[0] != '-';
}

} // namespace

int main(int argc, char** argv) {
    unsigned long atoms = 0;
    unsigned long seed = 1;
    if (argc < 3 || argc > 4 || !parse_number(argv[2], atoms) ||
        (argc == 4 && !parse_number(argv[3], seed)) || atoms < 2 || atoms > 10000000) {
        std::fprintf(stderr, "usage: %s <folder> <atoms, 2..10000000> [seed]\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!cmp_write_synthetic_project(argv[1], atoms, seed, &error)) {
        std::fprintf(stderr, "Error: %s\n", error.c_str());
        return 1;
    }
    std::printf("Wrote %lu atoms into %s (seed %lu)\n", atoms, argv[1], seed);
    return 0;
}
