/*
 * Checks what crosses a restart: a stored preference does, while a held key and even an object
 * kept across scenes end with their run.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "play/player.h"

namespace Testing {
namespace {

using namespace Engine;

TEST_F(Player, ARestartKeepsTheSavesAndNothingElse) {
    Preferences::SetInt("laps", 3);
    Object::Create("Leftover").KeepAcrossScenes();
    PressKey(Key::Right);

    Restart();
    EXPECT_EQ(Preferences::GetInt("laps"), 3);
    EXPECT_EQ(Scenes::FindObject("Leftover"), nullptr);
    EXPECT_FALSE(Input::IsHeld(Key::Right));
}

}  // namespace
}  // namespace Testing
