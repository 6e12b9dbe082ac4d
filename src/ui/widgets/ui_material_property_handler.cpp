/*
 * Reads, writes and tweens one named material property through the graphic on the same object. The
 * material is fetched on each access, so one that is replaced later is picked up.
 */
#include "ui/widgets/ui_material_property_handler.h"

#include "engine/tween/tweens.h"

namespace Quarn::UI {

using namespace Engine;

UIMaterialPropertyHandler& UIMaterialPropertyHandler::AddWhitening(Graphic& graphic) {
    // The fill starts at 0, so the graphic keeps its look until the handler raises it.
    graphic.SetMaterial(Material("whiten").Set("_Fill", 0.0f));
    return graphic.Owner().Add<UIMaterialPropertyHandler>("_Fill");
}

float UIMaterialPropertyHandler::GetFloat() const {
    return Owner().Get<Graphic>()->GetMaterial().GetFloat(_materialProperty);
}

void UIMaterialPropertyHandler::SetFloat(float value) {
    Owner().Get<Graphic>()->GetMaterial().Set(_materialProperty, value);
}

Tween UIMaterialPropertyHandler::DOValue(float endValue, float duration) {
    return Tweens::Property(*this, &UIMaterialPropertyHandler::GetFloat, &UIMaterialPropertyHandler::SetFloat, endValue,
                            duration);
}

}  // namespace Quarn::UI
