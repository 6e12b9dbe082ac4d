/*
 * Opens the part progression window for one wheel and checks a single property row in it: the
 * value and gain texts, the ready state, the upgrade show and the description tip. SetUp finds the
 * row in the open window, and the tests build child paths from where that row sits. A test first
 * puts the row in a known state with SetValueImmediately. GetUpgradeAnimation then goes on from
 * that state, so the order of the two calls matters. The results are read back from the interface
 * after frames have run.
 */
#include "ui/menus/upgrade/rover_part_property_ui.h"

#include <gtest/gtest.h>

#include "data/catalogue/rover_parts_manager.h"
#include "engine/scene/object.h"
#include "rover/garage/garage_template.h"
#include "rover/garage/rover_model_element.h"
#include "ui/menus/wiring.h"
#include "ui/window_test.h"
#include "ui/windows/window_configs.h"

namespace Testing {

using namespace Engine;
using namespace Quarn;
using namespace Quarn::UI;
using Property = RoverPartProperties;

namespace {

constexpr char kWheel[] = "part_terra_wheel_basic";

/// A row of the upgrade window, opened for the basic wheel.
class RoverPartPropertyTest : public WindowTest {
protected:
    void AddViews(UIManager& manager) override { AddMenusUiWindows(manager); }
    void SetUp() override {
        // The base set-up runs first, because Open and Find below work on the interface of the
        // test.
        WindowTest::SetUp();
        auto config = std::make_shared<ConstructorPartWindowConfig>();
        config->ModelElement = PartTemplates::Garage(Data::RoverPartsManager::Instance().GetGameItemByID(kWheel));
        Open(UiWindows::PartProgression, config);
        row = &Find<RoverPartPropertyUI>("PartProgression/Properties/Property");
    }
    std::string Path(const char* child) const { return row->Owner().Path() + "/" + child; }

    // Not owned: it points into the window that SetUp opened and is null before that.
    RoverPartPropertyUI* row = nullptr;
};

TEST_F(RoverPartPropertyTest, TheGainShowsWithItsSignAndOnlyANonZeroGainGlows) {
    const struct {
        float gain;
        bool enoughCards;
        const char* shown;
        // Ready needs both a gain other than zero and enough cards: -2 with cards is ready, 3
        // without cards is not. A null text means that the gain label is hidden.
        bool ready;
    } cases[] = {{3, true, "+3", true}, {-2, true, "-2", true}, {3, false, "+3", false}, {0, true, nullptr, false}};
    for (const auto& each : cases) {
        row->SetValueImmediately(kWheel, Property::Health, 12.5f, each.gain, each.enoughCards);
        RunFrames(1);
        EXPECT_EQ(TextOf(Path("Value")), "12.5");
        EXPECT_EQ(IsVisible(Path("Gain")), each.shown != nullptr) << each.gain;
        if (each.shown) {
            EXPECT_EQ(TextOf(Path("Gain")), each.shown);
        }
        EXPECT_EQ(row->IsShownReady(), each.ready) << each.gain << " " << each.enoughCards;
    }
}

TEST_F(RoverPartPropertyTest, ARiseOfTenPulsesSixTimesAndCountsThroughTheWholeNumbers) {
    // The row starts out ready, with gain 10 and enough cards, so the check after the show proves
    // that the show itself took the ready state away.
    row->SetValueImmediately(kWheel, Property::Health, 10, 10, true);
    const Tween show = row->GetUpgradeAnimation(kWheel, Property::Health, 20, 7, false);
    ASSERT_TRUE(show.IsAlive());
    Object& value = Find(Path("Value"));
    std::vector<std::string> counted;
    int pulses = 0;
    bool swollen = false;
    // The limit of 400 frames ends the loop even if the show never does.
    for (int frame = 0; frame < 400 && show.IsAlive(); ++frame) {
        RunFrames(1);
        const bool now = value.LocalScale().x > 1.2f;
        // Counts only the frame in which the scale first passes 1.2. Frames that stay above it add
        // nothing, so the text has to shrink again before the next pulse counts.
        pulses += now && !swollen;
        swollen = now;
        const std::string text = TextOf(value);
        // Keeps a text only when it differs from the last one, so frames showing 10, 10, 11, 11
        // leave two entries.
        if (counted.empty() || counted.back() != text) counted.push_back(text);
    }
    EXPECT_EQ(pulses, 6);
    EXPECT_EQ(counted.back(), "20");
    for (const std::string& text : counted) {
        // The starting value may still be on show in the first frames, so it is exempt from the
        // range.
        if (text == "10") continue;
        const int number = std::stoi(text);
        EXPECT_TRUE(number >= 11 && number <= 20) << text;
    }
    EXPECT_GE(counted.size(), 5u) << "it counts, rather than jumping to the end";
    EXPECT_EQ(TextOf(Path("Gain")), "+7");
    EXPECT_FALSE(row->IsShownReady()) << "not ready after the show";
    // The value already stands at 20, so no live tween comes back, even though the gain passed in
    // differs from the 7 on show.
    EXPECT_FALSE(row->GetUpgradeAnimation(kWheel, Property::Health, 20, 0, true).IsAlive()) << "nothing changed";

    // A value with a fraction counts through the whole numbers and then shows itself.
    row->SetValueImmediately(kWheel, Property::Consumption, 1.5f, 2, true);
    const Tween fraction = row->GetUpgradeAnimation(kWheel, Property::Consumption, 4.5f, 0, true);
    ASSERT_TRUE(fraction.IsAlive());
    for (int frame = 0; frame < 400 && fraction.IsAlive(); ++frame) RunFrames(1);
    EXPECT_EQ(TextOf(value), "4.5");
}

TEST_F(RoverPartPropertyTest, SomePartsDescribeAPropertyInTheirOwnWords) {
    const struct {
        const char* part;
        Property property;
        // The tag depends on part and property together: the gyroturbine borrows another turbine's
        // text for power but has the common one for health.
        const char* tag;
    } cases[] = {
        {"part_ice_gyroturbine", Property::Power, "description_power_part_terra_turbine_basic"},
        {"part_ice_gyroturbine", Property::Health, "description_health"},
        {"part_ice_chainsaw", Property::Power, "description_power_part_ice_chainsaw"},
        {kWheel, Property::Power, "description_power"},
    };
    for (const auto& each : cases) {
        row->SetValueImmediately(each.part, each.property, 1, 0, false);
        EXPECT_EQ(row->DescriptionTag(), each.tag) << each.part;
    }
    // The tip test sets its own part and property, so it does not depend on which case the loop
    // ended with.
    row->SetValueImmediately(kWheel, Property::Power, 1, 0, false);
    Tap(Path("Tip"));
    EXPECT_TRUE(ShowsText("The higher it is, the harder the part works."));
    RunFor(0.5);
    // A tap anywhere puts it away.
    Tap("TipCatcher");
    RunFor(0.5);
    EXPECT_FALSE(ShowsText("The higher it is, the harder the part works."));
}

}  // namespace

}  // namespace Testing
