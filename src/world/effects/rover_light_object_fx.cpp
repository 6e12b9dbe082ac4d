/*
 * Switches a lamp on or off by whether it is day, each time the component is enabled.
 */
#include "world/effects/rover_light_object_fx.h"

#include "engine/draw/light.h"
#include "world/light/light_controller.h"

void RoverLightObjectFX::OnEnable() {
    if (_light) _light->SetEnabled(!LightController::IsDay());
}
