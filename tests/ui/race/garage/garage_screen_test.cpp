#include "core/texts/text_presets.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/progress_test.h"
#include "data/service/local_service.h"
#include "economy/agendas/agendas_manager.h"
#include "engine/ui/canvas.h"
#include "flow/tutorial/tutorial_clickable_element.h"
#include "flow/tutorial/tutorial_step_context.h"
#include "rover/garage/garage_template.h"
#include "ui/kit/kit.h"
#include "ui/race/garage/garage_test.h"
#include "ui/race/garage/scroll_part_mover_ui.h"
#include "ui/race/garage/task_part_mover_ui.h"
#include "ui/widgets/grayscale_buttons.h"
#include "ui/windows/window_configs.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;
using Presets::InGameText;
using enum GameModes::GameModeState;

constexpr char kCrate[] = "pp_crate";
constexpr char kWheel[] = "part_terra_wheel_basic";
constexpr char kBeam[] = "part_terra_frame_beam";
constexpr char kSolar[] = "part_sand_battery_solar";
constexpr char kWedge[] = "part_sand_frame_wedge";
/// Left of the grid, over no control.
const Vec2 kOffGridCells{-7, 0};

Construction Without(const std::string& name) {
    Construction rover = BasicRover();
    std::erase_if(rover, [&](const Placed& part) { return part.name == name; });
    return rover;
}

int StoredCoins() {
    return Backend::LocalService::CreateOrGetCurrency(CurrencyTypes::COINS).count;
}

class GarageScreenTest : public GarageTest {
protected:
    bool IsPlayGrey() { return !Find<UI::CustomButtonWithGrayscale>("Play").IsVisualActive; }
    /// Picks a part of the grid up and lets it go at a point of the grid.
    void Move(const std::string& name, Vec2 cells) { DragAt(ScreenPointOf(OnGrid(name)), GridPoint(cells), 0.3); }
    static std::string NameOf(const std::string& partId) {
        for (const auto& part : Constructor().PartsOnGrid()) {
            if (part->ID() == partId) return part->Name();
        }
        return "";
    }
    static bool IsOpen(UI::UiWindows id) {
        const UI::WindowUI* window = Manager().GetWindowByType(id);
        return window && window->IsActive();
    }
    void TapPlay() {
        Tap("Play");
        RunFor(0.3);
    }
};

