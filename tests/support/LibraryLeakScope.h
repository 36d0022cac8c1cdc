// Under LeakSanitizer, ignores what outside libraries allocate during a scope. SDL's window
// layer loads system libraries at run time (and unloads them on quit) that keep some
// allocations for the life of the process; their frames cannot even be named once unloaded.
// Use it only around such library calls, never around the game's own code.
#pragma once

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define DOMINO_HAS_LSAN 1
#endif

namespace testing_support {

class LibraryLeakScope {
public:
#ifdef DOMINO_HAS_LSAN
    LibraryLeakScope() {
        __lsan_disable();
    }
    ~LibraryLeakScope() {
        __lsan_enable();
    }
#endif
    LibraryLeakScope(const LibraryLeakScope&) = delete;
    LibraryLeakScope& operator=(const LibraryLeakScope&) = delete;
#ifndef DOMINO_HAS_LSAN
    // User-provided, so that a scope object counts as used in builds without the sanitizer.
    LibraryLeakScope() {}
    ~LibraryLeakScope() {}
#endif
};

}  // namespace testing_support
