#include "engine/draw/display.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "rover/garage/rover_model_element.h"
#include "support/pixels.h"
#include "ui/race/garage/garage_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn;

constexpr std::pair<int, int> kScreens[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

std::string SizeName(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

class GarageLayoutTest : public GarageTest {
protected:
    /// The world's sprites of these pictures, as boxes on the screen.
    static std::vector<std::pair<std::string, Rect>> OnScreen(std::initializer_list<const char*> pictures) {
        std::vector<std::pair<std::string, Rect>> found;
        const Camera& camera = Cameras().MainCamera();
        for (const SpriteRenderer* sprite : Scenes::FindAll<SpriteRenderer>()) {
            const std::string& name = sprite->GetSprite().Name();
            if (std::ranges::find(pictures, name) == pictures.end() || !sprite->IsSeenByCameras()) continue;
            const Rect world = sprite->Bounds();
            found.emplace_back(name, Rect{camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)});
        }
        return found;
    }
    void ExpectClearOf(const Target& control, std::initializer_list<const char*> pictures) {
        const Rect box = Find<UiRect>(control).WorldBounds();
        const auto sprites = OnScreen(pictures);
        ASSERT_FALSE(sprites.empty());
        for (const auto& [name, rect] : sprites) {
            EXPECT_FALSE(box.Overlaps(rect)) << control.path << " covers " << name;
        }
    }
    /// Counts, for each control, the pixels inside its box where these pictures draw with the controls put away: a
    /// box may cross the empty corners of a sprite, but not cover what the sprite draws.
    std::vector<int> CoveredDrawing(std::initializer_list<const char*> controls,
                                    std::initializer_list<const char*> pictures) {
        std::vector<Rect> boxes;
        for (const char* control : controls) boxes.push_back(Find<UiRect>(control).WorldBounds());
        Object& shown = Find("Controls");
        shown.SetActive(false);
        RunFrames();
        const Picture with = Display::Capture();
        std::vector<SpriteRenderer*> drawn;
        for (SpriteRenderer* sprite : Scenes::FindAll<SpriteRenderer>()) {
            if (std::ranges::find(pictures, sprite->GetSprite().Name()) == pictures.end()) continue;
            if (!sprite->IsEnabled()) continue;
            sprite->SetEnabled(false);
            drawn.push_back(sprite);
        }
        EXPECT_FALSE(drawn.empty()) << "nothing of these pictures is drawn";
        RunFrames();
        const Picture without = Display::Capture();
        for (SpriteRenderer* sprite : drawn) sprite->SetEnabled(true);
        shown.SetActive(true);
        RunFrames();
        std::vector<int> covered;
        for (const Rect& box : boxes) {
            int count = 0;
            for (float x = box.min.x + 1; x < box.max.x - 1; x += 2) {
                for (float y = box.min.y + 1; y < box.max.y - 1; y += 2) {
                    const Color was = with.At(Pixels(x, y));
                    const Color is = without.At(Pixels(x, y));
                    if (std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b) > 0.3f) ++count;
                }
            }
            covered.push_back(count);
        }
        return covered;
    }
};

// The garage's controls stand over its world, but clear of what would read as part of them: the shop's timer, the
// cargo list and the hint button off the gantry, and the hint button off the deck, in the build view and the parts
// view, at every shape of screen and in either language.
TEST_F(GarageLayoutTest, TheControlsBesideTheGridStandClearOfTheGantryAndTheDeck) {
    const auto gantry = {"track/gantry_tower", "track/gantry_lamp", "track/gantry_beam"};
    // The hint button shows once a mission has opened a hint.
    Progress().OpenHint("hint_menu");
    for (const char* language : {"English", "ChineseSimplified"}) {
        RebuildInterface(language);
        for (const auto& [width, height] : kScreens) {
            SCOPED_TRACE(std::string(language) + " " + SizeName(width, height));
            Resize(width, height);
            OpenGarage();
            ASSERT_TRUE(IsVisible("ShopButton/OfferTimer"));
            ASSERT_TRUE(IsVisible("HintButton"));
            ASSERT_TRUE(IsVisible("Cargo"));
            ExpectClearOf("ShopButton/OfferTimer", gantry);
            EXPECT_THAT(CoveredDrawing({"Cargo", "HintButton"}, gantry), testing::ElementsAre(0, 0));
            ExpectClearOf("HintButton", {"track/start_deck", "track/start_trim"});
            Screenshot("garage_layout_" + std::string(language) + "_" + SizeName(width, height));
            Tap("PartsButton");
            RunFor(0.8);
            ASSERT_TRUE(IsVisible("Cargo"));
            EXPECT_THAT(CoveredDrawing({"Cargo"}, gantry), testing::ElementsAre(0));
            Screenshot("garage_layout_parts_" + std::string(language) + "_" + SizeName(width, height));
            Tap("TopPanel/Back");
            RunFor(0.6);
        }
    }
}

