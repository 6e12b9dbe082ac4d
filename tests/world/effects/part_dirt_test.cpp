#include "core/presets/layer_presets.h"
#include "core/tools/graphics_ext.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/light.h"
#include "engine/draw/painter.h"
#include "engine/draw/picture.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/temporary_textures.h"
#include "engine/physics/layer_mask.h"
#include "world/effects/part_effects.h"
#include "world/effects/rover_part_dirt_fx.h"
#include "world/obstacles/fluid_object.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Quarn::FX::RoverPartDirtFX;

/// Three shallow pools, one of each fluid, with dry ground between them.
constexpr char kPoolsTrack[] = R"({
  "planet": "terra", "finish": 220,
  "terrain": [{"ground": "grass", "path": ["-20 0, 14 0!, 15 -1.2!, 25 -1.2!, 26 0!, 44 0!, 45 -1.2!, 55 -1.2!",
                                           "56 0!, 74 0!, 75 -1.2!, 85 -1.2!, 86 0!, 230 0"]}],
  "objects": [
    {"kind": "pool", "x": 14, "width": 12, "fluid": "swamp"},
    {"kind": "pool", "x": 44, "width": 12, "fluid": "quicksand"},
    {"kind": "pool", "x": 74, "width": 12, "fluid": "acid"}
  ]
})";

/// A race rover with the game's own part effects.
class PartDirtTest : public TrackTest {
protected:
    PartDirtTest() { Quarn::PartEffectsPort.Wire<Quarn::FX::PartEffects>(); }

    static RoverPartDirtFX& Dirt(const std::string& part) { return *Ref(Part(part).Owner().Get<RoverPartDirtFX>()); }
    static const SpriteRenderer& Body(const std::string& part) { return *Dirt(part).MainSprite(); }
    /// The texels of a part's mask that fluid has covered; of all parts without a name.
    static int Covered(const std::string& part = {}) {
        if (part.empty()) {
            int all = 0;
            for (const auto& name : Attached()) all += Part(name).Owner().Get<RoverPartDirtFX>() ? Covered(name) : 0;
            return all;
        }
        const Texture& mask = Dirt(part).FluidTexture();
        if (!mask) return 0;
        const Picture picture = mask.Read();
        int covered = 0;
        for (std::size_t i = 0; i < picture.bytes.size(); i += 4) covered += picture.bytes[i] > 0;
        return covered;
    }
    /// Holds the gas until the rover has passed `x`, however slowly it goes, and draws every frame as the game does.
    void CrawlTo(float x) {
        world->gas = true;
        EXPECT_TRUE(RunUntil(
            [x] {
                Display::Render();
                return Position().x > x;
            },
            60))
            << "stuck at " << Position().x;
        world->gas = false;
    }
    void PhotographRover(const std::string& name) { Photograph(name, Position() + Vec2(0, 0.3f), 2.2f); }
};

// Drawn frame by frame, as the masks need, so this drive through three pools takes a minute.
using LongPartDirtTest = PartDirtTest;

// The rear frame rides low enough to dip into each pool. Its mask fills only while it is in a fluid, the stain stays
// after it, and a part that no fluid has touched keeps the material that it shares with its twin.
TEST_F(LongPartDirtTest, AFluidStainsOnlyWhileThePartIsInItAndTheStainStays) {
    Choose("l1_m2");
    Lay(kPoolsTrack);
    Race();
    EXPECT_EQ(Covered(), 0);
    EXPECT_FALSE(Dirt("rear").IsStained());
    EXPECT_EQ(Body("rear").GetMaterial(), Body("front").GetMaterial()) << "clean twins draw together";
    ASSERT_TRUE(Dirt("rear").FluidCamera());
    EXPECT_FALSE(Dirt("rear").FluidCamera()->IsRunning());

    const struct {
        float into;
        float beyond;
        const char* shot;
    } pools[] = {{20, 34, "dirt_swamp"}, {50, 64, "dirt_quicksand"}, {80, 94, "dirt_acid"}};
    int before = 0;
    for (const auto& pool : pools) {
        CrawlTo(pool.into);
        EXPECT_TRUE(RunUntil([] { return Dirt("rear").FluidCamera()->IsRunning(); }, 3)) << pool.shot;
        CrawlTo(pool.beyond);
        EXPECT_FALSE(Dirt("rear").FluidCamera()->IsRunning()) << pool.shot;
        const int after = Covered();
        EXPECT_GT(after, before) << pool.shot << ": the masks did not fill";
        CrawlTo(pool.beyond + 2);
        EXPECT_EQ(Covered(), after) << pool.shot << ": a mask grew on dry ground";
        EXPECT_TRUE(Dirt("rear").IsStained());
        EXPECT_NE(Body("rear").GetMaterial().Find("_FluidTex"), nullptr);
        PhotographRover(pool.shot);
        before = after;
    }
    // The acid went for the parts that it met, where they met it.
    EXPECT_GT(
        Body("rear_wheel").GetMaterial().GetFloat("_AcidPower") + Body("rear").GetMaterial().GetFloat("_AcidPower"), 0);
}