TEST_F(GarageScreenTest, ThePlayButtonRefusesEachForItsOwnReasonAndSaysWhy) {
    OwnPart(kSolar);
    struct Case {
        const char* name;
        Construction rover;
        bool turnsAPart;
        bool sendsAPartHome;
        InGameText says;
        bool isGrey;
    };
    const Case cases[] = {
        {"no battery", Without("battery"), false, false, InGameText::MISSING_BATTERY, true},
        {"no cargo", Without("cargo"), false, false, InGameText::MISSING_CARGO, true},
        {"a part still turning", BasicRoverWith({{"solar", kSolar, {3, 2}}}), true, false,
         InGameText::CONSTRUCTOR_NEED_WAIT, false},
        {"a part still flying home", BasicRover(), false, true, InGameText::CONSTRUCTOR_NEED_WAIT, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        OpenGarage(each.rover);
        EXPECT_EQ(IsPlayGrey(), each.isGrey);
        if (each.turnsAPart) TapAt(ScreenPointOf(OnGrid("solar")));
        if (each.sendsAPartHome) Move("front", kOffGridCells);
        Tap("Play");
        RunFrames(3);
        EXPECT_TRUE(ShowsText(Say(each.says)));
        EXPECT_EQ(Game().State(), IN_MAIN_MENU);
        Manager().CloseTooltip();
        RunFor(1);
    }

    OpenGarage();
    EXPECT_FALSE(IsPlayGrey());
    TapPlay();
    EXPECT_EQ(Game().State(), TO_GAME_SCENE_FROM_CONSTRUCTOR);
}

TEST_F(GarageScreenTest, TheCargoIsDraggedOnFromItsCardAndFliesBackToIt) {
    OpenGarage(Without("cargo"));
    const Target card("Cargo/" + std::string(kCrate));
    EXPECT_TRUE(Find<UI::TaskPartMoverUI>(card).IsAvailable());
    EXPECT_FALSE(IsVisible("Hand/Hand"));
    TapPlay();
    EXPECT_TRUE(ShowsText(Say(InGameText::MISSING_CARGO)));
    // The hand shows the way from the cargo to the grid, and steps aside once the cargo is taken.
    EXPECT_TRUE(IsVisible("Hand/Hand"));
    Press(card);
    RunFrames(2);
    EXPECT_FALSE(IsVisible("Hand/Hand"));
    MoveTo(GridPoint({-1.5f, -1}), 0.4);
    Release();
    RunFor(1);
    EXPECT_EQ(CountOnGrid(kCrate), 1);
    EXPECT_FALSE(Find<UI::TaskPartMoverUI>(card).IsAvailable());
    EXPECT_FALSE(IsPlayGrey());

    // Taken off the grid, it flies to its card, which takes it back.
    Move(NameOf(kCrate), kOffGridCells);
    RunFor(1.5);
    EXPECT_EQ(CountOnGrid(kCrate), 0);
    EXPECT_TRUE(Find<UI::TaskPartMoverUI>(card).IsAvailable());
    EXPECT_TRUE(IsPlayGrey());
}

// The hand that shows the way to the grid drags the part that its card holds, not a wheel for every card; and the part
// window that opens over the garage hides it.
TEST_F(GarageScreenTest, TheHandCarriesItsCardsPartAndHidesUnderAWindow) {
    OpenGarage(Without("cargo"));
    TapPlay();
    RunFor(0.5);
    Screenshot("garage_hand_carries_cargo");
    EXPECT_TRUE(IsVisible("Hand/CarriedPart"));
    EXPECT_EQ(Find<Image>("Hand/CarriedPart").GetSprite(),
              Find<Image>("Cargo/" + std::string(kCrate) + "/Picture").GetSprite());
    EXPECT_NE(Find<Image>("Hand/CarriedPart").GetSprite().Name(), "parts/terra_wheel_basic/icon");

    TapPlay();
    Manager().OpenWindow(UI::UiWindows::PartProgression);
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        if (frame == 15) Screenshot("garage_hand_under_window");
        ASSERT_FALSE(IsVisible("Hand/Hand")) << "frame " << frame;
    }
}

TEST_F(GarageScreenTest, APartDroppedOffTheGridFliesHomeFromUnderThePointer) {
    OpenGarage();
    Object& frame = OnGrid("front").Owner();
    const Ref<Object> part(frame);
    const Vec2 release = GridPoint(kOffGridCells);
    // It stays under the pointer while it is carried.
    PressAt(ScreenPointOf(OnGrid("front")));
    MoveTo(release, 0.3);
    EXPECT_LT(glm::distance(Cameras().MainCamera().WorldToScreen(Vec2(part->Position())), release), 130.0f);
    Release();
    RunFrames(3);
    const Vec2 home = CentreOf("PartsButton");
    const float start = glm::distance(Cameras().MainCamera().WorldToScreen(Vec2(part->Position())), home);
    RunFor(0.15);
    ASSERT_TRUE(part);
    EXPECT_LT(glm::distance(Cameras().MainCamera().WorldToScreen(Vec2(part->Position())), home), start);
    RunFor(1.5);
    EXPECT_FALSE(IsOnGrid("front"));
    EXPECT_EQ(CountOnGrid("part_terra_frame_basic"), 1);
}

TEST_F(GarageScreenTest, LosingTheWindowInMidDragLetsThePartGoWhereItIs) {
    struct Case {
        const char* name;
        Vec2 to;
        bool staysOnGrid;
    };
    for (const auto& [name, to, staysOnGrid] :
         {Case{"off the grid", kOffGridCells, false}, Case{"on the grid", {3.5f, -2}, true}}) {
        SCOPED_TRACE(name);
        OpenGarage();
        PressAt(ScreenPointOf(OnGrid("front")));
        MoveTo(GridPoint(to), 0.3);
        ASSERT_TRUE(Constructor().IsDragging());
        Focus(false);
        RunFrames(2);
        EXPECT_FALSE(Constructor().IsDragging()) << "no part stays half carried";
        RunFor(1.5);
        Focus(true);
        Release();
        RunFor(0.3);
        EXPECT_EQ(IsOnGrid("front"), staysOnGrid);
    }
}

