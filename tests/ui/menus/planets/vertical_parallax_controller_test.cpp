#include "ui/menus/planets/vertical_parallax_controller.h"

#include "core/presets/sorting_presets.h"
#include "core/texts/text_presets.h"
#include "data/catalogue/game_location_data_item.h"
#include "data/catalogue/game_locations_manager.h"
#include "engine/base/json_reader.h"
#include "engine/draw/camera.h"
#include "ui/window_test.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::PlanetParallax;
using Engine::PointerEvent;
using Engine::Vec2;
using Location = Data::DataItem::GameLocationDataItem;

class PlanetSelectorTest : public WindowTest {
protected:
    PlanetSelectorTest() {
        // As the game does at its start.
        Presets::SortingPresets::Install();
        auto& camera = Engine::Object::Create("MainCamera").Add<Engine::Camera>();
        camera.SetSize(6.5f);
        camera.Owner().SetPosition(Engine::Vec3(3, -2, -10));
        _scrollStarts = Selector().OnScrollStart.Subscribe([this] { ++starts; });
        _scrollEnds = Selector().OnScrollEnd.Subscribe([this](const Location& planet) { ends.push_back(planet.ID()); });
    }

    static VerticalParallaxController& Selector() { return *VerticalParallaxController::Instance(); }
    static const std::vector<const Location*>& Planets() {
        return Data::GameLocationsManager::Instance().GetAllSortedLocations();
    }
    /// The five planets with the player's, the first, in the middle, so that the ring can be scrolled both ways.
    static std::vector<const Location*> FirstInTheMiddle() {
        const auto& all = Planets();
        return {all[1], all[2], all[0], all[3], all[4]};
    }
    static std::string Front() { return Selector().CurrentLayer()->GameLocDataItem()->ID(); }
    /// Opens the selector and lets the player swipe, as a caller would.
    void ShowAndUnlock(const std::vector<const Location*>& planets) {
        Selector().Init(planets);
        Selector().UpdateCurrentLayer(false);
        RunFor(1);
        ASSERT_FALSE(Selector().IsScrollLocked());
        starts = 0;
        ends.clear();
    }
    /// One drag with the given steps, in pixels up, released at once.
    void Swipe(std::initializer_list<float> steps) {
        Selector().OnBeginDrag({});
        for (const float step : steps) {
            RunFrames(1);
            Selector().OnDrag(PointerEvent{.delta = {0, step}});
        }
        Selector().OnEndDrag({});
    }
    /// The five planets and one that is not ready yet, behind them.
    std::vector<const Location*> WithAPlanetNotReady() const {
        std::vector<const Location*> planets = Planets();
        planets.push_back(&inDevelop);
        return planets;
    }
    /// Opens the selector on those six, whose last carries the notice.
    void ShowWithAPlanetNotReady() {
        ShowAndUnlock(WithAPlanetNotReady());
        ASSERT_NE(Selector().InDevelopTextLink(), nullptr);
        EXPECT_EQ(Selector().InDevelopTextLink()->Value(), "Coming soon");
    }
    static int ActiveLayers() {
        return static_cast<int>(std::ranges::count_if(Selector().Layers(),
                                                      [](const auto& layer) { return layer->Owner().IsActiveSelf(); }));
    }

    int starts = 0;
    std::vector<std::string> ends;
    const Location inDevelop{Engine::JsonReader::Parse(R"({"ID": "InDevelop"})", "test")};

private:
    Engine::Subscription _scrollStarts;
    Engine::Subscription _scrollEnds;
};

