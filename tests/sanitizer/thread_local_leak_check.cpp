// Opens a library whose thread-local block lands 16 bytes into a page, where the leak checker's own tracking of such
// blocks misreads the allocator's header as their bounds, and keeps a block of memory in that library's thread-local
// only. The leak check at this program's exit must then neither crash nor report that block.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

constexpr std::uintptr_t kPage = 4096;
// The bytes the library's block asks of malloc, and the step between two blocks of that size in the allocator.
constexpr std::size_t kBlockSize = 3 * sizeof(void*);
constexpr std::uintptr_t kStep = 48;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* slots = reinterpret_cast<void** (*)()>(dlsym(library, "ThreadLocalSlots"));
    if (!slots) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    // Blocks of the same size until the next one starts 16 bytes into a page: the thread-local block takes that one.
    // They stay reachable to the end, past the destructors that run before the check.
    static std::array<void*, kPage> padding;
    for (void*& one : padding) {
        one = std::malloc(kBlockSize);
        if ((reinterpret_cast<std::uintptr_t>(one) + kStep) % kPage == 16) break;
    }
    void** block = slots();
    if (reinterpret_cast<std::uintptr_t>(block) % kPage != 16) {
        std::fprintf(stderr, "The thread-local block starts at %p, not 16 bytes into a page\n",
                     static_cast<void*>(block));
        return 2;
    }
    block[0] = std::malloc(40);
    return 0;
}
