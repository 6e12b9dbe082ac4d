/*
 * Makes the two tweens of a counting text: one rewrites the number as it grows, the other plays
 * ticks spread evenly over the same time. They share no progress and agree only because both read
 * `TextAnimationTime` when made, so do not change it between the two calls.
 */
#include "ui/motion/text_field_animation_ui.h"

#include <algorithm>
#include <utility>

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "world/audio/orvik_audio.h"

namespace Quarn::UI {

using namespace Engine;

namespace {

/// The shortest gap between two ticks.
constexpr float kMinAudioTime = 0.06f;

}  // namespace

Tween TextFieldAnimationUI::AnimateText(std::string formattedString, float addingValue,
                                        std::vector<FormatArgument> stringParams) {
    // Has to be read before the list is moved into the closure below. An empty list or a first
    // argument of another type throws here.
    const auto start = std::get<std::int64_t>(stringParams.at(0).value);
    const auto show = [this, start, formattedString = std::move(formattedString),
                       stringParams = std::move(stringParams)](float added) {
        std::vector<FormatArgument> arguments = stringParams;
        // The fraction is cut off: from 10, an added 2.7 shows 12.
        arguments[0] = start + static_cast<std::int64_t>(added);
        SetText(FormatList(formattedString, arguments));
    };
    return Tweens::Value(*this, 0.0f, addingValue, TextAnimationTime, show).SetEase(Ease::Linear);
}

Tween TextFieldAnimationUI::PlayAnimateTextAudio(int addingValue) {
    const Tween sequence = Tween::Sequence(*this).AppendInterval(TextAnimationTime);
    // By default at most 0.25 / 0.06, cut to 4, ticks fit. Adding 3 gives 3 ticks, and adding 50
    // gives 4.
    const int ticks = std::min(std::abs(addingValue), static_cast<int>(TextAnimationTime / kMinAudioTime));
    // Also keeps the division below from dividing by zero.
    if (ticks == 0) return sequence;

    struct Ticker {
        float elapsed = 0;
        int played = 0;
    };
    const float step = TextAnimationTime / static_cast<float>(ticks);
    return sequence.OnUpdate([ticks, step, ticker = std::make_shared<Ticker>()] {
        ticker->elapsed += Time::Delta();
        // Plays one tick per update at most, so after a long frame the missed ones follow in the
        // next updates.
        if (ticker->played == ticks || ticker->elapsed < step * static_cast<float>(ticker->played + 1)) return;
        ++ticker->played;
        Audio::PlayInterfaceSound(Audio::AudioClipsEnum::ScoreTick);
    });
}

}  // namespace Quarn::UI
