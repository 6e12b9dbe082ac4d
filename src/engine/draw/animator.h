#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    /// Poses the animator's object for a moment of the clip, given in 0..1. Clones share it, so it must reach what it
    /// moves through that object, and capture only values. May be empty.
    std::function<void(Object& object, float progress)> clip;
    /// In scaled seconds, or in real ones when `unscaled`.
    float duration = 1;
    bool loop = false;
    /// The state that follows the end of a clip that does not loop. Without one, its last pose stays.
    std::string next;
    /// Runs on at its pace through slow motion and pause.
    bool unscaled = false;
};

struct AnimatorTransition {
    /// Empty for any state but `to`.
    std::string from;
    std::string to;
    /// A trigger, which it uses up; or with `equals`, a bool (0 or 1) or an int.
    std::string parameter;
    std::optional<int> equals;
};

/// A small state machine of clips. In each frame, after the tweens, it takes the first transition whose condition holds
/// and then poses its object. Whenever it is enabled it begins in the first state.
class Animator : public Component {
public:
    /// Throws when there are no states, or one is named that does not exist.
    explicit Animator(std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions = {});

    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void SetBool(const std::string& name, bool value) { _values[name] = value; }
    void SetInt(const std::string& name, int value) { _values[name] = value; }
    /// False and 0 until set.
    bool GetBool(const std::string& name) const { return GetInt(name) != 0; }
    int GetInt(const std::string& name) const;

    /// Jumps to a moment of a state. Throws for an unknown one.
    void Play(const std::string& state, float progress = 0);
    const std::string& StateName() const { return Current().name; }
    /// In 0..1.
    float Progress() const { return _playhead.progress; }

private:
    struct Graph {
        std::vector<AnimatorState> states;
        std::vector<AnimatorTransition> transitions;
    };
    struct Playhead {
        std::size_t state = 0;
        float progress = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void TakeTransition();
    std::size_t IndexOf(const std::string& state) const;
    const AnimatorState& Current() const { return _graph->states[_playhead.state]; }

    std::shared_ptr<const Graph> _graph;
    std::map<std::string, int> _values;
    Transient<std::set<std::string>> _triggers;
    Transient<Playhead> _playhead;
};

}  // namespace Engine
