/*
 * Checks how LayerHelper sorts objects by layer and how it moves a tree of objects to another
 * layer. A table pairs layers with the expected answers, and one object is put on each of them in
 * turn beneath a parent whose layer stays the same.
 */
#include "rover/layer_helper.h"

#include "core/presets/layer_presets.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quarn::Presets::LayerPresets;
using LayerHelperTest = EngineTest;

TEST_F(LayerHelperTest, TellsWhatAnObjectIsByItsOwnLayer) {
    // Holds one expected answer for each basic question. The combined terrain or fluid answer has
    // no column, as it follows from the other two.
    struct Case {
        int layer;
        bool roverAndHero, terrain, fluid, physicPart, lostPart, decor, death;
    };
    // clang-format off
    const Case cases[] = {
        {RoverPhysicParts,         true,  false, false, true,  false, false, false},
        {RoverPhysicWheels,        true,  false, false, false, false, false, false},
        {RoverPhysicWheelElements, true,  false, false, false, false, false, false},
        {RoverPhysicTracks,        true,  false, false, false, false, false, false},
        {Hero,                     true,  false, false, false, false, false, false},
        {TerrainGrass,             false, true,  false, false, false, false, false},
        {TerrainDirt,              false, true,  false, false, false, false, false},
        {TerrainDust,              false, true,  false, false, false, false, false},
        {Water,                    false, false, true,  false, false, false, false},
        {BrokenRoverPhysicParts,   false, false, false, false, true,  false, false},
        {DisabledRoverPhysicParts, false, false, false, false, true,  false, false},
        {TrackDecor,               false, false, false, false, false, true,  false},
        {DeathTrigger,             false, false, false, false, false, false, true},
        {Default,                  false, false, false, false, false, false, false},
        {RoverPhysicFender,        false, false, false, false, false, false, false},
    };
    // clang-format on
    Object& parent = Object::Create("Parent");
    // A rover layer on the parent exposes a query that looks upwards: the child on TerrainGrass
    // would then be taken for a rover.
    parent.SetLayer(RoverPhysicParts);
    Object& object = parent.AddChild("Object");
    for (const Case& each : cases) {
        // Names the layer in a failure message, since all rows share the same checks.
        SCOPED_TRACE(each.layer);
        object.SetLayer(each.layer);
        EXPECT_EQ(LayerHelper::IsRoverAndHero(object), each.roverAndHero);
        EXPECT_EQ(LayerHelper::IsTerrain(object), each.terrain);
        EXPECT_EQ(LayerHelper::IsFluid(object), each.fluid);
        EXPECT_EQ(LayerHelper::IsTerrainOrFluid(object), each.terrain || each.fluid);
        EXPECT_EQ(LayerHelper::IsPhysicPart(object), each.physicPart);
        EXPECT_EQ(LayerHelper::IsDisabledOrBrokenPart(object), each.lostPart);
        EXPECT_EQ(LayerHelper::IsTrackDecor(object), each.decor);
        EXPECT_EQ(LayerHelper::IsDeathTrigger(object), each.death);
    }
}

TEST_F(LayerHelperTest, MovesAWholeTreeToTheNewLayer) {
    Object& part = Object::Create("Part");
    Object& grandchild = part.AddChild("Child").AddChild("Grandchild");
    part.SetLayer(RoverPhysicParts);
    // Gives the grandchild a layer different from the root's, so the test would notice a change
    // that stops at the first level or skips objects whose layer does not match the root's.
    grandchild.SetLayer(RoverPhysicWheels);
    LayerHelper::ChangeLayerRecursive(part, BrokenRoverPhysicParts);
    for (const Object* each : {&part, part.Find("Child"), &grandchild}) {
        EXPECT_EQ(each->Layer(), BrokenRoverPhysicParts);
    }
}

}  // namespace
}  // namespace Testing
