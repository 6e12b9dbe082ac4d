#pragma once

#include <functional>
#include <utility>

#include "engine/tween/tween.h"

namespace Quarn::UI {

/// One step of a show: from where to where a value goes, how long it takes and how it is eased.
template <class T>
struct SequenceData {
    /// Hands the start value to `starter`, which may be empty, then plays `tweener(EndValue, Duration, extra...)`.
    template <class Tweener, class... Extra>
    Engine::Tween GetSequence(const Engine::Entity& owner, std::function<void(T)> starter, const Tweener& tweener,
                              Extra... extra) const {
        const Engine::Tween sequence = Engine::Tween::Sequence(owner);
        if (starter) sequence.AppendCallback([starter = std::move(starter), start = StartValue] { starter(start); });
        return sequence.Append(tweener(EndValue, Duration, extra...).SetEase(Ease));
    }

    T StartValue{};
    T EndValue{};
    float Duration = 0;
    Engine::Ease Ease = Engine::Ease::OutQuad;
};

}  // namespace Quarn::UI
