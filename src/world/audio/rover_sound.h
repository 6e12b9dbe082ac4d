/*
 * Implements the sound interface from rover/ports.h, so that code using it needs no header of the
 * world's audio or vibration. It holds no state.
 */
#pragma once

#include "rover/ports.h"

namespace Quarn::Audio {

/// Lets the rover be heard and felt.
class RoverSound : public IRoverSound {
public:
    void PlayAudioEffect(AudioClipTypes type, AudioClipsEnum clip) override;
    void StartEngine() override;
    void StopEngine(bool smooth) override;
    void EnableBackgroundPitchEffect() override;
    void DisableBackgroundPitchEffect() override;
    void Vibrate(VibrationTypes type) override;
    RoverAudio& AddAudioController(Engine::Object& cockpit) override;
};

}  // namespace Quarn::Audio