// The top panel's counters stand above the gantry, not on its beam or its lamps, at every shape of screen.
TEST_F(GarageLayoutTest, TheCountersStandClearOfTheGantry) {
    for (const auto& [width, height] : kScreens) {
        SCOPED_TRACE(SizeName(width, height));
        Resize(width, height);
        OpenGarage();
        int counters = 0;
        for (Object* slot : Find("TopPanel/Currencies").Children()) {
            if (!slot->IsActive()) continue;
            ++counters;
            ExpectClearOf(*slot, {"track/gantry_tower", "track/gantry_lamp", "track/gantry_beam"});
        }
        EXPECT_GE(counters, 3);
        Screenshot("garage_counters_" + SizeName(width, height));
    }
}

// A tab's badge stands inside the list that clips it, so that its word and its tail show whole at every shape of
// screen.
TEST_F(GarageLayoutTest, ATabsBadgeShowsWholeInsideTheList) {
    Progress().UnlockPart({"part_sand_frame_wedge"});
    OpenGarage();
    Tap("PartsButton");
    RunFor(0.8);
    for (const auto& [width, height] : kScreens) {
        SCOPED_TRACE(SizeName(width, height));
        Resize(width, height);
        RunFor(0.2);
        ASSERT_TRUE(IsVisible("Frames/Header/Badge/Flag"));
        const Rect flag = Find<UiRect>("Frames/Header/Badge/Flag").WorldBounds();
        const Rect list = Find<UiRect>("PartsPanel/List/Viewport").WorldBounds();
        EXPECT_LE(flag.max.x, list.max.x);
        EXPECT_GE(flag.min.x, list.min.x);
        EXPECT_LE(flag.max.y, list.max.y);
        Screenshot("garage_tab_badge_" + SizeName(width, height));
    }
}

// Nothing of the world shows through a currency counter, whatever stands behind it at that shape of screen: the
// counter reads the same with the gantry and its beacons hidden.
TEST_F(GarageLayoutTest, NothingOfTheWorldShowsThroughTheCounters) {
    for (const auto& [width, height] : kScreens) {
        SCOPED_TRACE(SizeName(width, height));
        Resize(width, height);
        OpenGarage();
        std::vector<Pixels> inside;
        for (UiRect* amount : Find("TopPanel").GetAllInChildren<UiRect>()) {
            if (amount->Owner().Name() != "Amount") continue;
            const Rect box = amount->WorldBounds();
            for (float share = 0.05f; share < 0.5f; share += 0.05f) {
                inside.emplace_back(Vec2(box.min.x + box.Width() * share, box.Centre().y));
            }
        }
        ASSERT_GT(inside.size(), 20u);
        const Picture shown = Display::Capture();
        Object& gantry = *Scenes::FindObject("Start");
        gantry.SetActive(false);
        RunFrames();
        const Picture hidden = Display::Capture();
        gantry.SetActive(true);
        for (const Pixels& point : inside) {
            EXPECT_THAT(shown.At(point), LooksLike(hidden.At(point), 0.03f)) << point.x << " " << point.y;
        }
    }
}

// A part that nothing joins to the cockpit must look apart from the rover on every material: not only on brass, teal
// and the cargo's red, where fading the colours would do, but on steel, which is pale and grey already.
TEST_F(GarageLayoutTest, ALoosePartLooksApartFromTheRoverOnEveryMaterial) {
    OpenGarage();
    const Camera& camera = Cameras().MainCamera();
    for (const char* name : {"front", "battery", "cargo", "front_wheel"}) {
        SCOPED_TRACE(name);
        Data::DataItem::RoverModelElement& part = OnGrid(name);
        const Rect world = part.PartPolygon().Bounds();
        const Rect box{camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
        const auto lookOf = [this, &part](bool loose) {
            part.MakeElementDisconnected(loose);
            RunFrames();
            return Display::Capture();
        };
        const Picture joined = lookOf(false);
        const Picture loose = lookOf(true);
        part.MakeElementDisconnected(false);
        float change = 0;
        int pixels = 0;
        for (float x = box.min.x; x < box.max.x; x += 2) {
            for (float y = box.min.y; y < box.max.y; y += 2) {
                const Color was = joined.At(Pixels(x, y));
                const Color is = loose.At(Pixels(x, y));
                change += (std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b)) / 3;
                ++pixels;
            }
        }
        ASSERT_GT(pixels, 100);
        // A look that only fades the colours moves steel by about 0.04, and the wheel by 0.07.
        EXPECT_GT(change / static_cast<float>(pixels), 0.09f);
    }
}

}  // namespace
}  // namespace Testing
