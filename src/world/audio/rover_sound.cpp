/*
 * Forwards each sound request of the rover to the OrvikAudio singleton and each vibration to the
 * VibrationManager. Nothing is stored here, so the singletons hold all state between calls, such
 * as whether the engine is running.
 */
#include "world/audio/rover_sound.h"

#include "rover/race/rover_black_box.h"
#include "world/audio/orvik_audio.h"
#include "world/audio/rover_audio_controller.h"
#include "world/vibration/vibration_manager.h"

namespace Quarn::Audio {

void RoverSound::PlayAudioEffect(AudioClipTypes type, AudioClipsEnum clip) {
    OrvikAudio::Instance().PlayAudioEffect(type, clip);
}

void RoverSound::StartEngine() {
    OrvikAudio::Instance().StartEngine();
}

void RoverSound::StopEngine(bool smooth) {
    OrvikAudio::Instance().StopEngine(smooth);
}

void RoverSound::EnableBackgroundPitchEffect() {
    OrvikAudio::Instance().EnableBackgroundPitchEffect();
}

void RoverSound::DisableBackgroundPitchEffect() {
    OrvikAudio::Instance().DisableBackgroundPitchEffect();
}

void RoverSound::Vibrate(VibrationTypes type) {
    Vibration::VibrationManager::Instance().Vibrate(type);
}

// The controller is bound to the rover that exists now, so its black box must be there first.
RoverAudio& RoverSound::AddAudioController(Engine::Object& cockpit) {
    return cockpit.Add<RoverAudioController>(*Physics::RoverBlackBox::Instance());
}

}  // namespace Quarn::Audio