TEST_F(PlanetSelectorTest, InitPutsThePlayersPlanetInFrontAndTheNextBehindItAndLocks) {
    Selector().Init(FirstInTheMiddle());
    ASSERT_EQ(Selector().Layers().size(), 5u);
    EXPECT_EQ(Front(), Planets()[0]->ID());
    EXPECT_EQ(Selector().ScrollDistance(), 1000);
    EXPECT_EQ(Selector().PrevFloor(), 2);
    EXPECT_TRUE(Selector().IsScrollLocked());
    EXPECT_FALSE(Selector().InputCanvas().Owner().Get<Engine::CanvasGroup>()->BlocksPointers());
    // Above the camera, and only the planet in front, the next and the one coming after are drawn.
    EXPECT_EQ(Selector().Owner().Position(), Engine::Vec3(3, -2 + 1.7f, 0));
    EXPECT_EQ(ActiveLayers(), 3);

    const VerticalParallaxLayer& front = *Selector().CurrentLayer();
    const VerticalParallaxLayer& next = *front.Next;
    EXPECT_EQ(next.GameLocDataItem()->ID(), Planets()[3]->ID());
    EXPECT_EQ(front.Prev->GameLocDataItem()->ID(), Planets()[2]->ID());
    EXPECT_EQ(front.Owner().LocalScale().x, 1);
    EXPECT_EQ(front.SortingLayer(), "MenuPlanetHide");
    EXPECT_FLOAT_EQ(next.Owner().LocalScale().x, 0.2f);
    EXPECT_FLOAT_EQ(next.Owner().LocalPosition().y, 3);
    EXPECT_EQ(front.Prev->Prev->Owner().LocalScale().x, 0);
    // The ring closes: the last planet's next is the first.
    EXPECT_EQ(Selector().Layers().back()->Next.Get(), Selector().Layers().front().Get());

    // A second Init builds the layers anew rather than adding to them.
    const Engine::Ref<VerticalParallaxLayer> old = Selector().Layers().front();
    Selector().Init(Planets());
    EXPECT_EQ(Selector().Layers().size(), 5u);
    RunFrames(2);
    EXPECT_FALSE(old);
}