TEST_F(PartDirtTest, AcidPowerStepsBySpeedOverFifteen) {
    Choose("l5_m1");
    LayFlat("");
    Race();
    RunFrames(2);
    const struct {
        const char* part;
        float speed;
        std::vector<float> powers;
    } cases[] = {{"rear", 15, {1}}, {"front", 7.5f, {0.5f, 1}}, {"cargo", 30, {1}}, {"battery", 3, {0.2f, 0.4f}}};
    for (const auto& each : cases) {
        const Vec2 hit = Vec2(Part(each.part).Owner().Position()) - Vec2(0, 0.3f);
        for (const float power : each.powers) {
            Dirt(each.part).AcidPart(hit.x, hit.y, each.speed);
            EXPECT_NEAR(Body(each.part).GetMaterial().GetFloat("_AcidPower"), power, 1e-5f) << each.part;
        }
        const Vec4 local = Body(each.part).GetMaterial().GetVector("_HitPos");
        EXPECT_NEAR(local.y, -0.3f, 1e-3f) << each.part;
    }
    RunFrames(2);
    PhotographRover("dirt_acid_bites");
}

TEST_F(PartDirtTest, FrostCoversAPartOnAnIcePlanetInThreeMinutes) {
    Choose("l4_m1");
    Lay(R"({"planet": "ice", "finish": 220, "terrain": [{"ground": "snow", "path": "0 0, 1 0"}], "objects": []})");
    Race();
    EXPECT_TRUE(Dirt("rear").IsFrozenActive());
    const auto frost = [] { return Body("rear").GetMaterial().GetFloat("_FrozenPower"); };
    RunFor(90);
    EXPECT_NEAR(frost(), 0.5f, 0.01f);
    EXPECT_EQ(Body("rear").GetMaterial(), Body("front").GetMaterial()) << "frost alone keeps the parts together";
    RunFor(90);
    EXPECT_NEAR(frost(), 1, 0.001f);
    RunFor(30);
    EXPECT_EQ(frost(), 1);
    PhotographRover("dirt_frost");
}

// Frost covers the cockpit's dome as it covers the rest of the rover: while the glass is clear the world behind shows
// through it, and once the frost has grown nothing does. Seen over two backdrops, a point of the dome that shows
// through changes with them.
TEST_F(PartDirtTest, FrostFillsTheGlassSoThatTheWorldNoLongerShowsThroughTheRover) {
    Choose("l4_m1");
    Lay(R"({"planet": "ice", "finish": 220, "terrain": [{"ground": "snow", "path": "0 0, 1 0"}], "objects": []})");
    Race();
    const SpriteRenderer& glass = *Part("cockpit").Owner().Find("glass")->Get<SpriteRenderer>();
    const auto seenThrough = [&] {
        Object& holder = Object::Create("Camera");
        holder.SetPosition(Vec2(glass.Owner().Position()) + Vec2(0, 0.4f));
        auto& camera = holder.Add<Camera>();
        camera.SetSize(1.2f);
        // The rover alone, before nothing but the backdrop.
        camera.SetLayerMask(MaskOf({Quarn::Presets::LayerPresets::RoverPhysicParts}));
        std::vector<Picture> shots;
        for (const Color backdrop : {Color::Hex(0xd0302a), Color::Hex(0x2ab040)}) {
            camera.SetBackground(backdrop);
            shots.push_back(Display::Capture());
        }
        // Points well inside the dome, clear of its rim.
        const Rect dome = glass.ShapeBounds();
        int through = 0;
        for (const float x : {0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f}) {
            for (const float y : {0.3f, 0.45f, 0.6f, 0.75f}) {
                const Vec2 at = camera.WorldToScreen(glass.Owner().TransformPoint(dome.min + dome.Size() * Vec2(x, y)));
                const Pixels pixel(static_cast<int>(at.x), shots[0].size.y - 1 - static_cast<int>(at.y));
                const Color one = shots[0].At(pixel);
                const Color other = shots[1].At(pixel);
                through += std::abs(one.r - other.r) + std::abs(one.g - other.g) > 0.02f;
            }
        }
        holder.DestroyNow();
        return through;
    };
    EXPECT_GT(seenThrough(), 10) << "clear glass shows what lies behind it";
    RunFor(181);
    EXPECT_EQ(seenThrough(), 0);
    PhotographRover("dirt_frosted_glass");
}

