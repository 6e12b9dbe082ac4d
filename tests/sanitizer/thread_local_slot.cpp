// A library with a block of thread-locals, opened at run time as the GL driver is: each thread's block of it is
// allocated at its first use.

namespace {

thread_local void* slots[3];

}  // namespace

extern "C" void** ThreadLocalSlots() {
    return slots;
}
