/*
 * Writes a stage's star count and picks its open or locked marker.
 */
#include "ui/widgets/star_road_marker_ui.h"

#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"

namespace Quarn::UI {

using namespace Engine;

void StarRoadMarkerUI::Init(int starCount) {
    _starCountText->SetText(std::to_string(starCount));
    // Exactly enough stars will do: 30 of 30 is open. Call `Init` again when the stars change.
    const bool isLocked = Data::CoreData::BasicUserProgress().CollectedStars().Value() < starCount;
    _uiImageMarker->SetSprite(isLocked ? "ui/kit/marker_locked" : "ui/kit/marker_open");
}

}  // namespace Quarn::UI