TEST_F(GarageScreenTest, ATapTurnsAPartThatMayTurnAndTheBinClearsAllButTheCockpit) {
    OwnPart(kWedge);
    OpenGarage(BasicRoverWith({{"wedge", kWedge, {-2.5f, -2}}}));
    const int wedgeWas = OnGrid("wedge").RotateAngle();
    const int cockpitWas = OnGrid("cockpit").RotateAngle();
    TapAt(ScreenPointOf(OnGrid("wedge")));
    RunFor(1);
    TapAt(ScreenPointOf(OnGrid("cockpit")));
    RunFor(1);
    EXPECT_NE(OnGrid("wedge").RotateAngle(), wedgeWas);
    EXPECT_EQ(OnGrid("cockpit").RotateAngle(), cockpitWas) << "a cockpit never turns";
    // An empty cell takes no tap.
    TapAt(GridPoint({4.5f, -3}));
    RunFor(0.5);
    EXPECT_EQ(Constructor().PartsOnGrid().size(), 8u);

    Tap("PartsButton");
    RunFor(0.6);
    Tap("DeleteRover");
    RunFor(1.5);
    ASSERT_EQ(Constructor().PartsOnGrid().size(), 1u);
    EXPECT_EQ(Constructor().PartsOnGrid().front()->Name(), "cockpit");
    EXPECT_FALSE(IsVisible("DeleteRover")) << "a cockpit alone leaves nothing to clear";
}

TEST_F(GarageScreenTest, AnUnseenPartDragsOnlyOnceItsNewMarkIsTapped) {
    OwnPart(kBeam);
    OpenGarage();
    Tap("PartsButton");
    RunFor(0.8);
    const Target card(kBeam);
    ASSERT_TRUE(IsVisible(card));
    const int coins = StoredCoins();

    ASSERT_TRUE(IsVisible(std::string(kBeam) + "/New"));
    Drag(card, GridPoint({3, 1}), 0.4);
    RunFor(1);
    EXPECT_EQ(CountOnGrid(kBeam), 0);
    EXPECT_EQ(StoredCoins(), coins) << "a drag is no tap on the mark";

    Tap(std::string(kBeam) + "/New");
    EXPECT_FALSE(IsVisible(std::string(kBeam) + "/New")) << "so it pays once";
    RunFor(2);
    EXPECT_GT(StoredCoins(), coins);
    Drag(card, GridPoint({3, 1}), 0.4);
    RunFor(1);
    EXPECT_EQ(CountOnGrid(kBeam), 1);
    EXPECT_EQ(Find<UI::ScrollPartMoverUI>(card).Count(), 0);

    // Let go over the list, it goes back into its card.
    Move(NameOf(kBeam), kOffGridCells);
    RunFor(1.5);
    EXPECT_EQ(CountOnGrid(kBeam), 0);
    EXPECT_EQ(Find<UI::ScrollPartMoverUI>(card).Count(), 1);
}

TEST_F(GarageScreenTest, AnUnseenCardDarkensWhileItsNewMarkIsHeld) {
    OwnPart(kBeam);
    OpenGarage();
    Tap("PartsButton");
    RunFor(0.8);
    const std::string mark = std::string(kBeam) + "/New";
    ASSERT_TRUE(IsVisible(mark));
    const auto brightness = [&](const std::string& path) {
        const Color tint = Find<Graphic>(path).Tint();
        return tint.r + tint.g + tint.b;
    };
    const std::string pictures[] = {std::string(kBeam) + "/Face", mark + "/Frame", mark + "/Ribbon"};

    Press(mark);
    RunFor(0.3);
    for (const std::string& picture : pictures) EXPECT_LT(brightness(picture), 2.9f) << picture << " while held";
    // Let go, the tap is taken and the mark goes; the card it lay on shows as bright as before.
    Release();
    RunFor(0.3);
    EXPECT_FALSE(IsVisible(mark));
    EXPECT_FLOAT_EQ(brightness(pictures[0]), 3);
}

