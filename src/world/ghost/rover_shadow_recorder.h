#pragma once

#include <optional>

#include "rover/ghost/replay_stream.h"
#include "world/ghost/replay_controller.h"

namespace Quarn::ReplaySystem {

/// Takes a record of each of the race rover's items in every tenth fixed step of a running race.
class RoverShadowRecorder : public Engine::Component {
public:
    /// While a recording runs, this is `UpdateRecording`.
    void InitRecording(ShadowItems items);
    /// Goes on with the items of a rover that was rebuilt at a checkpoint.
    void UpdateRecording(ShadowItems items);
    /// Nothing when no recording runs.
    std::optional<ReplayStream> StopRecording();
    void ResetRecorder();

private:
    void OnFixedUpdate() override;
    void TakeRecord();

    ShadowItems _shadowItems;
    /// The records so far, by item name.
    Engine::OrderedMap<std::string, std::string> _stream;
    /// Present while a recording runs.
    std::optional<ReplayStream> _replayStream;
    /// Keeps its phase from one run to the next.
    int _frameCounter = 0;
    int _recordCounter = 0;
};

}  // namespace Quarn::ReplaySystem
