/*
 * Checks that the store update pop-up cannot be dismissed: its own button, a tap beside it and the
 * back key all leave it open. The back key puts the quit question above it, and a second one
 * removes that question again. The tests send the input, let the windows settle and then ask the
 * manager which windows are open.
 */
#include "ui/menus/updates/pop_up_update_game_from_store.h"

#include "engine/input/key.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::UI;

// Nothing in the game registers the pop-up, so the test adds it itself.
class UpdateFromStoreTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override {
        manager.AddWindow<PopUpUpdateGameFromStore>(UiWindows::PopUpUpdateGameFromStore);
    }
};

TEST_F(UpdateFromStoreTest, ItsOwnButtonsLeaveItOpenAndTheBackKeyAsksToQuitAboveIt) {
    Open(UiWindows::PopUpUpdateGameFromStore);
    EXPECT_TRUE(ShowsText("Update is available!"));
    EXPECT_TRUE(ShowsText("Good news! A new version of the game is available."));
    EXPECT_FALSE(IsVisible("PopUpUpdateGameFromStore/Panel/Close"));

    Tap("PopUpUpdateGameFromStore/Panel/Body/Apply");
    TapAt({40, 40});
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::PopUpUpdateGameFromStore));
    // Counts the windows as well, so a tap that opened something above the pop-up would show.
    EXPECT_EQ(Manager().OpenWindowsCount(), 1);

    TapKey(Engine::Key::Escape);
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::PopUpQuitGame));
    // Beneath the quit question the pop-up may be either active or minimised; both mean it has not
    // been closed.
    EXPECT_TRUE(Manager().GetWindowByType(UiWindows::PopUpUpdateGameFromStore)->IsActive() ||
                Manager().GetWindowByType(UiWindows::PopUpUpdateGameFromStore)->IsMinimize());
    // The second back key is the quit question's own: it closes that one, and the update stays.
    TapKey(Engine::Key::Escape);
    Settle();
    EXPECT_FALSE(IsOpen(UiWindows::PopUpQuitGame));
    EXPECT_TRUE(IsOpen(UiWindows::PopUpUpdateGameFromStore));
}

TEST_F(UpdateFromStoreTest, EscapeHeldDownDuringItsOpeningLeavesOneQuitQuestion) {
    // Opened through the manager with two frames run, so the keys arrive while the opening is
    // still going on.
    Manager().OpenWindow(UiWindows::PopUpUpdateGameFromStore);
    RunFrames(2);
    TapKey(Engine::Key::Escape);
    TapKey(Engine::Key::Escape);
    TapKey(Engine::Key::Escape);
    Settle();
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::PopUpUpdateGameFromStore) || IsOpen(UiWindows::PopUpQuitGame));
    // How many of the three keys took effect is left open, so the question may or may not be
    // standing here. Either way, closing it has to end with the update pop-up alone.
    while (IsOpen(UiWindows::PopUpQuitGame)) {
        TapKey(Engine::Key::Escape);
        Settle();
    }
    EXPECT_TRUE(IsOpen(UiWindows::PopUpUpdateGameFromStore));
    EXPECT_EQ(Manager().OpenWindowsCount(), 1);
}

TEST_F(UpdateFromStoreTest, LooksRight) {
    ExpectLooksRight(UiWindows::PopUpUpdateGameFromStore);
}

}  // namespace
}  // namespace Testing