TEST_F(GarageScreenTest, ATapOnACardOpensItsWindowAndAShortScrollDoesNot) {
    OpenGarage();
    Tap("PartsButton");
    RunFor(0.6);
    Tap("Wheels");
    RunFor(0.6);
    // A drag along the list scrolls it, even one that starts on a card, and takes no part out.
    const Target card(kWheel);
    const float cardWas = CentreOf(card).y;
    DragBy(card, {0, 120}, 0.3);
    RunFor(0.6);
    EXPECT_GT(CentreOf(card).y, cardWas + 60);
    EXPECT_FALSE(IsOpen(UI::UiWindows::PartProgression));
    EXPECT_EQ(CountOnGrid(kWheel), 2);

    Tap(card);
    RunFor(0.6);
    EXPECT_TRUE(IsOpen(UI::UiWindows::PartProgression));
}

// Entering the parts view brings an unseen part into sight; a part's window closing over the view leaves the list
// where the player had taken it, or the next drag takes whatever card has moved under the finger.
TEST_F(GarageScreenTest, APartsWindowClosingOverTheListLeavesItWhereThePlayerLeftIt) {
    OwnPart(kBeam);
    OpenGarage();
    Tap("PartsButton");
    RunFor(0.8);
    const Target card(kBeam);
    ASSERT_TRUE(IsVisible(card)) << "the unseen part is brought into sight";
    const float broughtTo = CentreOf(card).y;
    DragBy(card, {0, -160}, 0.3);
    RunFor(1);
    const float leftAt = CentreOf(card).y;
    ASSERT_LT(leftAt, broughtTo - 60) << "the player scrolls the list on";

    auto config = std::make_shared<UI::ConstructorPartWindowConfig>();
    config->ModelElement = PartTemplates::Garage(Data::RoverPartsManager::Instance().GetGameItemByID(kWheel));
    Manager().OpenWindow(UI::UiWindows::PartProgression, config);
    RunFor(0.6);
    TapKey(Key::Escape);
    RunFor(1);
    EXPECT_FALSE(IsOpen(UI::UiWindows::PartProgression));
    EXPECT_NEAR(CentreOf(card).y, leftAt, 1);
}

TEST_F(GarageScreenTest, AWindowThatClosesOverTheGarageBringsItsMarksUpToDate) {
    for (const auto& [id, part] : Progress().RoverParts().Value()) Progress().SetPartCard(id, 0);
    OpenGarage();
    EXPECT_FALSE(IsVisible("PartsButton/Upgrade"));
    Tap("MissionsButton");
    RunFor(0.6);
    ASSERT_TRUE(IsOpen(UI::UiWindows::Missions));

    Progress().SetPartCard(kWheel, 60);
    RunFor(0.3);
    Manager().GetWindowByType(UI::UiWindows::Missions)->Close();
    RunFor(0.6);
    EXPECT_TRUE(IsVisible("PartsButton/Upgrade"));
}

// The hint button waits for the first hint that a mission opens: before it, its pop-up would have no page to show,
// only arrows that lead nowhere. It is there from the garage's opening on once there is a hint, and it comes the moment
// the first one opens.
TEST_F(GarageScreenTest, TheHintButtonShowsOnlyOnceAHintIsOpened) {
    ASSERT_TRUE(Progress().OpenedHints().Value().empty());
    OpenGarage();
    EXPECT_FALSE(IsVisible("HintButton"));

    Progress().OpenHint("hint_menu");
    RunFrames();
    EXPECT_TRUE(IsVisible("HintButton"));

    Manager().SetScreen(UI::UiScreens::None);
    RunFor(0.5);
    OpenGarage();
    EXPECT_TRUE(IsVisible("HintButton"));
}

TEST_F(GarageScreenTest, ACardLiftedAboveAShadowIsSeenAndTakesTheTapThoughItsListIsMasked) {
    OpenGarage();
    Tap("PartsButton");
    RunFor(0.6);
    Tap("Wheels");
    RunFor(0.6);
    Object& shadow = Object::Create("Shadow");
    shadow.Add<Canvas>(200);
    UI::Kit::AddImage(shadow, "Dark", UI::Kit::At::Fill(), "", UI::Kit::kInk.WithAlpha(0.6f)).SetHitTarget(true);
    RunFrames(2);
    const Target card(kWheel);
    EXPECT_FALSE(CanTap(card)) << "the shadow takes the input";

    const auto context = std::make_shared<Tutorial::TutorialStepContext>();
    int used = 0;
    auto& lift = Find(card).Add<Tutorial::TutorialClickableElement>();
    lift.Init(context);
    const Subscription heard = lift.OnClick.Subscribe([&](Tutorial::TutorialStepContext&) { ++used; });
    RunFrames(2);
    EXPECT_TRUE(IsVisible(card));
    Tap(card);
    RunFor(0.3);
    EXPECT_EQ(used, 1);
}

