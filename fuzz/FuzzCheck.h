#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property ends the fuzz run at once, like a crash, so that libFuzzer
// keeps the input that shows it.
#define ZIRKOTA_FUZZ_REQUIRE(condition)                                                           \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
