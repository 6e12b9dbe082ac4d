#pragma once

#include <filesystem>

#include <sys/types.h>

namespace Testing {

/// Another program that has the game's store open in a write of its own, as a database browser that the player left
/// in the middle of one: the game's writes are refused until it lets go.
class StoreHolder {
public:
    /// Returns once the store is held; fails the test when it could not be.
    explicit StoreHolder(const std::filesystem::path& store);
    StoreHolder(const StoreHolder&) = delete;
    StoreHolder& operator=(const StoreHolder&) = delete;
    ~StoreHolder() { LetGo(); }

    /// Ends the other program's write, and the program. Any thread may call it, once.
    void LetGo();

private:
    pid_t _program = -1;
    int _release = -1;
};

}  // namespace Testing