// Once a planet's last mission is won, the results offer it again, and the next planet opens only from the star road:
// the garage says so under the road's button, which shows what can be taken there. Before that, and once the next
// planet is open, it says nothing.
TEST_F(GarageScreenTest, AfterAPlanetsLastMissionTheGarageLeadsToTheStarRoad) {
    const std::string says = "Ochra opens on the Star Road at 24 stars";
    for (int i = 1; i <= 7; ++i) WinMission("l1_m" + std::to_string(i));
    Progress().ChangeCompanyMission("l1_m7");
    OpenGarage();
    RunFor(1);
    EXPECT_FALSE(ShowsText(says)) << "the planet has a mission left";

    WinMission("l1_m8");
    Progress().ChangeCompanyMission("l1_m8");
    RebuildInterface("English");
    OpenGarage();
    RunFor(1);
    EXPECT_TRUE(ShowsText(says));
    EXPECT_TRUE(IsVisible("TopPanel/StarRoadButton/Badge"));
    Screenshot("garage_next_planet_tip");
    ExpectTextsFitEveryScreen();

    GiveReward("m_l2_m1");
    RebuildInterface("English");
    OpenGarage();
    RunFor(1);
    EXPECT_FALSE(ShowsText(says)) << "the next planet is open";
}

TEST_F(GarageScreenTest, LooksRightWithTheGridAndWithTheParts) {
    OwnPart(kBeam);
    for (const char* language : {"English", "ChineseSimplified"}) {
        RebuildInterface(language);
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}}) {
            Resize(width, height);
            OpenGarage(Without("cargo"));
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            Screenshot("garage_grid_" + std::string(language) + "_" + size);
            ExpectTextsFit();
            ExpectControlsApart();
            Tap("PartsButton");
            RunFor(0.8);
            Screenshot("garage_parts_" + std::string(language) + "_" + size);
            ExpectTextsFit();
            ExpectControlsApart();
            Tap("TopPanel/Back");
            RunFor(0.6);
        }
    }
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// The agenda button counts the week's tasks still to do on a circle of its own, and keeps the red flag for a task
// whose reward is waiting: a count of tasks on the red of a claim read as rewards to take.
TEST_F(GarageScreenTest, TheAgendaBadgeCountsTasksToDoApartFromWhatWaitsToBeClaimed) {
    for (const char* mission : {"l1_m1", "l1_m2", "l1_m3", "l1_m4", "l1_m5"}) WinMission(mission);
    Agenda::AgendasManager& agendas = Agenda::AgendasManager::Instance();
    agendas.MarkOpen();
    OpenGarage();
    int toDo = 0;
    ASSERT_EQ(agendas.GetNotifierType(toDo), Agenda::AgendaNotifierType::HasTask);
    Screenshot("garage_agenda_to_do");
    EXPECT_TRUE(IsVisible("AgendasButton/Badge/Circle"));
    EXPECT_FALSE(IsVisible("AgendasButton/Badge/Flag"));
    EXPECT_EQ(TextOf("AgendasButton/Badge/Circle"), std::to_string(toDo));
    EXPECT_NE(Find<Image>("AgendasButton/Badge/Circle").GetSprite().Name(), "ui/kit/badge_red")
        << "not the red of a claim";

    agendas.CompleteAgenda(agendas.SaveData().Agendas[0]);
    RunFrames(2);
    EXPECT_TRUE(IsVisible("AgendasButton/Badge/Flag"));
    EXPECT_FALSE(IsVisible("AgendasButton/Badge/Circle"));
    EXPECT_EQ(Find<Image>("AgendasButton/Badge/Flag").GetSprite().Name(), "ui/kit/flag_red");
    Screenshot("garage_agenda_claim");
}

}  // namespace
}  // namespace Testing
