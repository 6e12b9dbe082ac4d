/*
 * Turns the names in a part's document into behaviours on the root object of its template, through
 * a fixed table from name to adding function. AddPartKinds walks the document's list, and the
 * function it finds constructs the component with the whole template at hand.
 */
#include "rover/templates/part_kinds.h"

#include "rover/parts/auto_turbo.h"
#include "rover/parts/batteries.h"
#include "rover/parts/cargo_bomb.h"
#include "rover/parts/frame.h"
#include "rover/parts/gyro.h"
#include "rover/parts/gyro_platform.h"
#include "rover/parts/lamp.h"
#include "rover/parts/repair_kit.h"
#include "rover/parts/roofed_cockpits.h"
#include "rover/parts/starter_cockpit.h"
#include "rover/parts/turbo.h"
#include "rover/templates/part_template.h"
#include "rover/wheels/track_wheel.h"
#include "rover/wheels/wheel_variants.h"

namespace Quarn {

using namespace Physics;

namespace {

// Each behaviour gets a function of the same signature, which lets the table hold them as plain
// pointers.
template <class Kind>
void Add(const PartTemplate& part) {
    part.Root().Add<Kind>(part);
}

// The keys are the words that the documents use, so renaming one here means changing each document
// that has it.
const Engine::OrderedMap<std::string, void (*)(const PartTemplate&)> kKinds{
    {"frame", Add<RoverPartFrameSpecialPhysics>},
    {"starter_cockpit", Add<RoverPartStarterCockpitSpecialPhysics>},
    {"ice_cockpit", Add<RoverPartIceCockpitSpecialPhysics>},
    {"acid_cockpit", Add<RoverPartAcidCockpitSpecialPhysics>},
    {"battery", Add<RoverPartBatterySpecialPhysics>},
    {"speed_battery", Add<RoverPartSpeedPackBatterySpecialPhysics>},
    {"repair_kit", Add<RoverPartRepairKitSpecialPhysics>},
    {"cargo_bomb", Add<RoverPartCargoBombSpecialPhysics>},
    {"lamp", Add<RoverPartLampSpecialPhysics>},
    {"turbo", Add<RoverPartTurboSpecialPhysics>},
    {"auto_turbo", Add<RoverPartAutoTurboSpecialPhysics>},
    {"gyro", Add<RoverPartGyroSpecialPhysics>},
    {"gyro_platform", Add<RoverPartGyroplatformSpecialPhysics>},
    {"wheel", Add<RoverPartWheelSpecialPhysics>},
    {"big_wheel", Add<RoverPartBigWheelSpecialPhysics>},
    {"sticky_wheel", Add<RoverPartStickyWheelSpecialPhysics>},
    {"acid_wheel", Add<RoverPartAcidWheelMultiSpecialPhysics>},
    {"track_wheel", Add<RoverPartTrackWheelSpecialPhysics>},
};

}  // namespace

void AddPartKinds(const PartTemplate& part) {
    for (const Engine::JsonReader& name : part.Document()["kinds"].Items()) {
        // Null for a name that is not in the table. The call below has no check of its own, so it
        // relies on Fail not returning.
        const auto add = kKinds.ValueOr(name.String());
        if (!add) name.Fail("unknown kind of part");
        add(part);
    }
}

}  // namespace Quarn