TEST_F(PlanetSelectorTest, AReleaseSnapsToAWholePlanetByTheDirectionOfTheSwipe) {
    struct Case {
        const char* what;
        std::initializer_list<float> steps;
        float distance;
    };
    // Up is back toward the earlier planets: the distance falls.
    const Case cases[] = {
        {"back to a fraction of 0.5 goes back", {150, 100}, 500},
        {"back to 0.9 rounds forward again", {50}, 1000},
        {"forward past 0.15 goes on", {-60, -40}, 1500},
        {"forward to 0.1 rounds back", {-50}, 1000},
        {"back a whole planet and a half goes back two", {300, 300, 150}, 0},
        {"back by a planet and a hair stays there", {250, 252}, 500},
        // Releases whose snap is left with almost nothing to travel: its many small steps must not end it a hair on
        // the wrong side of the planet, which would make the one beside it current.
        {"back to a hair past a planet returns onto it", {495.37f}, 500},
        {"forward a hair rounds back onto this one", {-10.74f}, 1000},
        {"forward almost a planet goes on", {-481.85f}, 1500},
        {"forward to a hair short of the next goes on", {-495.37f}, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowAndUnlock(FirstInTheMiddle());
        Swipe(c.steps);
        EXPECT_TRUE(Selector().IsSnapping());
        RunFor(1);
        EXPECT_FALSE(Selector().IsSnapping());
        EXPECT_NEAR(Selector().ScrollDistance(), c.distance, 1);
        EXPECT_LT(Selector().CurrentCoef(), 0.001f);
        const int index = static_cast<int>(c.distance / 500);
        EXPECT_EQ(Front(), FirstInTheMiddle()[index]->ID());
        EXPECT_EQ(starts, 1);
        EXPECT_THAT(ends, testing::ElementsAre(FirstInTheMiddle()[index]->ID()));
        EXPECT_EQ(ActiveLayers(), 3);
        // Snapping leaves the lock alone.
        EXPECT_FALSE(Selector().IsScrollLocked());
    }
}

TEST_F(PlanetSelectorTest, PullingPastAnEndSlowsToAStopTwoHundredBeyondAndSnapsBack) {
    ShowAndUnlock(Planets());
    ASSERT_EQ(Selector().ScrollDistance(), 0);
    Selector().OnBeginDrag({});
    float last = 0;
    float lastStep = 1e9f;
    for (int i = 0; i < 60; ++i) {
        Selector().OnDrag(PointerEvent{.delta = {0, 20}});
        const float step = last - Selector().ScrollDistance();
        if (i > 0) {
            EXPECT_LE(step, lastStep + 1e-3f) << i;
        }
        lastStep = step;
        last = Selector().ScrollDistance();
    }
    EXPECT_GE(Selector().ScrollDistance(), -200);
    EXPECT_LT(Selector().ScrollDistance(), -150);
    EXPECT_EQ(Selector().ScrollLimit(-200), 0);
    EXPECT_EQ(Selector().ScrollLimit(1250), 1);
    // Past the first planet the ring shows the last one coming.
    EXPECT_EQ(Front(), Planets()[4]->ID());

    Selector().OnEndDrag({});
    RunFor(1);
    EXPECT_NEAR(Selector().ScrollDistance(), 0, 1);
    EXPECT_EQ(Front(), Planets()[0]->ID());
}

TEST_F(PlanetSelectorTest, AFingerSwipesOnlyWhileScrollingIsUnlocked) {
    Selector().Init(FirstInTheMiddle());
    DragAt({900, 300}, {900, 700}, 0.3);
    RunFor(1);
    EXPECT_EQ(Selector().ScrollDistance(), 1000);
    EXPECT_EQ(starts, 0);

    ShowAndUnlock(FirstInTheMiddle());
    // Up, toward the earlier planets, far enough to leave this one.
    DragAt({900, 300}, {900, 600}, 0.3);
    EXPECT_EQ(starts, 1);
    RunFor(1);
    EXPECT_NEAR(Selector().ScrollDistance(), 500, 1);
    EXPECT_EQ(Front(), FirstInTheMiddle()[1]->ID());
    EXPECT_THAT(ends, testing::ElementsAre(FirstInTheMiddle()[1]->ID()));
}

TEST_F(PlanetSelectorTest, OneUpdateThatCrossesSeveralBoundariesStepsOncePerBoundary) {
    ShowAndUnlock(FirstInTheMiddle());
    Selector().OnBeginDrag({});
    Selector().OnDrag(PointerEvent{.delta = {0, -1100}});
    EXPECT_EQ(Selector().PrevFloor(), 4);
    EXPECT_EQ(Front(), FirstInTheMiddle()[4]->ID());
    EXPECT_NEAR(Selector().CurrentCoef(), 0.2f, 1e-4f);
    Selector().OnDrag(PointerEvent{.delta = {0, 1100}});
    EXPECT_EQ(Front(), FirstInTheMiddle()[2]->ID());
}

// The selector is built once, but the notice of the planet that is not ready yet speaks the language that the player
// has chosen since, as soon as that planet comes round again.
TEST_F(PlanetSelectorTest, TheNoticeOfAPlanetNotReadyFollowsAChangeOfLanguage) {
    ShowWithAPlanetNotReady();

    Presets::TextPresets::LoadLanguage(Presets::TextPresets::kDefaultLanguage);
    Selector().UpdateCurrentLayer(true);
    RunFor(1);
    ASSERT_EQ(Front(), "InDevelop");
    EXPECT_EQ(Selector().InDevelopTextLink()->Value(), "敬请期待");
    Presets::TextPresets::LoadLanguage("English");
}

TEST_F(PlanetSelectorTest, AScriptedMoveBringsAPlanetForwardOnceAndUnlocksAtItsEnd) {
    ShowWithAPlanetNotReady();

    Selector().UpdateCurrentLayer(true);
    EXPECT_TRUE(Selector().IsScrollLocked());
    EXPECT_EQ(starts, 1);
    // While it runs, neither another move nor a locked one does anything.
    RunFor(0.3);
    Selector().MoveLayersByButton(1);
    EXPECT_EQ(starts, 1);
    RunFor(1);
    EXPECT_NEAR(Selector().ScrollDistance(), 2500, 1);
    EXPECT_EQ(Front(), "InDevelop");
    EXPECT_FALSE(Selector().IsScrollLocked());
    EXPECT_THAT(ends, testing::ElementsAre("InDevelop"));

    Selector().MoveLayersByButton(2);
    RunFor(1.2);
    EXPECT_NEAR(Selector().ScrollDistance(), 1500, 1);
    EXPECT_EQ(Front(), Planets()[3]->ID());
}

TEST_F(PlanetSelectorTest, AScriptedMoveDuringASnapLeavesScrollingLocked) {
    ShowAndUnlock(FirstInTheMiddle());
    Swipe({100});
    ASSERT_TRUE(Selector().IsSnapping());
    Selector().MoveLayersByButton(1);
    EXPECT_TRUE(Selector().IsScrollLocked());
    EXPECT_EQ(starts, 1);
    RunFor(1);
    EXPECT_TRUE(Selector().IsScrollLocked());
    EXPECT_NEAR(Selector().ScrollDistance(), 500, 1);
}

TEST_F(PlanetSelectorTest, AFingerStillDraggingWhenAScriptedMoveStartsLeavesTheNextMoveFree) {
    ShowAndUnlock(FirstInTheMiddle());
    PressAt({900, 300});
    MoveTo({900, 400}, 0.1);
    Selector().MoveLayersByButton(1);
    MoveTo({900, 500}, 0.1);
    // The release snaps in place of the scripted move, which will never end.
    Release();
    RunFor(2);
    EXPECT_FALSE(Selector().IsMovingByButton());
    EXPECT_EQ(Front(), FirstInTheMiddle()[1]->ID());

    Selector().UpdateCurrentLayer(false);
    RunFor(2);
    EXPECT_EQ(Front(), Planets()[0]->ID());
    EXPECT_NEAR(Selector().ScrollDistance(), 1000, 1);
    EXPECT_FALSE(Selector().IsScrollLocked());
}

TEST_F(PlanetSelectorTest, SwitchedOffMidMoveItDropsItsLayersAndAFreshInitMovesAgain) {
    ShowAndUnlock(FirstInTheMiddle());
    Selector().MoveLayersByButton(1);
    // Early enough that the move, left to run, would end near a whole planet and open the swipe.
    RunFor(0.05);
    Selector().Owner().SetActive(false);
    RunFor(1);
    EXPECT_TRUE(Selector().Layers().empty());
    EXPECT_TRUE(Selector().IsScrollLocked());
    EXPECT_TRUE(ends.empty());

    Selector().Owner().SetActive(true);
    ShowAndUnlock(FirstInTheMiddle());
    Selector().MoveLayersByButton(-1);
    RunFor(1);
    EXPECT_NEAR(Selector().ScrollDistance(), 1500, 1);
    EXPECT_FALSE(Selector().IsScrollLocked());
}

TEST_F(PlanetSelectorTest, DestroyedItTakesItsTemplatesAndSwipeSurfaceAlong) {
    Selector().Init(Planets());
    const Engine::Ref<const VerticalParallaxLayer> terra = Selector().GetPrefabByBiome(BiomeType::Terra);
    const Engine::Ref<Engine::Canvas> surface = Selector().InputCanvas();
    Selector().Owner().Destroy();
    RunFrames(2);
    EXPECT_FALSE(terra);
    EXPECT_FALSE(surface);
}

TEST_F(PlanetSelectorTest, EachStateMovesTheLayerBetweenItsEnds) {
    Selector().Init(Planets());
    VerticalParallaxLayer& layer = *Selector().CurrentLayer();
    const float foreground = layer.ForegroundObject()->LocalPosition().y;
    ASSERT_LT(foreground, 0);
    struct Case {
        LayerState state;
        float coef;
        const char* sorting;
        float scale, y, tint, backHaze, frontHaze, foregroundTimes;
    };
    const Case cases[] = {
        {LayerState::BackgroundFromForeground, 0.5f, "MenuPlanetBackground", 0.6f, 1.5f, 0.125f, 0.5f, 0.5f, 0.9f},
        {LayerState::ForegroundFromBackground, 1, "MenuPlanetForeground", 1, 0, 0, 0, 0, 1},
        {LayerState::HideFromForeground, 0.5f, "MenuPlanetHide", 1.35f, -4, 0, 0.5f, 0, 1.5f},
        {LayerState::ForegroundFromHide, 0.25f, "MenuPlanetForeground", 1.525f, -6, 0, 0.25f, 0, 1.75f},
        {LayerState::BackgroundFromHide, 2, "MenuPlanetBackground", 0.2f, 3, 1, 1, 1, 0.8f},
        {LayerState::HideFromBackground, 0.5f, "MenuPlanetBackgroundToHide", 0.1f, 1.5f, 1, 1, 0.5f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.state));
        layer.SetState(c.state, c.coef);
        EXPECT_EQ(layer.SortingLayer(), c.sorting);
        EXPECT_NEAR(layer.Owner().LocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(layer.Owner().LocalScale().y, c.scale, 1e-4f);
        EXPECT_NEAR(layer.Owner().LocalPosition().y, c.y, 1e-4f);
        EXPECT_NEAR(layer.MaterialFloat(VerticalParallaxLayer::kBlendColor), c.tint, 1e-4f);
        EXPECT_NEAR(layer.MaterialFloat(VerticalParallaxLayer::kBackgroundAtmosphere), c.backHaze, 1e-4f);
        EXPECT_NEAR(layer.FrontHaze(), c.frontHaze, 1e-4f);
        // The last case leaves the foreground where the one before put it.
        EXPECT_NEAR(layer.ForegroundObject()->LocalPosition().y, c.foregroundTimes * foreground, 1e-4f);
    }
}

// A planet far behind is cut to its ball, which opens as the planet comes forward, and nothing is cut in front.
TEST_F(PlanetSelectorTest, APlanetFarBehindIsCutToItsBallWhichOpensAsItComesForward) {
    Selector().Init(Planets());
    VerticalParallaxLayer& layer = *Selector().CurrentLayer();
    const auto radius = [&] { return layer.MaterialFloat(VerticalParallaxLayer::kGlobeRadius); };
    layer.SetState(LayerState::ForegroundFromBackground, 0);
    const float far = radius();
    ASSERT_GT(far, 0);
    layer.SetState(LayerState::ForegroundFromBackground, 0.3f);
    EXPECT_GT(radius(), far / 0.2f * 0.44f);
    layer.SetState(LayerState::ForegroundFromBackground, 1);
    EXPECT_EQ(radius(), 0);
    layer.SetState(LayerState::HideFromForeground, 0.5f);
    EXPECT_EQ(radius(), 0);
    layer.SetState(LayerState::BackgroundFromForeground, 1);
    EXPECT_NEAR(radius(), far, 1e-3f);
}

// The planet in front passes the viewer, but its suns and moons are far off: the distant planet is drawn over them, as
// is the coming planet's sky as it fades in. Its own landscape still lies over the distant planet.
TEST_F(PlanetSelectorTest, TheSunsAndMoonsOfThePlanetInFrontLieBehindTheDistantPlanet) {
    ShowAndUnlock(FirstInTheMiddle());
    const auto keysOf = [](const Engine::Renderer& renderer) {
        std::vector<Engine::SortKey> keys;
        renderer.AppendSortKeys(keys);
        return keys;
    };
    const auto renderersUnder = [](const VerticalParallaxLayer& layer, const char* name) {
        return layer.Owner().Find(name)->GetAllInChildren<Engine::Renderer>();
    };
    const VerticalParallaxLayer& front = *Selector().CurrentLayer();
    const VerticalParallaxLayer& distant = *front.Next;
    const std::vector<Engine::Renderer*> heavens = renderersUnder(front, "Heavens");
    const std::vector<Engine::Renderer*> ground = renderersUnder(front, "Foreground");
    ASSERT_FALSE(heavens.empty());
    const Engine::Renderer& distantGlobe = *distant.Owner().Find("Globe")->Get<Engine::Renderer>();
    for (const Engine::Renderer* body : heavens) {
        EXPECT_LT(keysOf(*front.Sky()), keysOf(*body)) << body->Owner().Name();
        EXPECT_LT(keysOf(*body), keysOf(distantGlobe)) << body->Owner().Name();
        EXPECT_LT(keysOf(*body), keysOf(*distant.Sky())) << body->Owner().Name();
    }
    for (const Engine::Renderer* land : ground) EXPECT_GT(keysOf(*land), keysOf(distantGlobe));
    Screenshot("planet_selector_heavens");
}

// Halfway through a swipe the coming planet's suns and moons are just as far off: the planet that rises in the
// distance is drawn over them, and they over the coming planet's own sky.
TEST_F(PlanetSelectorTest, TheSunsAndMoonsOfTheComingPlanetLieBehindThePlanetRisingInTheDistance) {
    ShowAndUnlock(Planets());
    Selector().OnBeginDrag({});
    for (int step = 0; step < 12; ++step) {
        RunFrames(1);
        Selector().OnDrag(PointerEvent{.delta = {0, -20}});
    }
    RunFrames(1);
    const auto keysOf = [](const Engine::Renderer& renderer) {
        std::vector<Engine::SortKey> keys;
        renderer.AppendSortKeys(keys);
        return keys;
    };
    const VerticalParallaxLayer& coming = *Selector().CurrentLayer()->Next;
    const VerticalParallaxLayer& rising = *Selector().CurrentLayer()->Prev->Prev;
    ASSERT_GT(Selector().CurrentCoef(), 0.2f);
    ASSERT_LT(Selector().CurrentCoef(), 0.8f);
    const std::vector<Engine::Renderer*> heavens = coming.Owner().Find("Heavens")->GetAllInChildren<Engine::Renderer>();
    ASSERT_FALSE(heavens.empty());
    const Engine::Renderer& risingGlobe = *rising.Owner().Find("Globe")->Get<Engine::Renderer>();
    for (const Engine::Renderer* body : heavens) {
        EXPECT_LT(keysOf(*coming.Sky()), keysOf(*body)) << body->Owner().Name();
        EXPECT_LT(keysOf(*body), keysOf(risingGlobe)) << body->Owner().Name();
    }
    Screenshot("planet_selector_heavens_coming");
    Selector().OnEndDrag({});
}

TEST_F(PlanetSelectorTest, InitNeedsThePlanetOfTheCurrentMission) {
    EXPECT_THROW(Selector().Init({}), std::invalid_argument);
    EXPECT_THROW(Selector().Init({Planets()[1], Planets()[2]}), std::invalid_argument);
}

TEST_F(PlanetSelectorTest, LooksRight) {
    const std::vector<const Location*> planets = WithAPlanetNotReady();
    struct Shot {
        std::string name;
        float distance;
    };
    // Each planet at rest in front, and one halfway between the first two.
    const Shot shots[] = {{"Terra", 0},   {"Sand", 500},       {"Cave", 1000},      {"Ice", 1500},
                          {"Acid", 2000}, {"InDevelop", 2500}, {"TerraToSand", 250}};
    for (const Shot& shot : shots) {
        ExpectLooksRight("PlanetSelector_" + shot.name, [&] {
            ShowAndUnlock(planets);
            Selector().OnBeginDrag({});
            if (shot.distance > 0) Selector().OnDrag(PointerEvent{.delta = {0, -shot.distance}});
            RunFrames(2);
        });
    }
}

}  // namespace
}  // namespace Testing