TEST_F(PartDirtTest, ADeviceThatCannotDrawSingleChannelTexturesStainsNothing) {
    TemporaryTextures::SetDrawable(Texture::Format::SingleChannel, false);
    Choose("l1_m2");
    Lay(kPoolsTrack);
    Race();
    EXPECT_FALSE(Dirt("rear").FluidTexture());
    Dirt("rear").SetRenderEnabled(true);
    RunFrames(2);
    EXPECT_FALSE(Dirt("rear").FluidCamera()->IsRunning());
    EXPECT_EQ(Body("rear").GetMaterial().Find("_FluidTex"), nullptr);
    CrawlTo(30);
    EXPECT_EQ(Body("rear").GetMaterial().Find("_FluidTex"), nullptr);
    EXPECT_EQ(Camera::Main()->Owner().Name(), "MainCamera");
}

// The planet of the mission picks the stain's colours; Sand has no acid turns, and planets without a fluid of their
// own leave the material's colours as they are.
TEST_F(PartDirtTest, ThePlanetPicksTheStainColours) {
    const auto vector = [](Color colour) { return Vec4(colour.r, colour.g, colour.b, colour.a); };
    const struct {
        const char* mission;
        const RoverPartDirtFX::Colours* look;
        bool acidTurns;
    } cases[] = {{"l1_m2", &RoverPartDirtFX::kSwamp, true},
                 {"l2_m1", &RoverPartDirtFX::kQuicksand, false},
                 {"l3_m1", nullptr, false},
                 {"l5_m1", &RoverPartDirtFX::kAcid, true}};
    for (const auto& each : cases) {
        Choose(each.mission);
        LayFlat("");
        Race();
        const Material before = Body("rear").GetMaterial();
        Dirt("rear").SetRenderEnabled(true);
        ASSERT_TRUE(Dirt("rear").IsStained()) << each.mission;
        const Material& after = Body("rear").GetMaterial();
        if (!each.look) {
            for (const char* name : {"_FluidColor", "_FluidColorOutline", "_FrozenPower", "_AcidRotations"}) {
                EXPECT_EQ(after.Find(name) != nullptr, before.Find(name) != nullptr) << each.mission << " " << name;
                if (after.Find(name) && before.Find(name)) {
                    EXPECT_TRUE(*after.Find(name) == *before.Find(name)) << each.mission << " " << name;
                }
            }
            continue;
        }
        EXPECT_EQ(after.GetVector("_FluidColor"), vector(each.look->fill)) << each.mission;
        EXPECT_EQ(after.GetVector("_FluidColorOutline"), vector(each.look->outline)) << each.mission;
        const Vec4 turns = after.GetVector("_AcidRotations");
        if (!each.acidTurns) {
            EXPECT_EQ(before.Find("_AcidRotations") == nullptr, after.Find("_AcidRotations") == nullptr);
            continue;
        }
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(turns[i] >= 0 && turns[i] <= 360) << each.mission;
        EXPECT_NE(turns.x, turns.y) << each.mission;
        EXPECT_EQ(turns.w, 0) << each.mission;
    }
}

