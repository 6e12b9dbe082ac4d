/*
 * Stands in for the libraries that the rover calls through its ports, so a test can run the rover
 * without them. One shared object is wired to all the ports: queries answer from public fields
 * that the test sets, while commands are counted, listed or ignored. Call Wire before the rover
 * uses a port, then keep the returned reference to set answers and read notes.
 */
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "rover/ports.h"

namespace Testing {

/// All that the rover asks of the libraries above it: answers for a test to set, and notes for it to read.
struct FakeRoverPorts final : Quarn::IRoverTrack,
                              Quarn::IRoverCamera,
                              Quarn::IRoverSound,
                              Quarn::IPartEffects,
                              Quarn::IRoverGhosts,
                              Quarn::IGarageView,
                              Quarn::IDriverButtons {
    // Lives as a component on the cockpit, so its notes are kept apart from those of the fake
    // itself.
    struct Audio final : Quarn::RoverAudio {
        void PlayPartHitEffect(Quarn::Audio::SpecialAudioFX kind, const Engine::Collider&, Engine::Vec2,
                               std::optional<Engine::Vec3>) override {
            hits.push_back(kind);
        }
        void BoostStart() override { ++boosts; }
        // Two starts and one stop leave 1; a stop without a start leaves -1, so an unmatched call
        // shows.
        void BoostStop() override { --boosts; }

        std::vector<Quarn::Audio::SpecialAudioFX> hits;
        /// Started and not stopped.
        int boosts = 0;
    };

    /// Wires every port of the rover. A test that has a real implementation wires that afterwards.
    static FakeRoverPorts& Wire() {
        using namespace Quarn;
        const auto fake = std::make_shared<FakeRoverPorts>();
        RoverTrackPort.Wire(fake);
        RoverCameraPort.Wire(fake);
        RoverSoundPort.Wire(fake);
        PartEffectsPort.Wire(fake);
        RoverGhostsPort.Wire(fake);
        GarageViewPort.Wire(fake);
        DriverButtonsPort.Wire(fake);
        // The run holds a share too, so the returned reference stays good even if a test then
        // wires other implementations over these ports.
        Engine::PerRun<std::shared_ptr<FakeRoverPorts>>() = fake;
        return *fake;
    }

    const Quarn::Track::CheckpointSaveData* ActiveCheckpoint() const override {
        // Points into the optional itself: the rover sees later edits to it, and the pointer must
        // not be used once the test resets it. Null stands for no checkpoint.
        return checkpoint ? &*checkpoint : nullptr;
    }
    Engine::Vec2 StartTrackPosition() const override { return {0, 0}; }
    bool IsLevelMode() const override { return isLevelMode; }
    bool IsDay() const override { return isDay; }
    void ExplosionCamera() override { ++shakes; }
    void FollowPilot(Engine::Object&) override {}
    void PlayAudioEffect(Quarn::Audio::AudioClipTypes, Quarn::Audio::AudioClipsEnum clip) override {
        // Keeps the clip alone, in call order and with repeats; the clip's type is dropped.
        sounds.push_back(clip);
    }
    void StartEngine() override { isEngineOn = true; }
    void StopEngine(bool) override { isEngineOn = false; }
    void EnableBackgroundPitchEffect() override {}
    void DisableBackgroundPitchEffect() override {}
    void Vibrate(Quarn::VibrationTypes type) override { vibrations.push_back(type); }
    // Adds a new component on each call and remembers the latest. After a second call, the first
    // one's hits and boosts can no longer be read through this field.
    Quarn::RoverAudio& AddAudioController(Engine::Object& cockpit) override { return *(audio = cockpit.Add<Audio>()); }
    void AddEffects(const Quarn::PartTemplate&) override {}
    void AddDamageNumbers(Engine::Object&, bool) override {}
    void AddShadowItems(const Quarn::PartTemplate&) override {}
    void StopPlayer() override {}
    Engine::Vec2 HomeOnScreen(const std::string&) const override { return {0, 0}; }
    void UpdateCellsFilling(const std::vector<const Engine::PolygonCollider*>&,
                            const std::vector<Engine::Vec2>&) override {}
    // A button counts as held from the moment the test sets its field until the test clears it.
    bool IsThrottlePressed() const override { return gas; }
    bool IsBrakePressed() const override { return brake; }
    bool IsBoostPressed() const override { return boost; }

    bool gas = false;
    bool brake = false;
    bool boost = false;
    bool isLevelMode = true;
    bool isDay = true;
    std::optional<Quarn::Track::CheckpointSaveData> checkpoint;

    int shakes = 0;
    // Starts true, so a test can notice a stop without starting the engine first; a test of
    // starting has to clear it beforehand.
    bool isEngineOn = true;
    std::vector<Quarn::Audio::AudioClipsEnum> sounds;
    std::vector<Quarn::VibrationTypes> vibrations;
    // Empty until the rover asks for its audio controller, so read it only after that.
    Engine::Ref<Audio> audio;
};

}  // namespace Testing
