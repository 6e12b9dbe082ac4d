#pragma once

#include "core/kinds/audio_kinds.h"
#include "core/kinds/vibration_types.h"
#include "core/port.h"
#include "engine/scene/component.h"
#include "rover/race/checkpoint_save_data.h"

namespace Engine {
class Collider;
class PolygonCollider;
class Sprite;
struct Contact;
}  // namespace Engine

/// What the rover needs from the libraries above it.
namespace Quarn {

class PartTemplate;

/// The track that the rover stands on.
class IRoverTrack {
public:
    virtual ~IRoverTrack() = default;
    /// The snapshot of the last checkpoint reached in this race, or null.
    virtual const Track::CheckpointSaveData* ActiveCheckpoint() const = 0;
    virtual Engine::Vec2 StartTrackPosition() const = 0;
    /// True while a mission's track is laid out; only then does the driver's input count.
    virtual bool IsLevelMode() const = 0;
    virtual bool IsDay() const = 0;
};
inline const Port<IRoverTrack> RoverTrackPort{"RoverTrack"};

class IRoverCamera {
public:
    virtual ~IRoverCamera() = default;
    /// Flashes and shakes the race's picture.
    virtual void ExplosionCamera() = 0;
    /// Gives the pilot camera its target.
    virtual void FollowPilot(Engine::Object& body) = 0;
};
inline const Port<IRoverCamera> RoverCameraPort{"RoverCamera"};

/// The sounds of one race rover, on its cockpit.
class RoverAudio : public Engine::Component {
public:
    virtual void PlayPartHitEffect(Audio::SpecialAudioFX kind, const Engine::Collider& other,
                                   Engine::Vec2 relativeVelocity, std::optional<Engine::Vec3> position) = 0;
    /// Each start is paired with one stop.
    virtual void BoostStart() = 0;
    virtual void BoostStop() = 0;
};

/// What the player hears and feels.
class IRoverSound {
public:
    virtual ~IRoverSound() = default;
    virtual void PlayAudioEffect(Audio::AudioClipTypes type, Audio::AudioClipsEnum clip) = 0;
    virtual void StartEngine() = 0;
    virtual void StopEngine(bool smooth) = 0;
    virtual void EnableBackgroundPitchEffect() = 0;
    virtual void DisableBackgroundPitchEffect() = 0;
    virtual void Vibrate(VibrationTypes type) = 0;
    /// Called when the black box is created, which by then is `RoverBlackBox::Instance`.
    virtual RoverAudio& AddAudioController(Engine::Object& cockpit) = 0;
};
inline const Port<IRoverSound> RoverSoundPort{"RoverSound"};

/// A component on a part's own object that stains the part with the fluids it drives through.
class IPartDirt {
public:
    virtual void SetRenderEnabled(bool isEnabled) = 0;
    virtual void UpdateSpriteUV(const Engine::Sprite& sprite) = 0;
    /// Marks where acid met the part: the lowest point of what went in, and its speed in metres a second.
    virtual void AcidPart(float x, float y, float speed) = 0;

protected:
    ~IPartDirt() = default;
};

/// A component that throws shards where something was hit.
class IImpactShards {
public:
    virtual void PlayCenterShards(const Engine::Contact& contact) = 0;

protected:
    ~IImpactShards() = default;
};

/// A component of a track obstacle that wears down under a saw grinding against it.
class ISawableObstacle {
public:
    /// Once in each step of contact, with the saw's cutting strength.
    virtual void Damage(float damage) = 0;

protected:
    ~ISawableObstacle() = default;
};

/// The effects on the parts. See docs/parts.md.
class IPartEffects {
public:
    virtual ~IPartEffects() = default;
    /// Called once for each race template, after everything else is on it.
    virtual void AddEffects(const PartTemplate& part) = 0;
    /// Called for each part of a rover that is being built, once it is active and has its name.
    virtual void AddDamageNumbers(Engine::Object& part, bool isWheel) = 0;
};
inline const Port<IPartEffects> PartEffectsPort{"PartEffects"};

class IRoverGhosts {
public:
    virtual ~IRoverGhosts() = default;
    /// Called once for each race template and each ghost template, to add the items of the document's "ghost" section.
    virtual void AddShadowItems(const PartTemplate& part) = 0;
    /// Stops and removes the ghosts that are driving.
    virtual void StopPlayer() = 0;
};
inline const Port<IRoverGhosts> RoverGhostsPort{"RoverGhosts"};

/// The garage screen, as the grid sees it.
class IGarageView {
public:
    virtual ~IGarageView() = default;
    /// The point of the screen to which a part of that id flies when it leaves the grid.
    virtual Engine::Vec2 HomeOnScreen(const std::string& partId) const = 0;
    /// Lights the cells under the parts' outlines and beside their connection points, which are in the world.
    virtual void UpdateCellsFilling(const std::vector<const Engine::PolygonCollider*>& outlines,
                                    const std::vector<Engine::Vec2>& points) = 0;
};
inline const Port<IGarageView> GarageViewPort{"GarageView"};

/// The three buttons of the race screen, each true while it is held.
class IDriverButtons {
public:
    virtual ~IDriverButtons() = default;
    virtual bool IsThrottlePressed() const = 0;
    virtual bool IsBrakePressed() const = 0;
    virtual bool IsBoostPressed() const = 0;
};
inline const Port<IDriverButtons> DriverButtonsPort{"DriverButtons"};

}  // namespace Quarn
