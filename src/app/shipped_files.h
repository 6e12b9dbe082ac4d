#pragma once

/// The files that ship with the game, read whole before a start opens the saves.
namespace Brassmoor {

/// Reads every kind of shipped file as the game will, and throws `Log::Fatal`, naming the file and the entry, for the
/// first that the game could not use: one that is missing, a folder or a pipe in a file's place, one that is not
/// JSON, or one that lacks an entry that the game reads or holds it of another kind. Much of what ships is read only
/// when a screen, a race or a reward first needs it, long after the saves were opened and changed.
void CheckShippedFiles();

}  // namespace Brassmoor
