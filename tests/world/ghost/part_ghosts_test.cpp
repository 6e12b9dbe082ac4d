/*
 * Builds the race and ghost templates of each catalogue part that has a document, with the ghost
 * port wired first, and expects neither to throw.
 */
#include "data/catalogue/rover_parts_manager.h"
#include "rover/ports.h"
#include "rover/templates/part_templates.h"
#include "world/ghost/ghost_ports.h"
#include "world/track_test.h"

namespace Testing {
namespace {

using namespace Quarn;

using PartGhostsTest = TrackTest;

TEST_F(PartGhostsTest, EveryPartsRaceAndGhostTemplatesTakeTheItemsOfItsDocument) {
    RoverGhostsPort.Wire<ReplaySystem::RoverGhosts>();
    for (const auto& [id, record] : Data::RoverPartsManager::Instance().AllRoverParts()) {
        // A part without a document is skipped, so a pass says nothing about it.
        if (!PartTemplates::Document(*record)) continue;
        SCOPED_TRACE(id);
        EXPECT_NO_THROW(PartTemplates::Race(*record));
        EXPECT_NO_THROW(PartTemplates::Ghost(*record));
    }
}

}  // namespace
}  // namespace Testing
