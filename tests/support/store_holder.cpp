#include "support/store_holder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

StoreHolder::StoreHolder(const std::filesystem::path& store) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) {
        ADD_FAILURE() << "no pipes for the program that holds the store";
        return;
    }
    _program = fork();
    if (_program == 0) {
        // A process of its own, as the player's other program would be: it holds what SQLite locks between programs.
        // It keeps only its own ends of the pipes, so that it hears the game's end close.
        close(ready[0]);
        close(release[1]);
        sqlite3* database = nullptr;
        char said = 0;
        const bool held = sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                          sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        said = held ? 'y' : 'n';
        (void)!write(ready[1], &said, 1);
        (void)!read(release[0], &said, 1);
        _exit(held ? 0 : 1);
    }
    close(ready[1]);
    close(release[0]);
    _release = release[1];
    char said = 0;
    if (_program < 0 || read(ready[0], &said, 1) != 1 || said != 'y') ADD_FAILURE() << "could not hold " << store;
    close(ready[0]);
}

void StoreHolder::LetGo() {
    if (_program <= 0) return;
    close(_release);
    waitpid(_program, nullptr, 0);
    _program = -1;
}

}  // namespace Testing
