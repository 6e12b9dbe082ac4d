/*
 * Checks two debug helpers: a mirror of the player's progress and buttons that open shop offers.
 * The mirror keeps some values as copies made by Load, which go stale until Load runs again, while
 * its mission maps are read from the current progress. The button test asks for offers and looks
 * at the window manager after each Settle.
 */
#include "data/progress/core_data.h"
#include "debug/mirror/data_monitor.h"
#include "debug/mirror/test_script.h"
#include "economy/economy_window_test.h"

namespace Testing {
namespace {

using DataMonitorTest = ProgressTest;

TEST_F(DataMonitorTest, CopiesKeepTheirMomentWhileMapsAndListsFollowTheProgress) {
    DataMonitor& mirror = DataMonitor::Instance();
    EXPECT_EQ(mirror.UserID, Progress().UserID());
    EXPECT_EQ(mirror.ActiveCompanyMissionID, "l1_m1");
    EXPECT_TRUE(mirror.HasFirstMissionOnly);
    // Kept by value, so the later comparison shows that renaming the profile left the mirror's
    // copy alone until Load.
    const std::string name = mirror.PlayerName;

    Progress().ChangeProfileName("Oriel");
    WinMission("l1_m2");
    EXPECT_EQ(mirror.PlayerName, name);
    EXPECT_TRUE(mirror.HasFirstMissionOnly);
    EXPECT_TRUE(DataMonitor::CompanyMissions().contains("l1_m2"));
    mirror.Load();
    EXPECT_EQ(mirror.PlayerName, "Oriel");
    EXPECT_FALSE(mirror.HasFirstMissionOnly);

    // The start-up may make the progress anew; the mirror reads the new one.
    Quarn::Data::CoreData::LoadUserProgress();
    WinMission("l1_m3");
    EXPECT_TRUE(DataMonitor::CompanyMissions().contains("l1_m3"));
    EXPECT_EQ(&DataMonitor::Instance(), &mirror);
}

class TestScriptTest : public EconomyWindowTest {};

TEST_F(TestScriptTest, EachButtonOpensItsOfferAsAnyWindowOpens) {
    TestScript& buttons = Engine::Object::Create("TestButtons").Add<TestScript>();
    buttons.OpenFirstPack();
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::PopUpFirstPack));
    // A repeated request is logged and dropped, so the count of open windows stays at 1.
    buttons.OpenFirstPack();
    Settle();
    EXPECT_EQ(log.Count("already open"), 1);
    EXPECT_EQ(Manager().OpenWindowsCount(), 1);

    // Asked for from the first offer, the second opens over it.
    buttons.OpenNewPeoplePack();
    Settle();
    EXPECT_TRUE(IsOpen(UiWindows::PopUpNewPeoplePack));
    EXPECT_EQ(Manager().OpenWindowsCount(), 2);
}

}  // namespace
}  // namespace Testing