// Disabling gives both masks back to the pool once and takes them off the material; enabling again takes the same
// two back, wiped, so an old stain never shows on a part that was prepared anew.
TEST_F(PartDirtTest, DisablingGivesTheMasksBackOnceAndEnablingWipesThem) {
    Choose("l1_m2");
    Lay(kPoolsTrack);
    Race();
    RoverPartDirtFX& dirt = Dirt("rear");
    dirt.SetRenderEnabled(true);
    const Texture fluid = dirt.FluidTexture();
    const Texture complex = dirt.ComplexFluidTexture();
    ASSERT_TRUE(fluid && complex);
    for (const Texture& mask : {fluid, complex}) {
        Painter soil(mask);
        soil.Clear(Color::White());
        soil.Flush();
    }
    ASSERT_GT(Covered("rear"), 0);

    const std::size_t waiting = TemporaryTextures::Waiting();
    dirt.SetEnabled(false);
    EXPECT_EQ(TemporaryTextures::Waiting(), waiting + 2);
    EXPECT_FALSE(dirt.FluidTexture() || dirt.ComplexFluidTexture());
    EXPECT_FALSE(dirt.FluidCamera()->IsRunning());
    for (const char* name : {"_FluidTex", "_ComplexFluidTex"}) {
        const auto* value = Body("rear").GetMaterial().Find(name);
        EXPECT_TRUE(!value || !std::get<Texture>(*value)) << name;
    }
    dirt.SetEnabled(false);
    EXPECT_EQ(TemporaryTextures::Waiting(), waiting + 2);

    dirt.SetEnabled(true);
    EXPECT_EQ(TemporaryTextures::Waiting(), waiting);
    EXPECT_TRUE((dirt.FluidTexture() == fluid && dirt.ComplexFluidTexture() == complex) ||
                (dirt.FluidTexture() == complex && dirt.ComplexFluidTexture() == fluid));
    EXPECT_EQ(Covered("rear"), 0);
    EXPECT_EQ(dirt.ComplexFluidTexture().Read().bytes[0], 0);
}

// The turbo's body wears another picture while it boosts; the stains must sit on whichever picture is shown.
TEST_F(PartDirtTest, TheTurbosStainsFollowItsBodyWhileItBoosts) {
    Choose("l1_m2");
    LayFlat("");
    Race(BasicRoverWith({{"turbo", "part_terra_turbine_basic", {1.5f, 0}}}));
    RunFrames(2);
    // A dip puts the stain on the body's own material, where the picture's place can be read.
    Dirt("turbo").SetRenderEnabled(true);
    Dirt("turbo").SetRenderEnabled(false);
    const auto shown = [] { return Body("turbo").GetMaterial().GetVector("_SpriteUV"); };
    const Vec4 calm = Quarn::GraphicsExt::GetAtlasedUV(Sprite::Find("parts/terra_turbine_basic/body"));
    const Vec4 boost = Quarn::GraphicsExt::GetAtlasedUV(Sprite::Find("parts/terra_turbine_basic/body_boost"));
    ASSERT_NE(calm, boost);
    EXPECT_EQ(shown(), calm);
    world->gas = world->boost = true;
    RunFor(0.3);
    EXPECT_EQ(shown(), boost);
    world->boost = false;
    RunFor(0.3);
    EXPECT_EQ(shown(), calm);
}

// The lamp's lights shine only at night, and stay off for a whole race by day.
TEST_F(PartDirtTest, ALampShinesOnlyOnANightPlanet) {
    const Construction rover = BasicRoverWith({{"lamp", "part_cave_lamp", {1.5f, 0}}});
    for (const auto& [mission, planet, ground, day] :
         {std::tuple("l1_m2", "terra", "grass", true), std::tuple("l3_m1", "cave", "moss", false)}) {
        Choose(mission);
        Lay(Format(R"({{"planet": "{0}", "finish": 220, "terrain": [{{"ground": "{1}", "path": "0 0, 1 0"}}],
                        "objects": []}})",
                   planet, ground));
        Race(rover);
        TapThrottle();
        const auto lights = Part("lamp").Owner().GetAllInChildren<Light>(Inactive::Include);
        ASSERT_FALSE(lights.empty());
        RunFor(3);
        for (const Light* light : lights) EXPECT_EQ(light->IsEnabled(), !day) << planet;
    }
}

}  // namespace
}  // namespace Testing
