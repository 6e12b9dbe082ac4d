#pragma once

#include "rover/ghost/replay_stream.h"
#include "world/ghost/replay_controller.h"

namespace Quarn::ReplaySystem {

/// The root of a ghost, which moves its items from record to record. Only the segments now playing exist as tweens, so
/// a long run costs no more than a short one.
class RoverShadowPlayer : public Engine::Component {
public:
    /// A ghost that lacks an item of the stream is logged, and never moves.
    void InitPlayer(const ShadowItems& items, const ReplayStream& stream);
    /// Also resumes.
    void StartPlayer() { _isPlaying = _isInit; }
    void PausePlayer() { _isPlaying = false; }
    void StopPlayer();

private:
    struct Lane {
        Engine::Ref<RoverShadowBaseItem> item;
        std::vector<std::string> records;
        Engine::Tween segment;
    };

    void OnFixedUpdate() override;
    void OnUpdate() override;

    bool ReadStream(const ShadowItems& items, const std::string& text);
    void Dress(const ReplayStream& stream) const;
    void FadeToGhost() const;
    void BeginNextRecord();

    std::vector<Lane> _lanes;
    std::vector<Checkpoint> _respawns;
    /// Seconds in one record.
    float _stepTimer = 0;
    /// Scaled seconds of fixed steps played.
    double _played = 0;
    std::size_t _recordsBegun = 0;
    bool _isInit = false;
    bool _isPlaying = false;
};

}  // namespace Quarn::ReplaySystem
