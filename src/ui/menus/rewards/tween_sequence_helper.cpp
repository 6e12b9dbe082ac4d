/*
 * Turns a tween or an object's active state into something a routine can wait for.
 */
#include "ui/menus/rewards/tween_sequence_helper.h"

#include "engine/scene/object.h"

namespace Quarn::UI::TweenSequenceHelper {

using namespace Engine;

PlayingSequence PlayAndWait(Tween sequence) {
    sequence.Play();
    const auto isPlaying = [sequence] { return sequence.IsAlive() && !sequence.IsComplete(); };
    return {Until([isPlaying] { return !isPlaying(); }), [sequence, isPlaying] {
                // Read before Complete, after which the answer would be false every time.
                const bool wasPlaying = isPlaying();
                if (wasPlaying) sequence.Complete();
                return wasPlaying;
            }};
}

Wait WaitWhileActive(const Object& object) {
    Ref<const Object> watched = object;
    // A destroyed object ends the wait too, so the routine does not hang on it.
    return Until([watched] { return !watched || !watched->IsActive(); });
}

}  // namespace Quarn::UI::TweenSequenceHelper
